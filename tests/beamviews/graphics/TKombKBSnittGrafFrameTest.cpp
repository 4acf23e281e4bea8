// The section-force diagrams in the graphic pane after a calculation: the
// extremes of the combinations, then each combination's own curves, by
// what the run calculated; the min/max tool is the frame's one mode.
#include "tests/beamviews/BeamViewsTestSupport.h"

#include "beamviews/envelopes/MinMaxTool.h"
#include "beamviews/graphics/TKombKBSnittGrafFrame.h"
#include "beamviews/graphics/TKombKBSnittGrafView.h"
#include "drawing/graphics/QvFigure.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/TreeItemRef.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "resources/beamapp_resourcesIds.h"
#include "resources/beamviews_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/KombQvRec.h"

#include <vector>

namespace {

class TKombKBSnittGrafFrameTest : public BeamViewsFixture {
protected:
    CTKombKBSnittGrafView* View() const
    {
        auto* pFrame = dynamic_cast<CTKombKBSnittGrafFrame*>(Frame()->GetGraphicsFrame());
        return pFrame ? dynamic_cast<CTKombKBSnittGrafView*>(pFrame->GetDrawView()) : nullptr;
    }
    // The pane shows the first diagram from the top of its band, and
    // paints.
    void ExpectTheFirstDiagramOnTop() const
    {
        ASSERT_GT(View()->GetFigureCount(), 0);
        const CQvFigure* pFirst = View()->GetFirstFigure();
        EXPECT_FLOAT_EQ(pFirst->GetViewOrigin().y + pFirst->GetViewExtent().cy, View()->GetVisibleRect().p1.y);
        EXPECT_EQ(View()->GetRedrawLock(), 0);
    }
    CKombQvRec* CombinationAt(int n) const
    {
        return dynamic_cast<CKombQvRec*>(Document()->GetRun()->List(QVL_COMBINATIONS)->GetAt(n));
    }
};

TEST_F(TKombKBSnittGrafFrameTest, TheDiagramsFollowTheCombinationShown)
{
    Spans({4000.0f, 5000.0f});
    LoadCase("Egenlast", 2.0f);
    Combination("K1", QV_COMB_ULTIMATE, 1.2f);
    Combination("K2", QV_COMB_SERVICEABILITY, 1.0f);
    CScriptedDialogResponder dialogs;
    dialogs.Script(IDOK);
    Choose('d', "B&eregning...");
    ASSERT_NE(Document()->GetCalcStatus() & CQmtDocument::kStaticsResults, 0u);
    ASSERT_EQ(SelectedText(), "Snittkrefter vertikalt");
    ASSERT_NE(View(), nullptr) << "the diagrams in the graphic pane";
    EXPECT_EQ(View()->GetCombination(), nullptr);
    EXPECT_EQ(DiagramTitles(), (std::vector<UINT>{IDS_FIGURE_M_ULTIMATE, IDS_FIGURE_V_ULTIMATE, IDS_FIGURE_N_ULTIMATE,
                                           IDS_FIGURE_DISPLACEMENT_SERVICEABILITY}));
    EXPECT_TRUE(dynamic_cast<CMinMaxTool*>(View()->GetTool()));
    ExpectTheFirstDiagramOnTop();
    CCmdUI state(ID_BEAM_MODE_SELECT);
    Frame()->GetGraphicsFrame()->OnCmdMsg(ID_BEAM_MODE_SELECT, CN_UPDATE_COMMAND_UI, &state, nullptr);
    EXPECT_TRUE(state.m_bEnabled);
    EXPECT_EQ(state.m_nCheck, 1);
    Screenshot("beam-diagrams-extremes.png");

    // Each combination's own curves: displacements only for serviceability.
    const struct {
        int nCombination;
        std::vector<UINT> titles;
    } shown[] = {
        {0, {IDS_FIGURE_M_CURVES, IDS_FIGURE_V_CURVES, IDS_FIGURE_N_CURVES}},
        {1, {IDS_FIGURE_M_CURVES, IDS_FIGURE_V_CURVES, IDS_FIGURE_N_CURVES, IDS_FIGURE_DISPLACEMENT_CURVES}},
    };
    for (const auto& s : shown) {
        SCOPED_TRACE(s.nCombination);
        // The combination's node in the tree, and its vertical section forces.
        const CTreeItemRef node = Tree()->FindItemByText(s.nCombination == 0 ? "K1" : "K2");
        ASSERT_FALSE(node.IsNull());
        ASSERT_TRUE(Tree()->GetTreeCtrl().SelectItem(node.GetChild().GetHandle()));
        CUiTest::ProcessEvents();
        ASSERT_NE(View(), nullptr);
        EXPECT_EQ(View()->GetCombination(), CombinationAt(s.nCombination));
        EXPECT_EQ(DiagramTitles(), s.titles);
        // Built anew, the diagrams take the place of the old ones.
        ExpectTheFirstDiagramOnTop();
    }
}

} // namespace
