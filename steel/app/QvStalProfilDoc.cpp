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

IMPLEMENT_DYNCREATE(CQvStalProfilDoc, CQvProLibProfilDoc)

namespace {

// Root titles IDS_PROLIB_ROOT_STANDARD + origin (0 standard ... 3).
constexpr int kLastRootTitle = IDS_PROLIB_ROOT_AVAILABLE - IDS_PROLIB_ROOT_STANDARD;

} // namespace

CQvStalProfilDoc::CQvStalProfilDoc()
{
    SetRootRecord(new CStalProfilKjoringRec);
}

CStalProfilKjoringRec* CQvStalProfilDoc::GetStalRoot() const
{
    return CStalProfilKjoringRec::AsStalProfilKjoringRec(GetRootRecord());
}

void CQvStalProfilDoc::BuildInputTree(CView* pTreeView)
{
    auto* pTree = dynamic_cast<CTreeViewEx*>(pTreeView);
    CStalProfilKjoringRec* pRoot = GetStalRoot();
    if (!pTree || !pRoot || !pRoot->GetGroupList())
        return;
    if (!GetTreeRoot()) {
        auto* pTreeRoot = new CQvChangeView; // the document owns its change views
        pTreeRoot->SetOwnsDescendants(TRUE);
        SetTreeRoot(pTreeRoot);
    }
    if (CQvChangeView* pRootView = pRoot->GetChangeView(0)) {
        GetTreeRoot()->InsertChild(pRootView);
        InsertTables(&pTree->GetTreeCtrl(), TVI_ROOT);
    }
}

CTreeItemRef CQvStalProfilDoc::InsertTables(CTreeCtrl* pTree, HTREEITEM hParent)
{
    CStalProfilKjoringRec* pRoot = GetStalRoot();
    CQvChangeView* pRootView = pRoot && pRoot->GetGroupList() ? pRoot->GetChangeView(0) : nullptr;
    if (!pTree || !pRootView)
        return {};
    const int nOrigin = pRoot->GetOrigin();
    const UINT nTitle = IDS_PROLIB_ROOT_STANDARD + UINT(nOrigin >= 0 && nOrigin <= kLastRootTitle ? nOrigin : 0);
    const int nImage = CStalProfilKoder::Image(-1, 0);
    const CTreeItemRef rootItem
        = CTreeItemRef::InsertViewItem(pTree, AfxLoadString(nTitle), nImage, nImage, pRootView, hParent, TVI_LAST);
    if (auto* pNode = dynamic_cast<CQmtListNode*>(rootItem.GetNode())) {
        pNode->SetListSource(pRoot, pRoot->GetGroupList());
        pNode->SetListColumn(CProLibProfilGruppeHolder::fldName, 0);
        pNode->FillChildren(0, TRUE, 0, CQvChangeView::nodeTellViews);
    }
    return rootItem;
}

CProLibProfilTabell* CQvStalProfilDoc::NewTable(BOOL bFixedNumber)
{
    CStalProfilKjoringRec* pRoot = GetStalRoot();
    if (!pRoot || !CanModify())
        return nullptr;
    CStalTabellDlg dialog(AfxGetMainWnd());
    dialog.m_nChoice = 0;
    if (dialog.DoModal() != IDOK)
        return nullptr;
    CQvUndoActionScope insert(this, IDS_ACTION_INSERT);
    CProLibProfilTabell* pTable = pRoot->CreateTable(dialog.m_nGroupIndex, dialog.m_nKind, bFixedNumber ? 1 : 0);
    if (pTable)
        insert.Commit();
    return pTable;
}
