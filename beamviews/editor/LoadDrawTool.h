#pragma once
// CLoadDrawTool: the tool of one load type in the load figure: a click on
// a load gives it the tool's type, a click elsewhere places a new load of
// the type there.

#include "drawing/graphics/QvDrawTool.h"

class CLoadFigure;

class CLoadDrawTool : public CQvDrawTool {
    DECLARE_DYNAMIC(CLoadDrawTool)
public:
    explicit CLoadDrawTool(int nType) : m_nType(nType) {}

    void OnLButtonDown(UINT nFlags, POINT point) override;
    BOOL OnSetCursor(POINT point) override;
    int GetType() const { return m_nType; }

protected:
    // The view's current figure when it is a load figure.
    CLoadFigure* GetLoadFigure() const;
    // Gives a load hit at the point the tool's type; FALSE when none is hit.
    BOOL RetypeLoadAt(CLoadFigure* pFigure, POINT point) const;

    int m_nType;
};
