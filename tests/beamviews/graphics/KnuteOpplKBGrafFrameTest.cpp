// The editor of supports, spans and loads in the graphic pane of the beam's
// document frame, worked through the tree, the tool bar's edit modes and
// the mouse: what may be edited follows the selected node, spans are
// clicked in, the status bar follows the mouse.
#include "tests/beamviews/BeamViewsTestSupport.h"

#include "beamviews/editor/BeamFigObj.h"
#include "drawing/graphics/QvDrawObject.h"
#include "beamviews/editor/BeamFigure.h"
#include "beamviews/editor/BeamSelectTool.h"
#include "beamviews/editor/LoadDrawTool.h"
#include "beamviews/editor/LoadFigure.h"
#include "beamviews/graphics/KnuteOpplKBGrafFrame.h"
#include "beamviews/graphics/KnuteOpplKBGrafView.h"
#include "framework/frame/QvStatusBar.h"
#include "framework/records/QvRecordList.h"
#include "resources/beamviews_resourcesIds.h"
#include "statics/beam/common/BeamChangeView.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"

#include <string>

namespace {

// Holds the helpers the two tests share. They look up the frame and view on each call instead of
// keeping pointers, because another tree node can bring another frame into the pane; a test that
// dereferences the result has to establish first that the editor is shown.
class KnuteOpplKBGrafFrameTest : public BeamViewsFixture {
protected:
    // Null when the pane holds a frame of another type, which View() passes on.
    CKnuteOpplKBGrafFrame* Editor() const { return dynamic_cast<CKnuteOpplKBGrafFrame*>(Frame()->GetGraphicsFrame()); }
    CKnuteOpplKBGrafView* View() const { return Editor() ? Editor()->GetEditorView() : nullptr; }
    // The button's state after the tool bar followed its updates.
    std::pair<bool, bool> Button(UINT nID)
    {
        // The bar is updated by hand first, so that the pair (enabled, checked) reflects the
        // present mode and selection and not the last idle pass.
        app->Main()->GetToolBar().OnUpdateCmdUI(app->Main(), TRUE);
        const CUiTest::ToolButton button = CUiTest::GetToolButton(&app->Main()->GetToolBar(), ToolButtonIndex(nID));
        return {bool(button.bEnabled), bool(button.bChecked)};
    }
    // A click at the beam's x (millimetres), half-way up its band.
    POINT BeamPoint(float x) const
    {
        CBeamFigure* pFigure = View()->GetBeamFigure();
        const POINT support = pFigure->FigureToDevice(CQvPoint(0.0f, 0.0f));
        const POINT at = pFigure->FigureToDevice(CQvPoint(x, 0.0f));
        // Only x comes from the asked position; y is taken from the figure's origin, 10 device
        // pixels further up, so clicks at different x share one height whatever the scale.
        return POINT{at.x, support.y - 10};
    }
    void ClickBeam(float x)
    {
        const POINT point = BeamPoint(x);
        // The move comes before the press, as with a real mouse, so a tool that tracks the pointer
        // already knows the position when the button goes down.
        CUiTest::MouseMove(View(), point);
        CUiTest::MousePress(View(), point);
        CUiTest::MouseRelease(View(), point);
        CUiTest::ProcessEvents();
    }
    int MemberCount() const { return Document()->GetRun()->List(QVL_MEMBERS)->GetCount(); }
};

TEST_F(KnuteOpplKBGrafFrameTest, MainGeometryShowsTheEditorAndSpansAreClickedIn)
{
    Spans({4000.0f});
    Choose('d', "&Hovedgeometri");
    ASSERT_NE(View(), nullptr) << "the editor in the graphic pane";
    EXPECT_NE(View()->GetViewFlags() & kBeamGeometryEditable, 0u);
    EXPECT_TRUE(View()->IsGeometryEditable());
    EXPECT_FALSE(View()->AreLoadsEditable());
    EXPECT_EQ(Button(ID_BEAM_MODE_SELECT), std::make_pair(true, false))
        << "the material before edited nothing: no tool yet";
    ClickToolButton(ID_BEAM_MODE_SELECT);
    EXPECT_EQ(Editor()->GetEditMode(), 1);
    EXPECT_TRUE(dynamic_cast<CBeamSelectTool*>(View()->GetTool()));
    EXPECT_EQ(Button(ID_BEAM_MODE_SELECT), std::make_pair(true, true));
    EXPECT_EQ(Button(ID_BEAM_MODE_SIMPLE), std::make_pair(true, false));
    EXPECT_EQ(Button(ID_BEAM_MODE_POINT_LOAD), std::make_pair(false, false)) << "no load case shown";
    EXPECT_EQ(Button(ID_BEAM_MODE_SEGMENT), std::make_pair(false, false)) << "the segment editor's";

    ClickToolButton(ID_BEAM_MODE_SIMPLE);
    EXPECT_EQ(Editor()->GetEditMode(), 3);
    EXPECT_EQ(Button(ID_BEAM_MODE_SIMPLE), std::make_pair(true, true));
    // The beam ends at 4000, so the click at 9000 adds a span of 5000 and the one at 15000 a span
    // of 6000, which gives 3 members with the last at index 2.
    ClickBeam(9000.0f);
    ClickBeam(15000.0f);
    ASSERT_EQ(MemberCount(), 3);
    EXPECT_FLOAT_EQ(dynamic_cast<CStavQvElem*>(Document()->GetRun()->List(QVL_MEMBERS)->GetAt(2))->GetLength(),
                    6000.0f);

    // The status bar follows the mouse: along the beam and within the span.
    CUiTest::MouseMove(View(), BeamPoint(11000.0f));
    CQvStatusBar* pBar = Editor()->GetStatusBar();
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->GetCount(), 6);
    EXPECT_EQ(std::string(pBar->GetPaneText(0)), "Bjelkeplassering:");
    EXPECT_EQ(std::string(pBar->GetPaneText(1)), "11000");
    EXPECT_EQ(std::string(pBar->GetPaneText(2)), "Feltplassering:");
    // The third span starts at 4000 + 5000 = 9000, so the pointer at 11000 stands 11000 - 9000 =
    // 2000 into it.
    EXPECT_EQ(std::string(pBar->GetPaneText(3)), "2000");

