/*
 * Keeps one root item with a branch for each open table document, and m_tables remembers which top
 * item belongs to which document. Fill must come first, since InsertTables does nothing without
 * the root. The choice is not stored: the getters read it from the selected item through its
 * change view and that view's data source. Selecting a profile from code first opens its table's
 * branch, because the profile items come in only then.
 */
#include "steel/itemviews/ProfilValgTreeCtrl.h"

#include "framework/forms/QvFormData.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"
#include "framework/tree/TreeItemRef.h"
#include "platform/core/StringTable.h"
#include "resources/prolib_resourcesIds.h"
#include "steel/profiles/StlDobbel_L_Profil.h"
#include "steel/profiles/StlProfil_L.h"
#include "steel/tables/ProLibOpenTables.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/ProLibProfilTabellHolder.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CProfilValgTreeCtrl, CTreeCtrlEx)

namespace {

// The root shows the image of the table tree's root: without data, and
// selected.
constexpr int kRootImage = 1;
constexpr int kRootSelectedImage = 2;

} // namespace

BOOL CProfilValgTreeCtrl::CreateIn(CProfilValgTreeCtrl& tree, CWnd* pForm, CWnd* pPlace, UINT nID)
{
    // Both windows are tested before TakePlace, which changes the form: the old control gives up
    // its place and its id, and the new tree is created with them.
    if (!pForm || !pPlace)
        return FALSE;
    const RECT rect = CQvFormData::TakePlace(pForm, pPlace);
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                             TVS_LINESATROOT | TVS_SHOWSELALWAYS;
    return tree.Create(nullptr, kStyle, rect, pForm, nID);
}

void CProfilValgTreeCtrl::Fill(CQvChangeView* pRootView)
{
    // The tree is filled once; a later call returns here and leaves the branches as they are.
    if (m_hRoot)
        return;
    SetImageList(IDB_PROLIB_TREE, kImageWidth);
    // The root handle must be stored before the loop below, as InsertTables hangs each document's
    // tree under it.
    m_hRoot = CTreeItemRef::InsertViewItem(this, AfxLoadString(IDS_PROLIB_ROOT_AVAILABLE), kRootImage,
                                           kRootSelectedImage, pRootView, TVI_ROOT, TVI_LAST)
                  .GetHandle();
    if (CProLibOpenTables* pTables = CProLibOpenTables::Get())
        for (CDocument* pTable : pTables->GetOpenTableDocs())
            InsertTables(pTable);
}

void CProfilValgTreeCtrl::InsertTables(CDocument* pTable)
{
    CProLibOpenTables* pTables = CProLibOpenTables::Get();
    if (!m_hRoot || !pTable || !pTables)
        return;
    // A document that is shown again loses its old branch first, so it never has two branches or
    // two entries.
    RemoveTables(pTable);
    const CTreeItemRef item = pTables->InsertTableTree(pTable, this, m_hRoot);
    // A document that inserted no item gets no entry, so RemoveTables answers FALSE for it.
    if (!item.IsNull())
        m_tables.emplace_back(pTable, item.GetHandle());
    Expand(m_hRoot, TVE_EXPAND);
}

BOOL CProfilValgTreeCtrl::RemoveTables(CDocument* pTable)
{
    const auto found = std::find_if(m_tables.begin(), m_tables.end(),
                                    [pTable](const auto& entry) { return entry.first == pTable; });
    if (found == m_tables.end())
        return FALSE;
    // The handle is copied and the entry erased before the item is deleted. Deleting can move the
    // selection and so call the choice handler, which must not find a document whose branch is
    // going away.
    const HTREEITEM hItem = found->second;
    m_tables.erase(found);
    DeleteItem(hItem);
    return TRUE;
}

CDocument* CProfilValgTreeCtrl::GetChosenTableDoc() const
{
    // Climbs from the selected item towards the root until it meets a stored top item. A profile
    // two levels below its document's top item is found in the third round; the root itself
    // belongs to no document and gives none.
    for (HTREEITEM hItem = GetSelectedItem(); hItem; hItem = GetParentItem(hItem))
        for (const auto& [pTable, hTables] : m_tables)
            if (hTables == hItem)
                return pTable;
    return nullptr;
}

