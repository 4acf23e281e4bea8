#pragma once
// The application, settings and main window that the frame tests share.

#include "framework/app/QvWinApp.h"
#include "framework/frame/QvMDIFrameWnd.h"
#include "tests/framework/SettingsTestSupport.h"
#include "tests/support/TempConfigRoot.h"

class CFrameTestApp : public CQvWinApp {
public:
    CFrameTestApp() : CQvWinApp(17, 1, 0) {}
};

// A main window on a private settings root; the window goes with the test.
class FrameTestBase {
protected:
    static constexpr RECT kMainRect{20, 30, 720, 530};

    CQvMDIFrameWnd* CreateMain(const RECT& rect = kMainRect)
    {
        auto* pMain = new CQvMDIFrameWnd;
        if (!pMain->Create("Hovedvindu", WS_OVERLAPPEDWINDOW, rect, nullptr, 0))
            return nullptr;
        m_app.m_pMainWnd = pMain;
        return pMain;
    }
    void DestroyMain()
    {
        if (m_app.m_pMainWnd)
            m_app.m_pMainWnd->DestroyWindow();
        m_app.m_pMainWnd = nullptr;
    }

    TempConfigRoot m_root;
    AppProfileScope m_profile{"Software\\XRB\\Test\\Frames_32"};
    CFrameTestApp m_app;
};
