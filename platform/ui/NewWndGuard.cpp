/*
 * Ties a new window object to a scope through a life token, so the destructor can tell whether the
 * object still exists.
 */
#include "platform/ui/NewWndGuard.h"

CNewWndGuard::CNewWndGuard(CWnd* pWnd) : m_pWnd(pWnd)
{
    if (pWnd)
        m_life = pWnd->GetLifeToken();
}

CNewWndGuard::~CNewWndGuard()
{
    if (!m_pWnd || m_life.expired())
        return;
    if (m_pWnd->GetSafeHwnd())
        m_pWnd->DestroyWindow(); // may delete the object
    if (!m_life.expired())
        delete m_pWnd;
}

CWnd* CNewWndGuard::Release()
{
    CWnd* pWnd = m_pWnd;
    m_pWnd = nullptr;
    return pWnd;
}
