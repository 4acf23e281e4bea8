/*
 * Keeps one process-wide list of resource modules and finds texts by searching it from the newest
 * module to the oldest. Each access holds the same mutex. The list stores addresses only, so a
 * module must outlive its registration.
 */
#include "platform/core/StringTable.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

struct Modules {
    std::mutex mutex;
    std::vector<const CResourceModule*> list;
};

// Built on the first call, so modules can be added during static initialisation.
Modules& TheModules()
{
    static Modules modules;
    return modules;
}

} // namespace

const char* CStringTable::Lookup(UINT nID)
{
    Modules& m = TheModules();
    std::lock_guard lock(m.mutex);
    for (auto it = m.list.rbegin(); it != m.list.rend(); ++it) {
        const CResourceModule& module = **it;
        const QvStringEntry* end = module.m_strings + module.m_nStrings;
        // The binary search needs each module's entries sorted by ascending id.
        const QvStringEntry* hit = std::lower_bound(
            module.m_strings, end, nID, [](const QvStringEntry& e, UINT id) { return e.id < id; });
        if (hit != end && hit->id == nID)
            return hit->text;
    }
    return nullptr;
}

void CStringTable::AddModule(const CResourceModule& module)
{
    Modules& m = TheModules();
    std::lock_guard lock(m.mutex);
    // Adding a listed module again leaves its place, and so its priority, unchanged.
    if (std::find(m.list.begin(), m.list.end(), &module) == m.list.end())
        m.list.push_back(&module);
}

void CStringTable::RemoveModule(const CResourceModule& module)
{
    Modules& m = TheModules();
    std::lock_guard lock(m.mutex);
    std::erase(m.list, &module);
}

std::vector<const CResourceModule*> CStringTable::GetModules()
{
    Modules& m = TheModules();
    std::lock_guard lock(m.mutex);
    return std::vector<const CResourceModule*>(m.list.rbegin(), m.list.rend());
}
