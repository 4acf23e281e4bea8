/*
 * Draws the scale along the y axis and passes the mouse's y on to the mark handling of the base
 * class. The scale comes from the visible part of the view's first figure, with steps and format
 * from the view.
 */
#include "drawing/graphics/VertRuler.h"

#include "drawing/graphics/QvDrawView.h"
#include "drawing/graphics/QvFigure.h"
#include "drawing/graphics/RulerScale.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/GdiDefs.h"
#include "platform/gfx/GdiObject.h"
#include "platform/gfx/ImageDC.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CVertRuler, CQvRuler)

void CVertRuler::CalcHeight()
{
    // A one-pixel image DC is enough to measure text, and no window is needed for it.
    CImageDC dc(1, 1);
    CFont font;
    const LOGFONT lf = QvRulerLabelFont();
    font.CreateFontIndirect(&lf);
    dc.SelectObject(&font);
    const SIZE size = dc.GetTextExtent("00000", 5);
    SetBarHeight(std::max(16, int(size.cx) + 4));
}

void CVertRuler::ShowPosition(UINT, int, int y)
{
    ShowMarkAt(y);
}

void CVertRuler::RedrawVert(int)
{
    RepaintNow();
}

void CVertRuler::DoPaint(CDC* pDC)
{
    DrawScale(pDC);
    // The paint has wiped the mark, so it is forgotten; otherwise the next move would invert a
    // line that is no longer there.
    m_nMarkPosition = -1;
}

void CVertRuler::DrawScale(CDC* pDC)
{
    CQvRect r;
    RECT viewClient;
    if (!GetScaleArea(r, viewClient))
        return;
    const double top = std::max(r.p1.y, r.p2.y);
    const double bottom = std::min(r.p1.y, r.p2.y);
    // Equal edges would divide by zero in the scale below.
    if (top == bottom)
        return;
    RECT client;
    GetClientRect(&client);
    // Client y grows downwards while figure y grows upwards: the walk is
    // over -y.
    const CQvSize steps = m_pView->GetRulerSteps();
    // With y from 0 to 50 visible in 200 pixels the walk runs from -50 to 0 at 4 pixels per unit.
    // The value 40 is met as -40, lands at (-40 + 50) * 4 = 40, and the sign -1 turns its label
    // back to 40.
    const QvRulerScale scale{-top, -bottom, viewClient.bottom / (top - bottom), 0, steps.cx, steps.cy, -1,
                             m_pView->GetRulerFormat()};
    QvDrawRulerScale(
        pDC, scale,
        [&](int y, const char* pszText) {
            pDC->MoveTo(0, y);
            pDC->LineTo(client.right, y);
            if (*pszText)
                pDC->TextOut(2, y + 1, pszText, int(std::strlen(pszText)));
        },
        [&](int y) {
            // Plain ticks take only the right half of the bar, which tells them from the labelled
            // ones.
            pDC->MoveTo(client.right / 2, y);
            pDC->LineTo(client.right, y);
        });
}

void CVertRuler::DrawMark(CDC* pDC, int y, BOOL bForce, int nRop)
{
    MoveMark(pDC, y, bForce, nRop);
}
