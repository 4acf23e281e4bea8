// The graphics view driven by the mouse and keys: selection, drags as one
// undo step, a drag rolled back when the capture goes, a quick click whose
// release comes before its press is handled, deletion, zoom,
// snapping, handles and cursors, and the repaint of a drag step.

#include "tests/drawing/graphics/GraphicsTestSupport.h"

#include "framework/binding/QvMessages.h"
#include "platform/core/VirtualKeys.h"
#include "platform/ui/mouse/Cursor.h"
#include "resources/framework_resourcesIds.h"

#include <cmath>

namespace {

using DrawViewTest = DrawViewFixture;

TEST_F(DrawViewTest, ClickSelectsCtrlClickAddsAndEmptyClickClears)
{
    Click(Centre(0));
    ASSERT_EQ(pFigure->GetSelectionCount(), 1);
    EXPECT_EQ(pFigure->GetSelected(0), pFigure->Box(0));
    Click(Centre(2), MK_CONTROL);
    ASSERT_EQ(pFigure->GetSelectionCount(), 2);
    EXPECT_EQ(pFigure->GetCurrentDrawObject(), pFigure->Box(2));
    // A plain click on another object selects it alone.
    Click(Centre(1));
    ASSERT_EQ(pFigure->GetSelectionCount(), 1);
    EXPECT_EQ(pFigure->GetSelected(0), pFigure->Box(1));
    Click(POINT{395, 295});
    EXPECT_EQ(pFigure->GetSelectionCount(), 0);
    // Selecting changes no data: no undo step.
    EXPECT_EQ(Undo()->GetUndoCount(), 0);
}

TEST_F(DrawViewTest, RubberBandSelectsWhatItTouches)
{
    const RECT& first = pFigure->Box(0)->GetBounds();
    const RECT& second = pFigure->Box(1)->GetBounds();
    // From the empty left margin across the first two boxes.
    Drag(POINT{2, first.top + 2}, POINT{(second.left + second.right) / 2, second.bottom - 2});
    EXPECT_EQ(pFigure->GetSelectionCount(), 2);
    EXPECT_TRUE(pFigure->IsSelected(pFigure->Box(0)));
    EXPECT_TRUE(pFigure->IsSelected(pFigure->Box(1)));
    EXPECT_EQ(QvGetActiveDrawView(), nullptr);
    EXPECT_EQ(Undo()->GetUndoCount(), 0);
}

TEST_F(DrawViewTest, DragIsOneUndoStepSnappedToTheGrid)
{
    const POINT from = Centre(0);
    const POINT to{from.x + 80, from.y + 3};
    Drag(from, to, 5);
    // 80 pixels are about 212 figure units: the left edge snaps to 300.
    EXPECT_FLOAT_EQ(Item(0)->m_float, 300.0f);
    ASSERT_EQ(Undo()->GetUndoCount(), 1);
    EXPECT_EQ(Undo()->GetUndoName(), UINT(IDS_ACTION_GRAPHIC_EDIT));
    EXPECT_FALSE(pView->IsClickInProgress());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    Undo()->Undo();
    EXPECT_FLOAT_EQ(Item(0)->m_float, 100.0f);
    EXPECT_EQ(static_cast<CRectDrawObject*>(pFigure->Box(0))->GetRect().p1.x, 100.0f);
}

TEST_F(DrawViewTest, CaptureLossInTheMiddleOfADragRollsItBack)
{
    const POINT from = Centre(0);
    CUiTest::MousePress(pView, from, MK_LBUTTON);
    CUiTest::MouseMove(pView, POINT{from.x + 40, from.y}, MK_LBUTTON);
    CUiTest::MouseMove(pView, POINT{from.x + 80, from.y}, MK_LBUTTON);
    ASSERT_EQ(CWnd::GetCapture(), pView);
    ASSERT_NE(Item(0)->m_float, 100.0f);
    // Another window takes the mouse.
    CWnd other;
    other.Create(nullptr, WS_OVERLAPPED, RECT{0, 0, 10, 10}, nullptr, 0);
    other.SetCapture();
    EXPECT_FLOAT_EQ(Item(0)->m_float, 100.0f);
    EXPECT_EQ(Undo()->GetUndoCount(), 0);
    EXPECT_FALSE(pView->IsClickInProgress());
    EXPECT_EQ(QvGetActiveDrawView(), nullptr);
    // The release that follows changes nothing more.
    CUiTest::MouseRelease(pView, POINT{from.x + 80, from.y});
    EXPECT_FLOAT_EQ(Item(0)->m_float, 100.0f);
    EXPECT_EQ(Undo()->GetUndoCount(), 0);
    ReleaseCapture();
    other.DestroyWindow();
}

// A quick click reaches the view with its press and release together: the
// release ends the click, so the mouse moved afterwards, button up, drags
// nothing and the next press rolls nothing back.
TEST_F(DrawViewTest, AQuickClicksReleaseEndsItsClick)
{
    const POINT at = Centre(0);
    CUiTest::ClickAt(pView, at);
    CUiTest::ProcessEvents();
    ASSERT_EQ(pFigure->GetSelectionCount(), 1);
    EXPECT_EQ(pFigure->GetSelected(0), pFigure->Box(0));
    EXPECT_FALSE(pView->IsClickInProgress());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    CUiTest::MouseMove(pView, POINT{at.x + 80, at.y});
    CUiTest::MouseMove(pView, POINT{at.x + 120, at.y});
    EXPECT_FLOAT_EQ(Item(0)->m_float, 100.0f);
    EXPECT_EQ(QvGetActiveDrawView(), nullptr);
    EXPECT_EQ(Undo()->GetUndoCount(), 0);
}

TEST_F(DrawViewTest, DeleteKeyRemovesTheSelectionAsOneStep)
{
    Click(Centre(0));
    Click(Centre(2), MK_CONTROL);
    ASSERT_EQ(pFigure->GetSelectionCount(), 2);
    pView->SetFocus();
    CUiTest::PressKey(pView, VK_DELETE);
    ASSERT_EQ(doc.Items().GetCount(), 1);
    EXPECT_FLOAT_EQ(Item(0)->m_float, 300.0f);
    EXPECT_EQ(pFigure->GetSelectionCount(), 0);
    EXPECT_EQ(pView->GetRedrawLock(), 0);
    ASSERT_EQ(Undo()->GetUndoCount(), 1);
    EXPECT_EQ(Undo()->GetUndoName(), UINT(IDS_ACTION_DELETE_SELECTED));
    Undo()->Undo();
    EXPECT_EQ(doc.Items().GetCount(), 3);
    EXPECT_EQ(pFigure->GetFigureObjectCount(), 3);
}

TEST_F(DrawViewTest, TabWalksTheSelectableObjects)
{
    pView->SetFocus();
    CUiTest::PressKey(pView, VK_TAB);
    EXPECT_EQ(pFigure->GetCurrentDrawObject(), pFigure->Box(0));
    CUiTest::PressKey(pView, VK_TAB);
    CUiTest::PressKey(pView, VK_TAB);
    EXPECT_EQ(pFigure->GetCurrentDrawObject(), pFigure->Box(2));
    // On the last object Tab does nothing; Shift+Tab walks back.
    CUiTest::PressKey(pView, VK_TAB);
    EXPECT_EQ(pFigure->GetCurrentDrawObject(), pFigure->Box(2));
    CUiTest::PressKey(pView, VK_TAB, FALSE, TRUE);
    EXPECT_EQ(pFigure->GetCurrentDrawObject(), pFigure->Box(1));
    EXPECT_EQ(pFigure->GetSelectionCount(), 1);
}

TEST(DrawViewZoomTest, StepsNeverStepOverOneAndStopAtTheLimits)
{
    struct Case {
        float from;
        bool in;
        float to;
    };
    const Case cases[] = {{1.0f, true, 1.5f},  {0.9f, true, 1.0f},  {0.5f, true, 0.75f},
                          {1.2f, false, 1.0f}, {1.0f, false, 1.0f / 1.5f}, {3.0f, true, 4.5f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.in ? CQvDrawView::ZoomInStep(c.from) : CQvDrawView::ZoomOutStep(c.from), c.to) << c.from;
}

TEST_F(DrawViewTest, ZoomCommandsClampAndDisableAtTheLimits)
{
    for (int i = 0; i < 10; ++i)
        pView->OnZoomIn();
    EXPECT_FLOAT_EQ(pView->GetZoom(), 4.0f);
    EXPECT_FALSE(pView->CanZoomIn());
    pView->SetZoom(3.0f);
    pView->OnZoomIn();
    EXPECT_FLOAT_EQ(pView->GetZoom(), 4.0f);
    pView->SetZoom(0.3f);
    pView->OnZoomOut();
    EXPECT_FLOAT_EQ(pView->GetZoom(), 0.25f);
    EXPECT_FALSE(pView->CanZoomOut());
    pView->SetZoom(0.01f);
    EXPECT_FLOAT_EQ(pView->GetZoom(), 0.25f);
    // Zooming keeps the mapping: a zoom of 2 doubles the client size of a box.
    pView->SetZoom(1.0f);
    Repaint();
    const RECT& r = pFigure->Box(0)->GetBounds();
    const long width1 = r.right - r.left;
    pView->SetZoom(2.0f);
    Repaint();
    EXPECT_NEAR(double(pFigure->Box(0)->GetBounds().right - pFigure->Box(0)->GetBounds().left), 2.0 * width1, 2.0);
}

TEST_F(DrawViewTest, ZoomInIsRefusedWhereTheScrollSizeWouldPassTheLimit)
{
    pView->SetExtents(1.0e9f, 1000.0f, 1.0f, 2);
    pView->SetZoom(1.0f);
    EXPECT_TRUE(pView->CanZoomIn());
    pView->SetExtents(2.0e9f, 1000.0f, 1.0f, 2);
    EXPECT_FALSE(pView->CanZoomIn());
}

TEST_F(DrawViewTest, SnapsToTheNearestGridStepHalfWayUp)
{
    const std::pair<float, float> cases[] = {{149, 100}, {150, 200}, {-150, -100}, {200, 200}, {-149, -100}};
    for (const auto& [value, snapped] : cases)
        EXPECT_FLOAT_EQ(pView->SnapToGrid(value), snapped) << value;
    // Only axes with a grid snap, and only while snapping is on.
    pView->SetViewFlags(CQvDrawView::kGridX);
    const CQvPoint p = pView->SnapPoint(CQvPoint(149, 149));
    EXPECT_FLOAT_EQ(p.x, 100);
    EXPECT_FLOAT_EQ(p.y, 149);
    pView->SetSnap(FALSE);
    EXPECT_FLOAT_EQ(pView->SnapPoint(CQvPoint(149, 149)).x, 149);
}

TEST(DrawObjectHandleTest, HandlesLieAroundTheBounds)
{
    CQvDrawObject object(0xff | CQvDrawObject::kSelectable, 0);
    object.SetBounds(RECT{100, 100, 200, 150});
    const std::pair<int, POINT> cases[] = {{0, {95, 95}}, {1, {147, 95}}, {2, {200, 95}}, {3, {200, 122}},
                                           {4, {200, 150}}, {5, {147, 150}}, {6, {95, 150}}, {7, {95, 122}},
                                           {8, {147, 122}}, {-1, {95, 95}},  {9, {95, 95}}};
    for (const auto& [handle, point] : cases) {
        EXPECT_EQ(object.GetHandle(handle).x, point.x) << handle;
        EXPECT_EQ(object.GetHandle(handle).y, point.y) << handle;
    }
    // Without any move flag the body is no handle: inside counts only on a square.
    EXPECT_EQ(object.HitTest(POINT{150, 125}, TRUE), -1);
    EXPECT_EQ(object.HitTest(POINT{150, 125}, FALSE), 8);
    EXPECT_EQ(object.HitTest(POINT{202, 152}, TRUE), 4);
    // A line of zero width still crosses the object.
    EXPECT_TRUE(object.Intersects(RECT{150, 0, 150, 300}));
    EXPECT_FALSE(object.Intersects(RECT{250, 0, 250, 300}));
}

TEST_F(DrawViewTest, TheCursorShowsTheHandleUnderTheMouse)
{
    Click(Centre(0));
    const CQvDrawObject* pBox = pFigure->Box(0);
    const RECT right = pBox->GetHandleRect(3);
    const POINT onHandle{right.left + 2, right.top + 2};
    // The cursor is asked before each move, at the last point.
    CUiTest::MouseMove(pView, onHandle);
    CUiTest::MouseMove(pView, onHandle);
    EXPECT_EQ(CUiTest::ClientCursor(pView), IDC_SIZEWE);
    CUiTest::MouseMove(pView, Centre(0));
    CUiTest::MouseMove(pView, Centre(0));
    EXPECT_EQ(CUiTest::ClientCursor(pView), IDC_SIZEALL);
    EXPECT_EQ(GetCursor(), LoadCursorResource(IDC_QV_MOVE));
    CUiTest::MouseMove(pView, POINT{390, 290});
    CUiTest::MouseMove(pView, POINT{390, 290});
    EXPECT_EQ(CUiTest::ClientCursor(pView), IDC_ARROW);
}

TEST_F(DrawViewTest, DraggingTheRightHandleResizesFromThatEdge)
{
    Click(Centre(0));
    auto* pBox = static_cast<CBoxDrawObject*>(pFigure->Box(0));
    const RECT handle = pBox->GetHandleRect(3);
    Drag(POINT{handle.left + 1, handle.top + 1}, POINT{handle.left + 31, handle.top + 1});
    // 30 pixels to the right are about 79 figure units; the left edge stays.
    EXPECT_NEAR(pBox->resizedBottomRight.cx, 30.0 * 1021.0 / 386.0, 3.0);
    EXPECT_FLOAT_EQ(pBox->resizedTopLeft.cx, 0.0f);
    EXPECT_EQ(static_cast<CSelectDrawTool*>(pView->GetTool())->GetMode(), CSelectDrawTool::kResizing);
    EXPECT_EQ(static_cast<CSelectDrawTool*>(pView->GetTool())->GetHandle(), 3);
}

TEST_F(DrawViewTest, ADragStepRepaintsOnlyTheDamagedArea)
{
    pView->DestroyWindow();
    pView = nullptr;
    doc.Items().RemoveAll();
    Open(40);
    const POINT from = Centre(0);
    CUiTest::MousePress(pView, from, MK_LBUTTON);
    CUiTest::MouseMove(pView, POINT{from.x + 5, from.y}, MK_LBUTTON);
    CBoxDrawObject::drawCount = 0;
    CUiTest::MouseMove(pView, POINT{from.x + 10, from.y}, MK_LBUTTON);
    CUiTest::ProcessEvents();
    // Only boxes in the damaged area are drawn again (a few share its rows).
    EXPECT_GT(CBoxDrawObject::drawCount, 0);
    EXPECT_LT(CBoxDrawObject::drawCount, 10);
    CUiTest::MouseRelease(pView, POINT{from.x + 10, from.y});
}

TEST_F(DrawViewTest, RedrawLockHoldsPaintingUntilTheLastEnd)
{
    pView->SendMessage(QVM_BEGINCHANGE, 0, QV_VIEWMASK_GRAPHICS);
    pView->SendMessage(QVM_BEGINCHANGE, 0, QV_VIEWMASK_TREE); // not for graphics views
    EXPECT_EQ(pView->GetRedrawLock(), 1);
    CBoxDrawObject::drawCount = 0;
    Repaint();
    EXPECT_EQ(CBoxDrawObject::drawCount, 0);
    pView->SendMessage(QVM_ENDCHANGE, 0, QV_VIEWMASK_GRAPHICS);
    EXPECT_EQ(pView->GetRedrawLock(), 0);
    EXPECT_EQ(CBoxDrawObject::drawCount, 3);
}

TEST_F(DrawViewTest, ExtentsOfHeightZeroTakeTheWidth)
{
    pView->SetExtents(1000.0f, 0.0f, 1.0f, 2);
    EXPECT_FLOAT_EQ(pView->GetWorldSize().cy, 1000.0f);
    // The world maps to client pixels and back.
    const POINT p = pView->WorldToDevice(CQvPoint(500, 800));
    const CQvPoint w = pView->DeviceToWorld(p);
    EXPECT_NEAR(w.x, 500, 3);
    EXPECT_NEAR(w.y, 800, 3);
}

} // namespace
