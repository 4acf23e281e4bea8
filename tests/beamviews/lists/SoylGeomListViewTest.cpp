// The list of the column geometries: their names, one row each.
#include "tests/beamviews/lists/BeamListsTestSupport.h"

#include "beamviews/lists/SoylGeomListView.h"
#include "framework/grid/SpreadControl.h"
#include "framework/records/QvRecordList.h"
#include "resources/beamlists_resourcesIds.h"
#include "statics/beam/geometry/SoylOpplQvElem.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"

namespace {

using SoylGeomListViewTest = BeamListsFixture;

// Adds two column geometries through the menu, renames the second in the run's record list, then
// opens their list and checks its heading, column width, rows, help id and number of buttons.
TEST_F(SoylGeomListViewTest, TheListShowsTheColumnsByName)
{
    Choose('r', "Ny &søyle");
    Choose('r', "Ny &søyle");
    Document()->GetRun()->List(QVL_COLUMNS)->GetAt(1)->SetFieldString("Søyle B", CSoylOpplQvElem::fldName);
    Choose('d', "&Søyledata");
    ASSERT_TRUE(FormAs<CSoylGeomListView>());
    EXPECT_EQ(Headers(), (std::vector<std::string>{"Navn på søyledata"}));
    EXPECT_DOUBLE_EQ(Grid()->GetColWidth(1), 30.0);
    // Records count from 0 but data rows from 1, so the record renamed at index 1 stands in row 2.
    EXPECT_EQ(Cell(1, 2), "Søyle B");
    EXPECT_EQ(Grid()->GetDataRowCount(), 2);
    EXPECT_EQ(Form()->GetHelpId(), 0x20016);
    EXPECT_EQ(Form()->GetNavButtonCount(), 6);
}

} // namespace
