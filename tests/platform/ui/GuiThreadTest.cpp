// Windows belong to the GUI thread. A window call from another thread (a
// message sent or posted, painting asked for, a toolkit window touched,
// the views of a document updated) ends the program at once with the call
// named, in every build; what a worker hands to the GUI thread through
// CLargeStack::CallOnCaller reaches the window as usual.
#include "platform/core/GuiThread.h"
#include "platform/core/LargeStack.h"
#include "platform/ui/Document.h"
#include "platform/ui/Wnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

namespace {

constexpr UINT WM_TEST_COUNT = WM_APP + 5;

class CCountingWnd : public CWnd {
public:
    LRESULT OnCount(WPARAM, LPARAM) { return ++count; }
    int count = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCountingWnd, CWnd)
    ON_MESSAGE(WM_TEST_COUNT, OnCount)
END_MESSAGE_MAP()

class GuiThreadTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The toolkit runs threads of its own: each death is a run of its own.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        ASSERT_TRUE(wnd.Create(nullptr, WS_OVERLAPPED, RECT{0, 0, 40, 30}, nullptr, 0));
    }
    // The call made on a thread of its own and waited for.
    static void OnOtherThread(const std::function<void()>& call) { std::thread(call).join(); }

    CCountingWnd wnd;
};

TEST_F(GuiThreadTest, AWindowCallOffTheGuiThreadEndsTheProgramNamingTheCall)
{
    CCountingWnd headless; // no toolkit window: the call is as wrong
    CDocument document;
    struct Case {
        const char* pszWhat;
        std::function<void()> call;
        const char* pszNamed;
    };
    const Case cases[] = {
        {"a message sent", [&] { wnd.SendMessage(WM_TEST_COUNT); }, "CWnd::SendMessage\\(0x8005\\)"},
        {"a message sent to a window not made", [&] { headless.SendMessage(WM_TEST_COUNT); }, "CWnd::SendMessage"},
        {"a message posted", [&] { wnd.PostMessage(WM_TEST_COUNT); }, "CWnd::PostMessage\\(0x8005\\)"},
        {"the window to paint", [&] { wnd.Invalidate(); }, "CWnd::Invalidate"},
        {"a part of it to paint",
         [&] {
             const RECT part{0, 0, 5, 5};
             wnd.InvalidateRect(&part);
         },
         "CWnd::InvalidateRect"},
        {"painting at once", [&] { wnd.UpdateWindow(); }, "CWnd::UpdateWindow"},
        {"the window shown", [&] { wnd.ShowWindow(SW_SHOW); }, "CWnd::ShowWindow"},
        {"its client area measured",
         [&] {
             RECT rect{};
             wnd.GetClientRect(&rect);
         },
         "CWnd::GetClientRect"},
        {"the views of a document updated", [&] { document.UpdateAllViews(nullptr); }, "CDocument::UpdateAllViews"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_DEATH(OnOtherThread(c.call), std::string("off the GUI thread: .*") + c.pszNamed);
    }
    EXPECT_EQ(wnd.count, 0);
}

TEST_F(GuiThreadTest, ALargeStackWorkerHandsItsWindowCallsToTheGuiThread)
{
    EXPECT_TRUE(CGuiThread::IsCurrent());
    CLargeStack::Run([this] {
        EXPECT_FALSE(CGuiThread::IsCurrent());
        CLargeStack::CallOnCaller([this] {
            EXPECT_EQ(wnd.SendMessage(WM_TEST_COUNT), 1);
            wnd.Invalidate();
        });
    });
    EXPECT_EQ(wnd.count, 1);
    EXPECT_DEATH(CLargeStack::Run([this] { wnd.SendMessage(WM_TEST_COUNT); }), "CWnd::SendMessage\\(0x8005\\)");
}

} // namespace
