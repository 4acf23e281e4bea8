#pragma once
// CCancelPauseScope: while it lives, writes to records pump no progress
// message and honour no cancel request, so that a clean-up may write while
// the cancel exception passes through. A cancel requested before stays
// requested when it ends.

#include "framework/records/QvRecord.h"

class CCancelPauseScope {
public:
    CCancelPauseScope()
        : m_pWindow(CQvRecord::GetCalcProgressWindow()), m_bCancelled(CQvRecord::IsCalcCancelRequested())
    {
        CQvRecord::SetCalcProgressWindow(nullptr);
    }
    ~CCancelPauseScope()
    {
        CQvRecord::SetCalcProgressWindow(m_pWindow);
        if (m_bCancelled)
            CQvRecord::RequestCalcCancel();
    }
    CCancelPauseScope(const CCancelPauseScope&) = delete;
    CCancelPauseScope& operator=(const CCancelPauseScope&) = delete;

private:
    CQvCalcProgressWindow* m_pWindow;
    bool m_bCancelled;
};
