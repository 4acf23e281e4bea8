/*
 * Walks a tree through item handles and ties items to their nodes. The item data holds the node
 * pointer: InsertViewItem stores it, GetNode reads it back, and the change view is reached through
 * the node. FindFirst is the common depth-first walk; the searches differ in their predicate, and
 * ForEachNode is a search that never succeeds. FindAcceptingItem has its own recursion because it
 * tests an item both before and after its children. A null reference gives null, empty or FALSE
 * results, so calls can be chained without checks.
 */
#include "framework/tree/TreeItemRef.h"

#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"
#include "platform/ui/ole/OleDataSource.h"

#include <vector>

CTreeItemRef CTreeItemRef::GetChild() const
{
    // At the end of a level the tree returns a null handle, which makes the new reference null
    // although it still carries the tree pointer.
    return IsNull() ? CTreeItemRef() : CTreeItemRef(m_pTree->GetChildItem(m_hItem), m_pTree);
}

CTreeItemRef CTreeItemRef::GetNextSibling() const
{
    return IsNull() ? CTreeItemRef() : CTreeItemRef(m_pTree->GetNextSiblingItem(m_hItem), m_pTree);
}

CTreeItemRef CTreeItemRef::GetPrevSibling() const
{
    return IsNull() ? CTreeItemRef() : CTreeItemRef(m_pTree->GetPrevSiblingItem(m_hItem), m_pTree);
}

CTreeItemRef CTreeItemRef::GetParent() const
{
    return IsNull() ? CTreeItemRef() : CTreeItemRef(m_pTree->GetParentItem(m_hItem), m_pTree);
}

CQmtTreeNode* CTreeItemRef::GetNode() const
{
    // The cast is unchecked: item data other than zero must be a CQmtTreeNode pointer.
    return IsNull() ? nullptr : reinterpret_cast<CQmtTreeNode*>(m_pTree->GetItemData(m_hItem));
}

CQvChangeView* CTreeItemRef::GetChangeView() const
{
    CQmtTreeNode* pNode = GetNode();
    return pNode ? pNode->GetChangeView() : nullptr;
}

BOOL CTreeItemRef::IsPassive() const
{
    CQvChangeView* pView = GetChangeView();
    return !pView || !pView->HasOwnView();
}

BOOL CTreeItemRef::IsDescendantOf(const CTreeItemRef& item) const
{
    // Starts at the parent, so an item does not count as its own descendant.
    for (CTreeItemRef parent = GetParent(); !parent.IsNull(); parent = parent.GetParent())
        if (parent == item)
            return TRUE;
    return FALSE;
}

namespace {

// Handles from the root item down to the item itself: C below B below A gives {A, B, C}. A null
// item gives an empty path.
std::vector<HTREEITEM> PathOf(const CTreeItemRef& item)
{
    std::vector<HTREEITEM> path;
    for (CTreeItemRef at = item; !at.IsNull(); at = at.GetParent())
        path.insert(path.begin(), at.GetHandle());
    return path;
}

} // namespace

BOOL CTreeItemRef::IsBefore(const CTreeItemRef& item) const
{
    const std::vector<HTREEITEM> mine = PathOf(*this);
    const std::vector<HTREEITEM> theirs = PathOf(item);
    std::size_t n = 0;
    // Skips the common ancestors. With {A, B, C} and {A, D}, n stops at 1, and the siblings B and
    // D decide the order.
    while (n < mine.size() && n < theirs.size() && mine[n] == theirs[n])
        ++n;
    // Also taken when both are the same item or one of them is null.
    if (n == mine.size() || n == theirs.size())
        return FALSE; // one holds the other
    // Siblings below the common ancestor: which comes first.
    for (CTreeItemRef at(mine[n], m_pTree); !at.IsNull(); at = at.GetNextSibling())
        if (at.GetHandle() == theirs[n])
            return TRUE;
    return FALSE;
}

CString CTreeItemRef::GetText() const
{
    return IsNull() ? CString() : m_pTree->GetItemText(m_hItem);
}

template <class Pred>
CTreeItemRef CTreeItemRef::FindFirst(Pred pred) const
{
    // Depth first without recursion over siblings: the item, its subtree,
    // then the following siblings of the item and of its ancestors up to
    // this item's level.
    std::vector<CTreeItemRef> stack;
    if (!IsNull())
        stack.push_back(*this);
    while (!stack.empty()) {
        const CTreeItemRef at = stack.back();
        stack.pop_back();
        if (pred(at))
            return at;
        // The sibling goes on the stack before the child, so the child's subtree comes off first:
        // for A with child B and sibling C the order is A, B, C. Both are read after pred has run,
        // so a visitor must not delete the item it is given.
        const CTreeItemRef next = at.GetNextSibling();
        if (!next.IsNull())
            stack.push_back(next);
        const CTreeItemRef child = at.GetChild();
        if (!child.IsNull())
            stack.push_back(child);
    }
    return CTreeItemRef();
}

