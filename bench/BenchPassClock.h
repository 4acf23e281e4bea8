#pragma once
// CPassClock: a progress window that notes the time at which every text
// holding the marker is shown (the start of each statics run of a design
// cycle), installed while it lives.

#include "framework/records/QvCalcProgressWindow.h"
#include "framework/records/QvRecord.h"

#include <chrono>
#include <string>
#include <vector>

class CPassClock : public CQvCalcProgressWindow {
public:
    using Clock = std::chrono::steady_clock;

    explicit CPassClock(const char* pszStart) : m_start(pszStart) { CQvRecord::SetCalcProgressWindow(this); }
    ~CPassClock() override { CQvRecord::SetCalcProgressWindow(nullptr); }
    CPassClock(const CPassClock&) = delete;
    CPassClock& operator=(const CPassClock&) = delete;
    void PumpMessage() override {}
    void ShowText(const char* pszText) override
    {
        if (std::string(pszText).find(m_start) != std::string::npos)
            starts.push_back(Clock::now());
    }
    // The seconds of each pass, the last one ending at end.
    std::vector<double> PassSeconds(Clock::time_point end) const
    {
        std::vector<double> seconds;
        for (std::size_t p = 0; p < starts.size(); ++p)
            seconds.push_back(Seconds((p + 1 < starts.size() ? starts[p + 1] : end) - starts[p]));
        return seconds;
    }
    static double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

    std::vector<Clock::time_point> starts;

private:
    std::string m_start;
};
