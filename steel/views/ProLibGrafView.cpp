/*
 * Draws one profile and follows its life through messages. OnChangeView takes the profile from a
 * change view's data source, SetProfil binds it as the source, and OnQvMessage repaints on a
 * change and forgets the profile when the source is disconnected. The view only borrows the
 * profile, so OnDraw must cope with a null one.
 */
#include "steel/views/ProLibGrafView.h"

#include "drawing/ClientDCDrawing.h"
#include "framework/binding/QvMessages.h"
#include "framework/tree/QvChangeView.h"
#include "platform/core/ValueScope.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilKjoringRec.h"

IMPLEMENT_DYNCREATE(CProLibGrafView, CQvOutputView)
IMPLEMENT_DYNCREATE(CProLibBibGrafView, CProLibGrafView)

BOOL CProLibGrafView::SetProfil(CObject* pObject)
{
    auto* pProfil = dynamic_cast<CProLibProfil*>(pObject);
    m_pProfil = pProfil;
    // Bound, the profile tells the view when it changes or goes away.
    if (pProfil)
        SetSource(CProLibProfilKjoringRec::OfRecord(pProfil), pProfil);
    return pProfil != nullptr;
}

BOOL CProLibGrafView::OnChangeView(CObject* pChangeView)
{
    auto* pView = dynamic_cast<CQvChangeView*>(pChangeView);
    const BOOL bShown = SetProfil(pView ? pView->GetDataSource() : nullptr);
    // Without a window there is nothing to invalidate; the profile is kept for the first drawing.
    if (GetSafeHwnd())
        Invalidate(TRUE);
    return bShown;
}

void CProLibGrafView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CProLibGrafView::OnDraw(CDC* pDC)
{
    if (!m_pProfil || !pDC)
        return;
    RECT rc{0, 0, 0, 0};
    GetClientRect(&rc);
    CClientDCDrawing drawing(pDC, FALSE, int(rc.right - rc.left), int(rc.bottom - rc.top));
    const CValueScope<int> orientation(drawing.m_nOrientation, GetOrientation());
    m_pProfil->DrawProfil(&drawing, GetAxesChoice());
}

LRESULT CProLibGrafView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case QVM_VALUECHANGED:
        Invalidate(TRUE);
        UpdateWindow();
        return 1;
    case QVM_SOURCEDISCONNECTED:
        // Cleared before the repaint, since OnDraw would otherwise use a profile that is gone.
        m_pProfil = nullptr;
        Invalidate(TRUE);
        return 0;
    default:
        return CQvOutputView::OnQvMessage(message, wParam, lParam);
    }
}
