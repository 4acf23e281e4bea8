#pragma once
// A click on a tree item as the user makes it: the branches above it
// opened, the item scrolled into view, the mouse on the middle of its text.

#include "framework/tree/TreeItemRef.h"
#include "platform/ui/UiTest.h"

inline bool ClickTreeItem(const CTreeItemRef& item)
{
    if (item.IsNull())
        return false;
    CTreeCtrl* pTree = item.GetTree();
    for (CTreeItemRef parent = item.GetParent(); !parent.IsNull(); parent = parent.GetParent())
        pTree->Expand(parent.GetHandle(), TVE_EXPAND);
    pTree->EnsureVisible(item.GetHandle());
    CUiTest::ProcessEvents();
    RECT rc{};
    if (!pTree->GetItemRect(item.GetHandle(), &rc, TRUE))
        return false;
    CUiTest::ClickAt(pTree, POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
    CUiTest::ProcessEvents();
    return true;
}
