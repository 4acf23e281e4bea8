#include "drawing/QvDrawingStateScope.h"

#include "drawing/QvDrawing.h"

CQvDrawingStateScope::~CQvDrawingStateScope()
{
    for (auto it = m_pushed.rbegin(); it != m_pushed.rend(); ++it)
        (m_pDrawing->**it)();
}

template <class Setter, class... Values>
CQvDrawingStateScope& CQvDrawingStateScope::Push(Setter set, Pop pop, Values... values)
{
    m_pushed.reserve(m_pushed.size() + 1);
    (m_pDrawing->*set)(values..., TRUE);
    m_pushed.push_back(pop);
    return *this;
}

CQvDrawingStateScope& CQvDrawingStateScope::Pen(int nStyle, int nWidth, COLORREF crColor)
{
    return Push(&CQvDrawing::SelectPen, &CQvDrawing::PopPen, nStyle, nWidth, crColor);
}

CQvDrawingStateScope& CQvDrawingStateScope::SolidBrush(COLORREF crColor)
{
    return Push(&CQvDrawing::SelectSolidBrush, &CQvDrawing::PopBrush, crColor);
}

CQvDrawingStateScope& CQvDrawingStateScope::TextColor(COLORREF crColor)
{
    return Push(&CQvDrawing::SetTextColor, &CQvDrawing::PopTextColor, crColor);
}

CQvDrawingStateScope& CQvDrawingStateScope::BkMode(int nBkMode)
{
    return Push(&CQvDrawing::SetBkMode, &CQvDrawing::PopBkMode, nBkMode);
}

CQvDrawingStateScope& CQvDrawingStateScope::TextAlign(UINT nFlags)
{
    return Push(&CQvDrawing::SetTextAlign, &CQvDrawing::PopTextAlign, nFlags);
}
