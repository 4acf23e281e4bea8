/*
 * Keeps which input of a form has the focus and supplies the matching texts.
 */
#include "framework/help/TegneInfo.h"

#include "framework/help/QvHelpWindow.h"
#include "platform/core/StringTable.h"
#include "platform/ui/Wnd.h"

IMPLEMENT_DYNAMIC(CTegneInfo, CObject)

CTegneInfo::~CTegneInfo()
{
    if (m_pHelpWnd)
        m_pHelpWnd->ForgetInfo(this);
}

void CTegneInfo::SetTitleText(CWnd* pWnd)
{
    if (pWnd)
        pWnd->SetWindowText(AfxLoadString(UINT(m_nTextId)));
}

void CTegneInfo::SetHelpText(CWnd* pWnd)
{
    // A second part id of -1 means none.
    if (pWnd)
        pWnd->SetWindowText(AfxLoadString(UINT(m_nSecondPartId == -1 ? m_nPartId : m_nSecondPartId)));
}

BOOL CTegneInfo::IsFocusedPart(int a, int b) const
{
    // With parts 5 and 7, (5, 7) and (5, -1) match but (5, 6) does not; with 5 and 5, (9, 5)
    // matches too.
    return (a == m_nPartId && (b < 0 || b == m_nSecondPartId)) || (m_nPartId == m_nSecondPartId && b == m_nPartId);
}

void CTegneInfo::SetHelp(CQvHelpWindow* pHelpWnd, int nTextId, int nPartId, int nSecondPartId)
{
    m_pHelpWnd = pHelpWnd;
    m_nTextId = nTextId;
    m_nPartId = nPartId;
    m_nSecondPartId = nSecondPartId;
}
