#pragma once
// CStatic: a static control of a dialog: text, icon, picture, rectangle or
// frame. Its window text is the text it shows.

#include "platform/ui/Wnd.h"

#include <functional>

class CDC;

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
    // Paints the control anew at once: its area in the dialog's background,
    // then what draw puts on it through a device context of the control's
    // client area (pixels from its top-left corner). The control shows that
    // picture until it is painted again. FALSE when the control is no text
    // control.
    BOOL PaintNow(const std::function<void(CDC& dc)>& draw);
};
