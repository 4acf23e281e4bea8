#pragma once
// CList: the class library's doubly linked list with positions. A POSITION
// names one node and stays valid until that node is removed, whatever else
// is added or removed meanwhile.

#include "platform/core/Debug.h"
#include "platform/core/WinTypes.h"

#include <utility>

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList {
public:
    CList() = default;
    ~CList() { RemoveAll(); }
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    // The list must not be empty.
    TYPE& GetHead() { ASSERT(m_pHead); return m_pHead->data; }
    const TYPE& GetHead() const { ASSERT(m_pHead); return m_pHead->data; }
    TYPE& GetTail() { ASSERT(m_pTail); return m_pTail->data; }
    const TYPE& GetTail() const { ASSERT(m_pTail); return m_pTail->data; }

    POSITION GetHeadPosition() const { return ToPos(m_pHead); }
    POSITION GetTailPosition() const { return ToPos(m_pTail); }

    // The element at rPosition; rPosition moves on to the next (or previous)
    // node, none after the last.
    TYPE& GetNext(POSITION& rPosition) { return Step(rPosition, &Node::pNext); }
    const TYPE& GetNext(POSITION& rPosition) const { return Step(rPosition, &Node::pNext); }
    TYPE& GetPrev(POSITION& rPosition) { return Step(rPosition, &Node::pPrev); }
    const TYPE& GetPrev(POSITION& rPosition) const { return Step(rPosition, &Node::pPrev); }

    TYPE& GetAt(POSITION position) { return FromPos(position)->data; }
    const TYPE& GetAt(POSITION position) const { return FromPos(position)->data; }
    void SetAt(POSITION position, ARG_TYPE newElement) { FromPos(position)->data = newElement; }

    POSITION AddHead(ARG_TYPE newElement) { return ToPos(Link(nullptr, m_pHead, newElement)); }
    POSITION AddTail(ARG_TYPE newElement) { return ToPos(Link(m_pTail, nullptr, newElement)); }
    // Appends copies of another list's elements.
    void AddHead(const CList* pNewList)
    {
        ASSERT(pNewList && pNewList != this);
        for (Node* p = pNewList->m_pTail; p; p = p->pPrev)
            AddHead(p->data);
    }
    void AddTail(const CList* pNewList)
    {
        ASSERT(pNewList && pNewList != this);
        for (Node* p = pNewList->m_pHead; p; p = p->pNext)
            AddTail(p->data);
    }

    // None as the position inserts at the head (before) or the tail (after).
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement)
    {
        if (!position)
            return AddHead(newElement);
        Node* pOld = FromPos(position);
        return ToPos(Link(pOld->pPrev, pOld, newElement));
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement)
    {
        if (!position)
            return AddTail(newElement);
        Node* pOld = FromPos(position);
        return ToPos(Link(pOld, pOld->pNext, newElement));
    }

    void RemoveAt(POSITION position) { Unlink(FromPos(position)); }
    // The list must not be empty.
    TYPE RemoveHead()
    {
        ASSERT(m_pHead);
        TYPE value = std::move(m_pHead->data);
        Unlink(m_pHead);
        return value;
    }
    TYPE RemoveTail()
    {
        ASSERT(m_pTail);
        TYPE value = std::move(m_pTail->data);
        Unlink(m_pTail);
        return value;
    }
    void RemoveAll()
    {
        while (m_pHead)
            Unlink(m_pHead);
    }

    // The first node after startAfter (from the head when none) holding a
    // value equal to searchValue; none when there is no such node.
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const
    {
        for (Node* p = startAfter ? FromPos(startAfter)->pNext : m_pHead; p; p = p->pNext) {
            if (p->data == searchValue)
                return ToPos(p);
        }
        return nullptr;
    }
    // The node at a zero-based index; none for an index below 0 or not
    // below the count.
    POSITION FindIndex(int nIndex) const
    {
        if (nIndex < 0 || nIndex >= m_nCount)
            return nullptr;
        Node* p = m_pHead;
        while (nIndex-- > 0)
            p = p->pNext;
        return ToPos(p);
    }

private:
    struct Node {
        Node* pNext;
        Node* pPrev;
        TYPE data;
    };

    static POSITION ToPos(Node* p) { return reinterpret_cast<POSITION>(p); }
    static Node* FromPos(POSITION position)
    {
        ASSERT(position);
        return reinterpret_cast<Node*>(position);
    }

    TYPE& Step(POSITION& rPosition, Node* Node::*link) const
    {
        Node* p = FromPos(rPosition);
        rPosition = ToPos(p->*link);
        return p->data;
    }

    // A new node between pPrev and pNext (either may be none at an end).
    Node* Link(Node* pPrev, Node* pNext, ARG_TYPE newElement)
    {
        Node* p = new Node{pNext, pPrev, newElement};
        (pPrev ? pPrev->pNext : m_pHead) = p;
        (pNext ? pNext->pPrev : m_pTail) = p;
        ++m_nCount;
        return p;
    }

    void Unlink(Node* p)
    {
        (p->pPrev ? p->pPrev->pNext : m_pHead) = p->pNext;
        (p->pNext ? p->pNext->pPrev : m_pTail) = p->pPrev;
        --m_nCount;
        delete p;
    }

    Node* m_pHead = nullptr;
    Node* m_pTail = nullptr;
    int m_nCount = 0;
};
