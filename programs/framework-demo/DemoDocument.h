#pragma once
// The demo's document: a run with a list of named items, shown by a view
// that lists the items in a document window.

#include "framework/document/QmtDocument.h"
#include "framework/document/QvMultiDocTemplate.h"
#include "framework/records/QvRecordList.h"
#include "framework/run/KjoringRecord.h"

class CDemoItem : public CQvRecord {
    DECLARE_SERIAL(CDemoItem)
public:
    enum : int { F_NAME = 0 };
    void DoFieldExchange(CQvDataExchange* pDX) override;
    CString m_name;
};

class CDemoRun : public CKjoringRecord {
    DECLARE_SERIAL(CDemoRun)
public:
    void OnInitNew() override;
    // A new document starts with a few items to show.
    void OnCreateNew() override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    CQvRecordList m_items;
};

class CDemoDocument : public CQmtDocument {
    DECLARE_DYNCREATE(CDemoDocument)
public:
    CDemoDocument() { SetRootRecord(new CDemoRun); }
    CDemoRun* GetRun() const { return static_cast<CDemoRun*>(GetRootRecord()); }
};

// Opens every document in a three-way document frame of the main frame.
class CDemoTemplate : public CQvMultiDocTemplate {
public:
    CDemoTemplate(UINT nIDResource);
    BOOL CreateFrame(CQvDocument* pDocument) override;
};
