// Loads worked with the mouse in the graphics view: placed with the load
// tools, moved, stretched and deleted with the select tool, each gesture
// one undo step, and the trapezoid tool's drags.
#include "tests/beamviews/editor/LoadEditorTestSupport.h"

#include "beamviews/editor/BeamSelectTool.h"
#include "beamviews/editor/LoadDrawObjects.h"
#include "beamviews/editor/LoadDrawTool.h"
#include "beamviews/editor/TrapLoadDrawTool.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/VirtualKeys.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "resources/beamloads_resourcesIds.h"
#include "resources/framework_resourcesIds.h"

#include <gtest/gtest.h>

const CResourceModule& QvBeamLoadsResources();

namespace {

using L = CEnkLastQvRec;
using Table = std::vector<std::vector<float>>;

} // namespace

class LoadMouseTest : public LoadEditorFixture {
protected:
    void ExpectOneStep(UINT nName = IDS_ACTION_GRAPHIC_EDIT)
    {
        ASSERT_EQ(Undo()->GetUndoCount(), 1);
        EXPECT_EQ(Undo()->GetUndoName(), nName);
    }
    // The object's body: the middle of its last drawn bounds.
    POINT Body(int nRow) const
    {
        const RECT& b = Object(nRow)->GetBounds();
        return POINT{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }
    // The body dragged by dx world units.
    void MoveBy(int nRow, float dx)
    {
        const POINT from = Body(nRow);
        DragTo(from, POINT{from.x + At(dx, 0).x - At(0, 0).x, from.y});
    }
    CBeamSelectTool select;
};

TEST_F(LoadMouseTest, APointLoadPlacedMovedAndDeletedStepByStep)
{
    ThreeSpans();
    CLoadDrawTool pointTool(L::kindPoint);
    ShowLoads(&pointTool);
    Click(At(2000, 1000));
    // On span 1 at 2000, the value of a first load.
    EXPECT_EQ(Rows(), (Table{{1, 0, 2000, 0, 10, 0}}));
    ExpectOneStep();
    ASSERT_NE(Object(0), nullptr);
    EXPECT_EQ(Object(0)->GetRuntimeClass(), RUNTIME_CLASS(CPunktLastDrawObject));
    Undo()->Undo();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Object(0), nullptr);
    Undo()->Redo();
    ASSERT_NE(Object(0), nullptr);
    Undo()->Clear();
    pView->UpdateWindow();

    pView->SetTool(&select, FALSE);
    // Past the span's end it goes onto the next span.
    MoveBy(0, 3000);
    EXPECT_EQ(Rows(), (Table{{1, 1, 1000, 0, 10, 0}}));
    ExpectOneStep();
    Undo()->Clear();
    pView->UpdateWindow();
    // Past the beam's end it stops there.
    MoveBy(0, 9000);
    EXPECT_EQ(Rows(), (Table{{1, 2, 2000, 0, 10, 0}}));
    Undo()->Undo();
    EXPECT_EQ(Rows(), (Table{{1, 1, 1000, 0, 10, 0}}));
    Undo()->Clear();
    pView->UpdateWindow();

    Click(Body(0));
    ASSERT_EQ(pLoads->GetSelectionCount(), 1);
    CUiTest::PressKey(pView, VK_DELETE);
    CUiTest::ProcessEvents();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(pLoads->GetLoadObject(0), nullptr);
    ASSERT_GE(Undo()->GetUndoCount(), 1);
    EXPECT_EQ(Undo()->GetUndoName(), UINT(IDS_ACTION_DELETE_SELECTED));
    Undo()->Undo();
    EXPECT_EQ(Rows(), (Table{{1, 1, 1000, 0, 10, 0}}));
    ASSERT_NE(Object(0), nullptr);
}

