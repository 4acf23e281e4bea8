#pragma once
// The small cross-section symbols under a span or segment, centred at c
// with the symbol scale s: a filled rectangle (kinds 3 and 5), a tee (6)
// or a sloped bar (7). Other kinds have no symbol of their own here.

class CQvDrawing;

// The top of the symbols.
constexpr float kSectionSymbolY = -350.0f;

// Draws the symbol of the kind and answers the x offset of its name from
// c; answers a negative offset, drawing nothing, for another kind.
float DrawSectionShape(CQvDrawing* pDrawing, int nKind, float c, float s);
// The name to the right of a symbol, at (x, the symbols' top).
void DrawSectionName(CQvDrawing* pDrawing, float x, const char* pszName);
