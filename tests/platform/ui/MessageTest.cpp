// Message maps, send and post, timers, keys and the lifetime of windows.
#include "platform/ui/FrameWnd.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/View.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/Wnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Checks how windows receive messages: recording windows append to a log what reaches their
// handlers, and the tests compare that log, so a wrong order or a surplus call fails as well as a
// missing one. SendMessage runs the handler at once and returns its answer, while a posted message
// waits until CUiTest::ProcessEvents runs the queue. Data posted with a message is counted by
// Payload, whose counter is shared by the tests of the process and must come back to where it was.
// The later tests cover timers, keys, closing, child windows and the nesting of wait cursors.
constexpr UINT WM_TEST_PING = WM_APP + 1;
constexpr UINT WM_TEST_OTHER = WM_APP + 2;
constexpr UINT WM_TEST_DATA = WM_APP + 3;

// Heap data of a posted message; counts the live copies.
struct Payload {
    explicit Payload(int v) : value(v) { ++s_live; }
    ~Payload() { --s_live; }
    // A copy made by the implicit constructor would not raise s_live, yet its destructor would
    // lower it, so copying is ruled out to keep the count true.
    Payload(const Payload&) = delete;
    Payload& operator=(const Payload&) = delete;
    int value;
    static int s_live;
};
int Payload::s_live = 0;

class CRecordingWnd : public CWnd {
public:
    // In a window that was created, the first entry is "create", so what a test provokes starts at
    // index 1.
    std::vector<std::string> log;
    int received = 0;

    LRESULT OnPing(WPARAM wParam, LPARAM lParam)
    {
        log.push_back("ping " + std::to_string(wParam) + " " + std::to_string(lParam));
        // The answer depends on the argument (4 gives 5), which tells a handled ping from the 0 of
        // an unhandled message.
        return LRESULT(wParam + 1);
    }
    LRESULT OnData(WPARAM, LPARAM lParam)
    {
        // The message carries a bare pointer in lParam. Taking it into a unique_ptr frees the
        // payload when the handler returns; without that s_live would stay raised after delivery.
        std::unique_ptr<Payload> data(reinterpret_cast<Payload*>(lParam)); // the receiver owns it
        received = data->value;
        return 0;
    }
    void OnTimer(UINT_PTR nIDEvent) override { log.push_back("timer " + std::to_string(nIDEvent)); }
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override
    {
        // Of the flags just bit 0x100, the extended-key bit, is logged, so that scan codes and
        // other state bits don't affect the comparison.
        log.push_back("key " + std::to_string(nChar) + " " + std::to_string(nRepCnt) + " " +
                      std::to_string(nFlags & 0x100));
    }
    int OnCreate(CREATESTRUCT* lpCreateStruct) override
    {
        log.push_back("create");
        return CWnd::OnCreate(lpCreateStruct);
    }
    void OnDestroy() override
    {
        log.push_back("destroy");
        CWnd::OnDestroy();
    }

    DECLARE_MESSAGE_MAP()
};

// Timer, key, create and destroy need no entries here: they reach the overridden virtual functions
// through the base class.
BEGIN_MESSAGE_MAP(CRecordingWnd, CWnd)
    ON_MESSAGE(WM_TEST_PING, OnPing)
    ON_MESSAGE(WM_TEST_DATA, OnData)
END_MESSAGE_MAP()

// Overrides one entry and inherits the other.
class CDerivedWnd : public CRecordingWnd {
public:
    // The name differs from OnPing on purpose of the test: the map entry for the same message
    // replaces the base handler, not a C++ override.
    LRESULT OnPingAgain(WPARAM, LPARAM)
    {
        log.push_back("derived ping");
        return 100;
    }
    LRESULT OnOther(WPARAM, LPARAM) { return 7; }
    DECLARE_MESSAGE_MAP()
};

// Naming CRecordingWnd as the base keeps its entries reachable, so a message without an entry here
// is looked up there next.
BEGIN_MESSAGE_MAP(CDerivedWnd, CRecordingWnd)
    ON_MESSAGE(WM_TEST_PING, OnPingAgain)
    ON_MESSAGE(WM_TEST_OTHER, OnOther)
