/*
 * Forms the root of a profile library: a list of groups, through which the tables and their
 * profiles are reached. The searches share one walk over the groups that stops at the first hit,
 * and each level passes the question on to the one below. OnInitNew makes the group list, and the
 * list methods tie it to listGroups; whatever is not about groups goes to the base class.
 */
#include "steel/ProLibProfilKjoringRec.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "steel/ProLibProfil.h"
#include "steel/ProLibProfilGruppeHolder.h"
#include "steel/ProLibProfilTabell.h"
#include "steel/ProLibProfilTabellHolder.h"

IMPLEMENT_SERIAL(CProLibProfilKjoringRec, CTekKjoringRec, VERSIONABLE_SCHEMA | 0x208)

namespace {

// Calls f for every group of the root in list order until it answers true.
template <class F>
bool AnyGroup(const CQvRecordList* pGroups, F f)
{
    if (!pGroups)
        return false;
    // GetNextRecord moves pos on before the cast is tested, so a record that is no group is passed
    // over without a call of f.
    for (POSITION pos = pGroups->GetHeadPosition(); pos;)
        if (auto* pGroup = dynamic_cast<CProLibProfilGruppeHolder*>(pGroups->GetNextRecord(pos)); pGroup && f(pGroup))
            return true;
    return false;
}

} // namespace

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
    // The number -1 asks for the first group, yet a group that really has the number -1 goes
    // before it. With groups 3 and 5, the number 5 gives the second, -1 the first and 4 nullptr.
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
    return pFound ? pFound : (nNumber == -1 ? pFirst : nullptr);
}

CProLibProfilTabell* CProLibProfilKjoringRec::FindTable(int nNumber) const
{
    CProLibProfilTabell* pFound = nullptr;
    AnyGroup(m_pGroups, [&](CProLibProfilGruppeHolder* pGroup) {
        // Each group overwrites the result, so after a walk without a hit it is nullptr again. If
        // two groups have a table with the number, the earlier group wins.
        pFound = pGroup->FindTable(nNumber);
        return pFound != nullptr;
    });
    return pFound;
}

CProLibProfilTabell* CProLibProfilKjoringRec::GetFirstTableOfGroup(int nGroupNumber) const
{
    // Through FindGroup a group number of -1 means the first group here too.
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
    // The name is read once and handed down, so that the tables need not fetch it again for every
    // candidate.
    const CString strName = pProfil->GetFieldString(CProLibProfil::fldName);
    CProLibProfil* pFound = nullptr;
    AnyGroup(m_pGroups, [&](CProLibProfilGruppeHolder* pGroup) {
        // The answer of the inner walk over the tables is also the answer to the outer one, so a
        // hit ends both.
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
    // A profile list has to be of this class: the profiles find their table by casting the list
    // that holds them.
    case listProfiles:
        return new CProLibProfilTabell;
    default:
        return nullptr;
    }
}

BOOL CProLibProfilKjoringRec::IsViewAvailable(CQvChangeView* pView)
{
    // Without this test a library with no groups would answer TRUE, since the walk below would
    // meet no group that objects.
    if (!m_pGroups || m_pGroups->GetCount() == 0)
        return FALSE;
    // The walk looks for a group that lacks the view; one such group is enough to refuse it for
    // the whole library.
    return !AnyGroup(m_pGroups, [&](CProLibProfilGruppeHolder* pGroup) { return !pGroup->IsViewAvailable(pView); });
}

void CProLibProfilKjoringRec::OnInitNew()
{
    CTekKjoringRec::OnInitNew();
    // A second call must not replace the list, or the groups already in it would be lost to the
    // root.
    if (m_pGroups)
        return;
    m_pGroups = CreateRecordList(listGroups);
    m_pGroups->SetDeletedByOwner(TRUE);
    AddSubList(m_pGroups);
}

void CProLibProfilKjoringRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CTekKjoringRec::DoFieldExchange(pDX);
    ExchangeInt(pDX, &CProLibProfilKjoringRec::m_nOrigin, fldOrigin, QVF_KIND, 0, nullptr, 0, 0, 0, 0, 0);
}

void CProLibProfilKjoringRec::OnCreateNew()
{
    CTekKjoringRec::OnCreateNew();
    // Set after the base class has done its part; a library made new starts with the welded
    // origin.
    SetFieldInt(originWelded, fldOrigin);
}

CQvRecord* CProLibProfilKjoringRec::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    // The test for null matters before OnInitNew has run: m_pGroups may then be null itself, and a
    // null list would pass for the group list.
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
    // As in CreateChildRecord, a null list must not match a group list that is not made yet.
    return pList && pList == m_pGroups ? listGroups : CTekKjoringRec::GetChildListId(pList);
}
