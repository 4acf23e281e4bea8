#pragma once
// What the sketches of the cross-section program's help share: the picture
// at the left of its text and held, the text below, a margin of 40; and a
// rectangle filled with a colour setting.

#include "drawing/QvDrawing.h"

constexpr DWORD kSketchLayoutFlags = QV_PICTURE_LEFT | QV_PICTURE_HOLD | QV_PICTURE_TEXT_BELOW;
constexpr int kSketchMargin = 40;

// nColour: a colour setting of CStanalColours.
void FillSketchRect(CQvDrawing& d, int nColour, float x1, float y1, float x2, float y2);
