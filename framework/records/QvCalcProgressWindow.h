#pragma once
// CQvCalcProgressWindow: the window that shows a running calculation. While
// one is set (CQvRecord::SetCalcProgressWindow), every field change lets it
// dispatch one pending window message, so that its Cancel button works in
// the middle of the calculation.

class CQvCalcProgressWindow {
public:
    virtual ~CQvCalcProgressWindow() = default;
    // Takes one pending window message, if any, and dispatches it.
    virtual void PumpMessage() = 0;
    virtual void ShowText(const char* pszText) = 0;
};
