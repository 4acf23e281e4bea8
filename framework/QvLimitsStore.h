#pragma once
// CQvLimitsStore: where the user's field limits are kept, section
// "Grenser:<class>", key "Felt<id>". The application installs the store of
// its registry profile at start; without one, no limits are read or
// written. Tests install their own for a scope.

#include "platform/core/String.h"

class CQvLimitsStore {
public:
    virtual ~CQvLimitsStore() = default;
    // The stored value; empty when there is none.
    virtual CString ReadValue(const char* pszSection, const char* pszKey) = 0;
    virtual void WriteValue(const char* pszSection, const char* pszKey, const char* pszValue) = 0;

    // The installed store, or null.
    static CQvLimitsStore* Get();
    static void Install(CQvLimitsStore* pStore);
};

// Installs a store for its lifetime and puts the previous one back.
class CQvLimitsStoreScope {
public:
    explicit CQvLimitsStoreScope(CQvLimitsStore& store) : m_pPrevious(CQvLimitsStore::Get())
    {
        CQvLimitsStore::Install(&store);
    }
    ~CQvLimitsStoreScope() { CQvLimitsStore::Install(m_pPrevious); }
    CQvLimitsStoreScope(const CQvLimitsStoreScope&) = delete;
    CQvLimitsStoreScope& operator=(const CQvLimitsStoreScope&) = delete;

private:
    CQvLimitsStore* m_pPrevious;
};
