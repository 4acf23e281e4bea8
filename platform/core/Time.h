#pragma once
// CTime: a point in time as seconds since 1970 (UTC). Files keep it as an
// unsigned 32-bit count, so it covers 1970 to 2106.

#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

#include <compare>
#include <ctime>

class CTime {
public:
    CTime() = default;
    explicit CTime(std::time_t t) : m_time(t) {}
    // Local time from its parts; month 1-12, day 1-31.
    CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);

    static CTime GetCurrentTime();

    std::time_t GetTime() const { return m_time; }
    // The 32-bit form of files: seconds, clamped into 0 .. 0xFFFFFFFF.
    DWORD GetTime32() const;
    static CTime FromTime32(DWORD seconds) { return CTime(std::time_t(seconds)); }

    // Local time split; false for a time the C library cannot split.
    bool GetLocalTm(std::tm& out) const;
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const; // 1 = Sunday

    // strftime of the local time, in the C locale.
    CString Format(const char* pszFormat) const;

    friend auto operator<=>(const CTime&, const CTime&) = default;

private:
    std::time_t m_time = 0;
};
