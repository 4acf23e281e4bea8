/*
 * Connects the segment list of a member with the grid and other users of its columns. Bind makes
 * the run the root source and the segments the main source, and the other methods find their list
 * again through these two instead of keeping pointers of their own. Geometries are records of the
 * run that segments refer to, so names are translated to records on input and back on output.
 * Splitting, joining and searching are passed on to the segment list.
 */
#include "beamviews/segments/StavAvsVariabInfo.h"

#include "framework/records/QvRecordList.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/spans/StavAvsVariabList.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"

namespace {

using Seg = CStavAvsVariabRec;
// A column whose row field points into the column's list.
constexpr int kListColumn = -2;

} // namespace

CStavAvsVariabInfo::~CStavAvsVariabInfo() = default;

CStavAvsVariabList* CStavAvsVariabInfo::GetSegments() const
{
    // Null before a member is bound, or when the main source is another kind of list; the callers
    // all test for it.
    return dynamic_cast<CStavAvsVariabList*>(GetMainSource());
}

CStavQvElem* CStavAvsVariabInfo::GetMember() const
{
    CStavAvsVariabList* pSegments = GetSegments();
    return pSegments ? pSegments->GetMember() : nullptr;
}

CQvRecordList* CStavAvsVariabInfo::GetGeometries() const
{
    // Depends on the root source, so it finds nothing until Bind has set one.
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetRootSource());
    return pRun ? pRun->List(QVL_GEOMETRIES) : nullptr;
}

void CStavAvsVariabInfo::Bind(CStatBjelkQvRec* pRun, CStavQvElem* pMember)
{
    // A missing member, or one without segments, leaves the earlier binding as it was.
    auto* pSegments = dynamic_cast<CStavAvsVariabList*>(pMember ? pMember->GetChildListById(QVL_SEGMENTS) : nullptr);
    if (!pSegments)
        return;
    // The root is set only while there is none, and a missing run is replaced by the root of the
    // member itself. Later calls with another run do not change it.
    if (!GetRootSource())
        SetRootSource(pRun ? pRun : CStatBjelkQvRec::ToStatBjelkRec(pMember->GetRootRecord()));
    SetMainSource(pSegments);
    if (m_bMapped)
        return;
    // The columns are mapped once and then serve whichever member is bound, as the fields are the
    // same for every segment.
    m_bMapped = true;
    // Must follow the setting of the root source above, from which this list is found. The two
    // geometry columns keep the list they are given here.
    CQvRecordList* pGeometries = GetGeometries();
    SetColumn(colGeometry, Seg::fldGeometry, kListColumn, pGeometries);
    SetColumn(colStart, Seg::fldStart);
    SetColumn(colEndGeometry, Seg::fldEndGeometry, kListColumn, pGeometries);
    SetColumn(colEnd, Seg::fldEnd);
    SetColumn(colHinge, Seg::fldHinge);
    SetColumn(colHingeH, Seg::fldHingeH);
}

void CStavAvsVariabInfo::SetMemberByIndex(CStatBjelkQvRec* pRun, int nIndex)
{
    CQvRecordList* pMembers = pRun ? pRun->List(QVL_MEMBERS) : nullptr;
    // An index outside the list changes nothing: with three members, 0 to 2 are accepted.
    if (pMembers && nIndex >= 0 && nIndex < pMembers->GetCount())
        SetMember(pRun, dynamic_cast<CStavQvElem*>(pMembers->GetAt(nIndex)));
}

void CStavAvsVariabInfo::SetMember(CStatBjelkQvRec* pRun, CStavQvElem* pMember)
{
    Bind(pRun, pMember);
}

void CStavAvsVariabInfo::SetMemberForClipboard(CStatBjelkQvRec* pRun, CStavQvElem* pMember)
{
    Bind(pRun, pMember);
}

CTGeomQvRec* CStavAvsVariabInfo::FindGeometryByName(const char* pszName) const
{
    CQvRecordList* pGeometries = GetGeometries();
    // A missing list or name ends the loop before its first round. When several geometries share a
    // name, the first in the list is taken.
    for (int i = 0; pGeometries && pszName && i < pGeometries->GetCount(); ++i) {
        CQvRecord* pGeometry = pGeometries->GetAt(i);
        if (pGeometry && pGeometry->GetFieldString(CTGeomQvRec::fldName) == pszName)
            return dynamic_cast<CTGeomQvRec*>(pGeometry);
    }
    return nullptr;
}

BOOL CStavAvsVariabInfo::PutGeometryByName(const char* pszName, DWORD dwPutFlags, CObject* pSender, int nColumn,
                                           int nRow)
{
    // Filled in by GetRecordAndField, which finds the segment of the row and the field behind the
    // column; a negative field means there is nothing to write to.
    int nFieldId = -1;
    CQvRecord* pSegment = GetRecordAndField(nColumn, nRow, nFieldId);
    if (!pSegment || nFieldId < 0)
        return FALSE;
    // An empty or unknown name leaves the segment's geometry as it is.
    if (CTGeomQvRec* pGeometry = FindGeometryByName(pszName))
        pSegment->PutFieldRecord(pGeometry, dwPutFlags, pSender, nFieldId);
    // Success means that the row and field exist, not that a geometry was stored, so a caller
    // showing the name should read it again.
    return TRUE;
}

void CStavAvsVariabInfo::GetGeometryName(int nRow, int nFieldId, CString& rText)
{
    // Cleared first, so a missing row or a segment without a geometry gives an empty text and not
    // the caller's old one.
    rText.Empty();
    CStavAvsVariabList* pSegments = GetSegments();
    Seg* pSegment = pSegments ? pSegments->GetSegment(nRow) : nullptr;
    if (CQvRecord* pGeometry = pSegment ? pSegment->GetFieldRecord(nFieldId) : nullptr)
        rText = pGeometry->GetFieldString(CTGeomQvRec::fldName);
}

void CStavAvsVariabInfo::SplitAt(float x, DWORD dwPutFlags, CObject* pSender, BOOL bHinge)
{
    if (CStavAvsVariabList* pSegments = GetSegments())
        pSegments->SplitAt(x, dwPutFlags, pSender, bHinge);
}

BOOL CStavAvsVariabInfo::NormalizeSegments(int nRow)
{
    CStavAvsVariabList* pSegments = GetSegments();
    if (!pSegments)
        return FALSE;
    NormalizeAround(pSegments, nRow);
    // Tells that a segment list was bound, not that any segments were joined.
    return TRUE;
}

void CStavAvsVariabInfo::NormalizeAround(CStavAvsVariabList* pSegments, int nRow)
{
    // Begins one segment before the row, so that the neighbour on that side is covered too: row 3
    // starts at segment 2. Row 0, and a negative row from a failed search, start at segment 0.
    if (pSegments)
        pSegments->NormalizeSegments(pSegments->GetSegment(nRow > 0 ? nRow - 1 : 0));
}

int CStavAvsVariabInfo::FindSegmentAt(float x)
{
    CStavAvsVariabList* pSegments = GetSegments();
    // Without a list the answer is -1, which is no valid index, so callers must test it before
    // using it as a row.
    return pSegments ? pSegments->FindSegmentAt(x) : -1;
}
