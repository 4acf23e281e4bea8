// The load-case list as the user works it: its button adds the computed
// self-weight case and removes it again, each one undo step, and its text
// says which it will do, also after an undo.
#include "tests/beamviews/lists/BeamListsTestSupport.h"

#include "beamviews/lists/LastKBInfo.h"
#include "beamviews/lists/LasterKBListView.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/grid/SpreadControl.h"
#include "framework/tree/TreeItemRef.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/UiTest.h"
#include "resources/beamlists_resourcesIds.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/loads/LasterKBList.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/loads/LastQvRec.h"

namespace {

class LasterKBListViewTest : public BeamListsFixture {
protected:
    CLasterKBList* LoadCases() const { return Document()->GetRun()->GetLoadCaseList(); }
    std::string Undo(UINT nActionId) const { return "Angre " + Text(nActionId) + "\tCtrl+Z"; }
};

TEST_F(LasterKBListViewTest, TheSelfWeightButtonAddsAndRemovesTheCaseAndSaysWhichItWillDo)
{
    Spans({4000.0f, 5000.0f});
    LoadCase("Nyttelast", 3.0f);
    Choose('d', "&Lasttilfeller");
    ASSERT_TRUE(FormAs<CLasterKBListView>());
    EXPECT_EQ(Headers(), (std::vector<std::string>{Text(IDS_LOADCASE_NAME)}));
    EXPECT_DOUBLE_EQ(Grid()->GetColWidth(1), 30.0);
    EXPECT_EQ(Form()->GetHelpId(), 0x20017);

    enum class EStep { press, undo };
    struct SStep {
        EStep step;
        UINT nUndoAction; // the action undone
        bool bSelfWeight;
        const char* pszButton;
    };
    const SStep steps[] = {
        {EStep::press, 0, true, "Slett egenvekt"},
        {EStep::press, 0, false, "Beregne egenvekt"},
        {EStep::undo, IDS_ACTION_DELETE, true, "Slett egenvekt"},
        {EStep::undo, IDS_ACTION_INSERT, false, "Beregne egenvekt"},
        {EStep::press, 0, true, "Slett egenvekt"},
    };
    EXPECT_EQ(Shown(IDC_LASTER_SELF_WEIGHT), "Beregne egenvekt");
    for (const SStep& s : steps) {
        SCOPED_TRACE(s.pszButton);
        if (s.step == EStep::press)
            CUiTest::Click(Form()->GetDlgItem(IDC_LASTER_SELF_WEIGHT));
        else
            Choose('r', Undo(s.nUndoAction).c_str());
        CUiTest::ProcessEvents();
        EXPECT_EQ(LoadCases()->HasSelfWeight(), s.bSelfWeight);
        EXPECT_EQ(LoadCases()->GetCount(), s.bSelfWeight ? 2 : 1);
        EXPECT_EQ(Shown(IDC_LASTER_SELF_WEIGHT), s.pszButton);
        EXPECT_EQ(Cell(1, 2), s.bSelfWeight ? Text(IDS_SELF_WEIGHT_NAME) : "");
    }
    // Each press was one undo step.
    EXPECT_EQ(MenuStates('r').front(), Undo(IDS_ACTION_INSERT));
}

// A calculated beam's tree binds an item to every span of every
// combination; a change of a list reaches the list shown in the form but
// none of those, and no form that is gone.
TEST_F(LasterKBListViewTest, ListChangesReachTheShownFormAndNoneOfTheTreesBindings)
{
    Spans({4000.0f, 5000.0f, 4000.0f, 5000.0f, 4000.0f, 5000.0f});
    LoadCase("Nyttelast", 3.0f);
    constexpr int kCombinations = 8;
    for (int k = 1; k <= kCombinations; ++k)
        Combination(("K" + std::to_string(k)).c_str(), k % 2 ? QV_COMB_ULTIMATE : QV_COMB_SERVICEABILITY, 1.2f);
    CScriptedDialogResponder dialogs;
    dialogs.Script(IDOK);
    Choose('d', "B&eregning...");
    ASSERT_NE(Document()->GetCalcStatus(), 0u);
    Choose('d', "&Lasttilfeller");
    ASSERT_TRUE(FormAs<CLasterKBListView>());
    EXPECT_GT(CQvSpreadInfo::GetAll().size(), std::size_t(6 * kCombinations));
    const std::size_t nListeners = CQvSpreadInfo::CountColumnListeners();
    EXPECT_LE(nListeners, 2u) << "only the shown grids hear of the lists' changes";

    // Only the notice of the change renews the button after an undo.
    CUiTest::Click(Form()->GetDlgItem(IDC_LASTER_SELF_WEIGHT));
    CUiTest::ProcessEvents();
    ASSERT_TRUE(LoadCases()->HasSelfWeight());
    Choose('r', Undo(IDS_ACTION_INSERT).c_str());
    CUiTest::ProcessEvents();
    EXPECT_FALSE(LoadCases()->HasSelfWeight());
    EXPECT_EQ(Shown(IDC_LASTER_SELF_WEIGHT), "Beregne egenvekt");

    // Another node's form takes the place of the list: its binding is gone
    // and a change of the list touches nothing of it.
    ASSERT_TRUE(Tree()->GetTreeCtrl().SelectItem(Tree()->FindItemByText("Materialdata").GetHandle()));
    CUiTest::ProcessEvents();
    ASSERT_FALSE(FormAs<CLasterKBListView>());
    EXPECT_EQ(CQvSpreadInfo::CountColumnListeners(), nListeners - 1);
    ASSERT_TRUE(LoadCases()->AddSelfWeight());
    CUiTest::ProcessEvents();
    EXPECT_TRUE(LoadCases()->HasSelfWeight());
}

// The binding of one load case that the load-case form uses: the run's
// first case, none for an index outside the list, and whether the case
// still has its default name.
TEST_F(LasterKBListViewTest, TheLoadCaseBindingFollowsTheCaseAndItsName)
{
    Choose('r', "&Nytt lasttilfelle");
    Choose('r', "&Nytt lasttilfelle");
    CLastKBInfo info;
    info.SetRootSource(Document()->GetRun());
    EXPECT_EQ(info.GetMainSource(), LoadCases()->GetAt(0));
    info.SetRecordByIndex(Document()->GetRun(), 2);
    EXPECT_EQ(info.GetMainSource(), LoadCases()->GetAt(0));
    info.SetRecordByIndex(Document()->GetRun(), 1);
    ASSERT_EQ(info.GetMainSource(), LoadCases()->GetAt(1));
    EXPECT_TRUE(info.HasDefaultName());
    info.PutCellString("Snø", 0, nullptr, CLastKBInfo::colName, 0);
    EXPECT_EQ(std::string(LoadCases()->GetAt(1)->GetFieldString(CLastQvRec::fldName)), "Snø");
    EXPECT_FALSE(info.HasDefaultName());
}

} // namespace
