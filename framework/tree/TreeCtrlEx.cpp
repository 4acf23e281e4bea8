/*
 * Turns the refresh and store messages into one walk over the whole tree that calls Refresh or
 * Store on the nodes, which live exactly as long as their items.
 */
#include "framework/tree/TreeCtrlEx.h"

#include "framework/binding/QvMessages.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/TreeItemRef.h"

IMPLEMENT_DYNAMIC(CTreeCtrlEx, CTreeCtrl)

BEGIN_MESSAGE_MAP(CTreeCtrlEx, CTreeCtrl)
    ON_MESSAGE(QVM_REFRESH, OnRefresh)
    ON_MESSAGE(QVM_STORE, OnStore)
END_MESSAGE_MAP()

void CTreeCtrlEx::ForEachNode(const std::function<void(CQmtTreeNode&)>& visit)
{
    CTreeItemRef(GetRootItem(), this).ForEachNode(visit);
}

void CTreeCtrlEx::OnDeleteItem(HTREEITEM, DWORD_PTR dwData)
{
    delete reinterpret_cast<CQmtTreeNode*>(dwData);
}

void CTreeCtrlEx::OnDestroy()
{
    // The items go first, while the control can still report them to OnDeleteItem.
    DeleteAllItems();
    CTreeCtrl::OnDestroy();
}

LRESULT CTreeCtrlEx::OnRefresh(WPARAM, LPARAM)
{
    ForEachNode([](CQmtTreeNode& node) { node.Refresh(); });
    return 0;
}

LRESULT CTreeCtrlEx::OnStore(WPARAM, LPARAM)
{
    ForEachNode([](CQmtTreeNode& node) { node.Store(); });
    return 0;
}
