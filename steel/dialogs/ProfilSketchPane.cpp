/*
 * Creates a child view over a placeholder control of a dialog and has the dialog's painter draw in
 * it. The painter runs on every redraw, so whatever it captures must live as long as the pane.
 */
#include "steel/dialogs/ProfilSketchPane.h"

#include "drawing/ClientDCDrawing.h"
#include "platform/gfx/DC.h"

IMPLEMENT_DYNAMIC(CProfilSketchPane, CView)

CProfilSketchPane* CProfilSketchPane::CreateOver(CWnd* pDialog, int nPlaceId, Painter painter)
{
    CWnd* pPlace = pDialog ? pDialog->GetDlgItem(nPlaceId) : nullptr;
    if (!pPlace)
        return nullptr;
    RECT place{0, 0, 0, 0};
    pPlace->GetWindowRect(&place);
    RECT origin{0, 0, 0, 0};
    // Both rectangles are in screen coordinates; a place from 210 to 310 in a dialog at 100 gives
    // 111 to 209.
    pDialog->GetWindowRect(&origin);
    // Inside the black frame.
    const RECT inner{place.left - origin.left + 1, place.top - origin.top + 1, place.right - origin.left - 1,
                     place.bottom - origin.top - 1};
    auto* pPane = new CProfilSketchPane(std::move(painter));
    if (!pPane->Create(nullptr, WS_CHILD | WS_VISIBLE, inner, pDialog, 0, nullptr)) {
        delete pPane;
        return nullptr;
    }
    return pPane;
}

void CProfilSketchPane::OnDraw(CDC* pDC)
{
    RECT client{0, 0, 0, 0};
    GetClientRect(&client);
    pDC->FillSolidRect(&client, ::GetSysColor(COLOR_WINDOW));
    CClientDCDrawing drawing(pDC, FALSE, client.right, client.bottom);
    // Calling an empty std::function would throw.
    if (m_painter)
        m_painter(drawing);
}
