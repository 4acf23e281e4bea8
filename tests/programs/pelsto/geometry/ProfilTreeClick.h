#pragma once
// The user opens the profile tree's branches down to a profile and clicks
// it; the profile's item, null when the tree has no such profile.

#include "framework/tree/QmtTreeNode.h"
#include "steel/views/GeomValgTreeCtrl.h"
#include "tests/support/TreeItemClick.h"

inline HTREEITEM ClickProfilInTree(CGeomValgTreeCtrl* pTree, const char* pszName)
{
    const CTreeItemRef root(pTree->GetRootItem(), pTree);
    root.ForEachNode([&](CQmtTreeNode& node) { pTree->Expand(node.GetItem(), TVE_EXPAND); });
    const CTreeItemRef item = root.FindByText(pszName);
    return ClickTreeItem(item) ? item.GetHandle() : nullptr;
}
