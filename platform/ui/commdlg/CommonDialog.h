#pragma once
// CCommonDialog: the base of the system's standard dialogs (file open and
// save, colour, font). It has no template: DoModal lets the installed
// dialog responder answer as for every dialog (a responder states the
// choice through the dialog's setters, as the user would by typing or
// picking, then presses OK or Cancel), else the toolkit's own dialog asks
// the user. A choice that the dialog does not accept (a file that must
// exist and does not) leaves the dialog open and is asked for again.

#include "platform/ui/Dialog.h"


class CCommonDialog : public CDialog {
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* pParentWnd = nullptr);

    // IDOK with the choice stored, else IDCANCEL.
    int DoModal() override;

protected:
    // The toolkit's dialog over pOwner's window (none: the main window);
    // IDOK once the user chose, with the choice stored, else IDCANCEL.
    virtual int RunToolkitDialog(CWnd* pOwner) = 0;
    // Whether the stored choice may end the dialog with OK; a refusal has
    // told the user why (or the choice only changed what the dialog shows).
    virtual BOOL AcceptChoice() { return TRUE; }
};
