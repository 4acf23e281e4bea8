#pragma once
// What a form asks of the controls of its template beyond the control
// classes: the kind each was made as, the tool tip it shows, and the
// background of a read-only field.

#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

class CWnd;

constexpr COLORREF kQvNormalBack = 0xFFFFFFFF;

// The control kind of a template's control (QvControlKind); QV_KIND_OTHER
// for a window that no template made.
int QvGetControlKind(const CWnd* pWnd);

// The text shown when the mouse rests on the window; empty for none.
void QvSetToolTip(CWnd* pWnd, const char* pszText);
CString QvGetToolTip(const CWnd* pWnd);

// The background the field is filled with; kQvNormalBack for its normal one.
void QvSetBackColour(CWnd* pWnd, COLORREF colour);
COLORREF QvGetBackColour(const CWnd* pWnd);
// The background an edit field has while it is read-only; it has its
// normal one while it can be typed into, and changes at once when it is
// made read-only or opened.
void QvSetReadOnlyBackColour(CWnd* pWnd, COLORREF colour);
// The field shows the background of its state again (after the state
// changed); a field without a read-only background keeps its own.
void QvShowReadOnlyBack(CWnd* pWnd);
