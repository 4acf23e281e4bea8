/*
 * Holds the groups of a profile table document and finds or makes groups and tables from codes,
 * numbers or an equal profile. A code splits at its last "/": the part before it names the group,
 * the whole code names the table. Codes also carry an origin prefix; m_nOrigin records the
 * document's origin, and FindOrCreateGroup brings the document and an incoming code to the same
 * one before it compares codes. Loading first refuses a document whose tables could not be written
 * as text, and only then goes on to the base class and the profiles.
 */
#include "steel/tables/ProLibProfilKjoringRec.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "platform/core/Exception.h"
#include "platform/core/MessageResponder.h"
#include "resources/framework_resourcesIds.h"
#include "steel/tables/ProLibAsciiLine.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilGruppeHolder.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/ProLibProfilTabellHolder.h"

#include <memory>

IMPLEMENT_SERIAL(CProLibProfilKjoringRec, CTekKjoringRec, VERSIONABLE_SCHEMA | 0x208)

namespace {

// Calls f for every group of the root in list order until it answers true.
template <class F>
bool AnyGroup(const CQvRecordList* pGroups, F f)
{
    if (!pGroups)
        return false;
    for (POSITION pos = pGroups->GetHeadPosition(); pos;)
        if (auto* pGroup = dynamic_cast<CProLibProfilGruppeHolder*>(pGroups->GetNextRecord(pos)); pGroup && f(pGroup))
            return true;
    return false;
}

// The index is the origin number and also a rank: FindOrCreateGroup moves a document to a code's
// origin only when that is the higher number.
constexpr const char* kOriginPrefixes[] = {"//STD/NOR", "//OPS/NOR", "//EDI/NOR"};
// Must equal the length of kOriginPrefixes, since the loop and the range checks take it as their
// bound.
constexpr int kOriginCount = 3;
constexpr DWORD kRelabelFlags = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER;

} // namespace

const char* CProLibProfilKjoringRec::OriginPrefix(int nOrigin)
{
    return nOrigin >= 0 && nOrigin < kOriginCount ? kOriginPrefixes[nOrigin] : "";
}

// The prefix counts wherever it stands in the code, and the lowest index wins if several occur.
// "//OPS/NOR/HEA" gives 1.
int CProLibProfilKjoringRec::OriginOfCode(const CString& strCode)
{
    for (int nOrigin = 0; nOrigin < kOriginCount; ++nOrigin)
        if (strCode.Find(kOriginPrefixes[nOrigin]) >= 0)
            return nOrigin;
    return originUnknown;
}

// With an unknown old origin the code's own prefix decides. "//STD/NOR/HEA" from 0 to 2 becomes
// "//EDI/NOR/HEA"; a code without the old prefix, or an origin outside 0 to 2, leaves the code as
// it was.
CString CProLibProfilKjoringRec::RelabelCode(const CString& strCode, int nOldOrigin, int nNewOrigin)
{
    const int nFrom = nOldOrigin == originUnknown ? OriginOfCode(strCode) : nOldOrigin;
    CString strResult = strCode;
    if (nFrom < 0 || nFrom >= kOriginCount || nNewOrigin < 0 || nNewOrigin >= kOriginCount || nFrom == nNewOrigin)
        return strResult;
    strResult.Replace(kOriginPrefixes[nFrom], kOriginPrefixes[nNewOrigin]);
    return strResult;
}

// "//STD/NOR/HEA" has its last "/" at 9 and gives "//STD/NOR". A code with no "/", or with its
// only one at the start, is its own group code.
CString CProLibProfilKjoringRec::GroupCodeOf(const CString& strCode)
{
    const int nLast = strCode.ReverseFind('/');
    return nLast > 0 ? strCode.Left(nLast) : strCode;
}

