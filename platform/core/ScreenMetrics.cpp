/*
 * Holds one process-wide pixels-per-inch value, atomic so that threads may read during a change.
 */
#include "platform/core/ScreenMetrics.h"

#include <atomic>

namespace {
std::atomic<int> g_logPixelsY{96};
} // namespace

int AfxGetScreenLogPixelsY()
{
    return g_logPixelsY.load();
}

void AfxSetScreenLogPixelsY(int nPixelsPerInch)
{
    if (nPixelsPerInch > 0)
        g_logPixelsY.store(nPixelsPerInch);
}
