#pragma once
// The demo's document: a run with a list of named items, shown in
// three-way document windows. Items can be inserted (and the insertion
// undone), and a short calculation gives each item its utilisation.

#include "framework/document/QmtDocument.h"
#include "framework/document/QvMultiDocTemplate.h"
#include "framework/records/QvRecordList.h"
#include "framework/run/KjoringRecord.h"

class CDemoItem : public CQvRecord {
    DECLARE_SERIAL(CDemoItem)
public:
    enum : int { F_NAME = 0, F_UTILISATION = 1 };
    void DoFieldExchange(CQvDataExchange* pDX) override;
    // Its tree item shows its name.
    CQmtTreeNode* CreateTreeNode(void* pArgument) override;
    CString m_name;
    double m_utilisation = 0; // valid while the document has its results
};

class CDemoRun : public CKjoringRecord {
    DECLARE_SERIAL(CDemoRun)
public:
    void OnInitNew() override;
    // A new document starts with a few items to show.
    void OnCreateNew() override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    // Its tree item holds one item per object.
    CQmtTreeNode* CreateTreeNode(void* pArgument) override;
    CQvRecordList m_items;
};

class CDemoDocument : public CQmtDocument {
    DECLARE_DYNCREATE(CDemoDocument)
public:
    // The status bit of the calculated utilisations.
    static constexpr DWORD kUtilisationResults = kStaticsResults;

    CDemoDocument() { SetRootRecord(new CDemoRun); }
    CDemoRun* GetRun() const { return static_cast<CDemoRun*>(GetRootRecord()); }
    BOOL HasResults() const { return (GetCalcStatus() & kUtilisationResults) != 0; }

    // A new document opens its window at once.
    BOOL OnNewDocument() override;
    // Something to calculate: at least one item.
    BOOL ValidateInput() override;
    // The utilisation of every item, one after the other.
    int CalculateResults() override;
    void OnCalculationDone(int nResult) override;

protected:
    // A new item at the end of the list, as one action that can be undone.
    void OnInsertItem();
    // Another window on the document.
    void OnWindowNew();
    // A graphics window on the document.
    void OnWindowGraphics();
    void OnUpdateAlways(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};

// Opens every document in a three-way document frame of the main frame.
class CDemoTemplate : public CQvMultiDocTemplate {
public:
    explicit CDemoTemplate(UINT nIDResource);
};