void CProLibProfilKjoringRec::RelabelOrigin(int nNewOrigin)
{
    // The old origin is kept for the whole run, because each code is relabelled from it; the
    // origin field itself changes last.
    const int nOld = m_nOrigin;
    const auto relabel = [&](CQvRecord* pRecord, int nFieldId) {
        const CString strCode = RelabelCode(pRecord->GetFieldString(nFieldId), nOld, nNewOrigin);
        pRecord->PutFieldString(strCode, kRelabelFlags, nullptr, nFieldId);
    };
    AnyGroup(m_pGroups, [&](CProLibProfilGruppeHolder* pGroup) {
        relabel(pGroup, CProLibProfilGruppeHolder::fldCode);
        pGroup->AnyHolder([&](CProLibProfilTabellHolder* pHolder) {
            relabel(pHolder, CProLibProfilTabellHolder::fldCode);
            return false;
        });
        return false;
    });
    PutFieldInt(nNewOrigin, kRelabelFlags, nullptr, fldOrigin);
}

// rCode goes in and out: it may come back with the document's origin, and a caller that searches
// on must use the changed code. The group is returned even when its table could not be made, so a
// group alone does not prove that the table exists.
CProLibProfilGruppeHolder* CProLibProfilKjoringRec::FindOrCreateGroup(CString& rCode, BOOL* pbCreated)
{
    if (pbCreated)
        *pbCreated = FALSE;
    // A code that the table's text form could not carry names no table.
    if (!CProLibAsciiLine::CanCarryCode(rCode))
        return nullptr;
    BOOL bCreated = FALSE;
    const int nCodeOrigin = OriginOfCode(rCode);
    // A document at 0 that meets "//EDI/NOR/HEA" has its codes moved to 2. A document at 2 that
    // meets "//STD/NOR/HEA" keeps its codes, and the incoming code becomes "//EDI/NOR/HEA".
    // Without this the comparison of group codes below would miss the group and add a second one.
    if (nCodeOrigin > m_nOrigin)
        RelabelOrigin(nCodeOrigin);
    else if (nCodeOrigin < m_nOrigin)
        rCode = RelabelCode(rCode, nCodeOrigin, m_nOrigin);
    const CString strGroupCode = GroupCodeOf(rCode);
    CProLibProfilGruppeHolder* pFound = nullptr;
    if (!IsGroupCodeRejected(strGroupCode) && m_pGroups) {
        AnyGroup(m_pGroups, [&](CProLibProfilGruppeHolder* pGroup) {
            if (pGroup->GetFieldString(CProLibProfilGruppeHolder::fldCode) != strGroupCode)
                return false;
            pFound = pGroup;
            return true;
        });
        bool bNewGroup = false;
        if (!pFound) {
            std::unique_ptr<CQvRecord> pNew(CreateChildRecord(m_pGroups, -1, -1));
            pFound = dynamic_cast<CProLibProfilGruppeHolder*>(pNew.get());
            if (pFound) {
                m_pGroups->AddTail(pNew.release());
                pFound->SetCode(strGroupCode);
                bNewGroup = true;
            }
        }
        if (pFound) {
            pFound->FindOrCreateTable(rCode, &bCreated);
            // Waits until the table has been asked for, so that the view of a new group is set up
            // with the table in the list.
            if (bNewGroup)
                pFound->RefreshChangeView(0);
        }
    }
    // Tells whether a table was made; a new group alone does not count.
    if (pbCreated)
        *pbCreated = bCreated;
    return pFound;
}

// More than a lookup: a missing group or table is added, and the document may be relabelled. The
// second search uses strCode as FindOrCreateGroup left it, since the table is stored under that
// code.
CProLibProfilTabell* CProLibProfilKjoringRec::FindTableByCode(const char* pszCode)
{
    CString strCode = pszCode ? pszCode : "";
    CProLibProfilGruppeHolder* pGroup = FindOrCreateGroup(strCode, nullptr);
    return pGroup ? pGroup->FindTableByCode(strCode) : nullptr;
}

