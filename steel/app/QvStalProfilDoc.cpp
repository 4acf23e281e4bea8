/*
 * Shows the steel table document as trees and adds tables to it. The trees are built from the
 * change views of the root record: BuildInputTree and BuildOutputTree hang the view of their kind
 * under one common change-view root, and InsertTree then makes the visible items. m_pOutputView is
 * set when the output side is built and tells DeleteOutputTree what to take away.
 */
#include "steel/app/QvStalProfilDoc.h"

#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"
#include "framework/tree/TreeViewEx.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/ui/WinApp.h"
#include "resources/prolib_resourcesIds.h"
#include "steel/tables/ProLibProfilGruppeHolder.h"
#include "steel/tables/StalProfilKjoringRec.h"
#include "steel/tables/StalProfilKoder.h"
#include "steel/views/StalTabellDlg.h"

#include <utility>

IMPLEMENT_DYNCREATE(CQvStalProfilDoc, CQvProLibProfilDoc)

namespace {

// Root titles IDS_PROLIB_ROOT_STANDARD + origin (0 standard ... 3).
constexpr int kLastRootTitle = IDS_PROLIB_ROOT_AVAILABLE - IDS_PROLIB_ROOT_STANDARD;
// The view kind of the output side's nodes.
constexpr int kOutputKind = 1;

} // namespace

CQvStalProfilDoc::CQvStalProfilDoc()
{
    SetRootRecord(new CStalProfilKjoringRec);
}

CStalProfilKjoringRec* CQvStalProfilDoc::GetStalRoot() const
{
    return CStalProfilKjoringRec::AsStalProfilKjoringRec(GetRootRecord());
}

// Made on first use and shared by the input and output sides, so either may be built first.
CQvChangeView* CQvStalProfilDoc::EnsureTreeRoot()
{
    if (!GetTreeRoot()) {
        auto* pTreeRoot = new CQvChangeView; // the document owns its change views
        pTreeRoot->SetOwnsDescendants(TRUE);
        SetTreeRoot(pTreeRoot);
    }
    return GetTreeRoot();
}

void CQvStalProfilDoc::BuildInputTree(CView* pTreeView)
{
    auto* pTree = dynamic_cast<CTreeViewEx*>(pTreeView);
    CStalProfilKjoringRec* pRoot = GetStalRoot();
    if (!pTree || !pRoot || !pRoot->GetGroupList())
        return;
    if (CQvChangeView* pRootView = pRoot->GetChangeView(0)) {
        EnsureTreeRoot()->InsertChild(pRootView);
        InsertTables(&pTree->GetTreeCtrl(), TVI_ROOT);
    }
}

void CQvStalProfilDoc::BuildOutputTree(CView* pTreeView)
{
    auto* pTree = dynamic_cast<CTreeViewEx*>(pTreeView);
    CStalProfilKjoringRec* pRoot = GetStalRoot();
    if (!pTree || !pRoot || !pRoot->GetGroupList())
        return;
    // Remembered for DeleteOutputTree, which does nothing while this is null.
    m_pOutputView = pRoot->GetChangeView(kOutputKind);
    if (!m_pOutputView)
        return;
    EnsureTreeRoot()->InsertChild(m_pOutputView);
    InsertTree(&pTree->GetTreeCtrl(), TVI_ROOT, kOutputKind);
}

void CQvStalProfilDoc::DeleteOutputTree(CView* pTreeView)
{
    auto* pTree = dynamic_cast<CTreeViewEx*>(pTreeView);
    if (!pTree || !m_pOutputView)
        return;
    // The item is looked up in the given tree only; a tree that does not show the output side
    // loses nothing.
    const CTreeItemRef item = pTree->FindChangeViewItem(m_pOutputView);
    if (!item.IsNull())
        pTree->GetTreeCtrl().DeleteItem(item.GetHandle());
    // While tree nodes still count on the view it is kept, and m_pOutputView stays set for a later
    // call. Deleting it earlier would leave those nodes with a dead pointer.
    if (m_pOutputView->GetTreeNodeCount() > 0)
        return;
    // Its descendants go with it, and it leaves the root.
    delete std::exchange(m_pOutputView, nullptr);
}

CTreeItemRef CQvStalProfilDoc::InsertTables(CTreeCtrl* pTree, HTREEITEM hParent)
{
    return InsertTree(pTree, hParent, 0);
}

CTreeItemRef CQvStalProfilDoc::InsertTree(CTreeCtrl* pTree, HTREEITEM hParent, int nKind)
{
    CStalProfilKjoringRec* pRoot = GetStalRoot();
    CQvChangeView* pRootView = pRoot && pRoot->GetGroupList() ? pRoot->GetChangeView(nKind) : nullptr;
    if (!pTree || !pRootView)
        return {};
    const int nOrigin = pRoot->GetOrigin();
    // The title ids must be consecutive: origin 2 takes the id two after IDS_PROLIB_ROOT_STANDARD.
    // An origin outside 0 to kLastRootTitle, such as -1, falls back to the standard title.
    const UINT nTitle = IDS_PROLIB_ROOT_STANDARD + UINT(nOrigin >= 0 && nOrigin <= kLastRootTitle ? nOrigin : 0);
    constexpr int nImage = CStalProfilKoder::imageRoot;
    const CTreeItemRef rootItem = CTreeItemRef::InsertViewItem(pTree, AfxLoadString(nTitle), nImage - 1, nImage,
                                                               pRootView, hParent, TVI_LAST);
    auto* pNode = dynamic_cast<CQmtListNode*>(rootItem.GetNode());
    // Without a list node there is nowhere to put the groups, and the root item is returned alone.
    if (!pNode)
        return rootItem;
    // The list and its name column are set before FillChildren, which makes the group items from
    // them.
    pNode->SetListSource(pRoot, pRoot->GetGroupList());
    pNode->SetListColumn(CProLibProfilGruppeHolder::fldName, 0);
    pNode->FillChildren(0, TRUE, nKind, CQvChangeView::nodeTellViews);
    // Every item came in as one without data: each now shows whether its
    // node has data (the root is the last item under its parent).
    rootItem.ForEachNode([](CQmtTreeNode& node) { node.UpdateStateImage(FALSE); });
    return rootItem;
}

CProLibProfilTabell* CQvStalProfilDoc::NewTable(BOOL bFixedNumber)
{
    CStalProfilKjoringRec* pRoot = GetStalRoot();
    // Tested before the dialog opens, so the user is not asked about a table that cannot be added.
    if (!pRoot || !CanModify())
        return nullptr;
    CStalTabellDlg dialog(AfxGetMainWnd());
    dialog.m_nChoice = 0;
    if (dialog.DoModal() != IDOK)
        return nullptr;
    // Opened after the dialog, so a cancelled dialog starts no undo action. Commit is reached only
    // when CreateTable has returned a table.
    CQvUndoActionScope insert(this, IDS_ACTION_INSERT);
    CProLibProfilTabell* pTable = pRoot->CreateTable(dialog.m_nGroupIndex, dialog.m_nKind, bFixedNumber ? 1 : 0);
    if (pTable)
        insert.Commit();
    return pTable;
}
