#pragma once
// What the span and the segment figure objects draw alike: their number
// bottom-centred, their dimension line and their cross-section symbol
// left of their middle.

#include "platform/core/WinTypes.h"
#include "platform/gfx/GdiDefs.h"

constexpr UINT kSpanLabelAlign = TA_BOTTOM | TA_CENTER;
// The dimension primitive's flags for the span's and the segment's lines.
constexpr DWORD kSpanDimensionFlags = 35;
// How far left of the middle the symbol stands, times the symbol scale.
constexpr float kSpanSymbolOffset = 250.0f;