END_MESSAGE_MAP()

RECT Rect(int cx, int cy)
{
    return RECT{0, 0, cx, cy};
}

TEST(MessageMapTest, SendDispatchesThroughTheMostDerivedMapAndTheBases)
{
    CRecordingWnd base;
    CDerivedWnd derived;
    // Without a toolkit window: the headless views rely on this.
    EXPECT_EQ(base.SendMessage(WM_TEST_PING, 4, -2), 5);
    // There is no "create" entry because Create was never called on this window.
    EXPECT_EQ(base.log, (std::vector<std::string>{"ping 4 -2"}));
    EXPECT_EQ(derived.SendMessage(WM_TEST_PING, 4, 0), 100);
    EXPECT_EQ(derived.SendMessage(WM_TEST_OTHER), 7);
    // One entry proves that the base's OnPing did not run as well; OnOther writes nothing to the
    // log.
    EXPECT_EQ(derived.log, (std::vector<std::string>{"derived ping"}));
    EXPECT_EQ(base.SendMessage(WM_TEST_OTHER), 0) << "an unhandled message answers 0";
    // The standard messages reach the handler functions.
    derived.SendMessage(WM_KEYDOWN, VK_DOWN, 0x1000001);
    // The low word of 0x1000001 is the repeat count 1 and the high word 0x100 the flags, so
    // VK_DOWN (40) is logged as "key 40 1 256".
    EXPECT_EQ(derived.log.back(), "key 40 1 256");
}

TEST(MessageMapTest, WindowTextWithAndWithoutAToolkitWindow)
{
    CWnd headless;
    headless.SetWindowText("Ålesund");
    EXPECT_EQ(headless.GetWindowText(), "Ålesund");
    CWnd wnd;
    ASSERT_TRUE(wnd.Create("Start", WS_OVERLAPPED, Rect(100, 50), nullptr, 0));
    EXPECT_EQ(wnd.GetWindowText(), "Start");
    wnd.SetWindowText("Neste");
    EXPECT_EQ(wnd.GetWindowText(), "Neste");
}

TEST(PostMessageTest, PostedMessagesArriveLaterInOrder)
{
    CRecordingWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, WS_OVERLAPPED, Rect(10, 10), nullptr, 0));
    EXPECT_TRUE(wnd.PostMessage(WM_TEST_PING, 1, 0));
    EXPECT_TRUE(wnd.PostMessage(WM_TEST_PING, 2, 0));
    // The unique_ptr hands the payload over to the post; from here the test no longer owns it.
    EXPECT_TRUE(wnd.PostMessage(WM_TEST_DATA, 0, std::make_unique<Payload>(42)));
    EXPECT_TRUE(wnd.log.size() == 1 && wnd.log[0] == "create") << "nothing delivered before the event loop runs";
    CUiTest::ProcessEvents();
    EXPECT_EQ(wnd.log, (std::vector<std::string>{"create", "ping 1 0", "ping 2 0"}));
    EXPECT_EQ(wnd.received, 42);
    // Zero shows that the receiver freed the payload. A payload leaked by an earlier test in the
    // same process would fail this too.
    EXPECT_EQ(Payload::s_live, 0);
}

TEST(PostMessageTest, MessageToAWindowThatIsGoneIsDroppedWithItsData)
{
    int livesBefore = Payload::s_live;
    HWND hWnd = nullptr;
    {
        // The inner scope destroys the window while both posts are still waiting. The handle is
        // copied out first, since the object can't be asked afterwards.
        CRecordingWnd wnd;
        ASSERT_TRUE(wnd.Create(nullptr, WS_OVERLAPPED, Rect(10, 10), nullptr, 0));
        hWnd = wnd.GetSafeHwnd();
        EXPECT_TRUE(wnd.PostMessage(WM_TEST_DATA, 0, std::make_unique<Payload>(1)));
        EXPECT_TRUE(wnd.PostMessage(WM_TEST_PING, 1, 0));
        EXPECT_EQ(Payload::s_live, livesBefore + 1);
    }
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_EQ(CWnd::FromHandle(hWnd), nullptr);
    CUiTest::ProcessEvents(); // a delivery would touch the destroyed object (ASan)
    EXPECT_EQ(Payload::s_live, livesBefore);

    // A window without a toolkit window cannot take posts; the data goes.
    CRecordingWnd headless;
    // A refused post still consumes its data, so the caller has nothing to free on failure.
    EXPECT_FALSE(headless.PostMessage(WM_TEST_DATA, 0, std::make_unique<Payload>(2)));
    EXPECT_EQ(Payload::s_live, livesBefore);
}

