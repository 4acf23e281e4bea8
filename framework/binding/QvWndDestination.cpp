/*
 * Turns each notice into a window message and returns the window's answer to the caller.
 */
#include "framework/binding/QvWndDestination.h"

#include "framework/binding/QvMessages.h"
#include "framework/binding/QvUpdateData.h"
#include "platform/ui/Wnd.h"

IMPLEMENT_DYNAMIC(CQvWndDestination, CQvDataDestination)

LRESULT CQvWndDestination::OnCellChanged(CQvDataCell* pCell)
{
    // SendMessage returns only once the message is handled, so this stack object outlives its use;
    // a posted message would carry a dangling pointer.
    CQvUpdateData data(pCell, this);
    return m_pWnd->SendMessage(QVM_CELLCHANGED, 0, reinterpret_cast<LPARAM>(&data));
}

LRESULT CQvWndDestination::OnRowInserted(CQvRecordRow* pRow)
{
    return m_pWnd->SendMessage(QVM_ROWINSERTED, 0, reinterpret_cast<LPARAM>(pRow));
}

LRESULT CQvWndDestination::OnRowsRemoved(CQvRecordRange* pRange)
{
    return m_pWnd->SendMessage(QVM_ROWSREMOVED, 0, reinterpret_cast<LPARAM>(pRange));
}

LRESULT CQvWndDestination::OnSelection(CQvSelectRange* pRange)
{
    return m_pWnd->SendMessage(QVM_SELECTION, 0, reinterpret_cast<LPARAM>(pRange));
}

LRESULT CQvWndDestination::OnLinkedInfo(LPARAM value)
{
    // Already an LPARAM, so it needs no cast.
    return m_pWnd->SendMessage(QVM_LINKEDINFO, 0, value);
}
