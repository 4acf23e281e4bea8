#pragma once
// A view of the steel program shown as the user sees it: in a frame window
// of its own over the document, made, updated and shown; the frame goes
// with the scope.

#include "platform/ui/CreateContext.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/UiTest.h"

#include <cstdlib>
#include <string>

#include "framework/records/QvDataSource.h"

#include <algorithm>
#include <utility>
#include <vector>

class CDocument;
class CQvChangeView;

// The change views a test asks of records, as the object tree would hold
// them; the scope deletes them before the document goes.
class CChangeViewsScope {
public:
    CChangeViewsScope() = default;
    ~CChangeViewsScope()
    {
        for (const auto& [pSource, pView] : m_views)
            pSource->RemoveChangeView(pView, true);
    }
    CChangeViewsScope(const CChangeViewsScope&) = delete;
    CChangeViewsScope& operator=(const CChangeViewsScope&) = delete;

    CQvChangeView* Of(CQvDataSource* pSource, int nKind)
    {
        CQvChangeView* pView = pSource ? pSource->GetChangeView(nKind) : nullptr;
        if (pView && std::find(m_views.begin(), m_views.end(), std::pair{pSource, pView}) == m_views.end())
            m_views.emplace_back(pSource, pView);
        return pView;
    }

private:
    std::vector<std::pair<CQvDataSource*, CQvChangeView*>> m_views;
};

class CViewWindowScope {
public:
    CViewWindowScope() = default;
    ~CViewWindowScope() { Close(); }
    CViewWindowScope(const CViewWindowScope&) = delete;
    CViewWindowScope& operator=(const CViewWindowScope&) = delete;

    template <class TView>
    TView* Show(CDocument* pDocument, int cx, int cy)
    {
        Close();
        m_pFrame = new CFrameWnd;
        m_pFrame->Create("Kelvra", WS_OVERLAPPEDWINDOW, RECT{20, 20, 20 + cx, 20 + cy}, nullptr, 0);
        CCreateContext context;
        context.m_pCurrentDoc = pDocument;
        auto* pView = new TView;
        pView->Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, cx - 20, cy - 40}, m_pFrame, AFX_IDW_PANE_FIRST,
                      &context);
        pView->OnInitialUpdate();
        m_pFrame->ShowWindow(SW_SHOW);
        CUiTest::ProcessEvents();
        return pView;
    }
    void Close()
    {
        if (m_pFrame)
            m_pFrame->DestroyWindow();
        m_pFrame = nullptr;
    }
    CFrameWnd* Frame() const { return m_pFrame; }
    // The frame's picture into the folder of QV_SCREENSHOT_DIR, when set.
    void SaveScreenshot(const char* pszName) const
    {
        const char* pszDir = std::getenv("QV_SCREENSHOT_DIR");
        if (!pszDir || !m_pFrame)
            return;
        CUiTest::ProcessEvents();
        CUiTest::SaveScreenshot(m_pFrame, (std::string(pszDir) + "/" + pszName).c_str());
    }

private:
    CFrameWnd* m_pFrame = nullptr;
};
