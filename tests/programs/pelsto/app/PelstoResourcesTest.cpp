// The strings of the cross-section program: the sets it loads define no id
// twice, so that each id shows the program's own text. The program does
// not carry the continuous beam, whose string sets use the same ids for
// the beam's own records.
#include "platform/core/StringTable.h"
#include "programs/pelsto/app/QvStalanaApp.h"
#include "resources/framework_resourcesIds.h"
#include "resources/pelsto_resourcesIds.h"
#include "tests/support/StringSetSupport.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(PelstoResourcesTest, NoStringIdIsDefinedInTwoSets)
{
    TempConfigRoot root;
    CQvStalanaApp app;
    std::vector<const CResourceModule*> modules = CStringTable::GetModules();
    std::sort(modules.begin(), modules.end());
    modules.erase(std::unique(modules.begin(), modules.end()), modules.end());
    ASSERT_GE(modules.size(), 4U);
    for (std::size_t i = 0; i < modules.size(); ++i)
        for (std::size_t j = i + 1; j < modules.size(); ++j)
            EXPECT_EQ(SharedStringIds(*modules[i], *modules[j]), std::vector<UINT>{})
                << modules[i]->m_name << " / " << modules[j]->m_name;
}

// The ids that the beam's sets also use show the program's texts; the
// start-up message and the profile's name row come from the framework.
TEST(PelstoResourcesTest, TheProgramShowsItsOwnTexts)
{
    TempConfigRoot root;
    CQvStalanaApp app;
    const struct {
        UINT nId;
        const char* pszText;
    } texts[] = {
        {IDS_STANAL_FY_SHORT, "Fy"},
        {IDS_STANAL_GAMMAM_SHORT, "GammaM"},
        {IDS_STANAL_TEMPERATURE_SHORT, "t"},
        {IDS_STANAL_SET_N, "Normalkraft (pos. = strekk)"},
        {IDS_STANAL_KIND_HEADING, "Elastisk eller plastisk beregning"},
        {IDS_STANAL_KIND_SHORT, "Beregn."},
        {IDS_STANAL_KIND_ELASTIC, "Elastisk"},
        {IDS_STANAL_KIND_PLASTIC, "Plastisk"},
        {IDS_STANAL_CALC_FAILED, "Kunne ikke utføre beregning."},
        {IDS_STANAL_FORCE_SETS, "Lastvirkninger"},
        {IDS_NO_RECENT_FILE_LIST, "no recentfilelist"},
        {IDS_PROFIL_NAME_LONG, "Betegnelse for profil"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(std::string(AfxLoadString(t.nId)), t.pszText) << t.nId;
}
