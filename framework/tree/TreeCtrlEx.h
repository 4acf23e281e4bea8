#pragma once
// CTreeCtrlEx: a tree control of a dialog whose items are bound to record
// fields (a check box to a bool field, a text to a string field) through
// their tree nodes. The form's refresh shows every bound value; its store
// writes every item's value into its cell.

#include "platform/ui/tree/TreeCtrl.h"

#include <functional>

class CQmtTreeNode;

class CTreeCtrlEx : public CTreeCtrl {
    DECLARE_DYNAMIC(CTreeCtrlEx)
public:
    // Every node of the tree, depth first: an item, its children, then its
    // following siblings.
    void ForEachNode(const std::function<void(CQmtTreeNode&)>& visit);

protected:
    // Deletes the node of a deleted item.
    void OnDeleteItem(HTREEITEM hItem, DWORD_PTR dwData) override;
    // The items and their nodes go with the window.
    void OnDestroy() override;

    LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    LRESULT OnStore(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
