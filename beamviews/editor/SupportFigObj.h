#pragma once
// CSupportFigObj: the figure object of one support (node) of the beam or
// segment figure. It holds the draw object of its kind, anchored at the
// node's point on the underside of the beam, and knows the spans on either
// side. It changes no record: the figure does.

#include "drawing/QvGeometry.h"
#include "drawing/graphics/QvFigureObject.h"

class CBeamFigObj;
class CBeamOgAvsnFigure;

class CSupportFigObj : public CQvFigureObject {
    DECLARE_DYNAMIC(CSupportFigObj)
public:
    CSupportFigObj(CBeamOgAvsnFigure* pFigure, const CQvPoint& anchor, int nKind, BOOL bEditable);
    ~CSupportFigObj() override;

    void Draw(CQvDrawing* pDrawing) override;
    void OffsetWorld(const CQvSize& size) override;

    // A new kind replaces the draw object; nothing when it is the same.
    void SetKind(int nKind);
    int GetKind() const { return m_nKind; }
    const CQvPoint& GetAnchor() const { return m_anchor; }
    float GetX() const { return m_anchor.x; }
    CBeamFigObj* GetLeftSpan() const { return m_pLeft; }
    CBeamFigObj* GetRightSpan() const { return m_pRight; }
    void SetLeftSpan(CBeamFigObj* pSpan) { m_pLeft = pSpan; }
    void SetRightSpan(CBeamFigObj* pSpan) { m_pRight = pSpan; }
    BOOL IsEditable() const { return m_bEditable; }
    CBeamOgAvsnFigure* GetBeamFigure() const;

private:
    void CreateDrawObject();

    int m_nKind;
    CQvPoint m_anchor;
    CBeamFigObj* m_pLeft = nullptr;  // not owned
    CBeamFigObj* m_pRight = nullptr; // not owned
    BOOL m_bEditable;
};
