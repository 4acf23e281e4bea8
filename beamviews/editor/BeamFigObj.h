#pragma once
// CBeamFigObj: the figure object of one span of the beam figure: its
// rectangle (one CBeamDrawObject) between its start and end support, the
// span number, the cross-section symbol and the span's dimension line.

#include "drawing/QvGeometry.h"
#include "drawing/graphics/QvFigureObject.h"

class CBeamDrawObject;
class CBeamFigure;
class CSupportFigObj;

class CBeamFigObj : public CQvFigureObject {
    DECLARE_DYNAMIC(CBeamFigObj)
public:
    // The span's dimension line, and its segments' one.
    static constexpr float kDimensionY = -1500.0f;
    static constexpr float kSegmentDimensionY = -1050.0f;

    CBeamFigObj(float x, float fLength);
    ~CBeamFigObj() override;

    void Draw(CQvDrawing* pDrawing) override;
    // The rectangle moves by the offset and, with nEnd 1, the start
    // support; otherwise the end support.
    void MoveBy(const CQvSize& offset, int nEnd);

    float GetStartX() const;
    float GetEndX() const;
    float GetLength() const { return GetEndX() - GetStartX(); }
    CBeamDrawObject* GetBody() const;
    CSupportFigObj* GetStartSupport() const { return m_pStart; }
    CSupportFigObj* GetEndSupport() const { return m_pEnd; }
    void SetStartSupport(CSupportFigObj* pSupport) { m_pStart = pSupport; }
    void SetEndSupport(CSupportFigObj* pSupport) { m_pEnd = pSupport; }
    CBeamFigure* GetBeamFigure() const;

private:
    void DrawBody(CQvDrawing* pDrawing);
    void DrawSectionSymbol(CQvDrawing* pDrawing);
    void DrawSpanDimension(CQvDrawing* pDrawing);

    CSupportFigObj* m_pStart = nullptr; // not owned
    CSupportFigObj* m_pEnd = nullptr;   // not owned
};