// The edges of a selected trapezoid: the right one moves its end, the left
// one its start with the end kept; each drag one step.
TEST_F(LoadMouseTest, ATrapezoidStretchedByItsEdges)
{
    ThreeSpans();
    AddRecord(L::kindTrapezoid, 1, 1000, 2000, 10, 10);
    ShowLoads(&select);
    Click(Body(0));
    ASSERT_EQ(pLoads->GetSelectionCount(), 1);
    const float step = float(At(1000, 0).x - At(0, 0).x);
    POINT right = HandleOf(Object(0), 3);
    DragTo(right, POINT{right.x + LONG(step), right.y});
    EXPECT_EQ(Rows(), (Table{{3, 1, 1000, 3000, 10, 10}}));
    ExpectOneStep();
    Undo()->Clear();
    pView->UpdateWindow();
    POINT left = HandleOf(Object(0), 7);
    DragTo(left, POINT{left.x - LONG(2 * step), left.y});
    // Into span 1 by 1000: the end stays at 8000.
    EXPECT_EQ(Rows(), (Table{{3, 0, 3000, 5000, 10, 10}}));
    ExpectOneStep();
    Undo()->Undo();
    EXPECT_EQ(Rows(), (Table{{3, 1, 1000, 3000, 10, 10}}));
}

// A uniform load stretched over the middle of a neighbour span is copied
// there, with its own direction either way.
TEST_F(LoadMouseTest, AUniformLoadStretchedIsCopiedToTheNeighbour)
{
    struct SCase {
        const char* pszName;
        int nSpan;
        int nHandle;
        float to;
        int nCopiedTo; // -1: no copy
    };
    const SCase cases[] = {
        {"rightwards past the middle", 0, 3, 7500, 1},
        {"rightwards short of the middle", 0, 3, 6500, -1},
        {"leftwards past the middle", 2, 7, 6500, 1},
        {"leftwards from the first span", 0, 7, -2000, -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ThreeSpans();
        AddRecord(L::kindUniform, c.nSpan, 0, 0, 5, 0, 3);
        ShowLoads(&select);
        Click(Body(0));
        ASSERT_EQ(pLoads->GetSelectionCount(), 1);
        const POINT from = HandleOf(Object(0), c.nHandle);
        const float edge = c.nHandle == 3 ? pLoads->GetMemberEndX(pLoads->GetMemberAt(c.nSpan))
                                          : pLoads->GetMemberStartX(pLoads->GetMemberAt(c.nSpan));
        DragTo(from, POINT{from.x + At(c.to, 0).x - At(edge, 0).x, from.y});
        if (c.nCopiedTo < 0) {
            EXPECT_EQ(Loads()->GetCount(), 1);
        } else {
            ASSERT_EQ(Loads()->GetCount(), 2);
            EXPECT_EQ(Rows()[1], (std::vector<float>{0, float(c.nCopiedTo), 0, 0, 5, 0}));
            EXPECT_EQ(Load(1)->GetFieldInt(L::fldDirection), 3);
            ExpectOneStep();
            Undo()->Undo();
            EXPECT_EQ(Loads()->GetCount(), 1);
            EXPECT_EQ(Object(1), nullptr);
        }
        ClearBeam();
    }
}

// The load tools: a click on a load gives it the tool's type; beside the
// beam nothing is placed.
TEST_F(LoadMouseTest, ALoadToolRetypesTheLoadItHits)
{
    ThreeSpans();
    AddRecord(L::kindPoint, 0, 2000, 0, 10);
    CLoadDrawTool momentTool(L::kindMoment);
    ShowLoads(&momentTool);
    Click(Body(0));
    EXPECT_EQ(Load(0)->GetKind(), int(L::kindMoment));
    EXPECT_EQ(Object(0)->GetRuntimeClass(), RUNTIME_CLASS(CMomentLastDrawObject));
    ExpectOneStep();
    Undo()->Clear();
    Click(At(-2000, 1000));
    Click(At(14000, 1000));
    EXPECT_EQ(Loads()->GetCount(), 1);
    EXPECT_EQ(Undo()->GetUndoCount(), 0);
}

// The trapezoid tool's gestures from a press at a to the release at b.
TEST_F(LoadMouseTest, TrapezoidDrags)
{
    struct SCase {
        const char* pszName;
        float a, b;
        Table rows;
    };
    const SCase cases[] = {
        {"a click: to the span's end", 5000, 5000, {{3, 1, 1000, 5000, 10, 0}}},
        {"rightwards", 5000, 8000, {{3, 1, 1000, 3000, 10, 0}}},
        {"leftwards: the end stays", 8000, 5000, {{3, 1, 1000, 3000, 10, 0}}},
        {"leftwards off the beam", 4000, -3000, {{3, 0, 0, 4000, 10, 0}}},
        {"from left of the beam", -1000, 2000, {}},
    };
    CTrapLoadDrawTool tool;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ThreeSpans();
        ShowLoads(&tool);
        if (c.a == c.b)
            Click(At(c.a, 1000));
        else
            DragTo(At(c.a, 1000), At(c.b, 1000));
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(Undo()->GetUndoCount(), c.rows.empty() ? 0 : 1);
        EXPECT_EQ(tool.GetState(), int(CTrapLoadDrawTool::stateIdle));
        ClearBeam();
    }
}

