#pragma once
// The tool bars' context menu of the main window that Kelvra and Dunmar
// share, as the user works it with the mouse.

#include "platform/core/VirtualKeys.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/UiTestContextClick.h"
#include "programs/kelvra/frame/MainFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// The user drags the graphics bar off the main window, where it floats,
// and hides it with its entry in the context menu of the tool bar left
// docked. The menu still lists it, unticked, and its entry brings it back
// where it floated; the docked bar is listed all along, ticked.
inline void HideAndShowTheFloatingGraphicsBar(CMainFrame* pMain)
{
    pMain->MoveWindow(0, 0, 640, 400);
    CUiTest::ProcessEvents();
    CToolBar& graphics = pMain->GetGraphicsBar();
    CUiTest::DragToolBar(&graphics, POINT{100, 500});
    ASSERT_EQ(graphics.GetDockSide(), 0U) << "floating";
    const RECT floating = graphics.GetBarRect();
    const CString title = graphics.GetWindowText();
    const CString docked = pMain->GetToolBar().GetWindowText();
    const auto has = [](const std::vector<CString>& texts, const CString& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    for (const BOOL bShown : {TRUE, FALSE, TRUE}) {
        SCOPED_TRACE(bShown ? "shown" : "hidden");
        EXPECT_EQ(graphics.IsWindowVisible(), bShown);
        CUiTestContextClick::At(&pMain->GetToolBar(), POINT{2, 2});
        const std::vector<CString> entries = CUiTest::OpenMenuTexts();
        const std::vector<CString> checked = CUiTest::OpenMenuCheckedTexts();
        EXPECT_TRUE(has(checked, docked)) << ::testing::PrintToString(entries);
        EXPECT_EQ(has(checked, title), bShown) << ::testing::PrintToString(checked);
        if (!has(entries, title)) {
            ADD_FAILURE() << "no entry for the floating bar: " << ::testing::PrintToString(entries);
            CUiTest::PressMenuKey(VK_ESCAPE);
            return;
        }
        CUiTest::ClickMenuItem(title);
        CUiTest::ProcessEvents();
    }
    EXPECT_EQ(graphics.GetDockSide(), 0U) << "floating still";
    EXPECT_EQ(graphics.GetBarRect().left, floating.left);
    EXPECT_EQ(graphics.GetBarRect().top, floating.top);
}
