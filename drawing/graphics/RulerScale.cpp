/*
 * Supplies the ruler fonts and draws a scale as two walks of ticks, labelled first and plain
 * second. The callers' functions place the lines and texts, so the same code serves any direction;
 * this code picks the pen, the font and the text of each label.
 */
#include "drawing/graphics/RulerScale.h"

#include "platform/gfx/DC.h"
#include "platform/gfx/GdiObject.h"

#include <cstdio>
#include <cstring>

LOGFONT QvRulerFont()
{
    LOGFONT lf{};
    // A negative height asks for the character height without internal leading: 8 points at 96 dpi
    // are 8 * 96 / 72, about 11 pixels.
    lf.lfHeight = -11;
    lf.lfWeight = FW_NORMAL;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    return lf;
}

LOGFONT QvRulerLabelFont()
{
    LOGFONT lf{};
    lf.lfHeight = -11;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    lf.lfPitchAndFamily = VARIABLE_PITCH;
    std::strcpy(lf.lfFaceName, "Arial");
    return lf;
}

void QvDrawRulerScale(CDC* pDC, const QvRulerScale& scale, const std::function<void(int, const char*)>& labelled,
                      const std::function<void(int)>& plain)
{
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    if (scale.stepLabelled > 0) {
        CFont label;
        const LOGFONT lf = QvRulerLabelFont();
        // Without the font the labelled ticks are left out, but the plain ones below are still
        // drawn.
        if (label.CreateFontIndirect(&lf)) {
            CFont* pOldFont = pDC->SelectObject(&label);
            pDC->SetTextAlign(TA_LEFT | TA_TOP);
            pDC->SetTextColor(RGB(0, 0, 0));
            pDC->SetBkMode(TRANSPARENT);
            QvWalkRulerTicks(scale.first, scale.last, scale.stepLabelled, scale.s, scale.offset, [&](int n, double v) {
                char text[64] = "";
                if (!scale.format.IsEmpty()) {
                    const double shown = v * scale.sign;
                    // With sign -1 the value 0 becomes -0.0, which would print with a minus; the
                    // comparison also catches that and puts 0.0 in its place.
                    std::snprintf(text, sizeof text, scale.format.c_str(), shown == 0 ? 0.0 : shown);
                }
                labelled(n, text);
            });
            // Must happen before label is destroyed at the end of this block.
            pDC->SelectObject(pOldFont);
        }
    }
    QvWalkRulerTicks(scale.first, scale.last, scale.stepPlain, scale.s, scale.offset, [&](int n, double) { plain(n); });
    pDC->SelectObject(pOldPen);
}