    // The select tool picks the middle span.
    ClickToolButton(ID_BEAM_MODE_SELECT);
    // Index 1 is the span from 4000 to 9000. Its bounds serve directly as mouse coordinates, and
    // the centre keeps the click away from the supports at both ends.
    const RECT span = View()->GetBeamFigure()->GetSpanAt(1)->GetBounds();
    const POINT centre{(span.left + span.right) / 2, (span.top + span.bottom) / 2};
    CUiTest::MouseMove(View(), centre);
    CUiTest::MousePress(View(), centre);
    CUiTest::MouseRelease(View(), centre);
    CUiTest::ProcessEvents();
    CBeamFigure* pFigure = View()->GetBeamFigure();
    // Stops here when nothing was picked, since the next line reads the first selected object.
    ASSERT_EQ(pFigure->GetSelectionCount(), 1);
    EXPECT_EQ(pFigure->GetSelected(0)->GetFigureObject(), pFigure->GetSpanAt(1));
    Screenshot("beam-editor-selected-span.png");
}

TEST_F(KnuteOpplKBGrafFrameTest, ALoadCaseEnablesTheLoadToolsAndGeometryDropsThem)
{
    Spans({4000.0f, 5000.0f});
    LoadCase("Nyttelast", 2.0f);
    CQvRecord* pCase = Document()->GetRun()->List(QVL_LOADCASES)->GetAt(0);
    ASSERT_TRUE(Tree()->SelectSourceItem(pCase, 0));
    // Lets the window work caused by the selection finish before the pane is examined.
    CUiTest::ProcessEvents();
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->GetLoadFigure()->GetLoadCase(), pCase);
    EXPECT_TRUE(View()->AreLoadsEditable());
    EXPECT_FALSE(View()->IsGeometryEditable());
    EXPECT_EQ(Button(ID_BEAM_MODE_SIMPLE), std::make_pair(false, false));
    EXPECT_EQ(Button(ID_BEAM_MODE_UNIFORM_LOAD), std::make_pair(true, false));
    ClickToolButton(ID_BEAM_MODE_UNIFORM_LOAD);
    EXPECT_EQ(Editor()->GetEditMode(), 16);
    EXPECT_TRUE(dynamic_cast<CLoadDrawTool*>(View()->GetTool()));
    EXPECT_EQ(Button(ID_BEAM_MODE_UNIFORM_LOAD), std::make_pair(true, true));

    // The geometry edits no loads: the same editor stays and drops the
    // load tool.
    CKnuteOpplKBGrafFrame* pEditor = Editor();
    Choose('d', "&Hovedgeometri");
    EXPECT_EQ(Editor(), pEditor);
    EXPECT_EQ(Button(ID_BEAM_MODE_SELECT), std::make_pair(true, false));
    // Mode 0 goes with a null tool: the load mode 16 is not carried over, and no geometry mode
    // takes its place although the select button is enabled.
    EXPECT_EQ(Editor()->GetEditMode(), 0);
    EXPECT_EQ(View()->GetTool(), nullptr);
    EXPECT_EQ(Button(ID_BEAM_MODE_UNIFORM_LOAD), std::make_pair(false, false));
    EXPECT_EQ(Button(ID_BEAM_MODE_SIMPLE), std::make_pair(true, false));

    // The material edits nothing: no tool comes back.
    Choose('d', "&Materialdata");
    EXPECT_EQ(Editor(), pEditor);
    // Clicking the select button here must leave mode 0, in contrast to the first test, where the
    // same click under the main geometry gives mode 1.
    ClickToolButton(ID_BEAM_MODE_SELECT);
    EXPECT_EQ(Editor()->GetEditMode(), 0);
}

} // namespace
