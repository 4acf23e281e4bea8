#pragma once
// CQvDataDestination: the receiver that turns a change notice into
// something a window, a figure or a tree node understands. The binding
// column that holds a destination owns it; a destination does not own its
// target, and a target removes its destinations before it goes away.

#include "platform/core/Object.h"

class CQvDataCell;
class CQvRecordRange;
class CQvRecordRow;
class CQvSelectRange;

class CQvDataDestination : public CObject {
    DECLARE_DYNAMIC(CQvDataDestination)
public:
    explicit CQvDataDestination(int nId = -1) : m_nId(nId) {}

    // The window, figure or tree node served; a binding compares targets so
    // that a control is not told again of a value it wrote itself.
    virtual void* GetTarget() const = 0;
    virtual LRESULT OnCellChanged(CQvDataCell* pCell) = 0;
    virtual LRESULT OnRowInserted(CQvRecordRow* pRow) = 0;
    virtual LRESULT OnRowsRemoved(CQvRecordRange* pRange) = 0;
    virtual LRESULT OnSelection(CQvSelectRange* pRange) = 0;
    virtual LRESULT OnLinkedInfo(LPARAM value) = 0;

    int m_nId; // the binding column served, -1 for none
};
