#pragma once
// SLoadStroke: one primitive of a load's symbol in the load figure's world
// units (y up): a line, an arrow, an arc or a value label. A symbol is
// worked out as a list of strokes and then drawn, so that its geometry can
// be read without a device.

#include "drawing/QvGeometry.h"
#include "platform/core/WinTypes.h"

#include <vector>

struct SLoadStroke {
    enum EOp : int { opLine, opArrow, opArc, opLabel };
    EOp op = opLine;
    CQvPoint a;      // start; the arc's start; the label's point
    CQvPoint b;      // end; the arc's end
    CQvRect box;     // the arc's box
    DWORD dwFlags = 0; // the arrow's flags
    float fValue = 0;  // the label's value
};

using CLoadSymbol = std::vector<SLoadStroke>;