CQvChangeView* CProfilValgTreeCtrl::GetChosenView() const
{
    const HTREEITEM hItem = GetSelectedItem();
    return hItem ? CTreeItemRef(hItem, const_cast<CProfilValgTreeCtrl*>(this)).GetChangeView() : nullptr;
}

CStlProfil* CProfilValgTreeCtrl::GetProfil() const
{
    CQvChangeView* pView = GetChosenView();
    return pView ? dynamic_cast<CStlProfil*>(pView->GetDataSource()) : nullptr;
}

CQvRecordList* CProfilValgTreeCtrl::GetTable() const
{
    CQvChangeView* pView = GetChosenView();
    CQvDataSource* pSource = pView ? pView->GetDataSource() : nullptr;
    // A profile answers with the list it stands in, a holder with its table, and a table with
    // itself. Any other node, such as the root, ends in the last cast and gives none.
    if (auto* pProfil = dynamic_cast<CStlProfil*>(pSource))
        return pProfil->GetList();
    if (auto* pHolder = dynamic_cast<CProLibProfilTabellHolder*>(pSource))
        return pHolder->GetTable();
    return dynamic_cast<CProLibProfilTabell*>(pSource);
}

CStlProfil_L* CProfilValgTreeCtrl::GetAngle() const
{
    // A pair is made of one angle, never of another pair.
    CStlProfil* pProfil = GetProfil();
    // A pair is ruled out by its class before the cast, so it gives none whether or not the cast
    // would accept it.
    if (!pProfil || pProfil->IsKindOf(RUNTIME_CLASS(CStlDobbel_L_Profil)))
        return nullptr;
    return dynamic_cast<CStlProfil_L*>(pProfil);
}

HTREEITEM CProfilValgTreeCtrl::FindProfilItem(CProLibProfil* pProfil)
{
    if (!m_hRoot || !pProfil)
        return nullptr;
    const CTreeItemRef root(m_hRoot, this);
    // The profiles of a table come into the tree when its branch opens.
    CTreeItemRef tableItem;
    // The walk visits every node and is not broken off. Once the table is found no further change
    // view is fetched, so the first match stands.
    root.ForEachNode([&](CQmtTreeNode& node) {
        const CTreeItemRef item(node.GetItem(), this);
        CQvChangeView* pView = tableItem.IsNull() ? item.GetChangeView() : nullptr;
        auto* pHolder = pView ? dynamic_cast<CProLibProfilTabellHolder*>(pView->GetDataSource()) : nullptr;
        if (pHolder && pHolder->GetTable() == pProfil->GetList())
            tableItem = item;
    });
    if (tableItem.IsNull())
        return nullptr;
    // Opens the table's branch and then each parent up to the root. This must come before the
    // search below, which would otherwise miss profiles not yet in the tree.
    for (CTreeItemRef parent = tableItem; !parent.IsNull(); parent = parent.GetParent())
        Expand(parent.GetHandle(), TVE_EXPAND);
    CQvChangeView* pView = pProfil->GetChangeView(0, TRUE);
    return pView ? tableItem.FindChangeViewItem(pView).GetHandle() : nullptr;
}

BOOL CProfilValgTreeCtrl::SelectProfil(CProLibProfil* pProfil)
{
    const HTREEITEM hItem = FindProfilItem(pProfil);
    if (!hItem)
        return FALSE;
    // The item is brought into view before it is selected, and the result is that of the
    // selection.
    EnsureVisible(hItem);
    return SelectItem(hItem);
}

void CProfilValgTreeCtrl::OnSelChanged(HTREEITEM hOld, HTREEITEM hNew)
{
    // The base handles the change before the window that holds the tree is told.
    CTreeCtrlEx::OnSelChanged(hOld, hNew);
    if (m_onChoice)
        m_onChoice();
}

void CProfilValgTreeCtrl::OnItemDoubleClick(HTREEITEM hItem)
{
    // The handler gets no item and works on the selection, so a double click on an item that is
    // not selected is ignored.
    if (hItem == GetSelectedItem() && m_onDoubleClick)
        m_onDoubleClick();
}
