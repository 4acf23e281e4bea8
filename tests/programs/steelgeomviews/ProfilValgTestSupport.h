#pragma once
// The user picks a profile in a geometry form's tree of the open profile
// tables: every branch opened, the item found by its text and clicked (or
// double-clicked) in the middle of its label.

#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/TreeItemRef.h"
#include "platform/ui/UiTest.h"
#include "steel/views/GeomValgTreeCtrl.h"

// The item clicked; null when the tree has no item of the text.
inline HTREEITEM ClickProfilItem(CGeomValgTreeCtrl* pTree, const char* pszText, BOOL bDouble = FALSE)
{
    if (!pTree)
        return nullptr;
    const CTreeItemRef root(pTree->GetRootItem(), pTree);
    root.ForEachNode([&](CQmtTreeNode& node) { pTree->Expand(node.GetItem(), TVE_EXPAND); });
    const HTREEITEM hItem = root.FindByText(pszText).GetHandle();
    if (!hItem)
        return nullptr;
    // The tree lays the opened branches out before it scrolls to the item.
    CUiTest::ProcessEvents();
    pTree->EnsureVisible(hItem);
    CUiTest::ProcessEvents();
    RECT rect{};
    pTree->GetItemRect(hItem, &rect, TRUE);
    CUiTest::ClickAt(pTree, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, bDouble);
    CUiTest::ProcessEvents();
    return hItem;
}
