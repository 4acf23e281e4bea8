/*
 * Keeps CObject pointers in heap nodes linked both ways, with head, tail and count updated
 * together by each change. A POSITION is a node's address in disguise, so stepping and removing at
 * a known place need no search, while Find and FindIndex walk the links. Insertions get their node
 * from NewNode and then hook up the neighbours themselves; single removals go through RemoveAt.
 * Deleting a node leaves the object it points to alone.
 */
#include "platform/core/ObList.h"

#include "platform/core/Archive.h"
#include "platform/core/Debug.h"

// Also registers the class by name during static initialization, so that it can be created from
// the name "CObList".
IMPLEMENT_SERIAL(CObList, CObject, 0)

namespace {

template <class Node>
POSITION ToPosition(Node* pNode)
{
    return reinterpret_cast<POSITION>(pNode);
}

} // namespace

CObList::~CObList()
{
    RemoveAll();
}

CObList::CNode* CObList::NodeAt(POSITION position)
{
    // Null is the one bad position caught here; the position of a removed element points to freed
    // memory and must not be used again.
    ASSERT(position);
    return reinterpret_cast<CNode*>(position);
}

CObList::CNode* CObList::NewNode(CNode* pPrev, CNode* pNext, CObject* pElement)
{
    // Sets the new node's own links and the count. The neighbours and the head or tail still point
    // past the node until the caller changes them.
    auto* pNode = new CNode{pNext, pPrev, pElement};
    ++m_nCount;
    return pNode;
}

CObject*& CObList::GetHead()
{
    ASSERT(m_pNodeHead);
    return m_pNodeHead->data;
}

CObject* CObList::GetHead() const
{
    ASSERT(m_pNodeHead);
    // Returns a pointer by value, so it can answer null for an empty list if the ASSERT does not
    // stop the program.
    return m_pNodeHead ? m_pNodeHead->data : nullptr;
}

CObject*& CObList::GetTail()
{
    ASSERT(m_pNodeTail);
    return m_pNodeTail->data;
}

CObject* CObList::GetTail() const
{
    ASSERT(m_pNodeTail);
    return m_pNodeTail ? m_pNodeTail->data : nullptr;
}

POSITION CObList::GetHeadPosition() const
{
    return ToPosition(m_pNodeHead);
}

POSITION CObList::GetTailPosition() const
{
    return ToPosition(m_pNodeTail);
}

CObject*& CObList::GetNext(POSITION& rPosition)
{
    CNode* pNode = NodeAt(rPosition);
    // Moved on before the element is returned, so a caller may remove the element just visited and
    // continue from rPosition. The reference returned lies inside the node and ends with it.
    rPosition = ToPosition(pNode->pNext);
    return pNode->data;
}

CObject* CObList::GetNext(POSITION& rPosition) const
{
    CNode* pNode = NodeAt(rPosition);
    rPosition = ToPosition(pNode->pNext);
    return pNode->data;
}

CObject*& CObList::GetPrev(POSITION& rPosition)
{
    CNode* pNode = NodeAt(rPosition);
    rPosition = ToPosition(pNode->pPrev);
    return pNode->data;
}

CObject* CObList::GetPrev(POSITION& rPosition) const
{
    CNode* pNode = NodeAt(rPosition);
    rPosition = ToPosition(pNode->pPrev);
    return pNode->data;
}

CObject*& CObList::GetAt(POSITION position)
{
    return NodeAt(position)->data;
}

CObject* CObList::GetAt(POSITION position) const
{
    return NodeAt(position)->data;
}

void CObList::SetAt(POSITION position, CObject* pNewElement)
{
    NodeAt(position)->data = pNewElement;
}

POSITION CObList::AddHead(CObject* pNewElement)
{
    CNode* pNode = NewNode(nullptr, m_pNodeHead, pNewElement);
    // In an empty list there is no old head to link back, and the new node becomes the tail as
    // well.
    if (m_pNodeHead)
        m_pNodeHead->pPrev = pNode;
    else
        m_pNodeTail = pNode;
    m_pNodeHead = pNode;
    return ToPosition(pNode);
}

POSITION CObList::AddTail(CObject* pNewElement)
{
    CNode* pNode = NewNode(m_pNodeTail, nullptr, pNewElement);
    if (m_pNodeTail)
        m_pNodeTail->pNext = pNode;
    else
        m_pNodeHead = pNode;
    m_pNodeTail = pNode;
    return ToPosition(pNode);
}

void CObList::AddHead(const CObList* pNewList)
{
    // Walked from the back so the elements keep their order; counted, so a
    // list added to itself doubles exactly.
    const int nCount = pNewList->m_nCount;
    CNode* pNode = pNewList->m_pNodeTail;
    for (int i = 0; i < nCount; ++i, pNode = pNode->pPrev)
        AddHead(pNode->data);
}

