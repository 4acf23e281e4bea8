#pragma once
// The symbols of the single loads: a point load and a normal force as an
// arrow, a moment as an arc with an arrow head, a trapezoidal load as a
// base line, a top line and arrows between them, and a uniform load as a
// trapezoid over its whole member. Each has a value label.

#include "beamviews/editor/LoadDrawObject.h"

class CPunktLastDrawObject : public CLoadDrawObject {
    DECLARE_DYNAMIC(CPunktLastDrawObject)
public:
    CPunktLastDrawObject(float x1, float p, int nDirection);
    void AppendStrokes(CLoadSymbol& rSymbol) const override;
};

class CNormalKraftDrawObject : public CLoadDrawObject {
    DECLARE_DYNAMIC(CNormalKraftDrawObject)
public:
    // A normal force acts along the member.
    CNormalKraftDrawObject(float x1, float n);
    void AppendStrokes(CLoadSymbol& rSymbol) const override;
};

class CMomentLastDrawObject : public CLoadDrawObject {
    DECLARE_DYNAMIC(CMomentLastDrawObject)
public:
    CMomentLastDrawObject(float x1, float m, int nDirection);
    // Only the right half of the symbol is hit: the arc's arrow side.
    void Draw(CQvDrawing* pDrawing) override;
    void AppendStrokes(CLoadSymbol& rSymbol) const override;
};

class CTrapesLastDrawObject : public CLoadDrawObject {
    DECLARE_DYNAMIC(CTrapesLastDrawObject)
public:
    // The edges' middle handles stretch it.
    static constexpr DWORD kEdgeHandles = 0x08 | 0x80;

    CTrapesLastDrawObject(float x1, float fExtent, float q1, float q2, int nDirection);
    void AppendStrokes(CLoadSymbol& rSymbol) const override;
    // Moves along the beam as long as the whole load stays on it.
    void OnMoved(const CQvSize& size) override;
    // The left edge moves the start and keeps the end; the right edge
    // moves the end, never past the beam.
    void OnResized(const CQvSize& topLeft, const CQvSize& bottomRight) override;
    float GetLaneBase() const override;

protected:
    CTrapesLastDrawObject(int nType, int nColour, float x1, float fExtent, float q1, float q2, int nDirection);
    // The distributed symbol from q1 to q2 over GetLength, from the
    // member's start or (bFromX1) from x1.
    void DrawDistributed(CLoadSymbol& rSymbol, float q1, float q2, BOOL bFromX1) const;
    // The arrows from the top line down to the base line.
    void DrawArrows(CLoadSymbol& rSymbol, float x, float base, float length, float hs, float he) const;
};

class CJevnLastDrawObject : public CTrapesLastDrawObject {
    DECLARE_DYNAMIC(CJevnLastDrawObject)
public:
    CJevnLastDrawObject(float q, int nDirection);
    void AppendStrokes(CLoadSymbol& rSymbol) const override;
    // The load goes to the member under the mouse.
    void OnMoved(const CQvSize& size) override;
    // Stretched over the middle of a neighbour member it is copied there.
    void OnResized(const CQvSize& topLeft, const CQvSize& bottomRight) override;
    void OnBeginResize() override;
    // The whole member.
    float GetLength() const override;
    float GetLaneBase() const override;

private:
    // The member the load was last copied to (its own at the start).
    int m_nLastCopied = -1;
};
