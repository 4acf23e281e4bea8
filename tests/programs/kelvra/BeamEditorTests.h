#pragma once
// The graphic editor of a steel beam program's main geometry and load
// cases worked with the mouse, as tests that each program runs on its own
// fixture (Start, FileNew, Choose, Frame, Document and Main as both have
// them): a support pressed and dragged at once moves; the end handle of
// the selected span, clicked as the user clicks, stretches the span over
// the support symbol beneath; the loads of a load case are drawn only
// where loads are edited or shown.

#include "beamviews/editor/BeamFigObj.h"
#include "beamviews/editor/BeamFigure.h"
#include "beamviews/editor/LoadDrawObject.h"
#include "beamviews/editor/LoadFigure.h"
#include "beamviews/editor/SupportFigObj.h"
#include "beamviews/graphics/KnuteOpplKBGrafView.h"
#include "drawing/graphics/QvDrawObject.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/TreeItemRef.h"
#include "platform/ui/MDIFrameWnd.h"
#include "programs/kelvra/frame/MainFrame.h"
#include "programs/kelvra/frame/QvStaalBjelkeTreeCView.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "resources/beamviews_resourcesIds.h"
#include "resources/kelvra_resourcesIds.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "tests/programs/kelvra/BeamEditorMouse.h"
#include "tests/programs/kelvra/SteelRunInput.h"
#include "tests/support/TreeItemClick.h"

#include <gtest/gtest.h>

#include <vector>

template <class TProgram>
class BeamEditorTest : public TProgram {
protected:
    // Spans of 4000, 6000 and 2000 in a new steel run, its main geometry
    // in the editor with the select mode.
    void SetUp() override
    {
        ASSERT_TRUE(this->Start());
        this->FileNew(IDC_KELVRA_MODEL_STEEL, IDOK);
        ASSERT_NE(this->Document(), nullptr);
        for (const float length : {4000.0f, 6000.0f, 2000.0f})
            steelinput::AppendSpan(*Run(), length, nullptr);
        this->Choose('d', "&Hovedgeometri");
        ASSERT_NE(View(), nullptr);
        editormouse::ClickMode(dynamic_cast<CMainFrame*>(this->Main()), ID_BEAM_MODE_SELECT);
    }
    CStaalBjelkeQvRec* Run() const { return this->Document()->GetSteelRun(); }
    CKnuteOpplKBGrafView* View() const { return editormouse::EditorView(this->Frame()); }
    CBeamFigure* Beam() const { return View()->GetBeamFigure(); }
    std::vector<float> Lengths() const
    {
        std::vector<float> lengths;
        CQvRecordList* pMembers = Run()->List(QVL_MEMBERS);
        for (int i = 0; i < pMembers->GetCount(); ++i)
            lengths.push_back(dynamic_cast<CStavQvElem*>(pMembers->GetAt(i))->GetLength());
        return lengths;
    }
    // The beam x the view takes for the device x: on its grid when it snaps.
    float SnappedX(LONG x) const { return View()->SnapPoint(Beam()->DeviceToFigure(POINT{x, 0})).x; }
    bool ClickInTree(const char* pszText) const
    {
        auto* pTree = dynamic_cast<CQvStaalBjelkeTreeCView*>(this->Frame()->GetTreeView());
        return pTree && ClickTreeItem(pTree->GetRootItem().FindByText(pszText));
    }
};

TYPED_TEST_SUITE_P(BeamEditorTest);

