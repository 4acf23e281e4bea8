/*
 * Ties a window to its document and frame. Creation joins the document named in the creation
 * context; WM_INITIALUPDATE then leads through OnInitialUpdate to OnUpdate, which by default
 * invalidates the window, and OnPaint hands the drawing to OnDraw. Destruction first gives up the
 * role of active view, and the destructor leaves the document.
 */
#include "platform/ui/View.h"

#include "platform/gfx/DC.h"
#include "platform/gfx/QtPainterDevice_p.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/QvWindow_p.h"

#include <QPainter>

#include <memory>

IMPLEMENT_DYNAMIC(CView, CWnd)

CView::~CView()
{
    LeaveFrame();
    SetDocument(nullptr);
}

// Joining the current document again does nothing, so it is not removed and added anew.
void CView::SetDocument(CDocument* pDocument)
{
    if (pDocument == m_pDocument)
        return;
    if (m_pDocument)
        m_pDocument->RemoveView(this);
    if (pDocument)
        pDocument->AddView(this);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

LRESULT CView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    return OnWndMsg(message, wParam, lParam, &result) ? result : 0;
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*)
{
    // The view that becomes active takes the focus unless it holds it.
    if (bActivate && pActivateView == this) {
        // A child control of the view that has the focus keeps it.
        CWnd* pFocus = GetFocus();
        if (pFocus != this && !IsChild(pFocus))
            SetFocus();
    }
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

LRESULT CView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages from WM_APP up to, not including, WM_REFLECT_BASE bypass CWnd::WindowProc.
    if (message >= WM_APP && message < WM_REFLECT_BASE)
        return OnQvMessage(message, wParam, lParam);
    if (message == WM_INITIALUPDATE) {
        OnInitialUpdate();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

int CView::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The cast checks nothing: lpCreateParams must be null or point to a CCreateContext.
    if (auto* pContext = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams); pContext && pContext->m_pCurrentDoc)
        SetDocument(pContext->m_pCurrentDoc);
    return 0;
}

void CView::OnDestroy()
{
    LeaveFrame();
    CWnd::OnDestroy();
}

void CView::LeaveFrame()
{
    // A view that is not the active one leaves the frame's choice alone.
    if (CFrameWnd* pFrame = GetParentFrame(); pFrame && pFrame->GetActiveView() == this)
        pFrame->SetActiveView(nullptr, FALSE);
}

void CView::PostNcDestroy()
{
    // Needs a view made with new; nothing may touch the object afterwards.
    delete this;
}

void CView::OnPaint()
{
    QWidget* w = QvWindow::WidgetOf(this);
    if (!w)
        return;
    QPainter painter(w);
    painter.fillRect(w->rect(), w->palette().color(QPalette::Base));
    const int nDpi = w->logicalDpiY() > 0 ? w->logicalDpiY() : 96;
    // Declared after the painter, dc is destroyed first, while the painter its device uses still
    // exists.
    CDC dc(std::make_unique<CQtPainterDevice>(&painter, w, QvDeviceMetrics::ForArea(w->width(), w->height(), nDpi, nDpi)));
    OnDraw(&dc);
}

QvWindow* CView::CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs)
{
    auto* widget = new QvPaintWidget;
    widget->setFocusPolicy(Qt::StrongFocus);
    auto* pWindow = new QvWindow(this, widget);
    if (cs.style & WS_CHILD)
        QvWindow::PlaceChild(pParent, this, widget);
    return pWindow;
}
