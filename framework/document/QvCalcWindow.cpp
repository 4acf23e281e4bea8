/*
 * Passes the user's wish to cancel on to the calculation as a request through CQvRecord; it does
 * not stop it directly.
 */
#include "framework/document/QvCalcWindow.h"

#include "framework/records/QvRecord.h"
#include "platform/core/MessageResponder.h"
#include "resources/framework_resourcesIds.h"

BOOL CQvCalcWindow::OnCancelRequest()
{
    if (!m_bCancelAllowed && AfxMessageBox(IDS_CONFIRM_CANCEL_CALCULATION, MB_YESNO) != IDYES)
        return FALSE;
    CQvRecord::RequestCalcCancel();
    return TRUE;
}
