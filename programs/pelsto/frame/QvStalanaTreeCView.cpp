#include "programs/pelsto/frame/QvStalanaTreeCView.h"

#include "framework/document/QmtDocument.h"
#include "platform/ui/Menu.h"
#include "programs/pelsto/frame/StalanaInputTree.h"
#include "resources/pelstoframe_resourcesIds.h"

IMPLEMENT_DYNCREATE(CQvStalanaTreeCView, CTreeViewEx)

void CQvStalanaTreeCView::OnInitialUpdate()
{
    CTreeViewEx::OnInitialUpdate();
    GetTreeCtrl().SetImageList(IDB_STANAL_TREE, kImageWidth);
    SetTreeStyle(TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS |
                     TVS_SINGLEEXPAND,
                 TRUE);
    CQmtDocument* pDocument = GetQmtDocument();
    if (!pDocument || !GetRootItem().IsNull())
        return;
    pDocument->BuildInputTree(this);
    // A document that builds no tree of its own gets the run's.
    if (GetRootItem().IsNull())
        CStalanaInputTree::Build(*this, *pDocument);
    RefreshStateImages();
    const CTreeItemRef root = GetRootItem();
    if (root.IsNull())
        return;
    GetTreeCtrl().Expand(root.GetHandle(), TVE_EXPAND);
    // The run is a heading: the material below it is shown, form and
    // drawing, as the highlighted node says.
    GetTreeCtrl().SelectItem(root.GetHandle());
}

void CQvStalanaTreeCView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CTreeViewEx::OnUpdate(pSender, lHint, pHint);
    if (CQmtDocument* pDocument = GetQmtDocument())
        CStalanaInputTree::UpdateGeometryImage(*this, *pDocument);
}

BOOL CQvStalanaTreeCView::GetContextMenu(CMenu* pMenu)
{
    return pMenu->LoadMenu(IDR_STANAL_TREE_MENU);
}
