/*
 * Finds, adds and writes the table holders of one profile group. Searches run through AnyHolder,
 * which stops as soon as its callback answers true; AnyTable builds on it and passes over holders
 * without a table, and a callback that must reach the whole list answers false. The work rests on
 * m_pTables, which is null until OnInitNew has made it; until then searches find nothing and no
 * table can be added.
 */
#include "steel/tables/ProLibProfilGruppeHolder.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "steel/tables/ProLibAsciiLine.h"
#include "steel/tables/ProLibProfilKjoringRec.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/ProLibProfilTabellHolder.h"

#include <memory>

IMPLEMENT_SERIAL(CProLibProfilGruppeHolder, CQvRecord, VERSIONABLE_SCHEMA | 510)

bool CProLibProfilGruppeHolder::AnyHolder(const std::function<bool(CProLibProfilTabellHolder*)>& f) const
{
    if (!m_pTables)
        return false;
    for (POSITION pos = m_pTables->GetHeadPosition(); pos;)
        if (auto* pHolder = dynamic_cast<CProLibProfilTabellHolder*>(m_pTables->GetNextRecord(pos));
            pHolder && f(pHolder))
            return true;
    return false;
}

bool CProLibProfilGruppeHolder::AnyTable(const std::function<bool(CProLibProfilTabell*)>& f) const
{
    return AnyHolder([&](CProLibProfilTabellHolder* pHolder) { return pHolder->GetTable() && f(pHolder->GetTable()); });
}

// The search ends at the first holder that matches, whether or not it has a table, so none can
// mean an unknown number or a holder without a table. With -1 the first holder matches whatever
// its number.
CProLibProfilTabell* CProLibProfilGruppeHolder::FindTable(int nNumber) const
{
    CProLibProfilTabell* pFound = nullptr;
    AnyHolder([&](CProLibProfilTabellHolder* pHolder) {
        if (nNumber != -1 && pHolder->GetFieldInt(CProLibProfilTabellHolder::fldNumber) != nNumber)
            return false;
        pFound = pHolder->GetTable();
        return true;
    });
    return pFound;
}

// Null counts as the empty code. The fallback is for the empty code alone: a code that is given
// but unknown answers none, not some other table.
CProLibProfilTabell* CProLibProfilGruppeHolder::FindTableByCode(const char* pszCode) const
{
    const CString strCode = pszCode ? pszCode : "";
    if (CProLibProfilTabellHolder* pHolder = FindHolderByCode(strCode))
        return pHolder->GetTable();
    return strCode.IsEmpty() ? FindTable(-1) : nullptr;
}

CProLibProfilTabellHolder* CProLibProfilGruppeHolder::FindHolderByCode(const CString& strCode) const
{
    CProLibProfilTabellHolder* pFound = nullptr;
    AnyHolder([&](CProLibProfilTabellHolder* pHolder) {
        if (pHolder->GetFieldString(CProLibProfilTabellHolder::fldCode) != strCode)
            return false;
        pFound = pHolder;
        return true;
    });
    return pFound;
}

CProLibProfil* CProLibProfilGruppeHolder::GetFirstProfil() const
{
    CProLibProfil* pFound = nullptr;
    AnyTable([&](CProLibProfilTabell* pTable) {
        // A table that gives no first profile lets the search go on, so the answer may come from a
        // later table.
        pFound = pTable->GetProfil(0);
        return pFound != nullptr;
    });
    return pFound;
}

CProLibProfilTabellHolder* CProLibProfilGruppeHolder::FindOrCreateTable(const CString& strCode, BOOL* pbCreated)
{
    if (pbCreated)
        *pbCreated = FALSE;
    if (IsTableCodeRejected(strCode) || !m_pTables)
        return nullptr;
    if (CProLibProfilTabellHolder* pFound = FindHolderByCode(strCode))
        return pFound;
    const int nNumber = GetFieldInt(fldNumber);
    // pNew owns the record until it proves to be a table holder; a record of another class is
    // deleted on return. After AddTail the list has it, and pHolder still points to it.
    std::unique_ptr<CQvRecord> pNew(CreateChildRecord(m_pTables, nNumber, -1));
    auto* pHolder = dynamic_cast<CProLibProfilTabellHolder*>(pNew.get());
    if (!pHolder)
        return nullptr;
    m_pTables->AddTail(pNew.release());
    pHolder->SetCode(strCode);
    // Comes after SetCode, so the holder has its code when the view is set up. A holder without a
    // view or a table still counts as created.
    if (CQvChangeView* pView = pHolder->GetChangeView(0, TRUE); pView && pHolder->GetTable())
        pHolder->GetTable()->ConfigureChangeView(pView, nNumber);
    if (pbCreated)
        *pbCreated = TRUE;
    return pHolder;
}

