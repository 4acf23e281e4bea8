#include "platform/ui/RedrawScope.h"

#include "platform/ui/Wnd.h"

CRedrawScope::CRedrawScope(CWnd* pWnd)
{
    if (!pWnd || !pWnd->GetSafeHwnd())
        return;
    m_hWnd = pWnd->GetSafeHwnd();
    m_bWasOn = pWnd->GetRedraw();
    pWnd->SetRedraw(FALSE);
}

CRedrawScope::~CRedrawScope()
{
    // By handle: the window may have gone while redraw was off.
    if (CWnd* pWnd = m_hWnd ? CWnd::FromHandle(m_hWnd) : nullptr)
        pWnd->SetRedraw(m_bWasOn);
}
