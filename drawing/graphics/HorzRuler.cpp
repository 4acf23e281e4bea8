/*
 * Paints the horizontal scale with its labels and ticks, and places the mark at the mouse's x. A
 * vertical ruler takes up room at the left, so scale and mark are both shifted by kScaleOffset
 * plus that ruler's width; the two shifts must stay equal or the mark would leave the scale.
 */
#include "drawing/graphics/HorzRuler.h"

#include "drawing/graphics/DrawMDIChildWnd.h"
#include "drawing/graphics/QvDrawView.h"
#include "drawing/graphics/QvFigure.h"
#include "drawing/graphics/RulerScale.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/GdiDefs.h"
#include "platform/gfx/GdiObject.h"
#include "platform/gfx/ImageDC.h"

#include <cmath>
#include <cstring>

IMPLEMENT_DYNAMIC(CHorzRuler, CQvRuler)

namespace {

// Client width of the frame's vertical ruler; 0 without one.
int VertRulerWidth(const CWnd* pBar)
{
    const auto* pFrame = dynamic_cast<const CDrawMDIChildWnd*>(pBar->GetParent());
    const CQvRuler* pRuler = pFrame ? pFrame->GetVertRuler() : nullptr;
    if (!pRuler)
        return 0;
    RECT client;
    pRuler->GetClientRect(&client);
    return client.right;
}

} // namespace

void CHorzRuler::CalcHeight()
{
    // A one-pixel image supplies a device context, so the font can be measured without the ruler's
    // window.
    CImageDC dc(1, 1);
    CFont font;
    const LOGFONT lf = QvRulerFont();
    font.CreateFontIndirect(&lf);
    dc.SelectObject(&font);
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    // A text height of 16 with an internal leading of 3 gives a bar of 15.
    SetBarHeight(tm.tmHeight - tm.tmInternalLeading + 2);
}

void CHorzRuler::ShowPosition(UINT, int x, int)
{
    ShowMarkAt(x);
}

void CHorzRuler::RedrawHorz(int)
{
    RepaintNow();
}

void CHorzRuler::DoPaint(CDC* pDC)
{
    CFont font;
    const LOGFONT lf = QvRulerFont();
    font.CreateFontIndirect(&lf);
    CFont* pOld = pDC->SelectObject(&font);
    if (const int nVertWidth = VertRulerWidth(this); nVertWidth > 0) {
        // The corner above the vertical ruler ends in a line.
        RECT client;
        GetClientRect(&client);
        CPen pen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWFRAME));
        CPen* pOldPen = pDC->SelectObject(&pen);
        const int x = kScaleOffset + nVertWidth - 2;
        pDC->MoveTo(x, 0);
        pDC->LineTo(x, client.bottom + 1);
        // The old pen goes back before the new one is destroyed at the end of the block, as GDI
        // does not delete an object that is still selected.
        pDC->SelectObject(pOldPen);
    }
    DrawScale(pDC);
    pDC->SelectObject(pOld);
    // The repaint has wiped the mark, so the remembered position is set to -1, the value DrawMark
    // uses for none.
    m_nMarkPosition = -1;
}

void CHorzRuler::DrawScale(CDC* pDC)
{
    CQvRect r;
    RECT viewClient;
    // Equal ends would make the division for the pixels per unit below a division by zero.
    if (!GetScaleArea(r, viewClient) || r.p2.x == r.p1.x)
        return;
    RECT client;
    GetClientRect(&client);
    const CQvSize steps = m_pView->GetRulerSteps();
    // A view 800 pixels wide that spans x from 0 to 400 has 2 pixels per unit; fabs keeps this
    // positive when the axis runs from high to low.
    const QvRulerScale scale{r.p1.x, r.p2.x, viewClient.right / std::fabs(r.p2.x - r.p1.x),
                             kScaleOffset + VertRulerWidth(this), steps.cx, steps.cy, 1, m_pView->GetRulerFormat()};
    // The first function draws a line over the full height with its text 2 pixels to the right, or
    // the line alone for an empty text. The second draws a plain tick over the lower half.
    QvDrawRulerScale(
        pDC, scale,
        [&](int x, const char* pszText) {
            pDC->MoveTo(x, 0);
            pDC->LineTo(x, client.bottom);
            if (*pszText)
                pDC->TextOut(x + 2, 0, pszText, int(std::strlen(pszText)));
        },
        [&](int x) {
            pDC->MoveTo(x, client.bottom / 2);
            pDC->LineTo(x, client.bottom);
        });
}

void CHorzRuler::DrawMark(CDC* pDC, int x, BOOL bForce, int nRop)
{
    // The -1 for no mark is passed on unshifted, since adding the offset would turn it into a real
    // position.
    MoveMark(pDC, x == -1 ? -1 : x + kScaleOffset + VertRulerWidth(this), bForce, nRop);
}