CProLibProfilKjoringRec* CProLibProfilKjoringRec::AsProLibProfilKjoringRec(CObject* pObject)
{
    return pObject && pObject->IsKindOf(RUNTIME_CLASS(CProLibProfilKjoringRec))
               ? static_cast<CProLibProfilKjoringRec*>(pObject)
               : nullptr;
}

CProLibProfilKjoringRec* CProLibProfilKjoringRec::OfRecord(const CQvDataSource* pSource)
{
    return pSource ? AsProLibProfilKjoringRec(pSource->GetRootRecord()) : nullptr;
}

CProLibProfilGruppeHolder* CProLibProfilKjoringRec::FindGroup(int nNumber) const
{
    CProLibProfilGruppeHolder* pFirst = nullptr;
    CProLibProfilGruppeHolder* pFound = nullptr;
    AnyGroup(m_pGroups, [&](CProLibProfilGruppeHolder* pGroup) {
        if (!pFirst)
            pFirst = pGroup;
        if (pGroup->GetFieldInt(CProLibProfilGruppeHolder::fldNumber) != nNumber)
            return false;
        pFound = pGroup;
        return true;
    });
    // -1 falls back to the first group only when no group has the number -1 itself, which is the
    // value a group starts with.
    return pFound ? pFound : (nNumber == -1 ? pFirst : nullptr);
}

// Groups are asked in list order, so when two groups use the same table number the earlier group's
// table is the answer.
CProLibProfilTabell* CProLibProfilKjoringRec::FindTable(int nNumber) const
{
    CProLibProfilTabell* pFound = nullptr;
    AnyGroup(m_pGroups, [&](CProLibProfilGruppeHolder* pGroup) {
        pFound = pGroup->FindTable(nNumber);
        return pFound != nullptr;
    });
    return pFound;
}

CProLibProfilTabell* CProLibProfilKjoringRec::GetFirstTableOfGroup(int nGroupNumber) const
{
    CProLibProfilGruppeHolder* pGroup = FindGroup(nGroupNumber);
    return pGroup ? pGroup->FindTable(-1) : nullptr;
}

CProLibProfil* CProLibProfilKjoringRec::GetFirstProfilOfGroup(int nGroupNumber) const
{
    CProLibProfilGruppeHolder* pGroup = FindGroup(nGroupNumber);
    return pGroup ? pGroup->GetFirstProfil() : nullptr;
}

CProLibProfil* CProLibProfilKjoringRec::FindEqualProfil(CProLibProfil* pProfil) const
{
    if (!pProfil)
        return nullptr;
    const CString strName = pProfil->GetFieldString(CProLibProfil::fldName);
    CProLibProfil* pFound = nullptr;
    AnyGroup(m_pGroups, [&](CProLibProfilGruppeHolder* pGroup) {
        // The inner answer is passed on as the outer one, so a match ends the search through both
        // tables and groups.
        return pGroup->AnyTable([&](CProLibProfilTabell* pTable) {
            pFound = pTable->FindEqualProfil(pProfil, strName);
            return pFound != nullptr;
        });
    });
    return pFound;
}

CQvRecordList* CProLibProfilKjoringRec::CreateRecordList(int nListId)
{
    switch (nListId) {
    case listTables:
    case listGroups:
        return new CQvRecordList;
    // A table is itself the record list of its profiles. The other lists need no class of their
    // own, and an unknown id gives null, which the caller must test.
    case listProfiles:
        return new CProLibProfilTabell;
    default:
        return nullptr;
    }
}

BOOL CProLibProfilKjoringRec::IsViewAvailable(CQvChangeView* pView)
{
    if (!m_pGroups || m_pGroups->GetCount() == 0)
        return FALSE;
    // A group without tables refuses every view, so a single empty group makes the view
    // unavailable for the whole document.
    return !AnyGroup(m_pGroups, [&](CProLibProfilGruppeHolder* pGroup) { return !pGroup->IsViewAvailable(pView); });
}

