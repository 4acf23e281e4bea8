/*
 * Fills the tree of a profile-table document once and keeps the frame's panes in step with the
 * selected node. A selection runs through the base class, then the choice of drawing pane, and
 * last the messages to the form and the drawing.
 */
#include "steel/views/QvStalProfilTreeCView.h"

#include "drawing/graphics/QvOutputView.h"
#include "framework/document/QmtDocument.h"
#include "framework/forms/QvFormView.h"
#include "framework/frame/3WaySplitterFrame.h"
#include "framework/tree/QvChangeView.h"
#include "platform/ui/Menu.h"
#include "resources/prolib_resourcesIds.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/views/ProLibGrafView.h"

IMPLEMENT_DYNCREATE(CQvStalProfilTreeCView, CTreeViewEx)

void CQvStalProfilTreeCView::OnInitialUpdate()
{
    CTreeViewEx::OnInitialUpdate();
    SetImageList(IDB_PROLIB_TREE, kImageWidth);
    CQmtDocument* pDocument = GetQmtDocument();
    // A tree that already has a root is not built a second time.
    if (!pDocument || !GetRootItem().IsNull())
        return;
    pDocument->BuildInputTree(this);
    const CTreeItemRef root = GetRootItem();
    if (root.IsNull())
        return;
    GetTreeCtrl().Expand(root.GetHandle(), TVE_EXPAND);
    GetTreeCtrl().SelectItem(root.GetHandle());
}

BOOL CQvStalProfilTreeCView::OnNodeSelected(HTREEITEM hOld, HTREEITEM hNew)
{
    // The base class handles the selection first, so that the panes fetched below are those of the
    // new node.
    CTreeViewEx::OnNodeSelected(hOld, hNew);
    auto* pFrame = dynamic_cast<C3WaySplitterFrame*>(GetParentFrame());
    CQvChangeView* pView = GetSelectedChangeView();
    if (!pFrame)
        return TRUE;
    // A profile whose shape names no drawing pane of its own is drawn in
    // the pane of a single profile.
    if (pView && !pView->GetGraphicFrame() && dynamic_cast<CProLibProfil*>(pView->GetDataSource()))
        pFrame->ReplaceGraphicView(RUNTIME_CLASS(CProLibBibGrafView), 0);
    // The form shows the node's record from now on.
    if (auto* pForm = dynamic_cast<CQvFormView*>(pFrame->GetAlfaView()); pForm && pForm->OnChangeView(pView))
        pForm->GetFormData().UpdateControls();
    // Fetched after the possible replacement above; a pointer taken earlier could mean the
    // replaced pane. A null change view is passed on too and empties a profile drawing.
    if (auto* pGraphic = dynamic_cast<CQvOutputView*>(pFrame->GetGraphicView()))
        pGraphic->OnChangeView(pView);
    return TRUE;
}

BOOL CQvStalProfilTreeCView::GetContextMenu(CMenu* pMenu)
{
    return pMenu->LoadMenu(IDR_PROLIB_TREE_MENU);
}