void CObList::AddTail(const CObList* pNewList)
{
    // Taken before the first insertion: when a list is added to itself, the walk would otherwise
    // keep meeting the nodes it has just appended. With A, B the count stays 2 and the result is
    // A, B, A, B.
    const int nCount = pNewList->m_nCount;
    CNode* pNode = pNewList->m_pNodeHead;
    for (int i = 0; i < nCount; ++i, pNode = pNode->pNext)
        AddTail(pNode->data);
}

POSITION CObList::InsertBefore(POSITION position, CObject* pNewElement)
{
    if (!position)
        return AddHead(pNewElement);
    CNode* pOld = NodeAt(position);
    // The new node takes over the old pPrev here, before that link is overwritten below. Inserting
    // X before B in A, B links X to A and B, then A forward to X, and B back to X.
    CNode* pNode = NewNode(pOld->pPrev, pOld, pNewElement);
    if (pOld->pPrev)
        pOld->pPrev->pNext = pNode;
    else
        m_pNodeHead = pNode;
    pOld->pPrev = pNode;
    return ToPosition(pNode);
}

POSITION CObList::InsertAfter(POSITION position, CObject* pNewElement)
{
    if (!position)
        return AddTail(pNewElement);
    CNode* pOld = NodeAt(position);
    CNode* pNode = NewNode(pOld, pOld->pNext, pNewElement);
    if (pOld->pNext)
        pOld->pNext->pPrev = pNode;
    else
        m_pNodeTail = pNode;
    pOld->pNext = pNode;
    return ToPosition(pNode);
}

void CObList::RemoveAt(POSITION position)
{
    CNode* pNode = NodeAt(position);
    // A missing neighbour means the node is at that end, so the head or tail moves instead. For a
    // sole node both neighbours are null, which leaves head and tail null as an empty list needs.
    if (pNode->pPrev)
        pNode->pPrev->pNext = pNode->pNext;
    else
        m_pNodeHead = pNode->pNext;
    if (pNode->pNext)
        pNode->pNext->pPrev = pNode->pPrev;
    else
        m_pNodeTail = pNode->pPrev;
    delete pNode;
    --m_nCount;
}

CObject* CObList::RemoveHead()
{
    ASSERT(m_pNodeHead);
    if (!m_pNodeHead)
        return nullptr;
    // Fetched first, because RemoveAt frees the node that holds the pointer.
    CObject* pElement = m_pNodeHead->data;
    RemoveAt(ToPosition(m_pNodeHead));
    return pElement;
}

CObject* CObList::RemoveTail()
{
    ASSERT(m_pNodeTail);
    if (!m_pNodeTail)
        return nullptr;
    CObject* pElement = m_pNodeTail->data;
    RemoveAt(ToPosition(m_pNodeTail));
    return pElement;
}

void CObList::RemoveAll()
{
    for (CNode* pNode = m_pNodeHead; pNode;) {
        // Read before the delete, since the link is gone with the node.
        CNode* pNext = pNode->pNext;
        delete pNode;
        pNode = pNext;
    }
    m_pNodeHead = m_pNodeTail = nullptr;
    m_nCount = 0;
}

POSITION CObList::Find(const CObject* searchValue, POSITION startAfter) const
{
    // Starting behind startAfter lets a caller pass the last hit to find the next duplicate. In A,
    // B, A the first search for A gives the first node, and a search from there gives the third.
    // Pointers are compared, not the objects' contents.
    CNode* pNode = startAfter ? NodeAt(startAfter)->pNext : m_pNodeHead;
    for (; pNode; pNode = pNode->pNext)
        if (pNode->data == searchValue)
            return ToPosition(pNode);
    return nullptr;
}

POSITION CObList::FindIndex(int nIndex) const
{
    // With the index known to be in range, the walk below needs no null check. Index 0 takes no
    // step and index 2 takes two.
    if (nIndex < 0 || nIndex >= m_nCount)
        return nullptr;
    CNode* pNode = m_pNodeHead;
    while (nIndex-- > 0)
        pNode = pNode->pNext;
    return ToPosition(pNode);
}

void CObList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Written ahead of the objects because loading uses it to know how many to read.
        ar.WriteCount(DWORD(m_nCount));
        for (CNode* pNode = m_pNodeHead; pNode; pNode = pNode->pNext)
            ar.WriteObject(pNode->data);
        return;
    }
    const DWORD nCount = ar.ReadCount();
    // Loaded objects are appended after whatever the list already holds; a caller who wants just
    // the archive's contents must start with an empty list.
    for (DWORD i = 0; i < nCount; ++i)
        AddTail(ar.ReadObject(nullptr));
}
