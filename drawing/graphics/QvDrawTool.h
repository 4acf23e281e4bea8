#pragma once
// CQvDrawTool: receives the mouse and keys of a graphics view. The press
// point and the last point are shared by all tools.

#include "platform/core/Object.h"
#include "platform/core/WinTypes.h"

class CQvDrawView;

class CQvDrawTool : public CObject {
    DECLARE_DYNAMIC(CQvDrawTool)
public:
    CQvDrawTool();

    virtual void OnLButtonDown(UINT nFlags, POINT point);
    virtual void OnLButtonUp(UINT nFlags, POINT point);
    // Properties (unless Shift or Ctrl).
    virtual void OnLButtonDblClk(UINT nFlags, POINT point);
    virtual void OnMouseMove(UINT nFlags, POINT point);
    // Enter properties, Insert and Delete the table commands, without
    // Ctrl, Shift and Alt.
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual BOOL OnSetCursor(POINT point) { return FALSE; }

    CQvDrawView* GetView() const { return m_pView; }
    void SetView(CQvDrawView* pView) { m_pView = pView; }

    static POINT GetPressPoint() { return s_ptPress; }
    static POINT GetLastPoint() { return s_ptLast; }

protected:
    static POINT s_ptPress;
    static POINT s_ptLast;

private:
    CQvDrawView* m_pView = nullptr;
};
