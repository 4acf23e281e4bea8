#pragma once
// CTrapesLastKBRec: a load rising linearly from q1 at the position to q2 at
// the position + extent (kN/m). It may run over several spans and splits
// itself at span ends into one part per span.

#include "statics/beam/loads/EnkLastKBRec.h"

class CTrapesLastKBRec : public CEnkLastKBRec {
    DECLARE_SERIAL(CTrapesLastKBRec)
public:
    // A load that starts beyond its span moves on to the following span;
    // one that crosses a span end becomes parts in the load case's list
    // 151: on the first call two new ones, later the load itself and one
    // new part. Answers the number of new parts (rpFirst the first part).
    int SplitAtSpanEnd(float spanLength, CEnkLastQvRec*& rpFirst, BOOL bFirstCall) override;

protected:
    int GetLoadKind() const override { return kindTrapezoid; }

private:
    CTrapesLastKBRec* AddPart(CStavQvElem* pMember, float x, float extent, float q1, float q2);
    void SetPart(CStavQvElem* pMember, float x, float extent, float q1, float q2);
};
