/*
 * Ties the result record of a cross-section point to the record framework and keeps the list of
 * its corner stress records. OnInitNew creates that list, and the three child methods let the
 * framework create corners in it and translate between the list and its id. During a design cycle
 * a kept result is marked by AwaitReset and put back on its defaults by ResetWithCorners when
 * ForThisPass first asks for it. Files of older versions are handled by GetFormatFlags and
 * IsFieldInFile.
 */
#include "steel/checks/StalKapTverrResult.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "statics/model/FormatVersion.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TekKjoringRec.h"
#include "steel/checks/HjorneSpenning.h"
#include "steel/checks/KapResultLinks.h"
#include "steel/checks/StaalKapSnittRec.h"

#include <initializer_list>
#include <utility>

IMPLEMENT_SERIAL(CStalKapTverrResult, CQvRecord, VERSIONABLE_SCHEMA | 510)

CStaalKapSnittRec* CStalKapTverrResult::GetCapacity()
{
    return dynamic_cast<CStaalKapSnittRec*>(GetFieldRecord(fldCapacity));
}

void CStalKapTverrResult::ResetWithCorners()
{
    // Cleared first, so that later calls of ForThisPass in the same pass return the result as it
    // is and do not wipe what the check has written.
    m_bAwaitsReset = false;
    ApplyFieldDefaults();
    // The corner records stay in the list and only their values are reset; without a list the loop
    // does not run.
    for (POSITION pos = m_pCorners ? m_pCorners->GetHeadPosition() : nullptr; pos;)
        m_pCorners->GetNextRecord(pos)->ApplyFieldDefaults();
}

void CStalKapTverrResult::OnInitNew()
{
    CQvRecord::OnInitNew();
    // A repeated call keeps the list already registered, since the child methods recognise the
    // corners by comparing with this one pointer.
    if (m_pCorners)
        return;
    m_pCorners = new CQvRecordList;
    m_pCorners->SetDeletedByOwner(TRUE);
    AddSubList(m_pCorners);
}

void CStalKapTverrResult::DoFieldExchange(CQvDataExchange* pDX)
{
    using R = CStalKapTverrResult;
    const auto floats = [pDX](std::initializer_list<std::pair<int, float R::*>> fields) {
        for (const auto& [nId, pMember] : fields)
            ExchangeFloat(pDX, pMember, nId, 0, 0, nullptr, 0, 0, 0, 0, 0);
    };
    // The calls follow the field ids from 0 to 30, with the integers standing between the float
    // groups; a new field belongs at its id's place.
    ExchangeRecord(pDX, &R::m_capacity, fldCapacity, 0);
    ExchangeInt(pDX, &R::m_nClass, fldClass, 0, 0, nullptr, 0, 0, 0, 0, 0);
    floats({{fldN, &R::m_fN}, {fldMy, &R::m_fMy}, {fldMz, &R::m_fMz}, {fldVy, &R::m_fVy}, {fldVz, &R::m_fVz},
            {fldUtn, &R::m_fUtn}});
    ExchangeInt(pDX, &R::m_nCode, fldCode, 0, 0, nullptr, 0, 0, 0, 0, 0);
    floats({{fldUtnS, &R::m_fUtnS}, {fldNv, &R::m_fNv}, {fldMny, &R::m_fMny}, {fldMnvy, &R::m_fMnvy},
            {fldMnz, &R::m_fMnz}, {fldMnvz, &R::m_fMnvz}, {fldAlpha, &R::m_fAlpha}, {fldBeta, &R::m_fBeta},
            {fldUtnY, &R::m_fUtnY}, {fldUtnZ, &R::m_fUtnZ}, {fldUtnLT, &R::m_fUtnLT}, {fldVonMises, &R::m_fVonMises},
            {fldArea, &R::m_fArea}, {fldIy, &R::m_fIy}, {fldIz, &R::m_fIz}, {fldShiftY, &R::m_fShiftY},
            {fldShiftZ, &R::m_fShiftZ}});
    ExchangeInt(pDX, &R::m_nWebBuckling, fldWebBuckling, 0, 0, nullptr, 0, 0, 0, 0, 0);
    floats({{fldShearBuckling, &R::m_fShearBuckling}, {fldChiW, &R::m_fChiW}, {fldLambdaW, &R::m_fLambdaW},
            {fldTorsion, &R::m_fTorsion}});
    // The program's settings for its run.
    if (CTekKjoringRec* pRun = CTekKjoringRec::FromRecord(GetRootRecord()))
        pRun->DoChildFieldExchange(pDX, this, kRecordType);
}

CQvRecord* CStalKapTverrResult::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    // The test for null matters before OnInitNew has run: m_pCorners is then null as well, and a
    // null list would otherwise pass as the corner list.
    return pList && pList == m_pCorners ? new CHjorneSpenning : nullptr;
}

CQvRecordList* CStalKapTverrResult::GetChildListById(int nListId)
{
    return nListId == kCornerListId ? m_pCorners : nullptr;
}

int CStalKapTverrResult::GetChildListId(CQvRecordList* pList)
{
    return pList && pList == m_pCorners ? kCornerListId : 0;
}

CQvRecord* CStalKapTverrResult::ResolvePointer(int nFieldId, int nStoredIndex)
{
    // The index counts in the owner's list of capacity results, so the record must have its owner
    // before the link can be resolved.
    if (nFieldId == fldCapacity)
        return ResolveInOwnerList(this, QVL_CAPACITYRESULTS, nStoredIndex);
    return CQvRecord::ResolvePointer(nFieldId, nStoredIndex);
}

BOOL CStalKapTverrResult::GetFormatFlags(DWORD& rFlags)
{
    // The version compared here is that of the newest optional field, the torsion utilisation; the
    // older step at 612 is told by IsFieldInFile alone.
    return CQvRecord::GetFormatFlags(rFlags)
           && ApplyFileVersion(GetFileVersion(), rFlags, kFirstVersionWithTorsion, QVFF_OPTIONALFIELDS);
}

BOOL CStalKapTverrResult::IsFieldInFile(int nFieldId)
{
    // Covers the adjacent ids 21 to 29, effective section and web together. A file of version 614
    // thus has these fields but not the torsion, which needs 616.
    if (nFieldId >= fldArea && nFieldId <= fldLambdaW && GetFileVersion() < kFirstVersionWithSection)
        return FALSE;
    if (nFieldId == fldTorsion && GetFileVersion() < kFirstVersionWithTorsion)
        return FALSE;
    return CQvRecord::IsFieldInFile(nFieldId);
}
