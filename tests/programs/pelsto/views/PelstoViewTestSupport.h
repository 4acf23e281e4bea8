#pragma once
// The forms and sketches of a cross-section run in a window of their own:
// the model fixture's document, one view in a frame, and the helpers to
// read and drive its controls as the user does.

#include "tests/programs/pelsto/model/PelstoTestSupport.h"

#include "platform/ui/CreateContext.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/View.h"

class PelstoViewTest : public PelstoModelTest {
protected:
    ~PelstoViewTest() override
    {
        if (m_pFrame)
            m_pFrame->DestroyWindow(); // the frame deletes itself and its view
    }
    // A new view of the document in a shown frame, initialised.
    template <class TView>
    TView* Show(int cx = 700, int cy = 500)
    {
        m_pFrame = new CFrameWnd;
        m_pFrame->Create("Pelsto", WS_OVERLAPPEDWINDOW, RECT{20, 20, 20 + cx, 20 + cy}, nullptr, 0);
        CCreateContext context;
        context.m_pCurrentDoc = doc.get();
        auto* pView = new TView;
        pView->Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, cx - 20, cy - 40}, m_pFrame, AFX_IDW_PANE_FIRST,
                      &context);
        pView->OnInitialUpdate();
        m_pFrame->ShowWindow(SW_SHOW);
        CUiTest::ProcessEvents();
        return pView;
    }
    static BOOL Enabled(CWnd* pForm, int nId) { return pForm->GetDlgItem(nId)->IsWindowEnabled(); }
    static CString Text(CWnd* pForm, int nId) { return pForm->GetDlgItem(nId)->GetWindowText(); }

    CFrameWnd* m_pFrame = nullptr;
};
