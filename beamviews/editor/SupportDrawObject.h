#pragma once
// CSupportDrawObject: the symbol of a support, anchored at the node's
// point on the beam's underside, with its size (the width scaled by the
// figure's symbol scale) and colour number. Each kind draws its own shape;
// a support is hit by x alone, at any height of the figure.

#include "drawing/QvGeometry.h"
#include "drawing/graphics/QvDrawObject.h"

class CBeamProgram;
class CSupportFigObj;

class CSupportDrawObject : public CQvDrawObject {
    DECLARE_DYNAMIC(CSupportDrawObject)
public:
    // Selectable, may move left and right.
    static constexpr DWORD kFlags = kSelectable | kMoveLeft | kMoveRight;

    CSupportDrawObject(float x, float y, float fWidth, float fHeight, int nColour);

    // The symbol of the kind at the anchor, in the figure's world; none
    // for a spring (kind 2) or a kind unknown, and in the steel beam
    // program none for kinds 7 to 9.
    static CSupportDrawObject* Create(int nKind, const CQvPoint& anchor, float fScale, const CBeamProgram& program);

    void Draw(CQvDrawing* pDrawing) override;
    void OffsetWorld(const CQvSize& size) override;
    BOOL PtInObject(POINT point) const override;
    CQvRecord* GetSourceRecord() const override;
    const CRuntimeClass* GetCloneClass() const override { return RUNTIME_CLASS(CSupportDrawObject); }

    const CQvPoint& GetAnchor() const { return m_anchor; }
    const CQvSize& GetSymbolSize() const { return m_size; }
    int GetColour() const { return m_nColour; }
    void SetFlags(DWORD dwFlags) { m_dwFlags = dwFlags; }

protected:
    CSupportFigObj* GetSupport() const;
    BOOL HasLeftSpan() const;
    BOOL HasRightSpan() const;
    // A filled polygon with the current brush.
    static void FillPolygon(CQvDrawing* pDrawing, std::initializer_list<CQvPoint> points);

    CQvPoint m_anchor;
    CQvSize m_size;
    int m_nColour;
};
