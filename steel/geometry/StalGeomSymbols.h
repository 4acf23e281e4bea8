#pragma once
// The symbols of the steel shapes in the beam graphic: a small picture of
// the section in a box whose top-left corner is (x, y) (y up, the box
// reaching down to y - height): filled polygons for most shapes, two
// ellipses for the tube and the text "AI" for the general section.

class CQvDrawing;

class CStalGeomSymbols {
public:
    // Draws the symbol of the shape code; answers the width that the name
    // beside it counts from (narrower for the channel and the angle), 0
    // for a code without a symbol.
    static float Draw(CQvDrawing& rDrawing, int nShapeCode, float x, float y, float fHeight, float fWidth);
};
