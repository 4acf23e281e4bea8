#pragma once
// CAvsnittFigObj: one segment of the span in the segment figure: its
// rectangle, number, hinge circle, cross-section symbol and dimension.

#include "drawing/graphics/QvFigureObject.h"

class CAvsnittDrawObject;
class CAvsnittFigure;

class CAvsnittFigObj : public CQvFigureObject {
    DECLARE_DYNAMIC(CAvsnittFigObj)
public:
    // Where the segment stands among its neighbours: its handles follow.
    enum EPlace : int { placeFirst = 0, placeMiddle = 1, placeLast = 2, placeOnly = 3 };
    static constexpr float kDimensionY = -1050.0f;

    CAvsnittFigObj(float x1, float fLength, int nSectionType, int nHinge, int nPlace);
    ~CAvsnittFigObj() override;

    void Draw(CQvDrawing* pDrawing) override;

    float GetStartX() const;
    float GetEndX() const;
    CAvsnittDrawObject* GetBody() const;
    int GetSectionType() const { return m_nSectionType; }
    void SetSectionType(int nType) { m_nSectionType = nType; }
    int GetHinge() const { return m_nHinge; }
    void SetHinge(int nHinge) { m_nHinge = nHinge; }
    CAvsnittFigure* GetSegmentFigure() const;

private:
    void DrawBody(CQvDrawing* pDrawing);
    void DrawSectionSymbol(CQvDrawing* pDrawing);
    void DrawSegmentDimension(CQvDrawing* pDrawing);

    int m_nSectionType;
    int m_nHinge;
};
