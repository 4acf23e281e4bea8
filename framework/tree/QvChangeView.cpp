/*
 * Holds one change view's flags, clipboard formats and image, and connects it with three
 * neighbours: its data source, the tree nodes in m_nodes and the other change views. Views form a
 * tree of doubly linked siblings, and every insertion or removal passes through Unlink. Whether
 * children are deleted or merely detached depends on the flag of the current root, so a view must
 * still be linked when that is asked. Edit queries go to the data source and answer FALSE without
 * one.
 */
#include "framework/tree/QvChangeView.h"

#include "framework/tree/QmtTreeNode.h"
#include "framework/records/QvRecord.h"

IMPLEMENT_DYNAMIC(CQvChangeView, CObject)

CQvChangeView::~CQvChangeView()
{
    // The nodes outlive this view, so their pointers to it are cleared before the list is emptied.
    for (POSITION pos = m_nodes.GetHeadPosition(); pos;)
        m_nodes.GetNext(pos)->SetChangeView(nullptr);
    m_nodes.RemoveAll();
    if (m_pDataSource)
        m_pDataSource->RemoveChangeView(this, false);
    // Asked before Unlink, while the root can still be reached through the parents. Children being
    // deleted are still linked too, so they find the same flag.
    if (GetRoot()->m_bOwnsDescendants) {
        while (m_pFirstChild)
            delete m_pFirstChild; // each child unlinks itself
    } else {
        // The children live on, each as the root of its own branch. The next pointer is read first
        // because ClearLinks wipes it.
        for (CQvChangeView* p = m_pFirstChild; p;) {
            CQvChangeView* pNext = p->m_pNext;
            p->ClearLinks();
            p = pNext;
        }
        m_pFirstChild = m_pLastChild = nullptr;
    }
    Unlink();
}

void CQvChangeView::SetAlfaView(const CRuntimeClass* pClass, DWORD dwFlags)
{
    m_pAlfaClass = pClass;
    m_dwAlfaFlags = dwFlags;
}

void CQvChangeView::SetAlfaFlags(DWORD dwBits, BOOL bAdd)
{
    // Without bAdd the bits replace the whole set. Flags 0x01 with dwBits 0x02 become 0x03 when
    // adding and 0x02 otherwise. The graphic and node flags work the same way.
    m_dwAlfaFlags = bAdd ? (m_dwAlfaFlags | dwBits) : dwBits;
}

void CQvChangeView::SetGraphicFrame(const CRuntimeClass* pClass, DWORD dwFlags)
{
    m_pGraphicClass = pClass;
    m_dwGraphicFlags = dwFlags;
}

void CQvChangeView::SetGraphicFlags(DWORD dwBits, BOOL bAdd)
{
    m_dwGraphicFlags = bAdd ? (m_dwGraphicFlags | dwBits) : dwBits;
}

void CQvChangeView::SetFlags(DWORD dwBits, BOOL bAdd)
{
    m_dwNodeFlags = bAdd ? (m_dwNodeFlags | dwBits) : dwBits;
}

void CQvChangeView::SetLabelEditable(BOOL bOn)
{
    if (bOn)
        m_dwNodeFlags |= nodeLabelEditable;
    else
        m_dwNodeFlags &= ~DWORD(nodeLabelEditable);
}

UINT CQvChangeView::GetClipboardFormat(int nIndex) const
{
    return nIndex >= 0 && nIndex < int(m_formats.size()) ? m_formats[std::size_t(nIndex)] : 0;
}

void CQvChangeView::SetImage(int nIndex)
{
    if (nIndex == m_nImage)
        return;
    m_nImage = nIndex;
    // The selected image is nIndex and the plain one the index before it: 5 gives 4 and 5.
    for (POSITION pos = m_nodes.GetHeadPosition(); pos;)
        m_nodes.GetNext(pos)->SetItemImage(nIndex - 1, nIndex);
}

// Without an anchor the child goes last, with this view as anchor it goes first. Any other anchor
// must be a descendant, and the child then goes right after it under the anchor's own parent,
// which may lie deeper than this view.
BOOL CQvChangeView::InsertChild(CQvChangeView* pChild, CQvChangeView* pAnchor)
{
    if (!pChild || pChild == this || pChild->IsAncestorOf(this))
        return FALSE;
    if (pAnchor && pAnchor != this && (!IsAncestorOf(pAnchor) || !pAnchor->m_pParent))
        return FALSE;
    if (pAnchor == pChild)
        return TRUE; // after itself: where it is
    // Unlinked first, so that a child already in place is no neighbour of
    // itself.
    pChild->Unlink();
    CQvChangeView* pParent = this;
    CQvChangeView* pPrev = nullptr; // the child goes after it; none: first
    if (!pAnchor) {
        pPrev = m_pLastChild;
    } else if (pAnchor != this) {
        pParent = pAnchor->m_pParent;
        pPrev = pAnchor;
    }
    pChild->m_pParent = pParent;
    pChild->m_pPrev = pPrev;
    // With children A and B, inserting C after A gives C the neighbours A and B, and both are then
    // pointed at C. Where a neighbour is missing, the parent's first or last pointer takes C
    // instead.
    pChild->m_pNext = pPrev ? pPrev->m_pNext : pParent->m_pFirstChild;
    (pChild->m_pPrev ? pChild->m_pPrev->m_pNext : pParent->m_pFirstChild) = pChild;
    (pChild->m_pNext ? pChild->m_pNext->m_pPrev : pParent->m_pLastChild) = pChild;
    return TRUE;
}

