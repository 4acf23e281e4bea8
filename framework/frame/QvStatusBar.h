#pragma once
// CQvStatusBar: the framework's status bar. A text set on it that holds a
// line break (a command's prompt and tip) shows only up to its last line
// break; other texts show whole.

#include "platform/core/String.h"
#include "platform/ui/StatusBar.h"

class CQvStatusBar : public CStatusBar {
    DECLARE_DYNAMIC(CQvStatusBar)
public:
    // The part of a text that the bar shows.
    static CString ShownText(const char* pszText);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
