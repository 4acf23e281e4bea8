#pragma once
// CQvDrawingStateScope: the pen, brush and text state of a drawing (text
// colour, background mode, text alignment) set for the scope's life. Each
// setting is pushed on the drawing's own stack of its kind, and the scope
// pops what it pushed when it ends, the last first, so that a drawing
// routine leaves the state as it found it on every path.

#include "platform/core/WinTypes.h"

#include <vector>

class CQvDrawing;

class CQvDrawingStateScope {
public:
    explicit CQvDrawingStateScope(CQvDrawing* pDrawing) : m_pDrawing(pDrawing) {}
    ~CQvDrawingStateScope();
    CQvDrawingStateScope(const CQvDrawingStateScope&) = delete;
    CQvDrawingStateScope& operator=(const CQvDrawingStateScope&) = delete;

    CQvDrawingStateScope& Pen(int nStyle, int nWidth, COLORREF crColor);
    CQvDrawingStateScope& SolidBrush(COLORREF crColor);
    CQvDrawingStateScope& TextColor(COLORREF crColor);
    CQvDrawingStateScope& BkMode(int nBkMode);
    CQvDrawingStateScope& TextAlign(UINT nFlags);

private:
    using Pop = void (CQvDrawing::*)();
    // Pushes a setting through the drawing's setter and keeps its pop; the
    // room for the pop is made first, so that a pushed setting is always
    // popped again.
    template <class Setter, class... Values>
    CQvDrawingStateScope& Push(Setter set, Pop pop, Values... values);

    CQvDrawing* m_pDrawing;
    std::vector<Pop> m_pushed;
};
