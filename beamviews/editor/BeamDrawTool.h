#pragma once
// CBeamDrawTool: the support tool of one support kind in the beam figure.
// A click on a support gives it the tool's kind; a click beside the beam
// adds a span ending there (or splits the span under it) with a support of
// the kind.

#include "drawing/graphics/QvDrawTool.h"

class CBeamFigure;

class CBeamDrawTool : public CQvDrawTool {
    DECLARE_DYNAMIC(CBeamDrawTool)
public:
    explicit CBeamDrawTool(int nKind) : m_nKind(nKind) {}

    void OnLButtonDown(UINT nFlags, POINT point) override;
    BOOL OnSetCursor(POINT point) override;
    int GetKind() const { return m_nKind; }

private:
    int m_nKind;
};

// CBeamTvsnTool: the standard cross-section tool: a click on a span gives
// its member the standard cross-section geometry.
class CBeamTvsnTool : public CQvDrawTool {
    DECLARE_DYNAMIC(CBeamTvsnTool)
public:
    explicit CBeamTvsnTool(int nVariant = 0) : m_nVariant(nVariant) {}

    void OnLButtonDown(UINT nFlags, POINT point) override;
    BOOL OnSetCursor(POINT point) override;

private:
    int m_nVariant;
};

// The view's current figure when it is a beam figure.
CBeamFigure* CurrentBeamFigure(const CQvDrawTool* pTool);
