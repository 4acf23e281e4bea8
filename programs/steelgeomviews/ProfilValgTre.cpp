/*
 * Runs a tree of steel profiles inside a form and hands the user's choice back to it. CreateTree
 * must come first, then Fill, which adds the root and the branches of the open table documents;
 * later hints add or remove branches. A change of selection stores the selected profile and table,
 * and the commands and their enabling read these two pointers. Adding to a table, editing and
 * removing go through the document whose branch holds the selection. Of the two callbacks, one
 * uses a chosen profile and the other gives the linked one.
 */
#include "programs/steelgeomviews/ProfilValgTre.h"

#include "framework/binding/QvMessages.h"
#include "framework/dialogs/QvDialog.h"
#include "framework/document/QmtDocument.h"
#include "framework/forms/QvFormData.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"
#include "framework/tree/TreeItemRef.h"
#include "platform/core/StringTable.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/View.h"
#include "programs/steelgeom/StalGeomShapes.h"
#include "resources/prolib_resourcesIds.h"
#include "steel/app/QvProLibProfilDoc.h"
#include "steel/app/QvProLibWinApp.h"
#include "steel/profiles/StlProfil.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/ProLibProfilTabellHolder.h"
#include "steel/tables/StalProfilKoder.h"
#include "steel/views/GeomValgTreeCtrl.h"

#include <algorithm>
#include <memory>

// Use and edit share one update handler, as do change and remove; the handlers tell the commands
// apart by m_nID.
BEGIN_MESSAGE_MAP(CProfilValgTre, CCmdTarget)
    ON_COMMAND(ID_QV_OBJECT_USE, OnUseProfil)
    ON_COMMAND(ID_QV_OBJECT_EDIT, OnEditProfil)
    ON_UPDATE_COMMAND_UI(ID_QV_OBJECT_USE, OnUpdateUseOrEdit)
    ON_UPDATE_COMMAND_UI(ID_QV_OBJECT_EDIT, OnUpdateUseOrEdit)
    ON_COMMAND(ID_PROLIB_NEW_WELDED, OnNewWeldedProfil)
    ON_COMMAND(ID_PROLIB_NEW_IN_TABLE, OnNewProfilInTable)
    ON_COMMAND(ID_PROLIB_EDIT_PROFIL, OnChangeProfil)
    ON_COMMAND(ID_PROLIB_REMOVE_PROFIL, OnRemoveProfil)
    ON_UPDATE_COMMAND_UI(ID_PROLIB_NEW_IN_TABLE, OnUpdateNewProfilInTable)
    ON_UPDATE_COMMAND_UI(ID_PROLIB_EDIT_PROFIL, OnUpdateChangeProfil)
    ON_UPDATE_COMMAND_UI(ID_PROLIB_REMOVE_PROFIL, OnUpdateChangeProfil)
END_MESSAGE_MAP()

namespace {

constexpr int kTreeImageWidth = 16;
constexpr int kRootImage = 1;
constexpr int kRootOpenImage = 2;

// The name of a table in the menu: by its number, else by its group's.
CString TableMenuName(CQvRecordList* pList)
{
    auto* pTable = dynamic_cast<CProLibProfilTabell*>(pList);
    if (!pTable)
        return {};
    const int nTable = pTable->GetHolderNumber();
    return nTable >= 0 ? CStalProfilKoder::TableName(nTable) : CStalProfilKoder::GroupName(pTable->GetGroupNumber());
}

} // namespace

CProfilValgTre::CProfilValgTre(CView& rForm, int nTreeId, CUse use, CLinked linked)
    : m_rForm(rForm), m_nTreeId(nTreeId), m_use(std::move(use)), m_linked(std::move(linked))
{
}

BOOL CProfilValgTre::IsProfilTableShown()
{
    CQvProLibWinApp* pApp = CQvProLibWinApp::GetProLibApp();
    // Without the application object the tables count as not shown, which UseIfTablesHidden relies
    // on as well.
    return pApp && !pApp->AreTablesHidden();
}

CStlProfil* CProfilValgTre::GetEditableProfil() const
{
    // Asked anew each time, so the answer follows the link as it is now; a linked profile without
    // a concrete shape counts as none.
    CStlProfil* pLinked = m_linked ? m_linked() : nullptr;
    return pLinked && CStalGeomShapes::IsConcreteShape(pLinked) ? pLinked : nullptr;
}

void CProfilValgTre::OnEditProfil()
{
    CStlProfil* pProfil = GetEditableProfil();
    std::unique_ptr<CQvDialog> pDialog(pProfil ? pProfil->CreateGeometryDialog() : nullptr);
    // Null either because nothing editable is linked or because the profile offers no dialog.
    if (!pDialog)
        return;
    pDialog->SetDocument(dynamic_cast<CQvDocument*>(m_rForm.GetDocument()));
    pDialog->DoModal();
}

