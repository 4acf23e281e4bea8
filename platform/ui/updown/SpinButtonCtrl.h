#pragma once
// CSpinButtonCtrl: the up-down control of dialogs and forms, two arrow
// buttons. A click on an arrow, or the Up or Down key while it has the
// focus, tells the parent with WM_NOTIFY and UDN_DELTAPOS; the parent first
// reflects the notification to the control, which may handle it itself.

#include "platform/ui/Wnd.h"

// The up-down notification: the change of position the user asked for
// (-1 for the upper arrow, +1 for the lower one).
constexpr UINT UDN_DELTAPOS = UINT(-722);

struct NMUPDOWN {
    NMHDR hdr;
    int iPos;
    int iDelta;
};

class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    // The reflected up-down notification; TRUE when handled (then *pResult
    // is the answer), FALSE passes it on to the parent.
    virtual BOOL OnDeltaPos(const NMUPDOWN& notify, LRESULT* pResult);
};
