#pragma once
// CQvWndDestination: a data destination that turns change notices into the
// private messages of a window (a data-bound control or a grid). A control
// that stores a value passes one on the stack as the sending destination,
// so that the binding does not tell the control of its own value.

#include "framework/binding/QvDataDestination.h"

class CWnd;

class CQvWndDestination : public CQvDataDestination {
    DECLARE_DYNAMIC(CQvWndDestination)
public:
    CQvWndDestination(CWnd* pWnd, int nId) : CQvDataDestination(nId), m_pWnd(pWnd) {}

    void* GetTarget() const override { return m_pWnd; }
    // QVM_CELLCHANGED with a CQvUpdateData on the stack.
    LRESULT OnCellChanged(CQvDataCell* pCell) override;
    LRESULT OnRowInserted(CQvRecordRow* pRow) override;
    LRESULT OnRowsRemoved(CQvRecordRange* pRange) override;
    LRESULT OnSelection(CQvSelectRange* pRange) override;
    LRESULT OnLinkedInfo(LPARAM value) override;

    CWnd* m_pWnd; // not owned
};
