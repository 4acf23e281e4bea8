#include "framework/binding/QvDataDestination.h"

#include "framework/binding/QvSpreadInfo.h"
#include "platform/core/Debug.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CQvDataDestination, CObject)

namespace {

std::vector<CQvDataDestination*>& AllDestinations()
{
    static std::vector<CQvDataDestination*> s_destinations;
    return s_destinations;
}

} // namespace

CQvDataDestination::CQvDataDestination(int nId) : m_nId(nId)
{
    AllDestinations().push_back(this);
}

CQvDataDestination::~CQvDataDestination()
{
    std::erase(AllDestinations(), this);
}

void CQvDataDestination::RemoveTargetDestinations(const void* pTarget)
{
    if (!pTarget)
        return;
    // Each removal deletes a destination and so changes the list: look again.
    for (;;) {
        const auto& all = AllDestinations();
        const auto it = std::find_if(all.begin(), all.end(), [pTarget](const CQvDataDestination* p) {
            return p->GetTarget() == pTarget && p->GetHolder();
        });
        if (it == all.end())
            break;
        CQvDataDestination* pDestination = *it;
        pDestination->GetHolder()->ReleaseDestination(pDestination);
    }
    CQvSpreadInfo::ForgetWindowInAll(pTarget);
    ASSERT(std::none_of(AllDestinations().begin(), AllDestinations().end(),
                        [pTarget](const CQvDataDestination* p) { return p->GetTarget() == pTarget; }));
}
