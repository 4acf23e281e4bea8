#pragma once
// CSplitterWnd: a static splitter: one row of columns or one column of rows,
// each pane a window (a view, or another splitter for nested layouts). Pane
// (row, col) is the child whose id is IdFromRowCol(row, col). A pane's
// window can be replaced while the program runs, also from a handler of the
// window being replaced: the old window leaves at once and is destroyed
// after the message being handled has returned.

#include "platform/ui/Wnd.h"

#include <vector>

struct CRuntimeClass;
class CCreateContext;

class CSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    // One of nRows and nCols must be 1.
    BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                      UINT nID = AFX_IDW_PANE_FIRST);
    // A view of the class as the pane, sizeInit its wanted size.
    virtual BOOL CreateView(int row, int col, const CRuntimeClass* pViewClass, SIZE sizeInit,
                            CCreateContext* pContext);

    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    int IdFromRowCol(int row, int col) const { return int(AFX_IDW_PANE_FIRST) + row * 16 + col; }
    CWnd* GetPane(int row, int col) const;
    BOOL IsChildPane(const CWnd* pWnd, int* pRow, int* pCol) const;
    // The pane of the frame's active view, else the pane with the focus.
    virtual CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr);

    // Wanted and minimum sizes; RecalcLayout applies the wanted ones.
    void SetColumnInfo(int col, int cxIdeal, int cxMin);
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    // The current size and the minimum.
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    virtual void RecalcLayout();

    // pNewWnd (a window made as a child of this splitter, with any id) takes
    // the pane's place and id; the old window is hidden and unlinked now and
    // destroyed after the current message (views delete themselves then).
    void ReplacePane(int row, int col, CWnd* pNewWnd);
    // A new view of the class for the document of the pane's view, put in
    // the pane's place by ReplacePane; null when it cannot be made.
    CWnd* ReplaceView(int row, int col, const CRuntimeClass* pViewClass);

protected:
    QvWindow* CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs) override;

private:
    friend class QvSplitterWindow;
    // The pane index of a pane id (row or column), -1 for other ids.
    int PaneIndexOf(int nID) const;
    int PaneCount() const { return m_nRows > 1 ? m_nRows : m_nCols; }
    void SetPaneInfo(int index, int ideal, int min);
    void GetPaneInfo(int index, int& cur, int& min) const;

    int m_nRows = 0;
    int m_nCols = 0;
    std::vector<int> m_ideal; // per pane
    std::vector<int> m_min;
};
