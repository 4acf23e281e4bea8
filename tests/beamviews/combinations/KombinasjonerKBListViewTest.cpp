// The lists of the combinations as the user meets them: "Lastkombinasjoner"
// shows every combination by name, and the node of the combinations'
// results shows the same list, in which the navigation bar adds and
// deletes nothing; both open the generation of combinations.
#include "tests/beamviews/combinations/CombinationViewsTestSupport.h"

#include "beamviews/combinations/KombinasjonerKBListView.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "resources/beamcombinations_resourcesIds.h"
#include "statics/model/loads/KombQvRec.h"

namespace {

using Texts = std::vector<std::string>;

// The navigation bar's buttons in their order.
enum : int { kPrevious, kOverview, kNew, kEdit, kDelete, kNext };

class KombinasjonerKBListViewTest : public CombinationViewsFixture {
protected:
    void SetUp() override
    {
        CombinationViewsFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        Spans({4000.0f});
        LoadCase("G", 1.0f);
        Combination("K1", QV_COMB_ULTIMATE, 1.2f);
        Combination("K2", QV_COMB_SERVICEABILITY, 1.0f);
    }
    // Whether each button of the bar is enabled, from "previous" to "next".
    static std::vector<bool> NavStates(CKombinasjonerKBListView* pView)
    {
        CUiTest::ProcessEvents();
        std::vector<bool> states;
        for (int i = kPrevious; i <= kNext; ++i)
            states.push_back(CUiTest::GetToolButton(&pView->GetNavBar(), i).bEnabled);
        return states;
    }
    // "Generer kombinasjoner" opens the dialog, which is cancelled.
    static std::vector<UINT> GenerateCancelled(CKombinasjonerKBListView* pView)
    {
        CScriptedDialogResponder dialogs;
        dialogs.Script(IDCANCEL);
        CUiTest::Click(pView->GetDlgItem(IDC_KOMB_GENERATE));
        return dialogs.GetDialogs();
    }
};

TEST_F(KombinasjonerKBListViewTest, TheListShowsTheCombinationsByName)
{
    Choose('d', "Last&kombinasjoner");
    auto* pView = Alfa<CKombinasjonerKBListView>();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetRuntimeClass(), RUNTIME_CLASS(CKombinasjonerKBListView));
    EXPECT_EQ(pView->GetHelpId(), CKombinasjonerKBListView::kHelpContextId);
    CSpreadControl* pGrid = pView->GetGrid();
    ASSERT_NE(pGrid, nullptr);
    EXPECT_EQ(Row(pGrid, 0, 1), Texts{"Navn på lastkombinasjon"});
    EXPECT_EQ(Row(pGrid, 1, 1), Texts{"K1"});
    EXPECT_EQ(Row(pGrid, 2, 1), Texts{"K2"});
    EXPECT_NEAR(pGrid->GetColWidth(1), 30.0, 0.01);
    CGridTest::ClickCell(pGrid, 1, 1);
    EXPECT_EQ(NavStates(pView), (std::vector<bool>{false, false, true, true, true, true}));
    EXPECT_EQ(GenerateCancelled(pView), std::vector<UINT>{IDD_KOMB_GENERER});
}

// In the results' list the rows are paged, never added or deleted.
TEST_F(KombinasjonerKBListViewTest, TheResultsListTakesNoNewCombinationAndDeletesNone)
{
    Document()->SetCalcStatus(CQmtDocument::kStaticsResults);
    ShowNode(List(QVL_COMBINATIONS), 1);
    auto* pView = Alfa<CKombResultKBListView>();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetViewKind(), 1);
    CSpreadControl* pGrid = pView->GetGrid();
    ASSERT_NE(pGrid, nullptr);
    EXPECT_EQ(Row(pGrid, 2, 1), Texts{"K2"});
    struct SStep {
        long nRow;
        std::vector<bool> states;
    };
    const SStep steps[] = {
        {1, {false, false, false, true, false, true}},
        {2, {true, false, false, true, false, false}},
    };
    for (const SStep& step : steps) {
        CGridTest::ClickCell(pGrid, 1, step.nRow);
        EXPECT_EQ(NavStates(pView), step.states) << "row " << step.nRow;
    }
    EXPECT_EQ(GenerateCancelled(pView), std::vector<UINT>{IDD_KOMB_GENERER});
}

} // namespace
