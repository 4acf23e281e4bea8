// The table of the sets of section forces as the user types it: its
// headers, a set made in the new row with the program's moment factors,
// a moment factor typed into its capacity record, and Enter and Tab in
// every kind of cell storing what the cell shows.
#include "tests/programs/pelsto/views/PelstoViewTestSupport.h"

#include "framework/grid/SpreadControl.h"
#include "platform/core/StringTable.h"
#include "platform/grid/GridTest.h"
#include "programs/pelsto/model/StalAnalKapSnittRec.h"
#include "programs/pelsto/views/TKapStalAnalSnittView.h"
#include "steel/checks/StaalKapStavRec.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

    // The texts of the data rows and of the new line below them.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> texts;
        for (long nRow = 1; nRow <= Run()->GetForceSets()->GetCount() + 1; ++nRow)
            for (long nCol = 1; nCol <= CTKapStalAnalSnittInfo::colCount; ++nCol)
                texts.push_back(std::string(Grid()->GetCellText(nCol, nRow)));
        return texts;
    }
    float Force(int nSet, int nField)
    {
        return static_cast<CStalAnalKapSnittRec*>(Run()->GetForceSets()->GetAt(nSet))->GetFieldFloat(nField);
    }

    CTKapStalAnalSnittView* view = nullptr;
};

TEST_F(TKapStalAnalSnittViewTest, TheUserTypesASetAndItsMomentFactors)
{
    const char* headers[] = {"Tilf.", "N (kN)", "My (kNm)", "Mz (kNm)", "Vy (kN)", "Vz (kN)", "Mx (kNm)",
                             "BetaMy", "BetaMz", "C1", "C2", "C3", "zg (mm)"};
    for (long nCol = 0; nCol <= 12; ++nCol) {
        EXPECT_EQ(Grid()->GetCellText(nCol, 0), headers[nCol]) << nCol;
        EXPECT_TRUE(CGridTest::HeaderFits(Grid(), nCol)) << headers[nCol] << " is cut short";
    }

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

// The zg column's status prompt says which way zg is positive (a load
// above the shear centre, which lowers the critical moment); its printed
// explanation stays the short one.
TEST_F(TKapStalAnalSnittViewTest, TheZgPromptSaysWhichWayIsPositive)
{
    ASSERT_EQ(Grid()->GetCellText(12, 0), "zg (mm)");
    EXPECT_EQ(std::string(CStringTable::Lookup(UINT(Grid()->GetColumnPromptId(12)))),
              "Avstand fra skjærsenter til lastens angrepspunkt (mm). Positiv når lasten angriper over "
              "skjærsenteret (destabiliserende), negativ under.");
    EXPECT_EQ(std::string(CStringTable::Lookup(CTKapStalAnalSnittInfo::Columns().back().nPrompt)),
              "Avstand fra skjærsenter til lastens angrepspunkt.");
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

// The keyboard as the user works it, each key to the widget with the focus:
// Enter and Tab store the text in the new line, in the last row, after a
// click and after Tab, and Tab walks the cells of a row and on to the next
// row; the grid keeps the focus. Read back from the sets, the table shows
// what it showed before. The focus leaving the grid stores as well.
TEST_F(TKapStalAnalSnittViewTest, EnterAndTabStoreWhatEveryKindOfCellShows)
{
    CUiTest::Focus(Grid());
    struct SStep {
        const char* pszWhat;
        long nClickCol, nClickRow; // 0: no click
        const char* pszTyped;
        UINT nKey;
        long nCol, nRow; // the active cell afterwards
        int nSets;
    };
    const SStep steps[] = {
        {"N in the new line, Enter", 1, 1, "-50", VK_RETURN, 1, 2, 1},
        {"N in the next new line, Tab", 0, 0, "60", VK_TAB, 2, 2, 2},
        {"My after Tab, Tab", 0, 0, "12", VK_TAB, 3, 2, 2},
        {"Tab after a click", 3, 1, "", VK_TAB, 4, 1, 2},
        {"Vy after Tab, Enter", 0, 0, "7", VK_RETURN, 4, 2, 2},
        {"Mz in the last row, Enter", 3, 2, "5", VK_RETURN, 3, 3, 2},
        {"zg at a row's end, Tab", 12, 1, "100", VK_TAB, 1, 2, 2},
        {"zg at the new line's end, Tab", 12, 3, "8", VK_TAB, 1, 4, 3},
    };
    for (const SStep& step : steps) {
        if (step.nClickCol)
            CGridTest::ClickCell(Grid(), step.nClickCol, step.nClickRow);
        CUiTest::TypeToFocus(step.pszTyped);
        CUiTest::PressFocusKey(step.nKey);
        EXPECT_EQ(CWnd::GetFocus(), Grid()) << step.pszWhat;
        EXPECT_FALSE(CGridTest::HasEditor(Grid())) << step.pszWhat;
        EXPECT_EQ(std::pair(Grid()->GetActiveCol(), Grid()->GetActiveRow()), std::pair(step.nCol, step.nRow))
            << step.pszWhat;
        EXPECT_EQ(Run()->GetForceSets()->GetCount(), step.nSets) << step.pszWhat;
    }
    ASSERT_EQ(Run()->GetForceSets()->GetCount(), 3);
    EXPECT_FLOAT_EQ(Force(0, CStaalKapSnittRec::fldN), -50.0f);
    EXPECT_FLOAT_EQ(Force(0, CStaalKapSnittRec::fldVy), 7.0f);
    EXPECT_FLOAT_EQ(Force(1, CStaalKapSnittRec::fldN), 60.0f);
    EXPECT_FLOAT_EQ(Force(1, CStaalKapSnittRec::fldMy), 12.0f);
    EXPECT_FLOAT_EQ(Force(1, CStaalKapSnittRec::fldMz), 5.0f);

    const std::vector<std::string> shown = Shown();
    EXPECT_EQ(shown[0], "-50,0");
    EXPECT_EQ(shown[3], "7,0");
    EXPECT_EQ(shown[12 + 2], "5,0");
    Grid()->RefreshGrid();
    CGridTest::RenderOffscreen(Grid());
    EXPECT_EQ(Shown(), shown);

    // A text typed and left by the focus (a click elsewhere) is stored too.
    CUiTest::TypeToFocus("30");
    CUiTest::Focus(m_pFrame);
    ASSERT_EQ(Run()->GetForceSets()->GetCount(), 4);
    EXPECT_FLOAT_EQ(Force(3, CStaalKapSnittRec::fldN), 30.0f);
}
