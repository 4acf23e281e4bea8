/*
 * Converts between seconds since 1970 and local calendar parts through the C library. The
 * constructor turns parts into seconds; the getters and Format split the stored time afresh
 * through GetLocalTm. When that fails, getters answer 0 and Format an empty text.
 */
#include "platform/core/Time.h"

#include <algorithm>

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec)
{
    std::tm tm{};
    tm.tm_year = nYear - 1900;
    tm.tm_mon = nMonth - 1;
    tm.tm_mday = nDay;
    tm.tm_hour = nHour;
    tm.tm_min = nMin;
    tm.tm_sec = nSec;
    // -1 lets mktime work out whether summer time applies; 0 would shift summer times by an hour.
    tm.tm_isdst = -1;
    m_time = std::mktime(&tm);
}

CTime CTime::GetCurrentTime()
{
    return CTime(std::time(nullptr));
}

DWORD CTime::GetTime32() const
{
    // Clamping avoids the wrap of a bare cast: -1 gives 0, not 4294967295.
    return DWORD(std::clamp<long long>(m_time, 0, 0xFFFFFFFFLL));
}

bool CTime::GetLocalTm(std::tm& out) const
{
    return localtime_r(&m_time, &out) != nullptr;
}

namespace {
template <class F>
int LocalPart(const CTime& t, F part)
{
    std::tm tm{};
    return t.GetLocalTm(tm) ? part(tm) : 0;
}
} // namespace

int CTime::GetYear() const { return LocalPart(*this, [](const std::tm& tm) { return tm.tm_year + 1900; }); }
int CTime::GetMonth() const { return LocalPart(*this, [](const std::tm& tm) { return tm.tm_mon + 1; }); }
int CTime::GetDay() const { return LocalPart(*this, [](const std::tm& tm) { return tm.tm_mday; }); }
int CTime::GetHour() const { return LocalPart(*this, [](const std::tm& tm) { return tm.tm_hour; }); }
int CTime::GetMinute() const { return LocalPart(*this, [](const std::tm& tm) { return tm.tm_min; }); }
int CTime::GetSecond() const { return LocalPart(*this, [](const std::tm& tm) { return tm.tm_sec; }); }
int CTime::GetDayOfWeek() const { return LocalPart(*this, [](const std::tm& tm) { return tm.tm_wday + 1; }); }

CString CTime::Format(const char* pszFormat) const
{
    std::tm tm{};
    if (!GetLocalTm(tm))
        return {};
    char buf[256];
    // strftime answers 0 when the text and its terminator exceed the buffer, which gives an empty
    // result.
    const std::size_t n = std::strftime(buf, sizeof buf, pszFormat, &tm);
    return CString(buf, int(n));
}
