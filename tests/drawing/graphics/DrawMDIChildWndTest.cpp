// A graphics frame shows only the bars it has: the commands of those it
// lacks are disabled and unchecked, those it has follow their bar.

#include "drawing/graphics/DrawMDIChildWnd.h"
#include "framework/frame/QvStatusBar.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/UiTest.h"
#include "resources/framework_resourcesIds.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

std::pair<BOOL, int> UpdateOf(CWnd* pFrame, UINT nID)
{
    CCmdUI ui(nID);
    ui.DoUpdate(pFrame, TRUE);
    return std::make_pair(ui.m_bEnabled, ui.m_nCheck);
}

TEST(DrawMDIChildWndTest, TheBarCommandsFollowTheBarsTheFrameHas)
{
    auto* pOuter = new CFrameWnd; // deletes itself with its window
    ASSERT_TRUE(pOuter->Create("Ytre", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 500, 400}, nullptr, 0));
    auto* pFrame = new CDrawMDIChildWnd; // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 480, 380}, pOuter, 1, nullptr));
    ASSERT_TRUE(pFrame->CreateStatusBar());
    CUiTest::ProcessEvents();

    const struct {
        UINT nID;
        std::pair<BOOL, int> state;
    } cases[] = {
        {ID_GRAPHIC_TOOL_BAR, {FALSE, 0}},  // no tool bar
        {ID_GRAPHIC_TOOL_LINE, {FALSE, 0}}, // no main frame with a drawing bar
        {ID_GRAPHIC_RULERS, {FALSE, 0}},
        {ID_GRAPHIC_STATUS_BAR, {TRUE, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpdateOf(pFrame, c.nID), c.state) << c.nID;

    // A tool bar of the frame's own buttons.
    auto* pBar = new CToolBar; // the frame owns it from here
    ASSERT_TRUE(pFrame->CreateToolBar(pBar));
    const UINT buttons[] = {ID_GRAPHIC_ZOOM_IN, ID_GRAPHIC_ZOOM_OUT};
    pBar->SetButtons(buttons, 2);
    CUiTest::ProcessEvents();
    EXPECT_EQ(UpdateOf(pFrame, ID_GRAPHIC_TOOL_BAR), std::make_pair(TRUE, 1));
    pFrame->SendMessage(WM_COMMAND, ID_GRAPHIC_TOOL_BAR);
    EXPECT_EQ(UpdateOf(pFrame, ID_GRAPHIC_TOOL_BAR), std::make_pair(TRUE, 0));
    EXPECT_EQ(pFrame->GetBarsShown().bStatusBar, TRUE);
    EXPECT_EQ(pFrame->GetBarsShown().bToolBar, FALSE);

    pOuter->DestroyWindow();
    CUiTest::ProcessEvents();
}

} // namespace
