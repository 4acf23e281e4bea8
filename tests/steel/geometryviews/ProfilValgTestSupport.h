#pragma once
// The user picks a profile in a tree of the open profile tables: every
// branch opened (a table's profiles come into the tree when its branch
// opens), the item found by its text and clicked (or double-clicked) in
// the middle of its label.

#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/TreeItemRef.h"
#include "tests/support/TreeItemClick.h"

// The item clicked; null when the tree has no item of the text.
inline HTREEITEM ClickProfilItem(CTreeCtrl* pTree, const char* pszText, BOOL bDouble = FALSE)
{
    if (!pTree)
        return nullptr;
    const CTreeItemRef root(pTree->GetRootItem(), pTree);
    root.ForEachNode([&](CQmtTreeNode& node) { pTree->Expand(node.GetItem(), TVE_EXPAND); });
    const CTreeItemRef item = root.FindByText(pszText);
    return ClickTreeItem(item, bDouble) ? item.GetHandle() : nullptr;
}
