#pragma once
// CQvCalcWindow: the calculation dialog as the calculation run sees it. The
// run creates it through the application (modeless, shown, with a Cancel
// button only when cancelling is allowed), makes it the calculation
// progress window while the calculation runs, asks whether it holds the
// focus, and destroys it. The window itself comes with the dialogs.

#include "framework/records/QvCalcProgressWindow.h"
#include "platform/core/WinTypes.h"

class CQvCalcWindow : public CQvCalcProgressWindow {
public:
    explicit CQvCalcWindow(BOOL bCancelAllowed) : m_bCancelAllowed(bCancelAllowed) {}

    BOOL IsCancelAllowed() const { return m_bCancelAllowed; }
    // Whether the window with the focus is the dialog or a direct child.
    virtual BOOL HasFocus() const = 0;

    // The Cancel button or the Escape key. Without a Cancel button the user
    // confirms IDS_CONFIRM_CANCEL_CALCULATION first. Answers TRUE when the calculation was
    // asked to stop (the dialog then closes), FALSE when it runs on.
    BOOL OnCancelRequest();

private:
    BOOL m_bCancelAllowed;
};
