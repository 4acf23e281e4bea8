// Cursors: the program's cursor resources from their pictures, the shapes
// registered for the others, and the cursor a window shows.
#include "platform/core/StringTable.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/UiTestCursor.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/mouse/Cursor.h"
#include "resources/test_platform_ui_resourcesIds.h"

#include <gtest/gtest.h>

namespace {

// Shows the cursor it is given over its client area, or its default one.
class CCursorWnd : public CWnd {
public:
    HCURSOR m_hCursor = nullptr;

    LRESULT OnSetCursorMsg(WPARAM, LPARAM)
    {
        if (!m_hCursor)
            return FALSE;
        SetCursor(m_hCursor);
        return TRUE;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCursorWnd, CWnd)
    ON_MESSAGE(WM_SETCURSOR, OnSetCursorMsg)
END_MESSAGE_MAP()

class CursorTest : public ::testing::Test {
protected:
    CResourceModuleScope m_resources{QvTestUiResources()};
};

TEST_F(CursorTest, APictureKeepsItsSizeAndHotSpotForTheProgramsLife)
{
    const HCURSOR hPen = LoadCursorResource(IDC_TEST_PEN);
    ASSERT_NE(hPen, nullptr);
    SIZE size{};
    POINT hotSpot{};
    ASSERT_TRUE(GetCursorPicture(hPen, &size, &hotSpot));
    EXPECT_EQ(size.cx, 16);
    EXPECT_EQ(size.cy, 20);
    EXPECT_EQ(hotSpot.x, 0);
    EXPECT_EQ(hotSpot.y, 16);
    EXPECT_EQ(LoadCursorResource(IDC_TEST_PEN), hPen);
    EXPECT_FALSE(GetCursorPicture(LoadStandardCursor(IDC_CROSS), &size, &hotSpot));
    EXPECT_FALSE(GetCursorPicture(nullptr, &size, &hotSpot));
}

// A picture that cannot point or cannot be read makes no cursor; the shape
// registered for the id stands in, and a picture goes before a shape.
TEST_F(CursorTest, AnUnfitPictureMakesNoCursor)
{
    EXPECT_EQ(LoadCursorResource(IDC_TEST_PEN_OUTSIDE), nullptr);
    EXPECT_EQ(LoadCursorResource(IDC_TEST_NOT_A_PICTURE), nullptr);
    EXPECT_EQ(LoadCursorResource(153), nullptr);

    RegisterCursorResource(IDC_TEST_NOT_A_PICTURE, IDC_SIZEWE);
    RegisterCursorResource(IDC_TEST_PEN, IDC_SIZEWE);
    const HCURSOR hShape = LoadCursorResource(IDC_TEST_NOT_A_PICTURE);
    ASSERT_NE(hShape, nullptr);
    EXPECT_FALSE(GetCursorPicture(hShape, nullptr, nullptr));
    EXPECT_TRUE(GetCursorPicture(LoadCursorResource(IDC_TEST_PEN), nullptr, nullptr));
}

// A press asks the window under the mouse for its cursor (a plain window
// does not follow the mouse without a button).
TEST_F(CursorTest, AWindowShowsThePictureOverItsClientArea)
{
    CCursorWnd wnd;
    const auto click = [&wnd](POINT point) {
        CUiTest::MousePress(&wnd, point, MK_LBUTTON);
        CUiTest::MouseRelease(&wnd, point);
    };
    ASSERT_TRUE(wnd.Create(nullptr, WS_OVERLAPPED | WS_VISIBLE, RECT{0, 0, 200, 100}, nullptr, 0));
    wnd.m_hCursor = LoadCursorResource(IDC_TEST_PEN);
    click(POINT{50, 50});
    EXPECT_EQ(CUiTestCursor::ClientCursor(&wnd), LoadCursorResource(IDC_TEST_PEN));
    EXPECT_EQ(GetCursor(), LoadCursorResource(IDC_TEST_PEN));

    wnd.m_hCursor = LoadStandardCursor(IDC_SIZENS);
    click(POINT{60, 50});
    EXPECT_EQ(CUiTestCursor::ClientCursor(&wnd), LoadStandardCursor(IDC_SIZENS));
    EXPECT_EQ(CUiTest::ClientCursor(&wnd), IDC_SIZENS);

    wnd.m_hCursor = nullptr;
    click(POINT{70, 50});
    EXPECT_EQ(CUiTestCursor::ClientCursor(&wnd), nullptr);
    EXPECT_EQ(CUiTest::ClientCursor(&wnd), IDC_ARROW);
    wnd.DestroyWindow();
}

} // namespace
