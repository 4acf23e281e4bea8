// The worked example of Dunmar's manual: the example of the run command,
// calculated by the program, shows in its result tables the numbers that
// the manual's example page prints in its marked spans, and the design
// values the page derives by hand (fy / GammaM, Wel, the moment resistance)
// are those the member check divides by. Every marked number of the page
// is compared; a change in the calculation that the page does not follow
// fails here.
#include "framework/grid/SpreadControl.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/String.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "resources/beamresults_resourcesIds.h"
#include "resources/kelvraresultviews_resourcesIds.h"
#include "statics/model/StatikkIds.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/member/StalGeomQvRec.h"
#include "steel/member/StalStavQvElem.h"
#include "steel/profiles/StlProfil.h"
#include "tests/programs/dunmar/app/DunmarAppTestSupport.h"
#include "tests/support/FormSteps.h"
#include "tests/support/HelpValues.h"
#include "tests/support/TreeItemClick.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A cell of a result table: the table that the tree item shows, its row
// and column as the grid counts them (the first column of values is 1).
struct SCell {
    const char* pszKey;
    std::vector<const char*> path;
    int nGridId;
    long nRow;
    long nCol;
};

} // namespace

class DunmarHelpExampleTest : public DunmarAppTest {
protected:
    void SetUp() override
    {
        OpenTheExample();
        m_values = ReadHelpValues(QV_HELP_SOURCE_DIR "/dunmar/eksempel.html");
    }
    // The text of the cell, the table shown by a click on its tree item.
    std::string CellText(const SCell& cell)
    {
        const CTreeItemRef item = NodeAt(cell.path);
        EXPECT_FALSE(item.IsNull()) << cell.pszKey << ": " << ::testing::PrintToString(TreeTexts());
        if (item.IsNull() || !ClickTreeItem(item))
            return "(no tree item)";
        CUiTest::ProcessEvents();
        CSpreadControl* pGrid = formsteps::Grid(Frame()->GetAlfaView(), cell.nGridId);
        EXPECT_NE(pGrid, nullptr) << cell.pszKey;
        if (!pGrid)
            return "(no table)";
        return static_cast<const char*>(pGrid->GetCellText(cell.nCol, cell.nRow));
    }
    std::string Page(const std::string& key) const { return MarkedValue(m_values, key); }

    std::map<std::string, std::string> m_values;
};

namespace {

const std::vector<const char*> kSummary = {"Statikkresultater", "Ekstremverdier", "Snittkrefter"};
const std::vector<const char*> kSupports = {"Statikkresultater", "Ekstremverdier", "Oppleggskrefter Bruddkombinasjoner"};
const std::vector<const char*> kChecks = {"Utnyttelser", "Enkeltkombinasjoner", "Brudd"};
// The columns of the tables: the span summary's x, Mf, Vv, Vh and Mh; the
// support forces' largest and smallest force (N1, N2); the member checks'
// UtnLT, UtnS and von Mises.
constexpr long kX = 1, kMf = 2, kVv = 3, kVh = 5, kMh = 6, kN1 = 1, kN2 = 4, kUtnLT = 1, kUtnS = 3, kVonMises = 4;

// The cells of the page's numbers: the largest span moment of span 1 and
// the forces over the middle support, the support forces of the ultimate
// envelope and the member checks of span 1 in the ultimate combination.
const std::vector<SCell> kExampleCells = {
    {"x1", kSummary, IDC_KB_SPAN_FORCE_GRID, 1, kX},
    {"Mf1", kSummary, IDC_KB_SPAN_FORCE_GRID, 1, kMf},
    {"V2min", kSummary, IDC_KB_SPAN_FORCE_GRID, 1, kVh},
    {"M2min", kSummary, IDC_KB_SPAN_FORCE_GRID, 1, kMh},
    {"Vv2", kSummary, IDC_KB_SPAN_FORCE_GRID, 2, kVv},
    {"R1max", kSupports, IDC_KB_SUPPORT_FORCE_GRID, 1, kN1},
    {"R1min", kSupports, IDC_KB_SUPPORT_FORCE_GRID, 1, kN2},
    {"R2max", kSupports, IDC_KB_SUPPORT_FORCE_GRID, 2, kN1},
    {"R2min", kSupports, IDC_KB_SUPPORT_FORCE_GRID, 2, kN2},
    {"R3max", kSupports, IDC_KB_SUPPORT_FORCE_GRID, 3, kN1},
    {"R3min", kSupports, IDC_KB_SUPPORT_FORCE_GRID, 3, kN2},
    {"UtnLT1", kChecks, IDC_STALRES_GRID, 1, kUtnLT},
    {"UtnS1", kChecks, IDC_STALRES_GRID, 1, kUtnS},
    {"vMises1", kChecks, IDC_STALRES_GRID, 1, kVonMises},
    {"vMises2", kChecks, IDC_STALRES_GRID, 2, kVonMises},
};

} // namespace

TEST_F(DunmarHelpExampleTest, ThePageShowsTheNumbersOfTheResultTables)
{
    for (const SCell& cell : kExampleCells)
        EXPECT_EQ(Page(cell.pszKey), CellText(cell)) << cell.pszKey;
}

// The hand calculation's design values: the design strength of the
// profile's thickest part, its elastic section modulus about the strong
// axis and the moment resistance the section check divides by.
TEST_F(DunmarHelpExampleTest, ThePageDerivesTheResistanceTheCheckUses)
{
    CStaalBjelkeQvRec* pRun = Document()->GetSteelRun();
    ASSERT_NE(pRun, nullptr);
    auto* pSpan = dynamic_cast<CStalStavQvElem*>(pRun->List(QVL_MEMBERS)->GetAt(0));
    ASSERT_NE(pSpan, nullptr);
    CStaalMatQvRec* pSteel = pSpan->GetSteel();
    CStalGeomQvRec* pGeometry = pSpan->GetGeometry();
    ASSERT_NE(pSteel, nullptr);
    ASSERT_NE(pGeometry, nullptr);
    const double fy = pSteel->YieldStrength(pGeometry->GetMaxThickness(), true);
    const double fd = fy / pSteel->GammaM(true);
    const double wel = pGeometry->GetSectionModulus(CStlProfil::axisY, 3, nullptr); // m3
    EXPECT_EQ(Page("fy"), AsShown("%.0f", fy));
    EXPECT_EQ(Page("fd"), AsShown("%.1f", fd));
    EXPECT_EQ(Page("Wel"), AsShown("%.1f", wel * 1e6)); // 10^3 mm3
    EXPECT_EQ(Page("MRd"), AsShown("%.1f", 1000.0 * wel * fd)); // kNm
}

// Every number the page marks is one of those compared above: a number
// added to the page without a comparison would go unchecked.
TEST_F(DunmarHelpExampleTest, EveryMarkedNumberIsCompared)
{
    std::set<std::string> compared = {"fy", "fd", "Wel", "MRd"};
    for (const SCell& cell : kExampleCells)
        compared.insert(cell.pszKey);
    for (const auto& [key, text] : m_values)
        EXPECT_TRUE(compared.count(key)) << key << " = " << text;
    EXPECT_FALSE(m_values.empty());
}