// A drag shorter than the shortest load gives the shortest load: the grid
// step while snapping, else 50.
TEST_F(LoadMouseTest, AShortTrapezoidDragGivesTheShortestLoad)
{
    CTrapLoadDrawTool tool;
    for (BOOL bSnap : {TRUE, FALSE}) {
        SCOPED_TRACE(bSnap);
        ThreeSpans();
        ShowLoads(&tool);
        pView->SetSnap(bSnap);
        // Two pixels are less than the shortest load.
        pView->SetZoom(pView->GetGreatestZoom());
        pView->UpdateWindow();
        const POINT a = At(5000, 1000);
        ASSERT_LT(pLoads->DeviceToFigure(POINT{a.x + 2, a.y}).x - pLoads->DeviceToFigure(a).x, 50.0f);
        CUiTest::MousePress(pView, a, MK_LBUTTON);
        CUiTest::MouseMove(pView, POINT{a.x + 2, a.y}, MK_LBUTTON);
        CUiTest::MouseRelease(pView, POINT{a.x + 2, a.y});
        CUiTest::ProcessEvents();
        ASSERT_EQ(Loads()->GetCount(), 1);
        EXPECT_FLOAT_EQ(Load(0)->GetFieldFloat(L::fldExtent), bSnap ? 100.0f : 50.0f);
        ClearBeam();
    }
}

// Three loads selected with the mouse (Ctrl adds), Enter opens the
// properties of the last one: the value typed goes to every selected load
// in one undo step, and the figure shows it.
TEST_F(LoadMouseTest, ThreeSelectedLoadsEditedAtOnce)
{
    CResourceModuleScope dialogStrings(QvBeamLoadsResources());
    CScriptedDialogResponder dialogs;
    ThreeSpans();
    AddRecord(L::kindPoint, 0, 1000, 0, 10);
    AddRecord(L::kindPoint, 1, 3000, 0, 20);
    AddRecord(L::kindPoint, 2, 1000, 0, 30);
    AddRecord(L::kindMoment, 0, 3000, 0, 40);
    ShowLoads(&select);
    Click(Body(0));
    Click(Body(1), MK_CONTROL);
    Click(Body(2), MK_CONTROL);
    ASSERT_EQ(pLoads->GetSelectionCount(), 3);
    Undo()->Clear();
    dialogs.Script([&](CDialog& dialog) {
        CWnd* pValue = dialog.GetDlgItem(IDC_ENKLAST_VALUE);
        CUiTest::Focus(pValue);
        if (auto* pEdit = dynamic_cast<CEdit*>(pValue))
            pEdit->SetSel(0, -1);
        CUiTest::TypeText(pValue, "7");
        CUiTest::Click(dialog.GetDlgItem(IDOK));
        return 0;
    });
    CUiTest::PressKey(pView, VK_RETURN);
    CUiTest::ProcessEvents();
    EXPECT_EQ(dialogs.GetPendingSteps(), 0);
    for (int nRow : {0, 1, 2}) {
        EXPECT_FLOAT_EQ(Load(nRow)->GetFieldFloat(L::fldValue), 7.0f) << nRow;
        EXPECT_FLOAT_EQ(Object(nRow)->GetValue1(), 7.0f) << nRow;
    }
    EXPECT_FLOAT_EQ(Load(3)->GetFieldFloat(L::fldValue), 40.0f);
    EXPECT_EQ(Undo()->GetUndoCount(), 1);
    Undo()->Undo();
    EXPECT_EQ(Rows()[1], (std::vector<float>{1, 1, 3000, 0, 20, 0}));
    EXPECT_FLOAT_EQ(Object(1)->GetValue1(), 20.0f);
}
