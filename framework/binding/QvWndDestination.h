#pragma once
// CQvWndDestination: a destination that tells a window by the private
// messages: QVM_CELLCHANGED with a CQvUpdateData, QVM_ROWINSERTED,
// QVM_ROWSREMOVED and QVM_SELECTION with the hint, QVM_LINKEDINFO with the
// value. Data-bound controls also build one on the stack as the sender of a
// value they store, so that the binding does not echo it to them.

#include "framework/binding/QvDataDestination.h"

class CWnd;

class CQvWndDestination : public CQvDataDestination {
    DECLARE_DYNAMIC(CQvWndDestination)
public:
    CQvWndDestination(CWnd* pWnd, int nId = -1) : CQvDataDestination(nId), m_pWnd(pWnd) {}

    CWnd* GetWindow() const { return m_pWnd; }

    void* GetTarget() const override { return m_pWnd; }
    // The window's answer.
    LRESULT OnCellChanged(CQvDataCell* pCell) override;
    LRESULT OnRowInserted(CQvRecordRow* pRow) override;
    LRESULT OnRowsRemoved(CQvRecordRange* pRange) override;
    LRESULT OnSelection(CQvSelectRange* pRange) override;
    LRESULT OnLinkedInfo(LPARAM value) override;

    // A window that serves destinations calls this from its destructor.
    static void RemoveWindow(CWnd* pWnd) { RemoveTargetDestinations(pWnd); }

private:
    CWnd* m_pWnd; // not owned
};
