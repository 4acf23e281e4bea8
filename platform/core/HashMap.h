#pragma once
// Hashed maps of the class library whose walking order nothing depends on
// (the word-keyed maps, whose order matters, are in MapWordToPtr.h).

#include "platform/core/Debug.h"
#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

#include <unordered_map>

template <class KEY, class VALUE, class ARG_KEY = const KEY&, class ARG_VALUE = const VALUE&>
class CHashMap {
public:
    CHashMap() = default;
    CHashMap(const CHashMap&) = delete;
    CHashMap& operator=(const CHashMap&) = delete;

    int GetCount() const { return int(m_map.size()); }
    int GetSize() const { return GetCount(); }
    bool IsEmpty() const { return m_map.empty(); }

    BOOL Lookup(ARG_KEY key, VALUE& rValue) const
    {
        const auto it = m_map.find(KEY(key));
        if (it == m_map.end())
            return FALSE;
        rValue = it->second;
        return TRUE;
    }
    // The value of key; a new key is added with an empty value.
    VALUE& operator[](ARG_KEY key) { return m_map[KEY(key)]; }
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { m_map[KEY(key)] = newValue; }
    BOOL RemoveKey(ARG_KEY key) { return m_map.erase(KEY(key)) ? TRUE : FALSE; }
    void RemoveAll() { m_map.clear(); }

    // Walking in no particular order: none when the map is empty.
    // GetNextAssoc answers the entry at rNextPosition and moves it on (none
    // after the last); the entry just answered may be removed, but adding
    // entries during a walk invalidates it.
    POSITION GetStartPosition() const { return ToPos(m_map.begin()); }
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const
    {
        ASSERT(rNextPosition);
        auto it = m_map.find(reinterpret_cast<const Entry*>(rNextPosition)->first);
        ASSERT(it != m_map.end());
        rKey = it->first;
        rValue = it->second;
        rNextPosition = ToPos(++it);
    }

private:
    using Map = std::unordered_map<KEY, VALUE>;
    using Entry = typename Map::value_type;

    // An entry's address is stable until the entry is removed.
    POSITION ToPos(typename Map::const_iterator it) const
    {
        return it == m_map.end() ? nullptr : reinterpret_cast<POSITION>(const_cast<Entry*>(&*it));
    }

    Map m_map;
};

class CMapStringToPtr : public CHashMap<CString, void*, const CString&, void*> {
};

class CMapStringToString : public CHashMap<CString, CString> {
};

class CMapPtrToPtr : public CHashMap<void*, void*, void*, void*> {
};