CProLibProfil* CProLibProfilGruppeHolder::ReadAsciiProfil(const char* pszCode, const char* pszName,
                                                          const char* pszText, const char* pszValues, int nNumber)
{
    // Searches by exact code and not through FindTableByCode, whose fallback would send a line
    // without a code to the first table.
    CProLibProfilTabellHolder* pFound = FindHolderByCode(pszCode ? pszCode : "");
    CProLibProfilTabell* pTable = pFound ? pFound->GetTable() : nullptr;
    return pTable ? pTable->ReadAsciiProfil(pszName, pszText, pszValues, nNumber) : nullptr;
}

BOOL CProLibProfilGruppeHolder::WriteAscii(CArchive& ar)
{
    CProLibAsciiLine::WriteComment(ar, GetFieldString(fldName));
    BOOL bAll = TRUE;
    AnyHolder([&](CProLibProfilTabellHolder* pHolder) {
        // The holder's call stands before bAll so that it runs even after a failure: when the
        // second of three tables fails, the third is still written and the answer is FALSE.
        bAll = pHolder->WriteAscii(ar) && bAll;
        return false;
    });
    return bAll;
}

void CProLibProfilGruppeHolder::OnSourceNotify(CQvUndoItem* pItem, int nItemKind)
{
    if (nItemKind == kNotifyRemoved && m_pTables && m_pTables->GetCount() == 0)
        RefreshChangeView(0);
}

void CProLibProfilGruppeHolder::RefreshChangeView(int nKind)
{
    if (CQvChangeView* pView = GetChangeView(nKind, TRUE))
        ConfigureChangeView(nKind, pView);
}

void CProLibProfilGruppeHolder::OnInitNew()
{
    CQvRecord::OnInitNew();
    // A list that is already there is kept; replacing it would lose the holders in it.
    if (m_pTables)
        return;
    CProLibProfilKjoringRec* pRoot = CProLibProfilKjoringRec::OfRecord(this);
    m_pTables = pRoot ? pRoot->CreateRecordList(CProLibProfilKjoringRec::listTables) : new CQvRecordList;
    if (!m_pTables)
        return;
    m_pTables->SetDeletedByOwner(TRUE);
    AddSubList(m_pTables);
}

void CProLibProfilGruppeHolder::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeInt(pDX, &CProLibProfilGruppeHolder::m_nNumber, fldNumber, QVF_DEFAULT, 0, "%s", -1, 0, 0, 0, 0);
    ExchangeString(pDX, &CProLibProfilGruppeHolder::m_strCode, fldCode, 0, 0, nullptr);
    ExchangeString(pDX, &CProLibProfilGruppeHolder::m_strName, fldName, 0, 0, nullptr);
}

CQvRecordList* CProLibProfilGruppeHolder::GetChildListById(int nListId)
{
    return nListId == CProLibProfilKjoringRec::listTables ? m_pTables : nullptr;
}

int CProLibProfilGruppeHolder::GetChildListId(CQvRecordList* pList)
{
    // Without the test for null, a null list would match m_pTables before OnInitNew and be taken
    // for the table list.
    return pList && pList == m_pTables ? CProLibProfilKjoringRec::listTables : 0;
}

BOOL CProLibProfilGruppeHolder::IsViewAvailable(CQvChangeView* pView)
{
    // Needs its own test: a search through an empty list finds no holder that refuses, which the
    // negation below would turn into TRUE.
    if (!m_pTables || m_pTables->GetCount() == 0)
        return FALSE;
    // One holder that refuses the view is enough to refuse it for the group.
    return !AnyHolder([&](CProLibProfilTabellHolder* pHolder) { return !pHolder->IsViewAvailable(pView); });
}
