#pragma once
// CEnkLastKBInfo: the grid binding of the single loads of one load case
// (its list 118), one row per load: 0 the load type, 1 the span as its
// 1-based place in the member list, 2 the direction, 3 the distance x1
// from the span's left end, 4 the extent, 5 intensity 1 (or the force or
// moment), 6 intensity 2. The load-case form and the load figure edit the
// loads through it. A cell that does not apply to the row's load type is
// locked; the span numbers follow spans inserted or removed. The steel
// beam program's loads have no direction: column 2 is neither bound nor
// edited there.

#include "framework/binding/QvSpreadInfo.h"

class CEnkLastKBInfo : public CQvSpreadInfo {
public:
    enum : int { colKind = 0, colSpan, colDirection, colPosition, colExtent, colValue, colValue2 };
    // The grid column of the span in the load-case form.
    static constexpr long kSpanGridColumn = 1;

    CEnkLastKBInfo() { HearColumnChanges(); }

    // The source becomes the root unless the info has one; the load case's
    // single loads become the rows (the columns mapped at the first one).
    // No load case binds nothing.
    void SetLoadCase(CQvDataSource* pSource, CQvRecord* pLoadCase);
    // Load case n of the run; nothing bound outside the list.
    void SetRecordByIndex(CQvDataSource* pRoot, int nIndex);
    // The load case whose loads are the rows; none before the first binding.
    CQvRecord* GetLoadCase() const;

    int QueryColumnKind(int nColumn, int nRow) override { return IsCellLocked(nColumn, nRow); }
    // TRUE where the cell is not edited: every cell but the span's in the
    // new row, and the cells that the load's type has no use for. Type and
    // intensity 1 wait for a span in the grid's span cell.
    virtual BOOL IsCellLocked(int nColumn, int nRow);
    // A change of the member list makes the owning grid count its rows
    // anew, so that the span numbers follow.
    void OnColumnsChanged(CQvRecordList* pList, BOOL bInserted) override;
    // A load typed into the grid comes by its span: a value typed into
    // another cell of the new row makes no load (a load without a span has
    // nowhere to act). Whole rows, and the loads the load figure makes,
    // insert as in the base.
    BOOL InsertRow(int nColumn, int nRow, DWORD dwPutFlags, CObject* pSender) override;

private:
    int KindAt(int nRow) const;
    CQvRecordList* GetMembers() const;
};
