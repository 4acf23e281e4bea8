#include "drawing/graphics/HorzRuler.h"

#include "drawing/graphics/DrawMDIChildWnd.h"
#include "drawing/graphics/QvDrawView.h"
#include "drawing/graphics/QvFigure.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/GdiDefs.h"
#include "platform/gfx/GdiObject.h"
#include "platform/gfx/ImageDC.h"
#include "platform/ui/scroll/ClientDC.h"

#include <cmath>
#include <cstdio>
#include <cstring>

IMPLEMENT_DYNAMIC(CHorzRuler, CQvRuler)

namespace {

// The ruler font: 8 points, normal weight, variable pitch, Swiss family.
LOGFONT RulerFont()
{
    LOGFONT lf{};
    lf.lfHeight = -11;
    lf.lfWeight = FW_NORMAL;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    return lf;
}

// The label font: Arial, 8 points in screen pixels.
LOGFONT LabelFont()
{
    LOGFONT lf{};
    lf.lfHeight = -11;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    lf.lfPitchAndFamily = VARIABLE_PITCH;
    std::strcpy(lf.lfFaceName, "Arial");
    return lf;
}

// The walk of ticks of step t over [left, right]: client x of each value.
template <class F>
void WalkTicks(double left, double right, double t, double s, int offset, F each)
{
    if (t <= 0)
        return;
    const double last = std::floor(right / t) * t + 0.1 * t;
    for (double v = std::ceil(left / t) * t; v <= last; v += t)
        each(int((v - left) * s) + offset, v);
}

} // namespace

void CHorzRuler::CalcHeight()
{
    CImageDC dc(1, 1);
    CFont font;
    const LOGFONT lf = RulerFont();
    font.CreateFontIndirect(&lf);
    dc.SelectObject(&font);
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    SetBarHeight(tm.tmHeight - tm.tmInternalLeading + 2);
}

void CHorzRuler::ShowPosition(UINT, int x, int)
{
    CClientDC dc(this);
    DrawMark(&dc, x, FALSE, R2_XORPEN);
}

void CHorzRuler::RedrawHorz(int)
{
    Invalidate();
    UpdateWindow();
}

void CHorzRuler::DoPaint(CDC* pDC)
{
    CFont font;
    const LOGFONT lf = RulerFont();
    font.CreateFontIndirect(&lf);
    CFont* pOld = pDC->SelectObject(&font);
    DrawScale(pDC);
    pDC->SelectObject(pOld);
    m_nMarkPosition = -1;
}

void CHorzRuler::DrawScale(CDC* pDC)
{
    CQvDrawView* pView = m_pView;
    CQvFigure* pFigure = pView ? pView->GetFirstFigure() : nullptr;
    RECT viewClient;
    if (pView)
        pView->GetClientRect(&viewClient);
    if (!pFigure || viewClient.right <= 0)
        return;
    RECT client;
    GetClientRect(&client);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    const CQvRect r = pFigure->ViewToFigureRect(pView->GetVisibleRect());
    const double left = r.p1.x;
    const double right = r.p2.x;
    if (right == left) {
        pDC->SelectObject(pOldPen);
        return;
    }
    const double s = viewClient.right / std::fabs(right - left);
    const int offset = kScaleOffset;
    const CQvSize steps = pView->GetRulerSteps();
    const CString format = pView->GetRulerFormat();
    if (steps.cx > 0) {
        CFont label;
        const LOGFONT lf = LabelFont();
        if (label.CreateFontIndirect(&lf)) {
            CFont* pOldFont = pDC->SelectObject(&label);
            pDC->SetTextAlign(TA_LEFT | TA_TOP);
            pDC->SetTextColor(RGB(0, 0, 0));
            pDC->SetBkMode(TRANSPARENT);
            WalkTicks(left, right, steps.cx, s, offset, [&](int x, double v) {
                pDC->MoveTo(x, 0);
                pDC->LineTo(x, client.bottom);
                if (!format.IsEmpty()) {
                    char text[64];
                    std::snprintf(text, sizeof text, format.c_str(), v);
                    pDC->TextOut(x + 2, 0, text, int(std::strlen(text)));
                }
            });
            pDC->SelectObject(pOldFont);
        }
    }
    WalkTicks(left, right, steps.cy, s, offset, [&](int x, double) {
        pDC->MoveTo(x, client.bottom / 2);
        pDC->LineTo(x, client.bottom);
    });
    pDC->SelectObject(pOldPen);
}

void CHorzRuler::DrawMark(CDC* pDC, int x, BOOL bForce, int nRop)
{
    if (x != -1)
        x += kScaleOffset;
    if (!bForce && x == m_nMarkPosition)
        return;
    RECT client;
    GetClientRect(&client);
    CPen pen(PS_DOT, 1, RGB(255, 0, 0));
    const int nSaved = pDC->SaveDC();
    pDC->SelectObject(&pen);
    pDC->SetROP2(nRop);
    if (m_nMarkPosition != -1) {
        pDC->MoveTo(m_nMarkPosition, 0);
        pDC->LineTo(m_nMarkPosition, client.bottom);
    }
    m_nMarkPosition = x;
    if (x != -1) {
        pDC->MoveTo(x, 0);
        pDC->LineTo(x, client.bottom);
    }
    pDC->RestoreDC(nSaved);
}
