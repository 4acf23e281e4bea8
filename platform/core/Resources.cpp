/*
 * Looks up resources by id across the loaded modules and returns the first hit. All kinds but
 * cursors share one search template, which is told by member pointers which array and count to
 * use. The results point into the modules' own tables, so callers do not own them.
 */
#include "platform/core/Resources.h"

#include "platform/core/CursorResource.h"
#include "platform/core/StringTable.h"

#include <algorithm>

namespace {

// Binary search of one kind of resource over the modules, latest first.
template <class T>
const T* Find(UINT nID, const T* CResourceModule::*pArray, std::size_t CResourceModule::*pCount)
{
    for (const CResourceModule* pModule : CStringTable::GetModules()) {
        const T* begin = pModule->*pArray;
        if (!begin)
            continue;
        const T* end = begin + pModule->*pCount;
        // The search relies on ids in ascending order. With ids 10, 20 and 30, looking for 25
        // stops at 30; the ids differ, so the next module is tried.
        const T* hit = std::lower_bound(begin, end, nID, [](const T& e, UINT id) { return e.id < id; });
        if (hit != end && hit->id == nID)
            return hit;
    }
    return nullptr;
}

} // namespace

const QvMenuResource* CResources::FindMenu(UINT nID)
{
    return Find(nID, &CResourceModule::m_menus, &CResourceModule::m_nMenus);
}

const QvAccelResource* CResources::FindAccelerators(UINT nID)
{
    return Find(nID, &CResourceModule::m_accels, &CResourceModule::m_nAccels);
}

const QvToolBarResource* CResources::FindToolBar(UINT nID)
{
    return Find(nID, &CResourceModule::m_toolBars, &CResourceModule::m_nToolBars);
}

const QvDialogResource* CResources::FindDialog(UINT nID)
{
    return Find(nID, &CResourceModule::m_dialogs, &CResourceModule::m_nDialogs);
}

const QvBitmapResource* CResources::FindBitmap(UINT nID)
{
    return Find(nID, &CResourceModule::m_bitmaps, &CResourceModule::m_nBitmaps);
}

const QvCursorResource* CResources::FindCursor(UINT nID)
{
    // Cursors have no array in CResourceModule, so CCursorTable is asked module by module.
    for (const CResourceModule* pModule : CStringTable::GetModules())
        if (const QvCursorResource* pCursor = CCursorTable::Find(*pModule, nID))
            return pCursor;
    return nullptr;
}