class CSelfDestroying : public CRecordingWnd {
public:
    LRESULT OnPingDestroy(WPARAM, LPARAM)
    {
        DestroyWindow();
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSelfDestroying, CRecordingWnd)
    ON_MESSAGE(WM_TEST_PING, OnPingDestroy)
END_MESSAGE_MAP()

TEST(PostMessageTest, AWindowDestroyedByAnEarlierPostedMessageGetsNoMore)
{
    // This window does not delete itself when destroyed, unlike the frame and view further down,
    // so the test can still read it afterwards and must delete it.
    auto* pWnd = new CSelfDestroying;
    ASSERT_TRUE(pWnd->Create(nullptr, WS_OVERLAPPED, Rect(10, 10), nullptr, 0));
    pWnd->PostMessage(WM_TEST_PING);
    // Queued while the window still exists, so it is pending when the ping's handler destroys the
    // window.
    pWnd->PostMessage(WM_TEST_DATA, 0, std::make_unique<Payload>(3));
    CUiTest::ProcessEvents();
    EXPECT_EQ(pWnd->GetSafeHwnd(), nullptr);
    EXPECT_EQ(pWnd->received, 0);
    EXPECT_EQ(Payload::s_live, 0);
    delete pWnd;
}

TEST(WindowTest, TimersDeliverUntilKilled)
{
    CRecordingWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, WS_OVERLAPPED, Rect(10, 10), nullptr, 0));
    EXPECT_EQ(wnd.SetTimer(7, 1), 7u);
    // Three entries are "create" and two ticks, which shows that the timer repeats.
    ASSERT_TRUE(CUiTest::WaitFor([&] { return wnd.log.size() >= 3; }));
    EXPECT_EQ(wnd.log[1], "timer 7");
    EXPECT_TRUE(wnd.KillTimer(7));
    EXPECT_FALSE(wnd.KillTimer(7));
    // Counted after the kill with no events run in between, so a tick that was already queued but
    // still delivered would also be noticed.
    const std::size_t count = wnd.log.size();
    CUiTest::Sleep(20);
    CUiTest::ProcessEvents();
    EXPECT_EQ(wnd.log.size(), count);
}

TEST(WindowTest, KeysFromTheToolkitAndSentKeysReachTheHandler)
{
    CRecordingWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, WS_OVERLAPPED | WS_VISIBLE, Rect(50, 50), nullptr, 0));
    CUiTest::PressKey(&wnd, VK_PRIOR);
    CUiTest::PressKey(&wnd, 'V');
    // Page Up (33) comes with the extended bit, 256, as from the separate navigation keys; the
    // letter V (86) comes without it.
    EXPECT_EQ(wnd.log, (std::vector<std::string>{"create", "key 33 1 256", "key 86 1 0"}));
}

TEST(WindowTest, DestroyingAParentTakesItsChildrenAndDeletesViews)
{
    auto* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create("Ramme", WS_OVERLAPPEDWINDOW, Rect(300, 200), nullptr, 0));
    auto* pView = new CView;
    ASSERT_TRUE(pView->Create(nullptr, WS_CHILD | WS_VISIBLE, Rect(10, 10), pFrame, AFX_IDW_PANE_FIRST));
    // On the stack, because destroying its parent detaches this object without deleting it; the
    // frame and view must come from new.
    CRecordingWnd child;
    ASSERT_TRUE(child.Create(nullptr, WS_CHILD, Rect(10, 10), pView, 5));
    pFrame->SetActiveView(pView);
    EXPECT_EQ(pFrame->GetActiveView(), pView);
    EXPECT_EQ(pFrame->GetDlgItem(AFX_IDW_PANE_FIRST), pView);
    EXPECT_TRUE(pFrame->IsChild(&child));
    // Handles are saved now because both pointers dangle once the frame is destroyed.
    const HWND hFrame = pFrame->GetSafeHwnd();
    const HWND hView = pView->GetSafeHwnd();

    pFrame->DestroyWindow(); // deletes the frame and the view
    EXPECT_FALSE(IsWindow(hFrame));
    EXPECT_FALSE(IsWindow(hView));
    EXPECT_EQ(child.GetSafeHwnd(), nullptr);
    EXPECT_EQ(child.log, (std::vector<std::string>{"create", "destroy"}));
    EXPECT_EQ(child.GetParent(), nullptr);
    CUiTest::ProcessEvents();
}

