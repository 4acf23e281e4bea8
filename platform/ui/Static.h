#pragma once
// CStatic: a static control of a dialog: text, icon, picture, rectangle or
// frame. Its window text is the text it shows.

#include "platform/ui/Wnd.h"

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    // A font sample: the text centred on a single line on white, in the
    // font at the size (tenths of a point) and colour; FALSE (and nothing
    // shown) when the control is no text control.
    BOOL ShowFontSample(const char* pszText, const LOGFONT& lf, int nPointSize, COLORREF colour);
    // A colour sample: the whole control filled with the colour, or with
    // the dialog's background when bFilled is FALSE; FALSE when the control
    // is no text control.
    BOOL ShowColourSample(COLORREF colour, BOOL bFilled = TRUE);
};
