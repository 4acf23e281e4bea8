// The resources of the beam program: no string id is defined in two of the sets
// the program loads.
#include "resources/beamapp_resourcesIds.h"
#include "resources/framework_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "tests/support/StringSetSupport.h"

#include <gtest/gtest.h>

#include <vector>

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
