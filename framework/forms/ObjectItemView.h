#pragma once
// CObjectItemView: the form of one record of a list, paging to the record
// before or after it, adding a new record and deleting the shown one.

#include "framework/forms/ListOrItemView.h"

class CQmtDocument;
class CQvRecord;
class CQvRecordList;

class CObjectItemView : public CListOrItemView {
    DECLARE_DYNAMIC(CObjectItemView)
public:
    using CListOrItemView::CListOrItemView;

    void OnUpdateObjectCommand(CCmdUI* pCmdUI) override;
    void OnObjectPrevious() override;
    void OnObjectNew() override;
    void OnObjectDelete() override;
    void OnObjectNext() override;

protected:
    // The shown record and its list; FALSE without a record, list or columns.
    BOOL GetShown(CQvRecord*& rRecord, CQvRecordList*& rList);
    CQmtDocument* GetQmtDocument() const;
};