void CProfilValgTre::OnUseProfil()
{
    if (m_pSelectedProfil && m_use)
        m_use(m_pSelectedProfil);
}

LRESULT CProfilValgTre::OnDoubleClick()
{
    // 0 means the profile was used; 1 means that nothing was selected, no callback was given or
    // the callback refused.
    return m_pSelectedProfil && m_use && m_use(m_pSelectedProfil) ? 0 : 1;
}

BOOL CProfilValgTre::LinkAsOneStep(CDocument* pDocument, const std::function<BOOL()>& apply)
{
    auto* pModel = dynamic_cast<CQmtDocument*>(pDocument);
    if (!pModel)
        return FALSE;
    // The begin and end messages enclose the whole undo action: the inner block closes it before
    // the views are told that the change is over.
    pModel->SendMessageToViews(QVM_BEGINCHANGE);
    BOOL bLinked = FALSE;
    {
        CQvUndoActionScope action(pModel, IDS_ACTION_WRITE_DATA);
        bLinked = apply();
        // Only a successful link is committed; if apply returns FALSE, the action ends without a
        // commit.
        if (bLinked)
            action.Commit();
    }
    pModel->SendMessageToViews(QVM_ENDCHANGE);
    return bLinked;
}

void CProfilValgTre::OnUpdateUseOrEdit(CCmdUI* pCmdUI)
{
    if (pCmdUI->m_nID == ID_QV_OBJECT_USE)
        pCmdUI->Enable(m_pSelectedProfil != nullptr);
    else
        pCmdUI->Enable(GetEditableProfil() != nullptr);
}

LRESULT CProfilValgTre::CreateTree(HWND hPlace)
{
    CWnd* pPlace = CWnd::FromHandle(hPlace);
    if (!pPlace)
        return 0;
    // The tree is created in the rectangle of the placeholder window, so this must be taken first.
    const RECT rect = CQvFormData::TakePlace(&m_rForm, pPlace);
    auto pTree = std::make_unique<CGeomValgTreeCtrl>();
    constexpr DWORD kTreeStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES
                                 | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
    // On failure the unique_ptr deletes the control and m_pTree stays as it was.
    if (!pTree->Create(nullptr, kTreeStyle, rect, &m_rForm, UINT(m_nTreeId)))
        return 0;
    // The handler captures this object, which must therefore live as long as the tree can report
    // selections.
    pTree->SetSelectionHandler([this](HTREEITEM hItem) { OnTreeSelection(hItem); });
    m_pTree = pTree.get();
    // Ownership leaves with the returned pointer; m_pTree only refers to the control and must not
    // be deleted here.
    return reinterpret_cast<LRESULT>(pTree.release());
}

void CProfilValgTre::Fill()
{
    if (!m_pTree)
        return;
    m_pTree->SetImageList(IDB_PROLIB_TREE, kTreeImageWidth);
    // The root has to exist before the loop below, since InsertTables does nothing without
    // m_hRoot.
    m_hRoot = CTreeItemRef::InsertViewItem(m_pTree, AfxLoadString(IDS_PROLIB_ROOT_AVAILABLE), kRootImage,
                                           kRootOpenImage, nullptr, TVI_ROOT, TVI_LAST)
                  .GetHandle();
    if (CQvProLibWinApp* pApp = CQvProLibWinApp::GetProLibApp())
        for (CQvProLibProfilDoc* pTable : pApp->GetProfilDocs())
            InsertTables(pTable);
}

void CProfilValgTre::ExpandRoot()
{
    if (m_pTree && m_hRoot)
        m_pTree->Expand(m_hRoot, TVE_EXPAND);
}

void CProfilValgTre::InsertTables(CDocument* pDocument)
{
    auto* pTable = dynamic_cast<CQvProLibProfilDoc*>(pDocument);
    if (!m_pTree || !m_hRoot || !pTable)
        return;
    // Takes out an earlier branch of the same document first, so that showing a document twice
    // leaves one branch and one entry in m_tableItems.
    RemoveTables(pTable);
    const CTreeItemRef item = pTable->InsertTables(m_pTree, m_hRoot);
    if (!item.IsNull())
        m_tableItems.emplace_back(pTable, item.GetHandle());
    RefreshStateImages(nullptr);
}

