#pragma once
// CStavAvsVariabList: the segments of a continuous-beam span (list 121).
// With its mode on it keeps them contiguous: the first starts at 0, each
// starts where the previous one ends and the last ends at the member
// length, whatever the user inserts, removes or edits; every change that
// moves a segment renews the span's self-weight.

#include "framework/records/QvRecordList.h"

#include <vector>

class CQmtPrintFile;
class CQvDrawing;
class CStavAvsVariabRec;
class CStavQvElem;
class CTGeomQvRec;

class CStavAvsVariabList : public CQvRecordList {
    DECLARE_SERIAL(CStavAvsVariabList)
public:
    // The shortest segment the tools make, and the length below which a
    // segment is dissolved.
    static constexpr float kMinSegment = 100.0f;
    static constexpr float kDissolveBelow = 0.9f * kMinSegment;

    CStavQvElem* GetMember() const;
    CStavAvsVariabRec* GetSegment(int nIndex);
    void SetMode(BOOL bOn) { m_bMode = bOn != FALSE; }

    // 1807 for an empty list, else the first segment's geometry error.
    UINT CheckGeometries();
    int CountHinges(int nPlane);
    // The first segment with x <= x2; -1 when none.
    int FindSegmentAt(float x);
    // Decides a change of a segment's field and carries a moved end over
    // to the neighbour.
    BOOL ValidateSegmentChange(CStavAvsVariabRec* pSegment, void* pValue, DWORD dwFlags, CObject* pOrigin,
                               int nFieldId);
    // Closes the gaps: with an index the neighbours of that segment follow
    // it, else every segment ends where the next begins (the last at the
    // member length) and the first starts at 0.
    void Relink(BOOL bSort, int nIndex);
    // Dissolves segments shorter than 90 mm into their neighbours and
    // fills an uncovered head or tail.
    void NormalizeSegments(CStavAvsVariabRec* pFrom);
    // Scales the segments to a new member length.
    void FitToLength(float length);
    // A cut at x, with a hinge there when asked: on a segment end within
    // 100 mm the hinge only (a cut without one leaves the end as it is);
    // else the segment that holds x is split there.
    void SplitAt(float x, DWORD dwPutFlags, CObject* pOrigin, BOOL bHinge);

    // A segment as it lies on its member.
    struct SLayoutPiece {
        float x1 = 0;
        float x2 = 0;
        CTGeomQvRec* pGeometry = nullptr;
        CTGeomQvRec* pEndGeometry = nullptr;
        BOOL bHinge = FALSE;
        BOOL bHingeH = FALSE;
    };
    std::vector<SLayoutPiece> GetLayout();
    // The segments made anew as the part of a layout between from and to,
    // moved to start at 0 and to end at the member length: a segment cut
    // there takes the geometry of its nearer end at the cut, and its
    // hinges stay with the piece that holds its end.
    void TakeLayoutPart(const std::vector<SLayoutPiece>& layout, float from, float to);

    // A document of the sibling planar program: one segment over the whole
    // member with the first segment's geometry (once the file is read).
    void CollapseToOneSegment();

    // Every segment; the dimension lines only when there are several.
    // For a span of two or more segments or with a hinge: its number,
    // then a table of its segments.
    void PrintSegments(CQmtPrintFile* pFile);
    void DrawSegments(CQvDrawing* pDrawing, float height, float scale);
    void DrawDimensions(CQvDrawing* pDrawing, float y);

    BOOL CanRemoveAt(int nIndex) override { return GetCount() > 1; }
    BOOL OnRecordsInserted(CQvRecord* pRecord, POSITION position, int nHow, DWORD dwFlags, CObject* pOrigin) override;
    void OnRowsRemovedEx(int nFirstIndex, int nCount, DWORD dwFlags, CObject* pOrigin) override;

private:
    BOOL IsReplaying() const;
    float GetMemberLength() const;
    void RecalcSelfWeight();
    bool m_bBusy = false;
    bool m_bMode = true;
};
