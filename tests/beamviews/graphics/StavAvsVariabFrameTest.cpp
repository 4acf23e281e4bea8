// The segment editor in the graphic pane: a span node shows its segments,
// the span with its dimension line in sight; the three edit modes are
// always enabled and the status bar follows the mouse along the span.
#include "tests/beamviews/BeamViewsTestSupport.h"

#include "beamviews/editor/AvsnittDrawTool.h"
#include "beamviews/editor/AvsnittFigure.h"
#include "beamviews/editor/BeamSelectTool.h"
#include "beamviews/editor/LeddDrawTool.h"
#include "beamviews/graphics/StavAvsVariabFrame.h"
#include "beamviews/graphics/StavAvsVariabGrafView.h"
#include "framework/frame/QvStatusBar.h"
#include "framework/records/QvRecordList.h"
#include "platform/ui/CmdUI.h"
#include "resources/beamviews_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"

#include <string>

namespace {

// Reads and drives the edit modes through the document frame's command routing, not through tool
// bar buttons, so the checks cover the handlers without a button to click.
class StavAvsVariabFrameTest : public BeamViewsFixture {
protected:
    CStavAvsVariabFrame* Editor() const { return dynamic_cast<CStavAvsVariabFrame*>(Frame()->GetGraphicsFrame()); }
    std::pair<bool, bool> Update(UINT nID)
    {
        // The handlers write their answer into this object, so one update message yields both
        // enabled and checked; a nonzero check counts as checked.
        CCmdUI state(nID);
        Frame()->OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        return {bool(state.m_bEnabled), state.m_nCheck != 0};
    }
};

TEST_F(StavAvsVariabFrameTest, ASpanNodeShowsItsSegmentsWithTheirModes)
{
    Spans({4000.0f, 6000.0f});
    // Index 1 is the second span: 6000 long, starting where the first ends at 4000.
    CQvRecord* pMember = Document()->GetRun()->List(QVL_MEMBERS)->GetAt(1);
    ASSERT_TRUE(Tree()->SelectSourceItem(pMember, 0));
    CUiTest::ProcessEvents();
    ASSERT_NE(Editor(), nullptr);
    CStavAvsVariabGrafView* pView = Editor()->GetSegmentView();
    ASSERT_NE(pView, nullptr);
    CAvsnittFigure* pFigure = pView->GetSegmentFigure();
    EXPECT_EQ(static_cast<CQvRecord*>(pFigure->GetMember()), pMember);
    // Mode 1 is on as soon as the node is shown, before any command is sent.
    EXPECT_EQ(Editor()->GetEditMode(), 1);
    EXPECT_TRUE(dynamic_cast<CBeamSelectTool*>(pView->GetTool()));
    const SIZE pane = CUiTest::ClickAreaSize(pView);
    // Both heights are tested at the same x and must land between 0 and the pane's height, so the
    // vertical scale and origin have to leave room for the stretch from 0 to -1050.
    for (const float y : {0.0f, -1050.0f}) {
        const POINT at = pFigure->FigureToDevice(CQvPoint(2000.0f, y));
        EXPECT_GE(at.y, 0) << y;
        EXPECT_LT(at.y, pane.cy) << y;
    }

    const struct {
        UINT nID;
        int nMode;
        bool (*isTool)(CQvDrawTool*);
    } modes[] = {
        {ID_BEAM_MODE_SEGMENT, 12, [](CQvDrawTool* p) { return dynamic_cast<CAvsnittDrawTool*>(p) != nullptr; }},
        {ID_BEAM_MODE_HINGE, 13, [](CQvDrawTool* p) { return dynamic_cast<CLeddDrawTool*>(p) != nullptr; }},
        {ID_BEAM_MODE_SELECT, 1, [](CQvDrawTool* p) { return dynamic_cast<CBeamSelectTool*>(p) != nullptr; }},
    };
    // Select stands last in the table: it is already the mode before the loop, so only after the
    // hinge mode does its command have to cause a real change, from 13 back to 1.
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.nID);
        Frame()->OnCmdMsg(mode.nID, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(Editor()->GetEditMode(), mode.nMode);
        EXPECT_TRUE(mode.isTool(pView->GetTool()));
        EXPECT_EQ(Update(mode.nID), std::make_pair(true, true));
    }
    EXPECT_EQ(Update(ID_BEAM_MODE_SIMPLE), std::make_pair(false, false)) << "the beam editor's";

    // Along the beam and within the span.
    CUiTest::MouseMove(pView, pFigure->FigureToDevice(CQvPoint(1500.0f, -75.0f)));
    CQvStatusBar* pBar = Editor()->GetStatusBar();
    ASSERT_NE(pBar, nullptr);
    // The second span starts at 4000, so 1500 into it is 4000 + 1500 = 5500 along the beam.
    EXPECT_EQ(std::string(pBar->GetPaneText(1)), "5500");
    EXPECT_EQ(std::string(pBar->GetPaneText(3)), "1500");
}

} // namespace