void CProLibProfilKjoringRec::OnInitNew()
{
    CTekKjoringRec::OnInitNew();
    if (m_pGroups)
        return;
    m_pGroups = CreateRecordList(listGroups);
    if (!m_pGroups)
        return;
    m_pGroups->SetDeletedByOwner(TRUE);
    AddSubList(m_pGroups);
}

void CProLibProfilKjoringRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CTekKjoringRec::DoFieldExchange(pDX);
    ExchangeInt(pDX, &CProLibProfilKjoringRec::m_nOrigin, fldOrigin, QVF_KIND, 0, nullptr, 0, 0, 0, 0, 0);
}

void CProLibProfilKjoringRec::OnLoaded(const char* pszPathName)
{
    // Must come first: it throws for a document it refuses, and neither the base class nor the
    // replacement of profiles then runs.
    RefuseTablesWithoutTextForm();
    CTekKjoringRec::OnLoaded(pszPathName);
    AnyGroup(m_pGroups, [](CProLibProfilGruppeHolder* pGroup) {
        return pGroup->AnyTable([](CProLibProfilTabell* pTable) {
            pTable->ReplaceBareProfiles();
            return false;
        });
    });
}

void CProLibProfilKjoringRec::RefuseTablesWithoutTextForm() const
{
    // A holder without a table is judged by its code alone, and records that are not profiles are
    // passed over.
    const auto bWritable = [](CProLibProfilTabellHolder* pHolder) {
        if (!CProLibAsciiLine::CanWriteCode(pHolder->GetFieldString(CProLibProfilTabellHolder::fldCode)))
            return false;
        CProLibProfilTabell* pTable = pHolder->GetTable();
        for (POSITION pos = pTable ? pTable->GetHeadPosition() : nullptr; pos;) {
            const auto* pProfil = dynamic_cast<const CProLibProfil*>(pTable->GetNextRecord(pos));
            if (pProfil && !pProfil->FitsTextForm())
                return false;
        }
        return true;
    };
    // The first holder that fails ends both searches; the message names that one only, even if
    // others would fail too.
    CProLibProfilTabellHolder* pRefused = nullptr;
    AnyGroup(m_pGroups, [&](CProLibProfilGruppeHolder* pGroup) {
        return pGroup->AnyHolder([&](CProLibProfilTabellHolder* pHolder) {
            if (bWritable(pHolder))
                return false;
            pRefused = pHolder;
            return true;
        });
    });
    if (!pRefused)
        return;
    CString strMessage;
    AfxFormatString1(strMessage, IDS_TABLE_FILE_UNWRITABLE,
                     CProLibAsciiLine::Clean(pRefused->GetFieldString(CProLibProfilTabellHolder::fldName)));
    AfxMessageBox(strMessage, MB_OK | MB_ICONERROR, IDS_TABLE_FILE_UNWRITABLE);
    // Ends the load by exception after the user has seen the message, so code that catches it need
    // not report the failure again.
    AfxThrowUserException();
}

void CProLibProfilKjoringRec::OnCreateNew()
{
    CTekKjoringRec::OnCreateNew();
    // Set after the base class has done its part. A later code of a higher origin moves it up
    // through FindOrCreateGroup.
    SetFieldInt(originWelded, fldOrigin);
}

CQvRecord* CProLibProfilKjoringRec::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    // The test for null keeps a null list from matching m_pGroups before OnInitNew has made it. A
    // group needs neither the kind nor the field id; it gets its code afterwards.
    if (pList && pList == m_pGroups)
        return new CProLibProfilGruppeHolder;
    // The fonts and forms of the printout stay the run record's.
    return CTekKjoringRec::CreateChildRecord(pList, nKindValue, nFieldId);
}

CQvRecordList* CProLibProfilKjoringRec::GetChildListById(int nListId)
{
    return nListId == listGroups ? m_pGroups : CTekKjoringRec::GetChildListById(nListId);
}

int CProLibProfilKjoringRec::GetChildListId(CQvRecordList* pList)
{
    return pList && pList == m_pGroups ? listGroups : CTekKjoringRec::GetChildListId(pList);
}