void CProfilValgTre::RemoveTables(CDocument* pDocument)
{
    auto found = std::find_if(m_tableItems.begin(), m_tableItems.end(),
                              [pDocument](const auto& entry) { return entry.first == pDocument; });
    if (found == m_tableItems.end())
        return;
    const HTREEITEM hItem = found->second;
    // Entry and selection are cleared before DeleteItem, because deleting the selected item can
    // move the selection and so call OnTreeSelection. Clearing afterwards would wipe what that
    // call had just stored.
    m_tableItems.erase(found);
    m_pSelectedProfil = nullptr;
    m_pSelectedTable = nullptr;
    if (m_pTree)
        m_pTree->DeleteItem(hItem);
}

BOOL CProfilValgTre::OnTablesHint(LPARAM lHint, CObject* pHint)
{
    if (lHint == CQvProLibWinApp::kHintProfilClosing) {
        // A hint object that is no document becomes null, for which no entry is found;
        // InsertTables below ignores null likewise.
        RemoveTables(dynamic_cast<CDocument*>(pHint));
        return TRUE;
    }
    if (lHint == CQvProLibWinApp::kHintProfilShown) {
        InsertTables(dynamic_cast<CDocument*>(pHint));
        return TRUE;
    }
    // FALSE tells the caller that the hint was not about tables.
    return FALSE;
}

void CProfilValgTre::RefreshStateImages(CQmtTreeNode* pNode)
{
    // With a node only that one is updated; null means every node from the root down.
    if (pNode) {
        pNode->UpdateStateImage(FALSE);
        return;
    }
    if (m_pTree && m_hRoot)
        CTreeItemRef(m_hRoot, m_pTree).ForEachNode([](CQmtTreeNode& node) { node.UpdateStateImage(FALSE); });
}

void CProfilValgTre::OnTreeSelection(HTREEITEM hItem)
{
    // Cleared first, so an item without a profile or table behind it leaves nothing selected. A
    // profile sets both pointers, a table only the second, which is how the commands know what
    // they may act on.
    m_pSelectedProfil = nullptr;
    m_pSelectedTable = nullptr;
    CQvChangeView* pView = m_pTree && hItem ? CTreeItemRef(hItem, m_pTree).GetChangeView() : nullptr;
    CQvDataSource* pSource = pView ? pView->GetDataSource() : nullptr;
    if (auto* pProfil = dynamic_cast<CProLibProfil*>(pSource)) {
        m_pSelectedProfil = pProfil;
        m_pSelectedTable = pProfil->GetList();
    } else if (auto* pHolder = dynamic_cast<CProLibProfilTabellHolder*>(pSource)) {
        m_pSelectedTable = pHolder->GetTable();
    } else if (auto* pList = dynamic_cast<CProLibProfilTabell*>(pSource)) {
        m_pSelectedTable = pList;
    }
}

HTREEITEM CProfilValgTre::FindProfilItem(CProLibProfil* pProfil)
{
    if (!m_pTree || !m_hRoot || !pProfil)
        return nullptr;
    const CTreeItemRef root(m_hRoot, m_pTree);
    // First try: the profile may already have an item in the tree, and then no branch needs
    // opening.
    if (CQvChangeView* pView = pProfil->GetChangeView(0, TRUE)) {
        const CTreeItemRef item = root.FindChangeViewItem(pView);
        if (!item.IsNull())
            return item.GetHandle();
    }
    // The profiles of a table come into the tree when it opens: open the
    // branch of the profile's table.
    CTreeItemRef tableItem;
    root.ForEachNode([&](CQmtTreeNode& node) {
        // The walk goes on after a match, so this test keeps the first item found.
        if (!tableItem.IsNull())
            return;
        const CTreeItemRef item(node.GetItem(), m_pTree);
        CQvChangeView* pView = item.GetChangeView();
        auto* pHolder = pView ? dynamic_cast<CProLibProfilTabellHolder*>(pView->GetDataSource()) : nullptr;
        if (pHolder && pHolder->GetTable() == pProfil->GetList())
            tableItem = item;
    });
    if (tableItem.IsNull())
        return nullptr;
    // Opens the table's item and then each parent up to the top.
    for (CTreeItemRef parent = tableItem; !parent.IsNull(); parent = parent.GetParent())
        m_pTree->Expand(parent.GetHandle(), TVE_EXPAND);
    // Asked again, since opening the branch may have brought in the view and item that the first
    // try lacked. Without a view the empty reference gives the result.
    CQvChangeView* pView = pProfil->GetChangeView(0, TRUE);
    const CTreeItemRef item = pView ? tableItem.FindChangeViewItem(pView) : CTreeItemRef();
    return item.GetHandle();
}

