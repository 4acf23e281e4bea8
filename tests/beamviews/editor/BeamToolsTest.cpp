// The editor's tools on the beam figure worked with the mouse: the select
// tool's span stretch and support drag (one undo step each), a view whose
// geometry may not be edited, the support tool's clicks and refusals, and
// the tools' cursors.
#include "tests/beamviews/editor/LoadEditorTestSupport.h"

#include "beamviews/editor/AvsnittDrawTool.h"
#include "beamviews/editor/BeamDrawTool.h"
#include "beamviews/editor/BeamFigObj.h"
#include "beamviews/editor/BeamSelectTool.h"
#include "beamviews/editor/LeddDrawTool.h"
#include "beamviews/editor/LoadDrawObject.h"
#include "beamviews/editor/LoadDrawTool.h"
#include "beamviews/editor/SupportFigObj.h"
#include "beamviews/editor/ToolCursors.h"
#include "beamviews/editor/TrapLoadDrawTool.h"
#include "drawing/graphics/QvDrawObject.h"
#include "framework/undo/QvUndoList.h"
#include "platform/ui/UiTestCursor.h"
#include "resources/beameditor_resourcesIds.h"
#include "resources/beamloadfigure_resourcesIds.h"
#include "resources/framework_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/common/BeamChangeView.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Node = CKnuteOpplKBElem;

} // namespace

class BeamToolsTest : public LoadEditorFixture {
protected:
    void Show(CQvDrawTool* pTool, DWORD dwFlags = 0)
    {
        ThreeSpans();
        ShowLoads(pTool, dwFlags);
    }
    CBeamSelectTool select;
};

// The right-middle handle of a selected span stretches it live; the later
// supports follow; the length is written once, at the release.
TEST_F(BeamToolsTest, ASpanStretchedByItsHandleIsWrittenOnce)
{
    Show(&select);
    Click(Device(5000, -75));
    ASSERT_EQ(pFigure->GetSelectionCount(), 1);
    pView->UpdateWindow();
    CQvDrawObject* pBody = pFigure->GetSpanAt(1)->FindDrawObject(0);
    const POINT corner = pBody->GetHandle(3);
    const POINT handle{corner.x + 2, corner.y + 2};
    const LONG step = Device(1000, 0).x - Device(0, 0).x;
    CUiTest::MousePress(pView, handle, MK_LBUTTON);
    CUiTest::MouseMove(pView, POINT{handle.x + step, handle.y}, MK_LBUTTON);
    // The span ends where the mouse is, on the grid.
    const auto endAt = [&](LONG x) { return pView->SnapPoint(pFigure->DeviceToFigure(POINT{x, handle.y})).x; };
    const float end1 = endAt(handle.x + step);
    const float end2 = endAt(handle.x + 2 * step);
    EXPECT_EQ(Places(), (std::vector<float>{0, 4000, 4000, end1 - 4000, end1, 2000, end1 + 2000}));
    EXPECT_EQ(Lengths(), (std::vector<float>{4000, 6000, 2000}));
    EXPECT_EQ(select.GetDragMode(), int(CBeamSelectTool::dragHandle));
    CUiTest::MouseMove(pView, POINT{handle.x + 2 * step, handle.y}, MK_LBUTTON);
    CUiTest::MouseRelease(pView, POINT{handle.x + 2 * step, handle.y});
    CUiTest::ProcessEvents();
    EXPECT_EQ(Lengths(), (std::vector<float>{4000, end2 - 4000, 2000}));
    EXPECT_GT(end2, end1);
    ASSERT_EQ(Undo()->GetUndoCount(), 1);
    EXPECT_EQ(Undo()->GetUndoName(), UINT(IDS_ACTION_GRAPHIC_EDIT));
    Undo()->Undo();
    EXPECT_EQ(Lengths(), (std::vector<float>{4000, 6000, 2000}));
}

// A support dragged: the first one stays; an inner one stays between the
// far ends of its spans, where the mouse last was inside them (half-way,
// at 7500, on the way to 11000).
TEST_F(BeamToolsTest, SupportsDraggedWithTheSelectTool)
{
    struct SCase {
        int nSupport;
        float to;
        std::vector<float> lengths;
    };
    const SCase cases[] = {
        {0, 1000.0f, {4000, 6000, 2000}},
        {1, 5000.0f, {5000, 5000, 2000}},
        {1, 11000.0f, {7500, 2500, 2000}},
    };
    Show(&select);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nSupport);
        SCOPED_TRACE(c.to);
        const float from = pFigure->GetSupportAt(c.nSupport)->GetX();
        Click(Device(from, -200));
        pView->UpdateWindow();
        CUiTest::MousePress(pView, Device(from, -200), MK_LBUTTON);
        CUiTest::MouseMove(pView, Device((from + c.to) / 2, -200), MK_LBUTTON);
        CUiTest::MouseMove(pView, Device(c.to, -200), MK_LBUTTON);
        CUiTest::MouseRelease(pView, Device(c.to, -200));
        CUiTest::ProcessEvents();
        EXPECT_EQ(Lengths(), c.lengths);
        EXPECT_LE(Undo()->GetUndoCount(), 1);
        while (Undo()->GetUndoCount() > 0)
            Undo()->Undo();
        pView->UpdateWindow();
    }
}

