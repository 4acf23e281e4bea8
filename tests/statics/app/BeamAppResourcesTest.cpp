#include "platform/core/ResourceModule.h"
#include "resources/beamapp_resourcesIds.h"
#include "resources/framework_resourcesIds.h"
#include "resources/statics_resourcesIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// The string ids that both sets define (their tables are sorted by id).
std::vector<UINT> SharedStringIds(const CResourceModule& a, const CResourceModule& b)
{
    std::vector<UINT> first, second, shared;
    for (std::size_t i = 0; i < a.m_nStrings; ++i)
        first.push_back(a.m_strings[i].id);
    for (std::size_t i = 0; i < b.m_nStrings; ++i)
        second.push_back(b.m_strings[i].id);
    std::set_intersection(first.begin(), first.end(), second.begin(), second.end(), std::back_inserter(shared));
    return shared;
}

} // namespace

// A string id has one text in the beam program: its own strings, the
// statics strings that it imports and the framework's define no id twice,
// so that no set hides another's text.
TEST(BeamAppResourcesTest, NoStringIdIsDefinedInTwoSets)
{
    const struct {
        const char* pszPair;
        const CResourceModule& set;
        const CResourceModule& other;
    } pairs[] = {
        {"beam program / statics", QvBeamAppResources(), QvStaticsResources()},
        {"beam program / framework", QvBeamAppResources(), QvFrameworkResources()},
        {"statics / framework", QvStaticsResources(), QvFrameworkResources()},
    };
    for (const auto& pair : pairs)
        EXPECT_EQ(SharedStringIds(pair.set, pair.other), std::vector<UINT>{}) << pair.pszPair;
}
