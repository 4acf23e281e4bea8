/*
 * Keeps a process-wide map from resource module to its cursor table. A table enters itself when
 * constructed and leaves when destroyed, and lookups go through the map under one mutex.
 */
#include "platform/core/CursorResource.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace {

struct STables {
    std::mutex mutex;
    std::map<const CResourceModule*, const CCursorTable*> byModule;
};

STables& Tables()
{
    // Built on first use, so tables that are static objects in other sources can register in any
    // order of construction.
    static STables tables;
    return tables;
}

} // namespace

CCursorTable::CCursorTable(const CResourceModule& module, const QvCursorResource* pCursors, std::size_t nCursors)
    : m_module(module), m_pCursors(pCursors), m_nCursors(nCursors)
{
    STables& tables = Tables();
    std::lock_guard lock(tables.mutex);
    // A later table for the same module takes the place of the earlier one.
    tables.byModule[&module] = this;
}

CCursorTable::~CCursorTable()
{
    STables& tables = Tables();
    std::lock_guard lock(tables.mutex);
    const auto it = tables.byModule.find(&m_module);
    // Erases only its own entry, as a newer table may have replaced it.
    if (it != tables.byModule.end() && it->second == this)
        tables.byModule.erase(it);
}

const QvCursorResource* CCursorTable::Find(const CResourceModule& module, UINT nID)
{
    STables& tables = Tables();
    std::lock_guard lock(tables.mutex);
    const auto it = tables.byModule.find(&module);
    if (it == tables.byModule.end())
        return nullptr;
    const CCursorTable& table = *it->second;
    const QvCursorResource* end = table.m_pCursors + table.m_nCursors;
    // The binary search relies on the ids being sorted.
    const QvCursorResource* hit =
        std::lower_bound(table.m_pCursors, end, nID, [](const QvCursorResource& c, UINT id) { return c.id < id; });
    return hit != end && hit->id == nID ? hit : nullptr;
}
