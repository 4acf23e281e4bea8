/*
 * Keeps one process-wide clock source; an empty one makes Now read the system time. Access to it
 * is not locked.
 */
#include "platform/core/PrintClock.h"

namespace {

CPrintClock::Source& Current()
{
    static CPrintClock::Source source;
    return source;
}

} // namespace

CTime CPrintClock::Now()
{
    return Current() ? Current()() : CTime::GetCurrentTime();
}

void CPrintClock::Set(Source source)
{
    Current() = std::move(source);
}

CPrintClock::Source CPrintClock::Get()
{
    return Current();
}