// Closes the gap between the siblings. The view's own children stay attached to it.
void CQvChangeView::Unlink()
{
    if (m_pParent) {
        if (m_pParent->m_pFirstChild == this)
            m_pParent->m_pFirstChild = m_pNext;
        if (m_pParent->m_pLastChild == this)
            m_pParent->m_pLastChild = m_pPrev;
    }
    if (m_pPrev)
        m_pPrev->m_pNext = m_pNext;
    if (m_pNext)
        m_pNext->m_pPrev = m_pPrev;
    ClearLinks();
}

// Takes any descendant, not only a direct child.
BOOL CQvChangeView::RemoveChild(CQvChangeView* pChild)
{
    if (!pChild || !IsAncestorOf(pChild))
        return FALSE;
    pChild->Unlink();
    if (GetRoot()->m_bOwnsDescendants) {
        // The removed branch keeps the ownership, so its own children go too.
        pChild->m_bOwnsDescendants = TRUE;
        delete pChild;
        return TRUE;
    }
    // The unlinked child is now a root, so its own flag decides what happens to its children. The
    // call stands before bAll so that a failure does not stop the rest from being removed.
    BOOL bAll = TRUE;
    while (pChild->m_pFirstChild)
        bAll = pChild->RemoveChild(pChild->m_pFirstChild) && bAll;
    return bAll;
}

BOOL CQvChangeView::IsAncestorOf(const CQvChangeView* pOther) const
{
    for (const CQvChangeView* p = pOther ? pOther->m_pParent : nullptr; p; p = p->m_pParent)
        if (p == this)
            return TRUE;
    return FALSE;
}

CQvChangeView* CQvChangeView::GetRoot()
{
    CQvChangeView* p = this;
    while (p->m_pParent)
        p = p->m_pParent;
    return p;
}

int CQvChangeView::GetViewKind() const
{
    return m_pDataSource ? m_pDataSource->GetChangeViewIndex(this) : -1;
}

CQmtTreeNode* CQvChangeView::AddTreeNode()
{
    if (!m_pDataSource)
        return nullptr;
    return AddTreeNode(m_pDataSource->CreateTreeNode(this));
}

CQmtTreeNode* CQvChangeView::AddTreeNode(CQmtTreeNode* pNode)
{
    if (!pNode)
        return nullptr;
    pNode->SetChangeView(this);
    m_nodes.AddTail(pNode);
    return pNode;
}

// Only the list entry goes; the node's pointer to this view stays as it is.
BOOL CQvChangeView::RemoveTreeNode(CQmtTreeNode* pNode)
{
    const POSITION pos = m_nodes.Find(pNode);
    if (!pos)
        return FALSE;
    m_nodes.RemoveAt(pos);
    return TRUE;
}

void CQvChangeView::UpdateTreeItems(BOOL bUpward)
{
    for (POSITION pos = m_nodes.GetHeadPosition(); pos;) {
        CQmtTreeNode* pNode = m_nodes.GetNext(pos);
        if (!pNode->IsRemoved())
            pNode->UpdateStateImage(bUpward);
    }
}

void CQvChangeView::RefreshTreeNodes()
{
    // Refresh is virtual and may change the node list, so the loop runs over a copy. A node that
    // has left the list meanwhile is skipped before it is touched, and one added meanwhile is not
    // refreshed.
    std::vector<CQmtTreeNode*> snapshot;
    for (POSITION pos = m_nodes.GetHeadPosition(); pos;)
        snapshot.push_back(m_nodes.GetNext(pos));
    for (CQmtTreeNode* pNode : snapshot)
        if (m_nodes.Find(pNode))
            pNode->Refresh();
}

BOOL CQvChangeView::CanCopy()
{
    return m_pDataSource && !m_formats.empty() && m_pDataSource->CanCopy(this);
}

BOOL CQvChangeView::CanCut()
{
    return m_pDataSource && !m_formats.empty() && m_pDataSource->CanCut(this);
}

BOOL CQvChangeView::CanPaste()
{
    return m_pDataSource && !m_formats.empty() && m_pDataSource->CanPaste(this);
}

COleDataSource* CQvChangeView::CopyToClipboard()
{
    return m_pDataSource ? m_pDataSource->CopyToClipboard() : nullptr;
}

void CQvChangeView::PasteFromClipboard(COleDataObject* pDataObject)
{
    if (m_pDataSource)
        m_pDataSource->PasteFromClipboard(pDataObject);
}

BOOL CQvChangeView::IsViewAvailable()
{
    return m_pDataSource && m_pDataSource->IsViewAvailable(this);
}

BOOL CQvChangeView::HasOwnView()
{
    if (!m_pDataSource || (m_dwAlfaFlags & alfaNoOwnView))
        return FALSE;
    return m_pDataSource->HasOwnView(this);
}

void CQvChangeView::RemoveChildSource(CQvChangeView* pChild)
{
    if (m_pDataSource && pChild && pChild->m_pDataSource)
        m_pDataSource->RemoveChild(pChild->m_pDataSource);
}

BOOL CQvChangeView::CanRemoveChild(CQvChangeView* pChild)
{
    if (!m_pDataSource || !pChild || !pChild->m_pDataSource)
        return FALSE;
    CQvDataSource* pSource = pChild->m_pDataSource;
    // The cast is valid only once IsRecord has confirmed the type; a source that is no record
    // cannot be removed.
    return pSource->IsRecord() ? m_pDataSource->CanRemoveRecord(static_cast<CQvRecord*>(pSource)) : FALSE;
}
