#pragma once
// CObjectListView: the form of all records of a list, shown in its grid:
// paging moves the grid's active row, new appends a record, edit shows the
// active row's record in the frame, delete removes it.

#include "framework/forms/ListOrItemView.h"

class CQmtDocument;
class CQvRecordList;

class CObjectListView : public CListOrItemView {
    DECLARE_DYNAMIC(CObjectListView)
public:
    using CListOrItemView::CListOrItemView;

    // The grid of the form (the child IDC_QV_OBJECT_GRID).
    virtual CWnd* GetSpreadControl() const;

    void OnUpdateObjectCommand(CCmdUI* pCmdUI) override;
    void OnObjectPrevious() override;
    void OnObjectNew() override;
    void OnObjectEdit() override;
    void OnObjectDelete() override;
    void OnObjectNext() override;

protected:
    // The list, its count and the grid's active row; FALSE without a list
    // or columns.
    BOOL GetRows(CQvRecordList*& rList, int& rRow, int& rCount) const;
    CQmtDocument* GetQmtDocument() const;
};
