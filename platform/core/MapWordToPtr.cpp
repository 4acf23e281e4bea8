/*
 * Implements a fixed hash table of singly linked chains whose entries the map owns. A POSITION is
 * the address of the entry to be answered next, so walking works directly on the nodes that lookup
 * and removal use. New entries come in only through operator[], which SetAt also uses.
 */
#include "platform/core/MapWordToPtr.h"

#include "platform/core/Debug.h"

template <class VALUE>
BOOL CWordMap<VALUE>::Lookup(WORD key, VALUE& rValue) const
{
    for (const Assoc* p = m_buckets[BucketOf(key)]; p; p = p->pNext) {
        if (p->key == key) {
            rValue = p->value;
            return TRUE;
        }
    }
    return FALSE;
}

template <class VALUE>
VALUE& CWordMap<VALUE>::operator[](WORD key)
{
    Assoc*& rHead = m_buckets[BucketOf(key)];
    for (Assoc* p = rHead; p; p = p->pNext) {
        if (p->key == key)
            return p->value;
    }
    // Keys 0x10 and 0x11 share bucket 1; added in that order, they are walked as 0x11, then 0x10.
    rHead = new Assoc{rHead, key, nullptr};
    ++m_nCount;
    return rHead->value;
}

template <class VALUE>
BOOL CWordMap<VALUE>::RemoveKey(WORD key)
{
    // pp points at the link that leads to the entry, so the front of a bucket needs no special
    // case.
    for (Assoc** pp = &m_buckets[BucketOf(key)]; *pp; pp = &(*pp)->pNext) {
        Assoc* p = *pp;
        if (p->key == key) {
            *pp = p->pNext;
            delete p;
            --m_nCount;
            return TRUE;
        }
    }
    return FALSE;
}

template <class VALUE>
void CWordMap<VALUE>::RemoveAll()
{
    for (Assoc*& rHead : m_buckets) {
        while (Assoc* p = rHead) {
            rHead = p->pNext;
            delete p;
        }
    }
    m_nCount = 0;
}

template <class VALUE>
typename CWordMap<VALUE>::Assoc* CWordMap<VALUE>::FirstFrom(UINT nBucket) const
{
    for (; nBucket < kHashTableSize; ++nBucket) {
        if (m_buckets[nBucket])
            return m_buckets[nBucket];
    }
    return nullptr;
}

template <class VALUE>
POSITION CWordMap<VALUE>::GetStartPosition() const
{
    return reinterpret_cast<POSITION>(FirstFrom(0));
}

template <class VALUE>
void CWordMap<VALUE>::GetNextAssoc(POSITION& rNextPosition, WORD& rKey, VALUE& rValue) const
{
    const Assoc* p = reinterpret_cast<const Assoc*>(rNextPosition);
    ASSERT(p);
    rKey = p->key;
    rValue = p->value;
    // After bucket 16 the search starts at 17 and answers none. The entry now named by
    // rNextPosition must not be removed before the next step.
    Assoc* pNext = p->pNext ? p->pNext : FirstFrom(BucketOf(p->key) + 1);
    rNextPosition = reinterpret_cast<POSITION>(pNext);
}

// The members are defined only here, so another value type needs its own instantiation.
template class CWordMap<void*>;
template class CWordMap<CObject*>;
