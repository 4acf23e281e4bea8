/*
 * Holds the one handler through which the program answers help requests, and passes them on while
 * it reports its help as available.
 */
#include "platform/ui/help/HelpRequest.h"

#include "platform/ui/Wnd.h"

namespace {

CHelpRequests::Handler& TheHandler()
{
    static CHelpRequests::Handler handler;
    return handler;
}

} // namespace

void CHelpRequests::Install(Handler handler)
{
    TheHandler() = std::move(handler);
}

void CHelpRequests::Uninstall()
{
    TheHandler() = Handler();
}

bool CHelpRequests::IsAvailable()
{
    const Handler& handler = TheHandler();
    // A handler lacking either function counts as no help, so Show never calls an empty one.
    return handler.show && handler.available && handler.available();
}

void CHelpRequests::Show(const SHelpTarget& target)
{
    if (IsAvailable())
        TheHandler().show(target);
}

UINT CHelpRequests::ContextOf(CWnd* pWnd)
{
    if (!pWnd)
        return 0;
    if (const Handler& handler = TheHandler(); handler.contextOf)
        if (const UINT nId = handler.contextOf(pWnd))
            return nId;
    // Asked only when the handler gives no id; a negative answer counts as none.
    const LRESULT nId = pWnd->SendMessage(WM_HELPHITTEST, 0, 0);
    return nId > 0 ? UINT(nId) : 0;
}
