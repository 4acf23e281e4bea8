#pragma once
// CStavAvsVariabInfo: the grid binding of the segments of one span (its
// list 121): 0 the geometry at the start, 1 the start x1, 2 the geometry
// at the end, 3 the end x2 (mm from the span's start), 4 the hinge and 5
// the horizontal hinge at the end. The geometries are pointers into the
// run's cross-section list: the form shows them by name, the clipboard
// writes their place in the list (-1 none). The segment figure of the
// graphic editor splits, joins and finds segments through it.

#include "framework/binding/QvSpreadInfo.h"

class CStatBjelkQvRec;
class CStavAvsVariabList;
class CStavQvElem;
class CTGeomQvRec;

class CStavAvsVariabInfo : public CQvSpreadInfo {
public:
    enum : int { colGeometry = 0, colStart = 1, colEndGeometry = 2, colEnd = 3, colHinge = 4, colHingeH = 5 };

    ~CStavAvsVariabInfo() override;

    // Member n of the run's spans; nothing bound when there is none.
    void SetMemberByIndex(CStatBjelkQvRec* pRun, int nIndex);
    // The span's segments become the rows. The first binding takes the
    // run and maps the columns.
    void SetMember(CStatBjelkQvRec* pRun, CStavQvElem* pMember);
    virtual void SetMemberForClipboard(CStatBjelkQvRec* pRun, CStavQvElem* pMember);
    // The span whose segments are the rows; none.
    CStavQvElem* GetMember() const;

    // The cross-section of exactly that name; none.
    CTGeomQvRec* FindGeometryByName(const char* pszName) const;
    // The cell's geometry field takes the geometry of that name through
    // the validated setter. A name that is empty or names no geometry
    // changes nothing. FALSE when the cell has no record.
    BOOL PutGeometryByName(const char* pszName, DWORD dwPutFlags, CObject* pSender, int nColumn, int nRow);
    // The name of the geometry that the field of the row's segment refers
    // to; empty without one.
    void GetGeometryName(int nRow, int nFieldId, CString& rText);

    // The span's segment list: split at x (a hinge there when asked), join
    // the segments around the row's that became too short into their
    // neighbours, the segment that holds x. Without a span: nothing, FALSE
    // and -1.
    void SplitAt(float x, DWORD dwPutFlags, CObject* pSender, BOOL bHinge);
    BOOL NormalizeSegments(int nRow);
    int FindSegmentAt(float x);
    // The joining after the segment of the row moved its start or end: it
    // begins at the segment before, which a moved start shortens, so that
    // a first segment left too short goes as well.
    static void NormalizeAround(CStavAvsVariabList* pSegments, int nRow);

private:
    void Bind(CStatBjelkQvRec* pRun, CStavQvElem* pMember);
    CStavAvsVariabList* GetSegments() const;
    CQvRecordList* GetGeometries() const;

    // The span is reached through the rows' list, which tells the binding
    // when it goes, so that no span is kept past its deletion.
    bool m_bMapped = false;
};