BOOL CProfilValgTre::SelectProfil(CProLibProfil* pLinked)
{
    CQvProLibWinApp* pApp = CQvProLibWinApp::GetProLibApp();
    if (!pApp || !pLinked || !m_pTree)
        return FALSE;
    // The linked profile is not looked for directly: its counterpart in the open tables is what
    // the tree can show. FindProfilItem accepts null when there is none.
    const HTREEITEM hItem = FindProfilItem(pApp->FindProfilInOpenTables(pLinked));
    if (!hItem)
        return FALSE;
    m_pTree->EnsureVisible(hItem);
    return m_pTree->SelectItem(hItem);
}

CQvProLibProfilDoc* CProfilValgTre::GetSelectedTableDoc() const
{
    if (!m_pSelectedTable || !m_pTree)
        return nullptr;
    // Climbs from the selected item until it meets the top item of a document's branch. With a
    // profile under a table under that branch, the third step matches. A selection on the root
    // matches nothing and gives null.
    for (HTREEITEM hItem = m_pTree->GetSelectedItem(); hItem; hItem = m_pTree->GetParentItem(hItem))
        for (const auto& [pDocument, hTables] : m_tableItems)
            if (hTables == hItem) {
                auto* pTable = dynamic_cast<CQvProLibProfilDoc*>(pDocument);
                // A document that cannot be modified gives null too, which disables the commands
                // that would change it.
                return pTable && pTable->CanModify() ? pTable : nullptr;
            }
    return nullptr;
}

void CProfilValgTre::UseIfTablesHidden(CProLibProfil* pProfil)
{
    // Null is accepted, so callers can pass on the result of a creation that came to nothing.
    if (pProfil && !IsProfilTableShown() && m_use)
        m_use(pProfil);
}

void CProfilValgTre::OnNewWeldedProfil()
{
    if (CQvProLibWinApp* pApp = CQvProLibWinApp::GetProLibApp())
        UseIfTablesHidden(pApp->NewWeldedProfil());
}

void CProfilValgTre::OnNewProfilInTable()
{
    auto* pTable = dynamic_cast<CProLibProfilTabell*>(m_pSelectedTable);
    // The document is only looked up when the selected list really is a profile table.
    if (CQvProLibProfilDoc* pDocument = pTable ? GetSelectedTableDoc() : nullptr)
        UseIfTablesHidden(pDocument->AddNewProfil(pTable));
}

void CProfilValgTre::OnChangeProfil()
{
    // Kept in a local, because a selection change or RemoveTables during the edit would reset the
    // member before it is used below.
    CProLibProfil* pProfil = m_pSelectedProfil;
    CQvProLibProfilDoc* pDocument = pProfil ? GetSelectedTableDoc() : nullptr;
    if (pDocument && pDocument->EditProfil(pProfil))
        UseIfTablesHidden(pProfil);
}

void CProfilValgTre::OnRemoveProfil()
{
    auto* pTable = dynamic_cast<CProLibProfilTabell*>(m_pSelectedTable);
    CProLibProfil* pProfil = m_pSelectedProfil;
    CQvProLibProfilDoc* pDocument = pProfil && pTable ? GetSelectedTableDoc() : nullptr;
    if (pDocument && pDocument->RemoveProfil(pTable, pProfil)) {
        // The removed profile must not be reached by a later command through the stored pointers.
        m_pSelectedProfil = nullptr;
        m_pSelectedTable = nullptr;
    }
}

void CProfilValgTre::OnUpdateNewProfilInTable(CCmdUI* pCmdUI)
{
    const BOOL bEnable = dynamic_cast<CProLibProfilTabell*>(m_pSelectedTable) && GetSelectedTableDoc();
    pCmdUI->Enable(bEnable);
    // m_pMenu is null when a toolbar button is updated, so the table's name is added only in a
    // menu.
    if (bEnable && pCmdUI->m_pMenu)
        pCmdUI->SetText(AfxLoadString(IDS_PROLIB_NEW_IN_TABLE) + TableMenuName(m_pSelectedTable));
}

void CProfilValgTre::OnUpdateChangeProfil(CCmdUI* pCmdUI)
{
    const BOOL bEnable = m_pSelectedProfil && GetSelectedTableDoc();
    pCmdUI->Enable(bEnable);
    if (bEnable && pCmdUI->m_pMenu) {
        // The command decides the leading text, and the profile's name follows it; bEnable has
        // already ensured that a profile is selected.
        const UINT nText = pCmdUI->m_nID == ID_PROLIB_EDIT_PROFIL ? IDS_PROLIB_EDIT_NAMED : IDS_PROLIB_REMOVE_NAMED;
        pCmdUI->SetText(AfxLoadString(nText) + m_pSelectedProfil->GetFieldString(CProLibProfil::fldName));
    }
}
