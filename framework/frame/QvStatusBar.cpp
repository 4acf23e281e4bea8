/*
 * Cuts a text at its last line break before the platform's status bar receives it.
 */
#include "framework/frame/QvStatusBar.h"

IMPLEMENT_DYNAMIC(CQvStatusBar, CStatusBar)

CString CQvStatusBar::ShownText(const char* pszText)
{
    const CString text(pszText ? pszText : "");
    // A text of three lines keeps its first two; a null text counts as empty.
    const int nBreak = text.ReverseFind('\n');
    return nBreak < 0 ? text : text.Left(nBreak);
}

LRESULT CQvStatusBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETTEXT) {
        const CString shown = ShownText(reinterpret_cast<const char*>(lParam));
        return CStatusBar::WindowProc(message, wParam, reinterpret_cast<LPARAM>(shown.c_str()));
    }
    return CStatusBar::WindowProc(message, wParam, lParam);
}
