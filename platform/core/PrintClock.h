#pragma once
// CPrintClock: the time a printout shows (its date and time lines and the
// header of its print file). The system's clock unless another is set:
// tests set a fixed one, so that no printout they compare depends on the
// moment it was made.

#include "platform/core/Time.h"

#include <functional>

class CPrintClock {
public:
    using Source = std::function<CTime()>;

    static CTime Now();
    // An empty source puts the system's clock back.
    static void Set(Source source);
    static Source Get();
};

// A clock for the printouts made in its lifetime; the one before after it.
class CPrintClockScope {
public:
    explicit CPrintClockScope(CPrintClock::Source source) : m_previous(CPrintClock::Get())
    {
        CPrintClock::Set(std::move(source));
    }
    ~CPrintClockScope() { CPrintClock::Set(std::move(m_previous)); }
    CPrintClockScope(const CPrintClockScope&) = delete;
    CPrintClockScope& operator=(const CPrintClockScope&) = delete;

private:
    CPrintClock::Source m_previous;
};
