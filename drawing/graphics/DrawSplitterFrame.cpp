/*
 * Builds the graphics frame that fills a pane of a three-way frame, and hands drawing flags to the
 * view of such a pane, whether the pane is the view itself or a frame around it.
 */
#include "drawing/graphics/DrawSplitterFrame.h"

#include "drawing/graphics/DrawMDIChildWnd.h"
#include "drawing/graphics/QvDrawView.h"
#include "platform/ui/CreateContext.h"

IMPLEMENT_DYNAMIC(CDrawSplitterFrame, C3WaySplitterFrame)

CFrameWnd* CDrawSplitterFrame::CreateGraphicsFramePane(const CRuntimeClass* pFrameClass)
{
    CObject* pObject = pFrameClass ? pFrameClass->CreateObject() : nullptr;
    auto* pFrame = dynamic_cast<CDrawMDIChildWnd*>(pObject);
    // The created object may be of another class, so it is deleted through pObject, which is still
    // set when the cast has given null.
    if (!pFrame || !pFrame->GetDrawViewClass()) {
        delete pObject;
        return nullptr;
    }
    CCreateContext context;
    context.m_pNewViewClass = pFrame->GetDrawViewClass();
    context.m_pCurrentDoc = GetDocument();
    context.m_pCurrentFrame = this;
    // Once its window exists the frame deletes itself when it is destroyed.
    if (!pFrame->Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{}, &GetInnerSplitter(), 0, &context)) {
        delete pFrame;
        return nullptr;
    }
    return pFrame;
}

void CDrawSplitterFrame::SetGraphicPaneFlags(CWnd* pPane, DWORD dwFlags)
{
    auto* pView = dynamic_cast<CQvDrawView*>(pPane);
    if (auto* pFrame = dynamic_cast<CDrawMDIChildWnd*>(pPane))
        pView = pFrame->GetDrawView();
    // Equal flags cause no repaint. A view that has no window yet just keeps the new flags.
    if (!pView || pView->GetViewFlags() == dwFlags)
        return;
    pView->SetViewFlags(dwFlags);
    if (pView->GetSafeHwnd())
        pView->Invalidate();
}