TEST(WindowTest, TheCloseButtonDestroysAWindowThatDoesNotObject)
{
    struct CStubborn : public CRecordingWnd {
        bool allow = false;
        // Closing is a request: the window goes when the base handler is called, so leaving out
        // that call refuses it.
        void OnClose() override
        {
            log.push_back("close");
            if (allow)
                CWnd::OnClose();
        }
    };
    CStubborn wnd;
    ASSERT_TRUE(wnd.Create(nullptr, WS_OVERLAPPED | WS_VISIBLE, Rect(40, 40), nullptr, 0));
    CUiTest::CloseWindow(&wnd);
    EXPECT_NE(wnd.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(wnd.IsWindowVisible());
    wnd.allow = true;
    CUiTest::CloseWindow(&wnd);
    EXPECT_EQ(wnd.GetSafeHwnd(), nullptr);
    EXPECT_EQ(wnd.log, (std::vector<std::string>{"create", "close", "close", "destroy"}));
    CUiTest::ProcessEvents();
}

TEST(WindowTest, DialogItemAccessByControlId)
{
    CWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, WS_OVERLAPPED, Rect(100, 100), nullptr, 0));
    CWnd a, b;
    ASSERT_TRUE(a.Create("a", WS_CHILD | WS_VISIBLE, Rect(10, 10), &parent, 11));
    ASSERT_TRUE(b.Create("b", WS_CHILD, Rect(10, 10), &parent, 12));
    EXPECT_EQ(parent.GetDlgItem(12), &b);
    EXPECT_EQ(parent.GetDlgItem(13), nullptr);
    parent.SetDlgItemText(11, "ny");
    CString text;
    // The result is the length of the text, 2 for "ny".
    EXPECT_EQ(parent.GetDlgItemText(11, text), 2);
    EXPECT_EQ(text, "ny");
    EXPECT_TRUE(a.IsWindowEnabled());
    // EnableWindow answers whether the window was disabled before the call: FALSE here, TRUE when
    // it is enabled again below.
    EXPECT_FALSE(a.EnableWindow(FALSE));
    EXPECT_FALSE(a.IsWindowEnabled());
    EXPECT_TRUE(a.EnableWindow(TRUE));
    EXPECT_FALSE(b.IsWindowVisible());
    // A child counts as visible when its parents are visible too, so the parent has to be shown
    // before b is checked.
    parent.ShowWindow(SW_SHOW);
    b.ShowWindow(SW_SHOW);
    EXPECT_TRUE(b.IsWindowVisible());
    b.ShowWindow(SW_HIDE);
    EXPECT_FALSE(b.IsWindowVisible());
}

TEST(WaitCursorTest, ScopesNestAndEndOnEveryPath)
{
    EXPECT_EQ(CWaitCursor::GetDepth(), 0);
    try {
        CWaitCursor outer;
        {
            CWaitCursor inner;
            EXPECT_EQ(CWaitCursor::GetDepth(), 2);
        }
        EXPECT_EQ(CWaitCursor::GetDepth(), 1);
        // Leaves the scope by an exception, so the depth can return to 0 only through the
        // destructor of outer.
        throw std::runtime_error("work failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(CWaitCursor::GetDepth(), 0);
    // The depth must stay at 0 here; at -1 the next wait cursor would bring it just to 0.
    CWaitCursor::End(); // an End without a Begin does nothing
    EXPECT_EQ(CWaitCursor::GetDepth(), 0);
}

} // namespace
