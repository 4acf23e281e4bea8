/*
 * Ties one table to its number, code and name, and passes clipboard, view, archive and text
 * requests on to it. OnInitNew has the document's root make the table, so the root chooses its
 * class, and then adds it as a sub-list. The forwarding methods also cope with a holder that got
 * no table. GetTableListId serves both for making the table and for finding it again, so an
 * override changes both together.
 */
#include "steel/tables/ProLibProfilTabellHolder.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "steel/tables/ProLibAsciiLine.h"
#include "steel/tables/ProLibProfilKjoringRec.h"
#include "steel/tables/ProLibProfilTabell.h"

IMPLEMENT_SERIAL(CProLibProfilTabellHolder, CQvRecord, VERSIONABLE_SCHEMA | 510)

int CProLibProfilTabellHolder::GetTableListId() const
{
    return CProLibProfilKjoringRec::listProfiles;
}

BOOL CProLibProfilTabellHolder::ReadProfilFromArchive(CArchive& ar)
{
    return m_pTable && m_pTable->ReadProfilFromArchive(ar);
}

void CProLibProfilTabellHolder::OnInitNew()
{
    CQvRecord::OnInitNew();
    // A repeated call keeps the table there is; a second one would take its place in m_pTable
    // while the first stayed a sub-list.
    if (m_pTable)
        return;
    CQvRecordList* pList = nullptr;
    // A holder outside a profile-table document has no root to ask and gets a plain table.
    if (CProLibProfilKjoringRec* pRoot = CProLibProfilKjoringRec::OfRecord(this))
        pList = pRoot->CreateRecordList(GetTableListId());
    else
        pList = new CProLibProfilTabell;
    m_pTable = dynamic_cast<CProLibProfilTabell*>(pList);
    // The root may answer none or a list that is no profile table. Such a list is deleted here, as
    // nothing owns it yet, and the holder stays without a table.
    if (!m_pTable) {
        delete pList;
        return;
    }
    m_pTable->SetDeletedByOwner(TRUE);
    AddSubList(m_pTable);
}

void CProLibProfilTabellHolder::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeInt(pDX, &CProLibProfilTabellHolder::m_nNumber, fldNumber, QVF_DEFAULT | QVF_KIND, 0, "%s", -1, 0, 0, 0,
                0);
    ExchangeString(pDX, &CProLibProfilTabellHolder::m_strCode, fldCode, 0, 0, nullptr);
    ExchangeString(pDX, &CProLibProfilTabellHolder::m_strName, fldName, 0, 0, nullptr);
}

void CProLibProfilTabellHolder::OnAttach(BOOL bLoadingOrReplaying)
{
    CQvRecord::OnAttach(bLoadingOrReplaying);
    if (!bLoadingOrReplaying)
        SetFieldInt(m_nDefaultTableNumber, fldNumber);
}

CQvRecordList* CProLibProfilTabellHolder::GetChildListById(int nListId)
{
    return nListId == GetTableListId() ? m_pTable : nullptr;
}

int CProLibProfilTabellHolder::GetChildListId(CQvRecordList* pList)
{
    // The test for null comes first, because a null list would otherwise match a holder without a
    // table and be given the table's id.
    return pList && pList == m_pTable ? GetTableListId() : 0;
}

void CProLibProfilTabellHolder::RemoveChild(CQvDataSource* pChild)
{
    // Records are children of the table and are removed there; a list, a null child or a holder
    // without a table is left to the base class.
    if (m_pTable && pChild && pChild->IsRecord())
        m_pTable->RemoveChild(pChild);
    else
        CQvRecord::RemoveChild(pChild);
}

BOOL CProLibProfilTabellHolder::CanCopy(CQvChangeView* pView)
{
    return m_pTable && m_pTable->CanCopy(pView);
}

BOOL CProLibProfilTabellHolder::CanCut(CQvChangeView* pView)
{
    return m_pTable && m_pTable->CanCut(pView);
}

BOOL CProLibProfilTabellHolder::CanPaste(CQvChangeView* pView)
{
    return m_pTable && m_pTable->CanPaste(pView);
}

COleDataSource* CProLibProfilTabellHolder::CopyToClipboard()
{
    return m_pTable ? m_pTable->CopyToClipboard() : nullptr;
}

void CProLibProfilTabellHolder::PasteFromClipboard(COleDataObject* pDataObject)
{
    if (m_pTable)
        m_pTable->PasteFromClipboard(pDataObject);
}

BOOL CProLibProfilTabellHolder::WriteAscii(CArchive& ar)
{
    CProLibAsciiLine::WriteComment(ar, GetFieldString(fldName));
    // Without a table no profile can have been left out, so the answer is TRUE once the name is
    // written.
    return !m_pTable || m_pTable->WriteAscii(ar);
}

BOOL CProLibProfilTabellHolder::IsViewAvailable(CQvChangeView* pView)
{
    return m_pTable && m_pTable->IsViewAvailable(pView);
}