// One press on a support not selected and one move: the support moves and
// the spans on both sides change, in one undoable step.
TYPED_TEST_P(BeamEditorTest, ASupportPressedAndDraggedAtOnceMoves)
{
    using namespace editormouse;
    ASSERT_EQ(this->Beam()->GetSelectionCount(), 0);
    const POINT from = SupportPoint(this->Beam(), 1);
    const POINT to{DeviceX(this->Beam(), 5000.0f), from.y};
    const float x = this->SnappedX(to.x);
    Drag(this->View(), from, to);
    EXPECT_EQ(this->Lengths(), (std::vector<float>{x, 10000.0f - x, 2000.0f}));
    EXPECT_FLOAT_EQ(this->Beam()->GetSupportAt(1)->GetX(), x);
    this->Choose('r', "Angre Grafisk endring av data\tCtrl+Z");
    EXPECT_EQ(this->Lengths(), (std::vector<float>{4000.0f, 6000.0f, 2000.0f}));
}

// The span clicked as the user clicks, its press and release arriving
// together; the end handle stands over the symbol of its end support. A
// drag on it stretches the span, the later supports follow, and the click
// before stays done.
TYPED_TEST_P(BeamEditorTest, TheSelectedSpansEndHandleWinsOverTheSupportBeneath)
{
    using namespace editormouse;
    const RECT body = this->Beam()->GetSpanAt(1)->FindDrawObject(0)->GetBounds();
    Click(this->View(), POINT{(body.left + body.right) / 2, (body.top + body.bottom) / 2});
    ASSERT_EQ(this->Beam()->GetSelectionCount(), 1);
    this->View()->UpdateWindow();
    const POINT from = SpanEndHandle(this->Beam(), 1);
    const POINT to{DeviceX(this->Beam(), 11000.0f), from.y};
    const float end = this->SnappedX(to.x);
    Drag(this->View(), from, to);
    EXPECT_EQ(this->Lengths(), (std::vector<float>{4000.0f, end - 4000.0f, 2000.0f}));
    EXPECT_FLOAT_EQ(this->Beam()->GetSupportAt(3)->GetX(), end + 2000.0f);
    ASSERT_EQ(this->Beam()->GetSelectionCount(), 1);
    EXPECT_EQ(this->Beam()->GetSelected(0)->GetFigureObject(), this->Beam()->GetSpanAt(1));
}

// The loads of the load case shown last, and the outline of the one
// selected, stay out of the views that edit none: the main geometry and
// the material.
TYPED_TEST_P(BeamEditorTest, LoadsAreDrawnOnlyWhereLoadsAreEdited)
{
    using namespace editormouse;
    steelinput::AddUniformLoadCase(*this->Run(), "Nyttelast", 7.5f);
    ASSERT_TRUE(this->ClickInTree("Nyttelast"));
    ASSERT_NE(this->View(), nullptr);
    EXPECT_EQ(LoadLabelsDrawn(this->View(), 7.5f), 3) << "a label on each span";
    // A load selected there: its outline goes with it.
    ClickMode(dynamic_cast<CMainFrame*>(this->Main()), ID_BEAM_MODE_SELECT);
    const RECT load = this->View()->GetLoadFigure()->GetLoadObject(0)->GetBounds();
    Click(this->View(), POINT{(load.left + load.right) / 2, (load.top + load.bottom) / 2});
    ASSERT_EQ(this->View()->GetLoadFigure()->GetSelectionCount(), 1);
    EXPECT_GT(SelectionOutlinesDrawn(this->View()), 0);
    this->Choose('d', "&Hovedgeometri");
    EXPECT_EQ(LoadLabelsDrawn(this->View(), 7.5f), 0);
    EXPECT_EQ(SelectionOutlinesDrawn(this->View()), 0);
    this->Choose('d', "&Materialdata");
    ASSERT_NE(this->View(), nullptr) << "the editor stays in the graphic pane";
    EXPECT_EQ(LoadLabelsDrawn(this->View(), 7.5f), 0);
    EXPECT_EQ(SelectionOutlinesDrawn(this->View()), 0);
}

REGISTER_TYPED_TEST_SUITE_P(BeamEditorTest, ASupportPressedAndDraggedAtOnceMoves,
                            TheSelectedSpansEndHandleWinsOverTheSupportBeneath,
                            LoadsAreDrawnOnlyWhereLoadsAreEdited);
