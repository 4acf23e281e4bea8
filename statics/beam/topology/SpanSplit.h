#pragma once
// CSpanSplit: what a span carries, kept where it acts on the beam when a
// support is placed inside it. Taken from the span before the new node
// goes in (the span then becomes the part after the cut and a new member
// the part before it), laid onto both parts once their lengths are set:
// a uniform load goes on both parts; a point, moment or normal force to
// the part under it (one at the cut to the part before it); a trapezoid
// that crosses the cut becomes two, with the intensity at the cut; the
// segments and their hinges stay where they were, a span of one section
// keeps it on both parts; a load beyond the span stays beyond the part
// after the cut; both parts keep the span's kept lengths (the
// lateral-torsional length of a steel span), what it keeps per
// combination (the capacity data of a steel span) and the printout's
// choices of the span.

#include "statics/beam/spans/StavAvsVariabList.h"

#include <vector>

class CEnkLastQvRec;
class CQvRecordList;
class CBeamRunLink;
class CStavQvElem;

class CSpanSplit {
public:
    CSpanSplit(CBeamRunLink& run, CStavQvElem* pSpan);
    // pBefore the new member before the cut; the cut lies at its length.
    void Apply(CStavQvElem* pBefore);

private:
    // The load at the index of the case's list onto the parts; answers the
    // number of loads inserted before it.
    int SplitLoad(CQvRecordList& rLoads, int nIndex, CEnkLastQvRec* pLoad, CStavQvElem* pBefore, float cut);
    void SplitSegments(CStavQvElem* pBefore, float cut);

    CBeamRunLink& m_run;
    CStavQvElem* m_pSpan;
    float m_length;
    std::vector<CStavAvsVariabList::SLayoutPiece> m_layout;
    std::vector<float> m_keptLengths;
};
