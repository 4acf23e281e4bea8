// The table of the sets of section forces as the user types it: its
// headers, a set made in the new row with the program's moment factors,
// and a moment factor typed into its capacity record.
#include "tests/programs/pelsto/views/PelstoViewTestSupport.h"

#include "framework/grid/SpreadControl.h"
#include "platform/grid/GridTest.h"
#include "programs/pelsto/model/StalAnalKapSnittRec.h"
#include "programs/pelsto/views/TKapStalAnalSnittView.h"
#include "steel/checks/StaalKapStavRec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TKapStalAnalSnittViewTest : public PelstoViewTest {
protected:
    void SetUp() override
    {
        UseHea();
        view = Show<CTKapStalAnalSnittView>(900, 300);
    }
    CSpreadControl* Grid() { return view->GetGrid(); }
    void TypeInto(long nCol, long nRow, const char* pszText)
    {
        CGridTest::ClickCell(Grid(), nCol, nRow);
        for (const char* p = pszText; *p; ++p)
            CGridTest::TypeChar(Grid(), *p);
        CUiTest::PressKey(Grid(), VK_TAB);
    }

    CTKapStalAnalSnittView* view = nullptr;
};

} // namespace

TEST_F(TKapStalAnalSnittViewTest, TheUserTypesASetAndItsMomentFactors)
{
    const char* headers[] = {"Tilf.", "N (kN)", "My (kNm)", "Mz (kNm)", "Vy (kN)", "Vz (kN)", "Mx (kNm)",
                             "BetaMy", "BetaMz", "C1", "C2", "C3", "zg (mm)"};
    for (long nCol = 0; nCol <= 12; ++nCol)
        EXPECT_EQ(Grid()->GetCellText(nCol, 0), headers[nCol]) << nCol;

    // My in the new row makes a set; it comes with its capacity record.
    TypeInto(2, 1, "45");
    CQvRecordList* pSets = Run()->GetForceSets();
    ASSERT_EQ(pSets->GetCount(), 1);
    auto* pSet = static_cast<CStalAnalKapSnittRec*>(pSets->GetAt(0));
    EXPECT_FLOAT_EQ(pSet->GetFieldFloat(CStaalKapSnittRec::fldMy), 45.0f);
    ASSERT_EQ(Run()->GetMemberCapacities()->GetCount(), 1);
    EXPECT_EQ(Grid()->GetCellText(7, 1), "1,10");
    // BetaMy goes to the set's capacity record.
    TypeInto(7, 1, "1,4");
    EXPECT_FLOAT_EQ(pSet->GetMemberCapacity()->GetFieldFloat(CStaalKapStavRec::fldBetaMy), 1.4f);
    // Mz is the third column, though the set keeps it before My.
    TypeInto(3, 1, "-7");
    EXPECT_FLOAT_EQ(pSet->GetFieldFloat(CStaalKapSnittRec::fldMz), -7.0f);
    CUiTest::SaveScreenshot(m_pFrame, "pelsto_force_sets_view.png");
}

// Each set typed into the new row below the last makes one set more.
TEST_F(TKapStalAnalSnittViewTest, SetsTypedOneBelowTheOther)
{
    const char* values[] = {"60", "-300", "20", "5"};
    for (long nRow = 1; nRow <= 4; ++nRow) {
        TypeInto(1, nRow, values[nRow - 1]);
        ASSERT_EQ(Run()->GetForceSets()->GetCount(), nRow) << nRow;
    }
    EXPECT_EQ(Grid()->GetCellText(1, 3), "20,0");
}
