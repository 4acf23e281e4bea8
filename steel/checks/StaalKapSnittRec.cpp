/*
 * Stores the section forces of one point and combination and keeps two links: one to a result
 * record in the same owner, one to a record in a list one level further up. A getter that meets an
 * empty link asks for the field instead, and ResolvePointer supplies the list in which a stored
 * index counts. Attaching and detaching also link and remove the partner result, except while
 * loading, replaying or closing. Files without torsion are handled by three overrides that must
 * agree on the version: the format flags, the presence of fields and the shift of ids.
 */
#include "steel/checks/StaalKapSnittRec.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordCast.h"
#include "statics/model/FormatVersion.h"
#include "steel/checks/KapResultLinks.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StalKapTverrResult.h"

IMPLEMENT_SERIAL(CStaalKapSnittRec, CTKapSnittRec, VERSIONABLE_SCHEMA | 510)

// The links are read where they are stored; only one still to resolve goes
// through the field (the checks ask for every point and combination).
CStalKapTverrResult* CStaalKapSnittRec::GetPointResult()
{
    auto* pResult = QvRecordAs<CStalKapTverrResult>(m_pointResult.m_pRecord ? m_pointResult.m_pRecord
                                                                            : GetFieldRecord(fldPointResult));
    // Callers get what ForThisPass answers for the linked record, a step that StoredPointResult
    // leaves out.
    return pResult ? pResult->ForThisPass() : nullptr;
}

CStaalKapStavRec* CStaalKapSnittRec::GetMemberCapacity()
{
    return QvRecordAs<CStaalKapStavRec>(m_memberCapacity.m_pRecord ? m_memberCapacity.m_pRecord
                                                                   : GetFieldRecord(fldMemberCapacity));
}

void CStaalKapSnittRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CTKapSnittRec::DoFieldExchange(pDX);
    ExchangeRecord(pDX, &CStaalKapSnittRec::m_pointResult, fldPointResult, 0);
    ExchangeFloat(pDX, &CStaalKapSnittRec::m_fN, fldN, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CStaalKapSnittRec::m_fMz, fldMz, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CStaalKapSnittRec::m_fMy, fldMy, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CStaalKapSnittRec::m_fVz, fldVz, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CStaalKapSnittRec::m_fVy, fldVy, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CStaalKapSnittRec::m_fT, fldT, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeRecord(pDX, &CStaalKapSnittRec::m_memberCapacity, fldMemberCapacity, 0);
}

CQvRecord* CStaalKapSnittRec::ResolvePointer(int nFieldId, int nStoredIndex)
{
    if (nFieldId == fldPointResult)
        return ResolveInOwnerList(this, CStalKapTverrResult::kRecordType, nStoredIndex);
    if (nFieldId == fldMemberCapacity) {
        // The member's list: the point's owner is the member.
        CQvRecord* pPoint = GetOwnerRecord();
        return pPoint ? ResolveInOwnerList(pPoint, CStaalKapStavRec::kRecordType, nStoredIndex) : nullptr;
    }
    return CTKapSnittRec::ResolvePointer(nFieldId, nStoredIndex);
}

BOOL CStaalKapSnittRec::GetFormatFlags(DWORD& rFlags)
{
    // The file version is applied only after the base class has accepted the format.
    return CTKapSnittRec::GetFormatFlags(rFlags)
           && ApplyFileVersion(GetFileVersion(), rFlags, kFirstVersionWithTorsion,
                               QVFF_OPTIONALFIELDS | QVFF_SHIFTREFS);
}

BOOL CStaalKapSnittRec::IsFieldInFile(int nFieldId)
{
    if (nFieldId == fldT && GetFileVersion() < kFirstVersionWithTorsion)
        return FALSE;
    return CTKapSnittRec::IsFieldInFile(nFieldId);
}

// In a file of version 615 the id 8 is above 7, so the shift of 1 takes it to 9, the member link.
// Ids up to 7 are the same in old and new files and get no shift.
WORD CStaalKapSnittRec::GetFieldIdShift(DWORD dwFormatFlags)
{
    // Older files knew no torsion: their ids above 7 are one lower.
    return GetFileVersion() < kFirstVersionWithTorsion && LOWORD(dwFormatFlags) > fldVy ? 1 : 0;
}

// When loading or replaying, no free result is searched for: the link comes from the record's own
// stored data, and a search could pair it with another record's result.
void CStaalKapSnittRec::OnAttach(BOOL bLoadingOrReplaying)
{
    CTKapSnittRec::OnAttach(bLoadingOrReplaying);
    if (!bLoadingOrReplaying)
        LinkFreeResult(this, CStalKapTverrResult::kRecordType);
}

// The reverse order of OnAttach: the linked result goes first and the base class detaches last.
void CStaalKapSnittRec::OnDetach(BOOL bClosingOrReplaying)
{
    if (!bClosingOrReplaying)
        RemoveLinkedResult(this);
    CTKapSnittRec::OnDetach(bClosingOrReplaying);
}
