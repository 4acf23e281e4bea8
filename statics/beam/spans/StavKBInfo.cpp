/*
 * Presents the members of a beam run as table rows whose cells come from three records: the
 * member, the geometry at its start and its statics object. AttachRun sets the root and makes the
 * member list the row source, and the columns are bound after that. GetRowSource then picks the
 * record behind a column. The statics object is made only when a cell needs one of its own; until
 * then reads share one default record.
 */
#include "statics/beam/spans/StavKBInfo.h"

#include "framework/records/QvRecordList.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/spans/StatikkStavKB.h"
#include "statics/beam/spans/StavKBList.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"

#include <algorithm>

namespace {

// The statics object of a member that keeps the distance; none.
CStatikkStavKB* AxisObjectOf(CQvRecord* pMember)
{
    CQvRecordList* pList = pMember ? pMember->GetChildListById(QVL_STATICS) : nullptr;
    return dynamic_cast<CStatikkStavKB*>(pList ? pList->GetAt(0) : nullptr);
}

bool IsGeometryColumn(int nColumn)
{
    return nColumn == CStavKBInfo::colGeometryType || nColumn == CStavKBInfo::colGeometryName
           || nColumn == CStavKBInfo::colInertia || nColumn == CStavKBInfo::colArea;
}

} // namespace

CStavKBInfo::CStavKBInfo() = default;

// Detaching here comes before the smart pointer destroys the record, while the record is still
// whole.
CStavKBInfo::~CStavKBInfo()
{
    if (m_pNoDistance)
        m_pNoDistance->Detach();
}

CBeamRunLink* CStavKBInfo::GetRun() const
{
    CQvDataSource* pRoot = GetRootSource();
    return pRoot && pRoot->IsRecord() ? CBeamRunLink::Of(pRoot) : nullptr;
}

// A row outside the list, such as the empty one after the last member, gives null, and the callers
// rely on that instead of checking the range themselves.
CStavQvElem* CStavKBInfo::MemberAt(int nRow) const
{
    CQvDataSource* pMembers = GetMainSource();
    return pMembers && nRow >= 0 && nRow < pMembers->GetCount() ? dynamic_cast<CStavQvElem*>(pMembers->GetAt(nRow))
                                                                : nullptr;
}

CBeamRunLink* CStavKBInfo::AttachRun(CQvDataSource* pSource)
{
    // The base must store the root first, because GetRun reads it back through GetRootSource.
    // Without a run the main source is left as it was.
    CQvSpreadInfo::SetRootSource(pSource);
    CBeamRunLink* pRun = GetRun();
    if (pRun)
        SetMainSource(pRun->List(QVL_MEMBERS));
    return pRun;
}

CQvDataSource* CStavKBInfo::SetRootSource(CQvDataSource* pSource)
{
    if (!AttachRun(pSource))
        return pSource;
    SetColumn(colLength, CStavQvElem::fldLength);
    // A member field of -1 means the value is not on the member: it is read from the record that
    // GetRowSource gives for the column.
    SetColumn(colGeometryType, -1, CTGeomQvRec::fldKind);
    SetColumn(colGeometryName, -1, CTGeomQvRec::fldName);
    SetColumn(colAxisDistance, -1, CStatikkStavKB::fldAxisDistance);
    SetColumn(colInertia, -1, CTGeomQvRec::fldInertia);
    SetColumn(colArea, -1, CTGeomQvRec::fldArea);
    return pSource;
}

CQvRecord* CStavKBInfo::GetRowSource(int nColumn, CQvRecord* pRowRecord)
{
    auto* pMember = dynamic_cast<CStavQvElem*>(pRowRecord);
    if (!pMember)
        return nullptr;
    if (IsGeometryColumn(nColumn))
        return pMember->GetAvsnittGeometri(0.0f, FALSE);
    if (nColumn == colAxisDistance)
        return AxisObjectOf(pMember);
    return nullptr;
}

// Counterpart of GetRowSource for a record that does not exist yet. A geometry is created in the
// run's geometry list, while the statics object is handed over to the caller.
CQvRecord* CStavKBInfo::CreateRowSource(int nColumn)
{
    if (nColumn == colAxisDistance)
        return new CStatikkStavKB;
    CBeamRunLink* pRun = GetRun();
    if (IsGeometryColumn(nColumn) && pRun)
        return pRun->Record().CreateChildRecord(pRun->List(QVL_GEOMETRIES), -1, -1);
    return nullptr;
}

BOOL CStavKBInfo::CanInsertRow(int nRow)
{
    CQvDataSource* pMembers = GetMainSource();
    return pMembers && pMembers->CanInsertAt(nRow);
}

BOOL CStavKBInfo::CanRemoveRow(int nRow)
{
    CQvDataSource* pMembers = GetMainSource();
    return pMembers && pMembers->CanRemoveRow(nRow) && pMembers->CanRemoveAt(nRow);
}

