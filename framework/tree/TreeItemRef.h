#pragma once
// CTreeItemRef: one item of one tree, with the walks and searches of the
// object tree. The searches go depth first: the item, its children (from
// the first, each with its own subtree), then its following siblings.

#include "platform/core/String.h"
#include "platform/ui/tree/TreeCtrl.h"

#include <functional>

class COleDataObject;
class CQmtTreeNode;
class CQvChangeView;
struct CRuntimeClass;

class CTreeItemRef {
public:
    CTreeItemRef() = default;
    CTreeItemRef(HTREEITEM hItem, CTreeCtrl* pTree) : m_hItem(hItem), m_pTree(pTree) {}

    BOOL IsNull() const { return m_hItem == nullptr || m_pTree == nullptr; }
    HTREEITEM GetHandle() const { return m_hItem; }
    CTreeCtrl* GetTree() const { return m_pTree; }
    bool operator==(const CTreeItemRef& other) const { return m_hItem == other.m_hItem && m_pTree == other.m_pTree; }

    CTreeItemRef GetChild() const;
    CTreeItemRef GetNextSibling() const;
    CTreeItemRef GetPrevSibling() const;
    CTreeItemRef GetParent() const;

    CQmtTreeNode* GetNode() const;
    CQvChangeView* GetChangeView() const;
    // A group heading: no change view, or one without a view of its own.
    BOOL IsPassive() const;
    BOOL IsDescendantOf(const CTreeItemRef& item) const;
    // Below the lowest common ancestor, this item's branch comes before the
    // other's.
    BOOL IsBefore(const CTreeItemRef& item) const;
    CString GetText() const;

    CTreeItemRef FindChangeViewItem(const CQvChangeView* pView) const;
    CTreeItemRef FindNodeItem(const CQmtTreeNode* pNode) const;
    CTreeItemRef FindItemWithAlfaView(const CRuntimeClass* pAlfaClass) const;
    // The first item with exactly this text (case counts).
    CTreeItemRef FindByText(const char* pszText) const;
    // The item whose change view takes the data: its first format before
    // its children, its other formats after them.
    CTreeItemRef FindAcceptingItem(COleDataObject* pDataObject) const;
    // Every node from this item on, in the order of the searches.
    void ForEachNode(const std::function<void(CQmtTreeNode&)>& visit) const;

    // An item for the change view inserted into the tree with a node the
    // change view's source makes (a plain node without change view), held
    // as the item's data.
    static CTreeItemRef InsertViewItem(CTreeCtrl* pTree, const char* pszText, int nImage, int nSelectedImage,
                                       CQvChangeView* pView, HTREEITEM hParent, HTREEITEM hInsertAfter);
    // The same for a full insert; an insert that carries its item data
    // makes no node.
    static CTreeItemRef InsertViewItemStruct(CTreeCtrl* pTree, const TVINSERTSTRUCT& insert, CQvChangeView* pView);

private:
    template <class Pred>
    CTreeItemRef FindFirst(Pred pred) const;

    HTREEITEM m_hItem = nullptr;
    CTreeCtrl* m_pTree = nullptr;
};
