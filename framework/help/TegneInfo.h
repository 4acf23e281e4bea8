#pragma once
// CTegneInfo: a drawing info, what the help window shows for a form: the
// text of the form (string nTextId), the text of the focused input (string
// of its part id, or of its second part id when there is one) and a sketch
// with the dimension of the focused input in the highlight colour. Each
// form owns one info of a class that knows its sketch; the help window only
// refers to it and forgets it when it goes.

#include "platform/core/Object.h"

class CQvDrawing;
class CQvHelpWindow;
class CWnd;

class CTegneInfo : public CObject {
    DECLARE_DYNAMIC(CTegneInfo)
public:
    CTegneInfo() = default;
    // The help window that shows it forgets it.
    ~CTegneInfo() override;
    CTegneInfo(const CTegneInfo&) = delete;
    CTegneInfo& operator=(const CTegneInfo&) = delete;

    void Serialize(CArchive&) override {}
    // The text of the form becomes the window's text.
    virtual void SetTitleText(CWnd* pWnd);
    // The text of the focused input becomes the window's text.
    virtual void SetHelpText(CWnd* pWnd);
    // The sketch, drawn into the window through rDrawing, a drawing on its
    // client area (one pixel per world unit until a picture is begun).
    virtual void Draw(CWnd* pWnd, CQvDrawing& rDrawing) {}

    // Called by a sketch around each dimension: phase 1 before it switches
    // the highlight pen and text colour on when the dimension (a, b) is the
    // focused input, phase 0 after it switches them off again. Defined by
    // the drawing layer.
    void HighlightPart(CQvDrawing* pDrawing, int nPartId, int nSecondPartId, int nPhase);
    // Whether the dimension (a, b) is the focused input: a is the part id
    // and b is negative or the second part id, or the part id equals the
    // second part id and b is the part id.
    BOOL IsFocusedPart(int a, int b) const;

    // Set by the help window that shows the info.
    void SetHelp(CQvHelpWindow* pHelpWnd, int nTextId, int nPartId, int nSecondPartId);
    // The help window lets go of the info (it shows another one, or goes).
    void ReleaseHelpWindow() { m_pHelpWnd = nullptr; }
    CQvHelpWindow* GetHelpWindow() const { return m_pHelpWnd; }
    int GetTextId() const { return m_nTextId; }
    int GetPartId() const { return m_nPartId; }
    int GetSecondPartId() const { return m_nSecondPartId; }
    BOOL IsHighlighted() const { return m_bHighlight; }

protected:
    int m_nTextId = 0;
    int m_nPartId = 0;
    int m_nSecondPartId = 0;
    CQvHelpWindow* m_pHelpWnd = nullptr;
    int m_nReserved = 0;
    BOOL m_bHighlight = FALSE;
};
