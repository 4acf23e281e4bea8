#pragma once
// CQvCalcDialog: the modeless dialog that a running calculation shows. It
// is made at once, owned by the main window, with its Cancel button only
// when the user may stop the calculation ("AvbrytBeregning" 2). The
// calculation writes its progress into it and lets it take pending input
// now and then; Cancel or Escape ask the calculation to stop (after
// IDS_CONFIRM_CANCEL_CALCULATION when there is no Cancel button) and
// destroy the window. The object itself belongs to whoever runs the
// calculation.

#include "framework/dialogs/QvDialog.h"
#include "framework/document/QvCalcWindow.h"

#include <chrono>
#include <memory>

class CQvCalcDialog : public CQvDialog, public CQvCalcWindow {
    DECLARE_DYNAMIC(CQvCalcDialog)
public:
    explicit CQvCalcDialog(BOOL bCancelAllowed);
    ~CQvCalcDialog() override;

    // A dialog with its window made and shown; none when no window can be
    // made (no display session): the calculation then runs without one.
    static std::unique_ptr<CQvCalcDialog> Open(BOOL bCancelAllowed);

    void SetProgressText(UINT nIDText);
    void SetProgressText(const char* pszText);

    // The calculation's side.
    void PumpMessage() override;
    void ShowText(const char* pszText) override { SetProgressText(pszText); }
    BOOL HasFocus() const override;

    BOOL OnInitDialog() override;
    void OnOK() override {} // Enter does not stop a calculation
    void OnCancel() override;

private:
    // A calculation asks at every field it writes, millions of times: the
    // clock, which costs more than the rest of a write, is read at every
    // kCallsPerClockRead-th call only (microseconds apart).
    static constexpr int kCallsPerClockRead = 64;

    std::chrono::steady_clock::time_point m_lastPump{};
    // Calls since the clock was last read; the first call reads it.
    int m_nCallsUnread = kCallsPerClockRead - 1;
};
