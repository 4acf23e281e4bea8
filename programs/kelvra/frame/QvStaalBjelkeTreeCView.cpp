/*
 * Readies the tree control for the base class's initial update and turns a double click on an item
 * into a toggle of its check box. The context menu is this program's own resource.
 */
#include "programs/kelvra/frame/QvStaalBjelkeTreeCView.h"

#include "platform/ui/Menu.h"
#include "resources/kelvra_resourcesIds.h"

IMPLEMENT_DYNCREATE(CQvStaalBjelkeTreeCView, CStatBjelkeTreeControlView)

void CQvStaalBjelkeTreeCView::OnInitialUpdate()
{
    // A null root item means the tree is still empty, so a repeated initial update does not load
    // the images and styles a second time.
    if (GetRootItem().IsNull()) {
        GetTreeCtrl().SetImageList(IDB_KELVRA_TREE, kImageWidth);
        SetTreeStyle(TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS |
                         TVS_SINGLEEXPAND,
                     TRUE);
    }
    CStatBjelkeTreeControlView::OnInitialUpdate();
}

BOOL CQvStaalBjelkeTreeCView::GetContextMenu(CMenu* pMenu)
{
    return pMenu->LoadMenu(IDR_KELVRA_TREE_MENU);
}

void CQvStaalBjelkeTreeCView::OnItemDoubleClick(HTREEITEM hItem)
{
    CTreeCtrl& tree = GetTreeCtrl();
    // Only an item with a check box has one to tick.
    if (!hItem || tree.GetItemState(hItem) == 0)
        return;
    tree.SetCheck(hItem, !tree.GetCheck(hItem));
}
