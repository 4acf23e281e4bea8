#pragma once
// A click (or double click) on a tree item as the user makes it: the
// branches above it opened, the item scrolled into view, the mouse on the
// middle of its text as far as it is in sight.

#include "framework/tree/TreeItemRef.h"
#include "platform/ui/UiTest.h"

#include <algorithm>

inline bool ClickTreeItem(const CTreeItemRef& item, BOOL bDouble = FALSE)
{
    if (item.IsNull())
        return false;
    CTreeCtrl* pTree = item.GetTree();
    for (CTreeItemRef parent = item.GetParent(); !parent.IsNull(); parent = parent.GetParent())
        pTree->Expand(parent.GetHandle(), TVE_EXPAND);
    // The tree lays the opened branches out before it scrolls to the item.
    CUiTest::ProcessEvents();
    pTree->EnsureVisible(item.GetHandle());
    CUiTest::ProcessEvents();
    RECT rc{};
    if (!pTree->GetItemRect(item.GetHandle(), &rc, TRUE))
        return false;
    // The middle of the part of the text in sight: a narrow tree cuts a
    // long text off at the edge of its vertical scroll bar.
    const long nRight = std::min<long>(rc.right, CUiTest::ClickAreaSize(pTree).cx);
    CUiTest::ClickAt(pTree, POINT{LONG((rc.left + nRight) / 2), (rc.top + rc.bottom) / 2}, bDouble);
    CUiTest::ProcessEvents();
    return true;
}
