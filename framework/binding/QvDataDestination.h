#pragma once
// CQvDataDestination: the receiver that turns a change notice into
// something a window, a figure or a tree node understands. The binding
// that a destination is given to owns it; a destination does not own its
// target. A target removes its destinations before it goes away
// (RemoveTargetDestinations from its destructor), so that no binding is
// left delivering to a dead object. The destinations that bindings hold
// are known by their targets, so that a dying target finds its own without
// looking at the others.

#include "platform/core/Object.h"
#include "platform/core/WinTypes.h"

class CQvDataCell;
class CQvRecordRange;
class CQvRecordRow;
class CQvSelectRange;
class CQvSpreadInfo;

class CQvDataDestination : public CObject {
    DECLARE_DYNAMIC(CQvDataDestination)
public:
    explicit CQvDataDestination(int nId = -1);
    ~CQvDataDestination() override;
    CQvDataDestination(const CQvDataDestination&) = delete;
    CQvDataDestination& operator=(const CQvDataDestination&) = delete;

    // The window, figure or tree node served; a binding compares targets so
    // that a control is not told again of a value it wrote itself. It does
    // not change while a binding holds the destination.
    virtual void* GetTarget() const = 0;
    virtual LRESULT OnCellChanged(CQvDataCell* pCell) = 0;
    virtual LRESULT OnRowInserted(CQvRecordRow* pRow) = 0;
    virtual LRESULT OnRowsRemoved(CQvRecordRange* pRange) = 0;
    virtual LRESULT OnSelection(CQvSelectRange* pRange) = 0;
    virtual LRESULT OnLinkedInfo(LPARAM value) = 0;

    // The binding that owns this destination, none for a sender on the stack.
    CQvSpreadInfo* GetHolder() const { return m_pHolder; }
    // The destination is known by its target while it has a holder.
    void SetHolder(CQvSpreadInfo* pInfo);

    int m_nId; // the binding column served, -1 for none

protected:
    // Deletes every destination that a binding holds for the target and
    // clears the bindings' windows that are the target; the destinations of
    // other targets are not looked at.
    static void RemoveTargetDestinations(const void* pTarget);

private:
    CQvSpreadInfo* m_pHolder = nullptr;
    const void* m_pHeldTarget = nullptr; // the target it is known by while held
};
