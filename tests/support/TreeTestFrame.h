#pragma once
// A top-level frame holding one tree control, as the tree tests open it:
// the frame is made and shown, the tree (a label-editing child) fills it,
// and Close takes both down again, also when the test ended early.

#include "platform/ui/FrameWnd.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/tree/TreeCtrl.h"

#include <gtest/gtest.h>

class CTreeTestFrame {
public:
    // The tree is created inside a new frame of the given size.
    void Open(CTreeCtrl& tree, int cx, int cy)
    {
        m_pTree = &tree;
        m_pFrame = new CFrameWnd; // deletes itself with its window
        ASSERT_TRUE(m_pFrame->Create("Tre", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, cx, cy}, nullptr, 0));
        m_hFrame = m_pFrame->GetSafeHwnd();
        ASSERT_TRUE(tree.Create(nullptr, WS_CHILD | WS_VISIBLE | TVS_EDITLABELS, RECT{0, 0, cx - 20, cy - 20}, m_pFrame, 100));
    }
    void Close()
    {
        if (m_pTree)
            m_pTree->DestroyWindow();
        if (m_hFrame && CWnd::FromHandle(m_hFrame))
            m_pFrame->DestroyWindow();
        CUiTest::ProcessEvents();
    }
    CFrameWnd* Frame() const { return m_pFrame; }
    // A user's click in the middle of the item's label.
    static void ClickLabel(CTreeCtrl& tree, HTREEITEM hItem, BOOL bDouble = FALSE)
    {
        RECT rect;
        ASSERT_TRUE(tree.GetItemRect(hItem, &rect, TRUE));
        CUiTest::ClickAt(&tree, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, bDouble);
    }

private:
    CTreeCtrl* m_pTree = nullptr;
    CFrameWnd* m_pFrame = nullptr;
    HWND m_hFrame = nullptr;
};
