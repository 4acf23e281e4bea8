/*
 * Tells whether the caller runs on the process's main thread and ends the program with a message
 * on stderr when a guarded call does not.
 */
#include "platform/core/GuiThread.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

bool CGuiThread::IsCurrent()
{
    // The main thread's id is the process id; asked once per thread.
    thread_local const bool t_bMain = ::gettid() == ::getpid();
    return t_bMain;
}

void CGuiThread::Require(const char* pszCall, unsigned nMessage)
{
    if (!IsCurrent())
        Refuse(pszCall, &nMessage);
}

void CGuiThread::Refuse(const char* pszCall, const unsigned* pMessage)
{
    if (pMessage)
        std::fprintf(stderr, "A window call off the GUI thread: %s(0x%04X)\n", pszCall, *pMessage);
    else
        std::fprintf(stderr, "A window call off the GUI thread: %s\n", pszCall);
    // abort need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}
