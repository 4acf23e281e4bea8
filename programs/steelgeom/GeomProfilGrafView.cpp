/*
 * Draws the profile at the size of the client area, asking the virtual methods for orientation and
 * axes at each draw.
 */
#include "programs/steelgeom/GeomProfilGrafView.h"

#include "drawing/ClientDCDrawing.h"
#include "platform/core/ValueScope.h"
#include "steel/tables/ProLibProfil.h"

IMPLEMENT_DYNAMIC(CGeomProfilGrafView, CQvOutputView)

void CGeomProfilGrafView::OnDraw(CDC* pDC)
{
    if (!m_pProfil)
        return;
    RECT client{};
    GetClientRect(&client);
    CClientDCDrawing drawing(pDC, FALSE, client.right - client.left, client.bottom - client.top);
    const int nOrientation = GetOrientation();
    // A negative answer keeps the drawing's own orientation; the scope must live until DrawProfil
    // has run.
    const CValueScope<int> orientation(drawing.m_nOrientation,
                                       nOrientation < 0 ? drawing.m_nOrientation : nOrientation);
    m_pProfil->DrawProfil(&drawing, GetAxesChoice());
}
