// The redraw-off scope: a window's redraw off inside, as it was after, on
// every way out.
#include "platform/ui/RedrawScope.h"
#include "platform/ui/Wnd.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(RedrawScopeTest, GivesBackTheOldStateOnEveryWayOut)
{
    CWnd parent;
    CWnd child;
    ASSERT_TRUE(parent.Create(nullptr, WS_OVERLAPPED, RECT{0, 0, 100, 100}, nullptr, 0));
    ASSERT_TRUE(child.Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, &parent, 1));
    ASSERT_TRUE(child.GetRedraw());

    try {
        const CRedrawScope outer(&child);
        EXPECT_FALSE(child.GetRedraw());
        {
            const CRedrawScope inner(&child);
            EXPECT_FALSE(child.GetRedraw());
        }
        EXPECT_FALSE(child.GetRedraw()) << "the inner scope keeps what the outer one set";
        throw std::runtime_error("view creation failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(child.GetRedraw());

    // A window whose redraw was off already stays off; the parent's own
    // state is not the child's.
    child.SetRedraw(FALSE);
    {
        const CRedrawScope scope(&child);
    }
    EXPECT_FALSE(child.GetRedraw());
    child.SetRedraw(TRUE);
    {
        const CRedrawScope scope(&parent);
        EXPECT_TRUE(child.GetRedraw());
    }
    EXPECT_TRUE(parent.GetRedraw());
}

TEST(RedrawScopeTest, LeavesAWindowThatWentAwayAlone)
{
    auto* pWnd = new CWnd;
    ASSERT_TRUE(pWnd->Create(nullptr, WS_OVERLAPPED, RECT{0, 0, 10, 10}, nullptr, 0));
    {
        const CRedrawScope scope(pWnd);
        pWnd->DestroyWindow();
        delete pWnd;
    }
    const CRedrawScope none(nullptr);
}

} // namespace
