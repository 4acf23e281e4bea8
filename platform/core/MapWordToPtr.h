#pragma once
// Maps from a WORD key to a pointer, walked in the class library's exact
// order: that order fixes the field order of every document file.
//
// The table has 17 buckets; a key lives in bucket (key >> 4) % 17. A new key
// enters at the front of its bucket, a key that is set again keeps its
// place, and a walk goes through the buckets from 0 to 16, each from front
// to back.

#include "platform/core/WinTypes.h"

#include <array>

class CObject;

// Implemented for void* and CObject* values (see MapWordToPtr.cpp).
template <class VALUE>
class CWordMap {
public:
    static constexpr UINT kHashTableSize = 17;

    CWordMap() = default;
    ~CWordMap() { RemoveAll(); }
    CWordMap(const CWordMap&) = delete;
    CWordMap& operator=(const CWordMap&) = delete;

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }
    UINT GetHashTableSize() const { return kHashTableSize; }

    BOOL Lookup(WORD key, VALUE& rValue) const;
    // The value of key; a new key is added with a null value.
    VALUE& operator[](WORD key);
    void SetAt(WORD key, VALUE newValue) { (*this)[key] = newValue; }
    BOOL RemoveKey(WORD key);
    void RemoveAll();

    // Walking: none when the map is empty. GetNextAssoc answers the entry at
    // rNextPosition and moves it on (none after the last), so the entry just
    // answered may be removed during the walk.
    POSITION GetStartPosition() const;
    void GetNextAssoc(POSITION& rNextPosition, WORD& rKey, VALUE& rValue) const;

private:
    struct Assoc {
        Assoc* pNext;
        WORD key;
        VALUE value;
    };

    static UINT BucketOf(WORD key) { return (UINT(key) >> 4) % kHashTableSize; }
    // The first entry in the buckets from nBucket on, or none.
    Assoc* FirstFrom(UINT nBucket) const;

    std::array<Assoc*, kHashTableSize> m_buckets{};
    int m_nCount = 0;
};

extern template class CWordMap<void*>;
extern template class CWordMap<CObject*>;

class CMapWordToPtr : public CWordMap<void*> {
};

class CMapWordToOb : public CWordMap<CObject*> {
};