BOOL CStavKBInfo::IsCellLocked(int nColumn, int nRow)
{
    // These values belong to the geometry record, not to the member. The name stays open because
    // entering one selects another geometry.
    return nColumn == colGeometryType || nColumn == colInertia || nColumn == colArea;
}

BOOL CStavKBInfo::InsertRow(int nColumn, int nRow, DWORD dwPutFlags, CObject* pSender)
{
    CQvDataSource* pMembers = GetMainSource();
    if (!pMembers)
        return FALSE;
    if (nColumn == colGeometryName) {
        // The chosen geometry follows; an existing row needs no new member.
        return nRow < pMembers->GetCount() || CQvSpreadInfo::InsertRow(nColumn, nRow, dwPutFlags, pSender);
    }
    if (nColumn != -1 && nColumn != colLength && nColumn != colAxisDistance)
        return FALSE;
    // An existing member only lacks its statics object, so no row is inserted.
    if (nColumn == colAxisDistance && nRow < pMembers->GetCount())
        return GiveAxisObject(MemberAt(nRow)) != nullptr;
    // Taken before the insertion, which changes the count: with 4 members a request for row 7
    // gives index 4, the place of the appended member, and ApplyStandardGeometri needs that index
    // below.
    const int nAt = std::min(nRow, pMembers->GetCount());
    if (!CQvSpreadInfo::InsertRow(nColumn, nRow, dwPutFlags, pSender))
        return FALSE;
    if (CBeamRunLink* pRun = GetRun())
        pRun->ApplyStandardGeometri(nAt);
    return TRUE;
}

// Only a distance cell of a member without a statics object is handled here. Mode 1 gets the
// shared default record, so showing the table adds nothing to the members; the other modes get an
// object of the member's own, since a value written to the shared one would appear in every such
// row.
CQvRecord* CStavKBInfo::GetCellRecord(int nMode, int nColumn, int nRow, int& rFieldId)
{
    CStavQvElem* pMember = nColumn == colAxisDistance ? MemberAt(nRow) : nullptr;
    if (!pMember || AxisObjectOf(pMember))
        return CQvSpreadInfo::GetCellRecord(nMode, nColumn, nRow, rFieldId);
    rFieldId = CStatikkStavKB::fldAxisDistance;
    if (nMode == 1) {
        if (!m_pNoDistance) {
            m_pNoDistance = std::make_unique<CStatikkStavKB>();
            m_pNoDistance->GetRecordInfo();
        }
        return m_pNoDistance.get();
    }
    return GiveAxisObject(pMember);
}

// Calling this again returns the same object. Otherwise the list is emptied before the new entry
// is added, because AxisObjectOf looks only at index 0 and would miss an object placed behind
// another kind.
CStatikkStavKB* CStavKBInfo::GiveAxisObject(CStavQvElem* pMember)
{
    CQvRecordList* pList = pMember ? pMember->GetChildListById(QVL_STATICS) : nullptr;
    if (!pList)
        return nullptr;
    if (CStatikkStavKB* pObject = AxisObjectOf(pMember))
        return pObject;
    // The member's administrator makes the statics object that keeps it.
    pList->RemoveAll();
    pList->AddTail();
    return AxisObjectOf(pMember);
}

int CStavKBInfo::PutGeometryByName(const char* pszName, int nRow)
{
    CBeamRunLink* pRun = GetRun();
    // A null or empty name leaves the list null, so the loop does not run and the member keeps its
    // geometry.
    CQvRecordList* pGeometries = pRun && pszName && *pszName ? pRun->List(QVL_GEOMETRIES) : nullptr;
    auto* pMembers = dynamic_cast<CStavKBList*>(GetMainSource());
    CStavQvElem* pMember = MemberAt(nRow);
    for (int i = 0; pGeometries && pMembers && pMember && i < pGeometries->GetCount(); ++i) {
        CQvRecord* pGeometry = pGeometries->GetAt(i);
        // With duplicate names the first geometry in list order is assigned. An unknown name
        // changes nothing, and the result is -1 in both cases.
        if (pGeometry && pGeometry->GetFieldString(CTGeomQvRec::fldName) == pszName) {
            pMembers->AssignMember(pMember, dynamic_cast<CTGeomQvRec*>(pGeometry));
            break;
        }
    }
    return -1;
}

void CStavKBInfo::GetGeometryName(int nRow, CString& rText)
{
    // Cleared first so that a missing member or geometry gives an empty text instead of what the
    // caller's string held before.
    rText.Empty();
    CStavQvElem* pMember = MemberAt(nRow);
    if (CTGeomQvRec* pGeometry = pMember ? pMember->GetAvsnittGeometri(0.0f, FALSE) : nullptr)
        rText = pGeometry->GetFieldString(CTGeomQvRec::fldName);
}
