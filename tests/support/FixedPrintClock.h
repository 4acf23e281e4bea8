#pragma once
// Every test program's printouts show one fixed moment, so that no test
// that compares printouts depends on when it runs (the time line of a
// second printout would show the next second).

#include "platform/core/PrintClock.h"

inline void FixPrintClockForTests()
{
    CPrintClock::Set([] { return CTime(2026, 3, 2, 9, 41, 0); });
}
