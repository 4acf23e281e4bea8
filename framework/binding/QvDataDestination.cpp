/*
 * Keeps a table of the destinations that bindings hold, keyed by target, so that a dying target
 * can have its own released. SetHolder enters and removes a destination, and the destructor
 * removes one that is still held. RemoveTargetDestinations goes the other way: from the target
 * through the table to each holder, which deletes the destination.
 */
#include "framework/binding/QvDataDestination.h"

#include "framework/binding/QvSpreadInfo.h"

#include <unordered_map>

IMPLEMENT_DYNAMIC(CQvDataDestination, CObject)

namespace {

// The destinations that bindings hold, by their targets.
using HeldDestinations = std::unordered_multimap<const void*, CQvDataDestination*>;

HeldDestinations& Held()
{
    static HeldDestinations s_held;
    return s_held;
}

// Several destinations can share a target, so the pair is matched by the destination as well and
// just that entry goes.
void Forget(const void* pTarget, const CQvDataDestination* pDestination)
{
    auto [it, end] = Held().equal_range(pTarget);
    for (; it != end; ++it)
        if (it->second == pDestination) {
            Held().erase(it);
            return;
        }
}

} // namespace

CQvDataDestination::CQvDataDestination(int nId) : m_nId(nId) {}

CQvDataDestination::~CQvDataDestination()
{
    // Uses the stored target because GetTarget is pure virtual here: the derived part is already
    // gone when this destructor runs.
    if (m_pHolder)
        Forget(m_pHeldTarget, this);
}

void CQvDataDestination::SetHolder(CQvSpreadInfo* pInfo)
{
    // The old entry goes first, under the target it was stored with, so that a destination has at
    // most one entry in the table.
    if (m_pHolder)
        Forget(m_pHeldTarget, this);
    m_pHolder = pInfo;
    m_pHeldTarget = pInfo ? GetTarget() : nullptr;
    if (pInfo)
        Held().emplace(m_pHeldTarget, this);
}

void CQvDataDestination::RemoveTargetDestinations(const void* pTarget)
{
    // A destination whose target is null is held under the null key; a null argument must not
    // release those.
    if (!pTarget)
        return;
    // Each release forgets the destination and deletes it.
    for (auto it = Held().find(pTarget); it != Held().end(); it = Held().find(pTarget))
        it->second->GetHolder()->ReleaseDestination(it->second);
    CQvSpreadInfo::ForgetWindowInAll(pTarget);
}
