#pragma once
// The string table: id -> Norwegian text, from the resource modules that the
// program has added. A module added later overrides earlier ones, so a
// program may replace a framework text.

#include "platform/core/ResourceModule.h"

#include <vector>

class CStringTable {
public:
    // The text of an id, or null when no module has it.
    static const char* Lookup(UINT nID);
    static void AddModule(const CResourceModule& module);
    // Removes a module again (tests add their own tables for a scope).
    static void RemoveModule(const CResourceModule& module);
    // The modules added, the latest first (the order of every lookup).
    static std::vector<const CResourceModule*> GetModules();
};

// Adds a resource module for the lifetime of this object.
class CResourceModuleScope {
public:
    explicit CResourceModuleScope(const CResourceModule& module) : m_module(module)
    {
        CStringTable::AddModule(module);
    }
    ~CResourceModuleScope() { CStringTable::RemoveModule(m_module); }
    CResourceModuleScope(const CResourceModuleScope&) = delete;
    CResourceModuleScope& operator=(const CResourceModuleScope&) = delete;

private:
    const CResourceModule& m_module;
};
