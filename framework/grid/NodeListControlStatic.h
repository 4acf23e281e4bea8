#pragma once
// CNodeListControlStatic: a read-only list of the records of a node
// (loads, combinations, results); a double click on a row shows its record
// in the object tree of the frame that holds the grid, in the list's view
// kind.

#include "framework/grid/ListSpreadControl.h"

class CNodeListControlStatic : public CListSpreadControl {
    DECLARE_DYNAMIC(CNodeListControlStatic)
public:
    explicit CNodeListControlStatic(int nViewKind = 0) : m_nViewKind(nViewKind) {}
    void InitGrid() override;
    int GetViewKind() const { return m_nViewKind; }

protected:
    BOOL OnGridDblClick(long nCol, long nRow) override;
    LRESULT OnRowsChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    int m_nViewKind;
};
