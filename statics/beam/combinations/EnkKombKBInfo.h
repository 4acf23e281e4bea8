#pragma once
// CEnkKombKBInfo: the grid binding of the entries of one load combination
// (list 120), one row per entry: column 0 the load case (shown by its
// name; in clipboard form the reference itself, written as the load
// case's index in list 117), columns 1 to 6 the entry's fields 1 to 6.

#include "framework/binding/QvSpreadInfo.h"

class CKombQvRec;

class CEnkKombKBInfo : public CQvSpreadInfo {
public:
    CEnkKombKBInfo() { HearColumnChanges(); }
    // Binds the entries of the combination; nothing without one.
    void SetCombination(CQvDataSource* pRoot, CKombQvRec* pCombination, BOOL bClipboard);
    // The combination at the position of the run's combination list.
    void SetCombinationByIndex(CQvDataSource* pRoot, int nIndex, BOOL bClipboard);
    void BindFirstCombination(CQvDataSource* pRoot, BOOL bClipboard) { SetCombinationByIndex(pRoot, 0, bClipboard); }
    CKombQvRec* GetCombination() const { return m_pCombination; }
    // TRUE when the cell cannot be edited: the factors of the new row, psi
    // and the long-term columns of a permanent entry, and the long-term
    // columns outside a serviceability combination.
    virtual BOOL IsCellLocked(int nColumn, int nRow);
    // The grid shows a locked cell as such.
    int QueryColumnKind(int nColumn, int nRow) override { return IsCellLocked(nColumn, nRow) ? 1 : 0; }
    // Load cases added or removed: the form that shows the entries rebuilds
    // the load-case items of its grid.
    void OnColumnsChanged(CQvRecordList* pList, BOOL bInserted) override;

private:
    CKombQvRec* m_pCombination = nullptr;
};
