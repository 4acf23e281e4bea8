#pragma once
// The pieces the rulers share: their fonts and the walk of ticks.

#include "platform/core/String.h"
#include "platform/gfx/GdiDefs.h"

#include <functional>

#include <cmath>

// The ruler font: 8 points, normal weight, variable pitch, Swiss family.
LOGFONT QvRulerFont();
// The label font: Arial, 8 points in screen pixels.
LOGFONT QvRulerLabelFont();

// The walk of ticks of step t over [first, last]: the client pixel of each
// value at s pixels per unit from offset.
template <class F>
void QvWalkRulerTicks(double first, double last, double t, double s, int offset, F each)
{
    if (t <= 0)
        return;
    const double end = std::floor(last / t) * t + 0.1 * t;
    for (double v = std::ceil(first / t) * t; v <= end; v += t)
        each(int((v - first) * s) + offset, v);
}

class CDC;

// A scale of a ruler: the values first .. last at s pixels per unit from
// offset, labelled every stepLabelled (a value shown times sign, in the
// format; no text when it is empty), plain ticks every stepPlain.
struct QvRulerScale {
    double first = 0;
    double last = 0;
    double s = 0;
    int offset = 0;
    double stepLabelled = 0;
    double stepPlain = 0;
    double sign = 1;
    CString format;
};

// Both walks with a black pen: each labelled tick (when the label font can
// be made: Arial, black, transparent) gets its pixel and its text, each
// plain tick its pixel.
void QvDrawRulerScale(CDC* pDC, const QvRulerScale& scale, const std::function<void(int, const char*)>& labelled,
                      const std::function<void(int)>& plain);
