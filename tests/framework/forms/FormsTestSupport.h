#pragma once
// What the form tests stand on: a record with a field of every kind a form
// binds (and a list its pointer chooses from), its document and binding, a
// dialog that binds one control of each kind to it, and the test program
// (settings in a private folder, scripted message boxes and dialogs, an
// application that records the status prompts).

#include "tests/framework/SettingsTestSupport.h"
#include "tests/framework/TestProgram.h"

#include "framework/app/QvWinApp.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/dialogs/QvDialog.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordInfoMap.h"
#include "framework/records/QvRecordList.h"
#include "framework/settings/CountrySettingsScope.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/FixedIntlSource.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "resources/test_framework_forms_resourcesIds.h"

#include <vector>

// The fields of CFormItem.
enum : int {
    FI_INT = 0,    // fixed lower limit 0, the user's upper limit 10
    FI_FLOAT = 1,  // fixed lower limit 0
    FI_NAME = 2,
    FI_BOOL = 3,
    FI_TARGET = 4, // a record of the root's targets
    FI_CHOICE = 5,
    FI_KEY = 6,
    FI_DOUBLE = 7,
    FI_LONG = 8,
};

class CFormItem : public CQvRecord {
    DECLARE_DYNCREATE(CFormItem)
public:
    void DoFieldExchange(CQvDataExchange* pDX) override
    {
        ExchangeInt(pDX, &CFormItem::m_int, FI_INT, QVF_FIXEDMIN | QVF_USERMAX, 0, nullptr, 0, 0, 100, 0, 10);
        ExchangeFloat(pDX, &CFormItem::m_float, FI_FLOAT, QVF_FIXEDMIN, 0, "%.2f", 1.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        ExchangeString(pDX, &CFormItem::m_name, FI_NAME, 0, 0, nullptr);
        ExchangeBool(pDX, &CFormItem::m_bool, FI_BOOL, 0, 0, FALSE);
        ExchangeRecord(pDX, &CFormItem::m_target, FI_TARGET, 0);
        ExchangeInt(pDX, &CFormItem::m_choice, FI_CHOICE, 0, 0, nullptr, 0, 0, 0, 0, 0);
        ExchangeInt(pDX, &CFormItem::m_key, FI_KEY, 0, 0, nullptr, 0, 0, 0, 0, 0);
        ExchangeDouble(pDX, &CFormItem::m_double, FI_DOUBLE, 0, 0);
        ExchangeLong(pDX, &CFormItem::m_long, FI_LONG, 0, 0, nullptr, 0, 0, 0, 0, 0);
    }
    int m_int = 6;
    float m_float = 1.0f;
    CString m_name;
    BOOL m_bool = FALSE;
    CQvRecordPtr m_target;
    int m_choice = 0;
    int m_key = 5;
    double m_double = 0;
    LONG m_long = 1;
};

class CFormRoot : public CQvRecord {
    DECLARE_DYNCREATE(CFormRoot)
public:
    CFormRoot()
    {
        AddSubList(&m_items);
        AddSubList(&m_targets);
    }
    void DoFieldExchange(CQvDataExchange*) override {}
    CQvRecord* CreateChildRecord(CQvRecordList*, int, int) override { return new CFormItem; }
    CQvRecordList m_items;
    CQvRecordList m_targets;
};

class CFormDocument : public CQmtDocument {
public:
    CFormDocument() { SetRootRecord(new CFormRoot); }
    CFormRoot* Root() const { return static_cast<CFormRoot*>(GetRootRecord()); }
};

// Every field of one item, column number = field id; the pointer column
// chooses from the targets by number. A second control that shows a field
// needs a column of its own: column kIntAgain shows the int again.
class CFormInfo : public CQvSpreadInfo {
public:
    void Bind(CFormRoot* pRoot, CQvRecord* pItem)
    {
        SetRootSource(pRoot);
        SetMainSource(pItem);
        for (int nField = FI_INT; nField <= FI_LONG; ++nField)
            SetColumn(nField, nField);
        SetColumn(FI_TARGET, FI_TARGET, -2, &pRoot->m_targets);
        SetColumn(kIntAgain, FI_INT);
    }
    static constexpr int kIntAgain = 9;
};

// The test dialog: every control bound to its field. With bStoreOnOk it
// stores its controls only when OK is pressed.
class CFormTestDialog : public CQvDialog {
public:
    CFormTestDialog(CQmtDocument* pDocument, CQvSpreadInfo* pInfo, BOOL bStoreOnOk);
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CQvSpreadInfo* m_pInfo;
};

class CFormsTestApp : public CQvWinApp {
public:
    CFormsTestApp() : CQvWinApp(17, 1, kFlagControlPrompts) {}
    void ShowStatusMessage(UINT nId, BOOL bKeepLast, BOOL) override { prompts.push_back(nId); }
    std::vector<UINT> prompts;
};

// A document with two items and three targets; the binding shows the
// first item. The record class's limits are built anew for each test.
struct FormsTestProgram {
    FormsTestProgram();
    ~FormsTestProgram();
    CFormItem* Item() const;
    CQvUndoList& Undo() const { return *document->GetUndoList(); }

    CTestProgram program;
    AppProfileScope profile{"Software\\XRB\\Test\\Forms_32"};
    CCountrySettingsScope norwegian{CFixedIntlSource::Norwegian()};
    CFormsTestApp app;
    CResourceModuleScope texts;
    CScriptedDialogResponder dialogs;
    std::unique_ptr<CFormDocument> document;
    CFormInfo info;
};
