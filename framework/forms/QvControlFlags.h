#pragma once
// The flags byte of the data-bound controls: the kind of form the control
// was attached to, and the bits of each kind of control.

#include "platform/core/WinTypes.h"

class CWnd;

enum : BYTE {
    kQvCtlDialog = 0x01,      // the form is a dialog
    kQvCtlView = 0x02,        // the form is a view
    kQvCtlDialogBar = 0x04,   // edits: the form is a dialog bar
    kQvCtlReadOnly = 0x04,    // buttons: clicks do not change the value
    kQvCtlKeyedList = 0x04,   // lists: the item map fills the list
    kQvCtlIndexBinding = 0x08, // lists: the field holds the position or key
    kQvCtlEdited = 0x08,      // edits: the text changed since the last store
};

// kQvCtlDialog or kQvCtlView for the form, 0 for another window.
BYTE QvFormKindFlag(const CWnd* pForm);

inline void QvSetFlag(BYTE& rFlags, BYTE nFlag, BOOL bOn)
{
    rFlags = BYTE(bOn ? (rFlags | nFlag) : (rFlags & ~nFlag));
}
