/*
 * Keeps the installed responder in one global pointer; each scope remembers its predecessor and
 * puts it back.
 */
#include "platform/ui/DialogResponder.h"

#include "platform/core/Debug.h"

namespace {

CDialogResponder* g_pResponder = nullptr;

} // namespace

CDialogResponder* AfxGetDialogResponder()
{
    return g_pResponder;
}

CDialogResponderScope::CDialogResponderScope(CDialogResponder& responder)
    : m_responder(responder), m_pPrevious(g_pResponder)
{
    g_pResponder = &responder;
}

CDialogResponderScope::~CDialogResponderScope()
{
    // Ending out of order would reinstate the wrong responder.
    ASSERT(g_pResponder == &m_responder && "dialog responder scopes ended out of order");
    g_pResponder = m_pPrevious;
}