TEST_F(BeamToolsTest, AViewThatMayNotEditTheGeometryTakesNoPress)
{
    Show(&select, kBeamLoadsEditable | kBeamLoadsShown);
    Click(Device(5000, -75));
    EXPECT_EQ(pFigure->GetSelectionCount(), 0);
    // Loads may still be edited there; without the loads' option not.
    AddRecord(CEnkLastQvRec::kindPoint, 0, 2000, 0, 10);
    pLoads->BuildObjects();
    pView->UpdateWindow();
    const RECT& b = Object(0)->GetBounds();
    const POINT body{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    Click(body);
    EXPECT_EQ(pLoads->GetSelectionCount(), 1);
    pView->SetViewFlags(CQvDrawView::kGridX | kBeamLoadsShown);
    pLoads->Select(nullptr, FALSE, FALSE);
    Click(body);
    EXPECT_EQ(pLoads->GetSelectionCount(), 0);
}

// Clicks of the support tools.
TEST_F(BeamToolsTest, SupportToolClicks)
{
    struct SCase {
        const char* pszName;
        int nKind;
        float x;
        std::vector<float> lengths;
        std::vector<int> kinds;
        UINT nMessage;
    };
    const SCase cases[] = {
        {"on a support", Node::kindRoller, 4000, {4000, 6000, 2000}, {1, 7, 1, 1}, 0},
        {"a fixed support inside", Node::kindFixed, 4000, {4000, 6000, 2000}, {1, 1, 1, 1}, IDS_SUPPORT_NOT_HERE},
        {"a fixed support at the end", Node::kindFixed, 12000, {4000, 6000, 2000}, {1, 1, 1, 6}, 0},
        {"inside a span", Node::kindSimple, 7000, {4000, 6000, 2000}, {1, 1, 1, 1}, 0},
        {"left of the beam", Node::kindSimple, -1000, {4000, 6000, 2000}, {1, 1, 1, 1}, IDS_KB_SPAN_NOT_POSITIVE},
        {"beyond the end", Node::kindColumnBelow, 15000, {4000, 6000, 2000, 3000}, {1, 1, 1, 1, 3}, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CBeamDrawTool tool(c.nKind);
        Show(&tool);
        responder.ClearRecords();
        // Supports by their symbols, spans by their bodies, else beside the beam.
        const float y = c.x == 7000 ? -75.0f : (c.x == 4000 || c.x == 12000 ? -200.0f : -1000.0f);
        Click(Device(c.x, y));
        EXPECT_EQ(Lengths(), c.lengths);
        EXPECT_EQ(Kinds(), c.kinds);
        EXPECT_EQ(responder.GetCount(), c.nMessage ? 1 : 0);
        if (c.nMessage) {
            EXPECT_EQ(responder.GetLast().text, Text(c.nMessage));
        }
        ClearBeam();
    }
}

// Each tool shows its cursor over the figure it serves and the shared tool
// cursor over another; a kind without a cursor leaves the view's own.
TEST_F(BeamToolsTest, ToolCursors)
{
    Show(nullptr);
    CBeamDrawTool roller(Node::kindRoller);
    CBeamDrawTool spring(Node::kindSpring);
    CBeamTvsnTool section(0);
    CLoadDrawTool uniform(CEnkLastQvRec::kindUniform);
    CTrapLoadDrawTool trapezoid;
    CLoadDrawTool unused(4);
    struct SCase {
        const char* pszName;
        CQvDrawTool* pTool;
        BOOL bOverBeam;
        BOOL bAnswer;
        UINT nCursor; // the resource shown
    };
    const SCase cases[] = {
        {"roller over the beam", &roller, TRUE, TRUE, IDC_KB_SUPPORT_ROLLER},
        {"roller over the loads", &roller, FALSE, TRUE, IDC_QV_DRAW_TOOL},
        {"spring", &spring, TRUE, FALSE, 0},
        {"section", &section, TRUE, TRUE, IDC_KB_STANDARD_SECTION},
        {"uniform over the loads", &uniform, FALSE, TRUE, IDC_KB_LOAD_UNIFORM},
        {"trapezoid over the loads", &trapezoid, FALSE, TRUE, IDC_KB_LOAD_TRAPEZOID},
        {"trapezoid over the beam", &trapezoid, TRUE, TRUE, IDC_QV_DRAW_TOOL},
        {"unused load type", &unused, FALSE, FALSE, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        pView->SetTool(c.pTool, FALSE);
        pView->SetCurrentFigure(c.bOverBeam ? static_cast<CQvFigure*>(pFigure) : pLoads);
        SetCursor(nullptr);
        EXPECT_EQ(c.pTool->OnSetCursor(POINT{10, 10}), c.bAnswer);
        // The tools load their cursors when first asked.
        if (c.bAnswer) {
            ASSERT_NE(LoadCursorResource(c.nCursor), nullptr);
            EXPECT_EQ(GetCursor(), LoadCursorResource(c.nCursor));
        }
    }
    pView->SetTool(nullptr, FALSE);
}

// Moved over the view, every tool shows its own picture over the figure it
// serves and the shared tool cursor over the other one.
TEST_F(BeamToolsTest, EachToolShowsItsPictureWhereTheMouseIs)
{
    Show(nullptr);
    pView->UpdateWindow();
    struct SCase {
        const char* pszName;
        std::unique_ptr<CQvDrawTool> pTool;
        UINT nOverBeam;
        UINT nOverLoads;
    };
    const auto support = [](int nKind) { return std::make_unique<CBeamDrawTool>(nKind); };
    const auto load = [](int nType) { return std::make_unique<CLoadDrawTool>(nType); };
    const UINT shared = IDC_QV_DRAW_TOOL;
    SCase cases[] = {
        {"free end", support(Node::kindCantilever), IDC_KB_SUPPORT_CANTILEVER, shared},
        {"simple", support(Node::kindSimple), IDC_KB_SUPPORT_SIMPLE, shared},
        {"column below", support(Node::kindColumnBelow), IDC_KB_SUPPORT_COLUMN_BELOW, shared},
        {"column above", support(Node::kindColumnAbove), IDC_KB_SUPPORT_COLUMN_ABOVE, shared},
        {"columns", support(Node::kindColumns), IDC_KB_SUPPORT_COLUMNS, shared},
        {"fixed", support(Node::kindFixed), IDC_KB_SUPPORT_FIXED, shared},
        {"roller", support(Node::kindRoller), IDC_KB_SUPPORT_ROLLER, shared},
        {"lateral", support(Node::kindLateral), IDC_KB_SUPPORT_LATERAL, shared},
        {"user", support(Node::kindUser), IDC_KB_SUPPORT_USER, shared},
        {"section", std::make_unique<CBeamTvsnTool>(0), IDC_KB_STANDARD_SECTION, shared},
        {"uniform", load(CEnkLastQvRec::kindUniform), shared, IDC_KB_LOAD_UNIFORM},
        {"point", load(CEnkLastQvRec::kindPoint), shared, IDC_KB_LOAD_POINT},
        {"moment", load(CEnkLastQvRec::kindMoment), shared, IDC_KB_LOAD_MOMENT},
        {"normal force", load(CEnkLastQvRec::kindNormalForce), shared, IDC_KB_LOAD_NORMAL_FORCE},
        {"trapezoid", std::make_unique<CTrapLoadDrawTool>(), shared, IDC_KB_LOAD_TRAPEZOID},
        {"segments", std::make_unique<CAvsnittDrawTool>(), shared, shared},
        {"hinges", std::make_unique<CLeddDrawTool>(), shared, shared},
    };
    // The cursor is asked for before the view follows the mouse into
    // another figure: each place is visited twice.
    const auto shownAt = [&](POINT point) {
        CUiTest::MouseMove(pView, point);
        CUiTest::MouseMove(pView, point);
        return CUiTestCursor::ClientCursor(pView);
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        pView->SetTool(c.pTool.get(), FALSE);
        EXPECT_EQ(shownAt(Device(5000, -75)), LoadCursorResource(c.nOverBeam));
        EXPECT_EQ(shownAt(At(5000, 1000)), LoadCursorResource(c.nOverLoads));
        const UINT nOwn = c.nOverBeam == shared ? c.nOverLoads : c.nOverBeam;
        SIZE size{};
        POINT hotSpot{};
        if (nOwn != shared) {
            ASSERT_TRUE(GetCursorPicture(LoadCursorResource(nOwn), &size, &hotSpot));
            EXPECT_EQ(size.cx, 32);
            EXPECT_EQ(size.cy, 32);
            EXPECT_EQ(hotSpot.x, 6);
            EXPECT_EQ(hotSpot.y, 6);
        }
    }
    pView->SetTool(nullptr, FALSE);
}
