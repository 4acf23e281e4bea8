#pragma once
// CObList: the class library's doubly linked list of CObject pointers. A
// POSITION is an element's node: it stays valid while other elements are
// inserted or removed. The list never owns or deletes its objects.
//
// In an archive it is written as the class library writes it (class name
// "CObList", schema 0): a count, then each object.

#include "platform/core/Object.h"
#include "platform/core/WinTypes.h"

class CObList : public CObject {
    DECLARE_SERIAL(CObList)
public:
    CObList() = default;
    ~CObList() override;
    CObList(const CObList&) = delete;
    CObList& operator=(const CObList&) = delete;

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    // Head and tail of a list that is not empty.
    CObject*& GetHead();
    CObject* GetHead() const;
    CObject*& GetTail();
    CObject* GetTail() const;

    // The first or last element's position; null when the list is empty.
    POSITION GetHeadPosition() const;
    POSITION GetTailPosition() const;
    // The element at rPosition; rPosition moves on to the next (previous)
    // one, null after the last (first).
    CObject*& GetNext(POSITION& rPosition);
    CObject* GetNext(POSITION& rPosition) const;
    CObject*& GetPrev(POSITION& rPosition);
    CObject* GetPrev(POSITION& rPosition) const;
    CObject*& GetAt(POSITION position);
    CObject* GetAt(POSITION position) const;
    void SetAt(POSITION position, CObject* pNewElement);

    POSITION AddHead(CObject* pNewElement);
    POSITION AddTail(CObject* pNewElement);
    // Every element of pNewList (which is left as it is), in its order.
    void AddHead(const CObList* pNewList);
    void AddTail(const CObList* pNewList);
    // A null position inserts at the head (before) or the tail (after).
    POSITION InsertBefore(POSITION position, CObject* pNewElement);
    POSITION InsertAfter(POSITION position, CObject* pNewElement);

    // Removes (does not delete) elements; RemoveHead and RemoveTail answer
    // the element taken out, and need a list that is not empty.
    void RemoveAt(POSITION position);
    CObject* RemoveHead();
    CObject* RemoveTail();
    void RemoveAll();

    // The first position after startAfter (from the head when null) holding
    // searchValue; null when none does.
    POSITION Find(const CObject* searchValue, POSITION startAfter = nullptr) const;
    // The position of the element at a 0-based index; null when out of range.
    POSITION FindIndex(int nIndex) const;

    void Serialize(CArchive& ar) override;

private:
    struct CNode {
        CNode* pNext;
        CNode* pPrev;
        CObject* data;
    };

    static CNode* NodeAt(POSITION position);
    CNode* NewNode(CNode* pPrev, CNode* pNext, CObject* pElement);

    CNode* m_pNodeHead = nullptr;
    CNode* m_pNodeTail = nullptr;
    int m_nCount = 0;
};
