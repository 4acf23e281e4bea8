#pragma once
// CQvHelpWindow: the help window as the forms and the drawing infos see it
// (the program's main frame owns it; the drawing layer builds it). A form
// whose control gets the focus passes its drawing info and the ids of the
// focused input through QvShowNodeHelp.

class CTegneInfo;

class CQvHelpWindow {
public:
    virtual ~CQvHelpWindow() = default;
    // Shows the info for the input of nPartId (and nSecondPartId, -1 for
    // none) of the form whose text is nTextId. A null info clears the
    // window's info. nContext is kept with the info for the form's use.
    virtual void ShowHelpInfo(CTegneInfo* pInfo, int nContext, int nTextId, int nPartId, int nSecondPartId) = 0;
    // The info is going: the window shows it no longer.
    virtual void ForgetInfo(CTegneInfo* pInfo) = 0;
    virtual CTegneInfo* GetInfo() const = 0;
};

// The help window of the application's main frame, when it has one.
CQvHelpWindow* QvGetMainHelpWindow();
// Passes the focus of a form's input to the main frame's help window;
// nothing without one or without an info.
void QvShowNodeHelp(CTegneInfo* pInfo, int nContext, int nTextId, int nPartId, int nSecondPartId);
