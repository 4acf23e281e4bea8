#pragma once
// The three panes of the help window. CHelpAllView paints the help
// window's colour and then lets its drawing info fill it: the picture
// (CHelpGraphicView), the text of the focused input (CHelpAlfaCView) or the
// text of the form (CHelpAlfaVView). Each pane is its own text control: the
// info sets the pane's text, which the pane shows. A pane whose help window
// has no info stays empty.

#include "platform/ui/View.h"

class CHelpDockingWnd;
class CTegneInfo;

class CHelpAllView : public CView {
    DECLARE_DYNAMIC(CHelpAllView)
public:
    // The control id of the text of every pane.
    static constexpr int kTextControlId = 919;

    void OnDraw(CDC* pDC) override;
    // The help window that holds the pane (the parent of its splitter).
    CHelpDockingWnd* GetHelpWindow() const;

protected:
    // What the info puts into the pane; the base shows the pane's text.
    virtual void FillPane(CTegneInfo& rInfo, CDC* pDC);
    // Asks the info for the pane's text; the base asks for nothing.
    virtual void TakeText(CTegneInfo& rInfo) {}
    // Help views have no document to update from.
    void OnUpdate(CView*, LPARAM, CObject*) override {}
};

// The picture: the info's sketch with the focused input highlighted.
class CHelpGraphicView : public CHelpAllView {
    DECLARE_DYNCREATE(CHelpGraphicView)
protected:
    void FillPane(CTegneInfo& rInfo, CDC* pDC) override;
    // Repainted whole after every resize.
    void OnSize(UINT nType, int cx, int cy) override;
};

// The one-line text of the focused input.
class CHelpAlfaCView : public CHelpAllView {
    DECLARE_DYNCREATE(CHelpAlfaCView)
protected:
    void TakeText(CTegneInfo& rInfo) override;
};

// The longer text about the whole form, and under it, while the program
// has its manual, the link to the form's page there, which a click follows.
class CHelpAlfaVView : public CHelpAllView {
    DECLARE_DYNCREATE(CHelpAlfaVView)
public:
    // The text of the link.
    static constexpr const char* kLinkText = "Mer om dette i håndboken (F1)";

protected:
    void TakeText(CTegneInfo& rInfo) override;
    void FillPane(CTegneInfo& rInfo, CDC* pDC) override;
    LRESULT OnLButtonUp(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
