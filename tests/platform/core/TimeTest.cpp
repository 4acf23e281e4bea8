// The time class: Norwegian local time split and built, the 32-bit form that
// clamps, formatting in the C convention, comparing and the clock.
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

// The tests read local times of Norway, whatever zone the machine has.
class TimeTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ::setenv("TZ", "Europe/Oslo", 1);
        ::tzset();
    }
};

struct LocalParts {
    int year, month, day, hour, minute, second, dayOfWeek;
};

void ExpectLocal(const CTime& t, const LocalParts& p)
{
    EXPECT_EQ(t.GetYear(), p.year) << t.GetTime();
    EXPECT_EQ(t.GetMonth(), p.month) << t.GetTime();
    EXPECT_EQ(t.GetDay(), p.day) << t.GetTime();
    EXPECT_EQ(t.GetHour(), p.hour) << t.GetTime();
    EXPECT_EQ(t.GetMinute(), p.minute) << t.GetTime();
    EXPECT_EQ(t.GetSecond(), p.second) << t.GetTime();
    EXPECT_EQ(t.GetDayOfWeek(), p.dayOfWeek) << t.GetTime();
}

TEST_F(TimeTest, SplitsIntoNorwegianLocalTime)
{
    const std::pair<std::time_t, LocalParts> cases[] = {
        {0, {1970, 1, 1, 1, 0, 0, 5}},                  // Thursday, winter time (+1)
        {1610712000, {2021, 1, 15, 13, 0, 0, 6}},       // Friday noon UTC, winter
        {1625140800, {2021, 7, 1, 14, 0, 0, 5}},        // Thursday noon UTC, summer (+2)
        {1711846799, {2024, 3, 31, 1, 59, 59, 1}},      // Sunday, the last second before summer time
        {1711846800, {2024, 3, 31, 3, 0, 0, 1}},        // the clock jumps from 02:00 to 03:00
        {4294967295, {2106, 2, 7, 7, 28, 15, 1}},       // the last second of the 32-bit form
    };
    for (const auto& [seconds, parts] : cases)
        ExpectLocal(CTime(seconds), parts);
}

TEST_F(TimeTest, BuildsFromLocalParts)
{
    EXPECT_EQ(CTime(2024, 3, 31, 1, 30, 0).GetTime(), 1711845000);  // winter time
    EXPECT_EQ(CTime(2024, 3, 31, 3, 30, 0).GetTime(), 1711848600);  // summer time
    EXPECT_EQ(CTime(2021, 7, 1, 14, 0, 0).GetTime(), 1625140800);
    EXPECT_EQ(CTime(1970, 1, 1, 1, 0, 0).GetTime(), 0);
    const CTime t(1999, 12, 31, 23, 59, 59);
    ExpectLocal(t, {1999, 12, 31, 23, 59, 59, 6});
}

TEST_F(TimeTest, ThirtyTwoBitFormClamps)
{
    const std::pair<std::time_t, DWORD> cases[] = {
        {0, 0},
        {1, 1},
        {-1, 0},
        {-2000000000, 0},
        {0x7FFFFFFF, 0x7FFFFFFF},
        {0x80000000LL, 0x80000000u}, // 2038 and later fit: the form is unsigned
        {0xFFFFFFFFLL, 0xFFFFFFFFu},
        {0x100000000LL, 0xFFFFFFFFu},
        {0x7FFFFFFFFFFFLL, 0xFFFFFFFFu},
    };
    for (const auto& [seconds, time32] : cases) {
        EXPECT_EQ(CTime(seconds).GetTime32(), time32) << seconds;
        EXPECT_EQ(CTime::FromTime32(time32).GetTime32(), time32);
    }
    EXPECT_EQ(CTime::FromTime32(0xFFFFFFFFu).GetTime(), 0xFFFFFFFFLL);
}

TEST_F(TimeTest, FormatsInTheCConvention)
{
    const CTime t(1625140800);
    EXPECT_EQ(t.Format("%Y-%m-%d %H:%M:%S"), "2021-07-01 14:00:00");
    EXPECT_EQ(t.Format("%A %d. %B"), "Thursday 01. July");
    EXPECT_EQ(t.Format(""), "");
    EXPECT_EQ(CTime(0).Format("%H:%M"), "01:00");
}

TEST_F(TimeTest, ComparesAndReadsTheClock)
{
    EXPECT_LT(CTime(1), CTime(2));
    EXPECT_EQ(CTime(5), CTime(5));
    const std::time_t before = std::time(nullptr);
    const CTime now = CTime::GetCurrentTime();
    EXPECT_GE(now.GetTime(), before);
    EXPECT_LE(now.GetTime(), std::time(nullptr));
    EXPECT_EQ(CTime().GetTime(), 0);
}

} // namespace