CTreeItemRef CTreeItemRef::FindChangeViewItem(const CQvChangeView* pView) const
{
    // Without the test for null, a null pView would match the first item that has no change view.
    return FindFirst([pView](const CTreeItemRef& at) { return pView && at.GetChangeView() == pView; });
}

void CTreeItemRef::ForEachNode(const std::function<void(CQmtTreeNode&)>& visit) const
{
    // Returning false keeps the walk going to the end; items without a node are passed over.
    FindFirst([&visit](const CTreeItemRef& at) {
        if (CQmtTreeNode* pNode = at.GetNode())
            visit(*pNode);
        return false;
    });
}

CTreeItemRef CTreeItemRef::FindNodeItem(const CQmtTreeNode* pNode) const
{
    return FindFirst([pNode](const CTreeItemRef& at) { return pNode && at.GetNode() == pNode; });
}

CTreeItemRef CTreeItemRef::FindItemWithAlfaView(const CRuntimeClass* pAlfaClass) const
{
    return FindFirst([pAlfaClass](const CTreeItemRef& at) {
        const CQvChangeView* pView = at.GetChangeView();
        // Compares class pointers, so a class derived from pAlfaClass does not match.
        return pAlfaClass && pView && pView->GetAlfaView() == pAlfaClass;
    });
}

CTreeItemRef CTreeItemRef::FindByText(const char* pszText) const
{
    const CString text(pszText ? pszText : "");
    return FindFirst([&text](const CTreeItemRef& at) { return at.GetText() == text; });
}

// For a view with formats F0, F1 and F2 the order is F0, the whole subtree, F1 and F2, then the
// next sibling. A child that takes the data thus wins over its parent's secondary formats, but not
// over the parent's first one.
CTreeItemRef CTreeItemRef::FindAcceptingItem(COleDataObject* pDataObject) const
{
    if (!pDataObject)
        return CTreeItemRef();
    for (CTreeItemRef at = *this; !at.IsNull(); at = at.GetNextSibling()) {
        CQvChangeView* pView = at.GetChangeView();
        // The later siblings on this level are given up too; the caller one level up goes on with
        // its remaining formats.
        if (!pView)
            return CTreeItemRef(); // the branch ends here
        const int nFormats = pView->GetClipboardFormatCount();
        if (nFormats > 0 && pDataObject->IsDataAvailable(pView->GetClipboardFormat(0)))
            return at;
        const CTreeItemRef inChildren = at.GetChild().FindAcceptingItem(pDataObject);
        if (!inChildren.IsNull())
            return inChildren;
        for (int i = 1; i < nFormats; ++i)
            if (pDataObject->IsDataAvailable(pView->GetClipboardFormat(i)))
                return at;
    }
    return CTreeItemRef();
}

CTreeItemRef CTreeItemRef::InsertViewItem(CTreeCtrl* pTree, const char* pszText, int nImage, int nSelectedImage,
                                          CQvChangeView* pView, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    if (!pTree)
        return CTreeItemRef();
    // When the view makes no node, a plain one is bound to it, so an inserted item has a node in
    // either case.
    CQmtTreeNode* pNode = pView ? pView->AddTreeNode() : nullptr;
    if (!pNode) {
        pNode = new CQmtTreeNode;
        pNode->SetChangeView(pView);
    }
    const HTREEITEM hItem = pTree->InsertItem(pszText, nImage, nSelectedImage, hParent, hInsertAfter);
    // No item took the node over, so it is still owned here.
    if (!hItem) {
        delete pNode;
        return CTreeItemRef();
    }
    // From here on the node belongs to the item and is deleted by the tree's OnDeleteItem.
    pTree->SetItemData(hItem, reinterpret_cast<DWORD_PTR>(pNode));
    pNode->SetItem(hItem, pTree);
    return CTreeItemRef(hItem, pTree);
}

CTreeItemRef CTreeItemRef::InsertViewItemStruct(CTreeCtrl* pTree, const TVINSERTSTRUCT& insert, CQvChangeView* pView)
{
    // With TVIF_PARAM set, pView is ignored and lParam becomes the item data as it is. It must be
    // a node pointer or zero, since GetNode casts it.
    if (!(insert.mask & TVIF_PARAM))
        return InsertViewItem(pTree, insert.pszText, insert.iImage, insert.iSelectedImage, pView, insert.hParent,
                              insert.hInsertAfter);
    if (!pTree)
        return CTreeItemRef();
    const HTREEITEM hItem =
        pTree->InsertItem(insert.pszText, insert.iImage, insert.iSelectedImage, insert.hParent, insert.hInsertAfter);
    // On failure a node passed in lParam stays with the caller.
    if (!hItem)
        return CTreeItemRef();
    pTree->SetItemData(hItem, insert.lParam);
    return CTreeItemRef(hItem, pTree);
}
