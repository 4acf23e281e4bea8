// The worked example of Kelvra's manual, computed again by the program: the
// example document is made and calculated as the run command makes it,
// then every number the page marks is read where the page says the
// program shows it (the tree's item, the table, the row, the column under
// its header) and compared with the page, text for text, as the program
// formats it. A change of the calculation that the manual does not follow
// fails here, and so does a marked number that no table below names.
#include "platform/ui/UiTest.h"
#include "resources/beamloads_resourcesIds.h"
#include "resources/beamresults_resourcesIds.h"
#include "resources/kelvraresultviews_resourcesIds.h"
#include "tests/programs/kelvra/app/KelvraAppTestSupport.h"
#include "tests/support/FormSteps.h"
#include "tests/support/HelpValues.h"
#include "tests/support/TreeItemClick.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace {

// Where the program shows a number of the page: the tree items from the
// root down, the grid of the view they open, the row (1 = the first row of
// numbers) and the column's header.
struct SShownNumber {
    const char* pszKey;
    std::vector<const char*> path;
    int nGridId;
    long nRow;
    const char* pszHeader;
};

const std::vector<const char*> kSupports = {"Statikkresultater", "Ekstremverdier", "Oppleggskrefter Bruddkombinasjoner"};
const std::vector<const char*> kSpanForces = {"Statikkresultater", "Ekstremverdier", "Snittkrefter vertikalt"};
const std::vector<const char*> kSpan1Forces = {"Statikkresultater", "Ekstremverdier", "Snittkrefter vertikalt",
                                               "Feltnummer: 1"};
const std::vector<const char*> kDominant = {"Utnyttelser", "Enkeltkombinasjoner", "Nyttelast er dominerende"};
const std::vector<const char*> kFire = {"Utnyttelser", "Enkeltkombinasjoner", "Brann"};

std::vector<const char*> Below(std::vector<const char*> path, const char* pszItem)
{
    path.push_back(pszItem);
    return path;
}

// The row of the support over the middle and of x = 6000 mm in span 1.
constexpr long kMiddleSupport = 2;
constexpr long kSpanEnd = 21;

const std::vector<SShownNumber>& ShownNumbers()
{
    static const std::vector<SShownNumber> numbers = {
        {"egenvekt", {"Laster", "Lasttilfelle", "Beregnet egenvekt"}, IDC_LASTKB_GRID, 1, "q1/P/M"},
        {"nv1", kSupports, IDC_KB_SUPPORT_FORCE_GRID, 1, "Nv+"},
        {"nv2", kSupports, IDC_KB_SUPPORT_FORCE_GRID, kMiddleSupport, "Nv+"},
        {"nv2_min", kSupports, IDC_KB_SUPPORT_FORCE_GRID, kMiddleSupport, "Nv-"},
        {"mstotte", kSpan1Forces, IDC_KB_SECTION_FORCE_GRID, kSpanEnd, "My-(kNm)"},
        {"vstotte", kSpan1Forces, IDC_KB_SECTION_FORCE_GRID, kSpanEnd, "Vz-(kN)"},
        {"xfelt", kSpanForces, IDC_KB_SPAN_FORCE_GRID, 1, "x(mm)"},
        {"mfelt", kSpanForces, IDC_KB_SPAN_FORCE_GRID, 1, "Mf(kNm)"},
        {"klasse", kDominant, IDC_STALRES_GRID, 1, "Tv.Kl"},
        {"my", Below(kDominant, "Feltnummer: 1"), IDC_STALSPENN_GRID, kSpanEnd, "my"},
        {"vz", Below(kDominant, "Feltnummer: 1"), IDC_STALSPENN_GRID, kSpanEnd, "vz"},
        {"vmises", Below(kDominant, "Feltnummer: 1"), IDC_STALSPENN_GRID, kSpanEnd, "vMises (MPa)"},
        {"utns", Below(kDominant, "Feltnummer: 1"), IDC_STALSPENN_GRID, kSpanEnd, "UtnS"},
        {"mcr", Below(kDominant, "Vipping"), IDC_STALCHECK_GRID, 1, "Mcr (kNm)"},
        {"lamlt", Below(kDominant, "Vipping"), IDC_STALCHECK_GRID, 1, "LambdaLT'"},
        {"chilt", Below(kDominant, "Vipping"), IDC_STALCHECK_GRID, 1, "KappaLT"},
        {"mdb", Below(kDominant, "Vipping"), IDC_STALCHECK_GRID, 1, "Mdb (kNm)"},
        {"utnlt", kDominant, IDC_STALRES_GRID, 1, "UtnLT"},
        {"klasse_brann", kFire, IDC_STALRES_GRID, 1, "Tv.Kl"},
        {"mcr_brann", Below(kFire, "Vipping"), IDC_STALCHECK_GRID, 1, "Mcr (kNm)"},
        {"lamlt_brann", Below(kFire, "Vipping"), IDC_STALCHECK_GRID, 1, "LambdaLT'"},
        {"chilt_brann", Below(kFire, "Vipping"), IDC_STALCHECK_GRID, 1, "KappaLT"},
        {"mdb_brann", Below(kFire, "Vipping"), IDC_STALCHECK_GRID, 1, "Mdb (kNm)"},
        {"utnlt_brann", kFire, IDC_STALRES_GRID, 1, "UtnLT"},
        {"thetacr", kFire, IDC_STALRES_GRID, 1, "Theta cr"},
    };
    return numbers;
}

} // namespace

class KelvraHelpExampleTest : public KelvraAppTest {
protected:
    void SetUp() override { StartWithTheExample(); }
    // The text the program shows for the number, as the user finds it:
    // the tree's items clicked, the cell under the column's header read.
    std::string Shown(const SShownNumber& number)
    {
        CTreeItemRef item = Tree()->GetRootItem();
        for (const char* pszText : number.path)
            item = item.FindByText(pszText);
        if (item.IsNull())
            return "(no tree item)";
        // An item already chosen is not clicked again: a second click
        // would begin to edit its label.
        if (item.GetTree()->GetSelectedItem() != item.GetHandle() && !ClickTreeItem(item))
            return "(not clicked)";
        CSpreadControl* pGrid = formsteps::Grid(Frame()->GetAlfaView(), number.nGridId);
        if (!pGrid)
            return "(no grid)";
        const std::vector<std::string> headers = formsteps::Row(pGrid, 0);
        const auto column = std::find(headers.begin(), headers.end(), std::string(number.pszHeader));
        if (column == headers.end())
            return "(no column)";
        const std::vector<std::string> row = formsteps::Row(pGrid, number.nRow);
        const auto nColumn = std::size_t(column - headers.begin());
        return nColumn < row.size() ? row[nColumn] : "(no row)";
    }
};

TEST_F(KelvraHelpExampleTest, TheWorkedExampleShowsTheNumbersTheProgramComputes)
{
    const std::map<std::string, std::string> page = ReadHelpValues(QV_HELP_SOURCE_DIR "/kelvra/eksempel.html");
    for (const SShownNumber& number : ShownNumbers()) {
        SCOPED_TRACE(number.pszKey);
        const auto marked = page.find(number.pszKey);
        ASSERT_NE(marked, page.end()) << "the page marks no number " << number.pszKey;
        EXPECT_EQ(Shown(number), marked->second);
    }
    // No number on the page goes unchecked.
    for (const auto& [key, text] : page)
        EXPECT_TRUE(std::any_of(ShownNumbers().begin(), ShownNumbers().end(),
                                [&key](const SShownNumber& number) { return key == number.pszKey; }))
            << "the page marks " << key << " (" << text << "), which no table of the test reads";
}
