// The drawing part of the drawing infos: the highlight of the focused
// input's dimension in a sketch.
#include "drawing/QvDrawing.h"
#include "framework/app/QvWinApp.h"
#include "framework/help/TegneInfo.h"
#include "platform/ui/WinApp.h"

namespace {

constexpr int kHighlightWidth = 2;

COLORREF HighlightColour()
{
    // Under an application object of another class, or none, the highlight is plain red.
    auto* pApp = dynamic_cast<CQvWinApp*>(AfxGetApp());
    return pApp ? pApp->GetHighlightColour() : RGB(255, 0, 0);
}

} // namespace

// Works as a switch: a call for the focused part sets pen and text colour, which stay until a call
// with phase 0 pops both. That closing call returns before the focus test, so it cannot start a
// new highlight.
void CTegneInfo::HighlightPart(CQvDrawing* pDrawing, int nPartId, int nSecondPartId, int nPhase)
{
    if (!pDrawing)
        return;
    if (m_bHighlight) {
        if (nPhase == 0) {
            m_bHighlight = FALSE;
            pDrawing->PopPen();
            pDrawing->PopTextColor();
        }
        return;
    }
    if (!IsFocusedPart(nPartId, nSecondPartId))
        return;
    m_bHighlight = TRUE;
    const COLORREF colour = HighlightColour();
    pDrawing->SelectPen(int(PS_SOLID), kHighlightWidth, colour, TRUE);
    pDrawing->SetTextColor(colour, TRUE);
}
