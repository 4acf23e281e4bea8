#pragma once
// What the spread control tests stand on: a member record (name, mark,
// length with a lower limit of 0, steel grade as an item number), a root
// with a list of members, its document, a binding that shows one member a
// row, and the test program (Norwegian number settings, scripted message
// boxes and dialogs).

#include "tests/framework/SettingsTestSupport.h"
#include "tests/framework/TestProgram.h"

#include "framework/app/QvWinApp.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/dialogs/QvDialog.h"
#include "framework/document/QmtDocument.h"
#include "framework/grid/SpreadControl.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordInfoMap.h"
#include "framework/records/QvRecordList.h"
#include "framework/settings/CountrySettingsScope.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/FixedIntlSource.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "resources/test_framework_spread_resourcesIds.h"

#include <memory>

enum : int {
    SM_NAME = 0,
    SM_MARK = 1,
    SM_LENGTH = 2, // fixed lower limit 0
    SM_GRADE = 3,
};

class CSpreadMember : public CQvRecord {
    DECLARE_DYNCREATE(CSpreadMember)
public:
    void DoFieldExchange(CQvDataExchange* pDX) override
    {
        ExchangeString(pDX, &CSpreadMember::m_name, SM_NAME, 0, 0, nullptr);
        ExchangeString(pDX, &CSpreadMember::m_mark, SM_MARK, 0, 0, nullptr);
        ExchangeFloat(pDX, &CSpreadMember::m_length, SM_LENGTH, QVF_FIXEDMIN, 0, "%.2f", 1.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        ExchangeInt(pDX, &CSpreadMember::m_grade, SM_GRADE, 0, 0, nullptr, 0, 0, 0, 0, 0);
    }
    CString m_name;
    CString m_mark;
    float m_length = 1.0f;
    int m_grade = 0;
};

class CSpreadRoot : public CQvRecord {
    DECLARE_DYNCREATE(CSpreadRoot)
public:
    CSpreadRoot() { AddSubList(&m_members); }
    void DoFieldExchange(CQvDataExchange*) override {}
    CQvRecord* CreateChildRecord(CQvRecordList*, int, int) override { return new CSpreadMember; }
    CQvRecordList m_members;
};

class CSpreadDocument : public CQmtDocument {
public:
    CSpreadDocument() { SetRootRecord(new CSpreadRoot); }
    CSpreadRoot* Root() const { return static_cast<CSpreadRoot*>(GetRootRecord()); }
};

// One member a row, column number = field id.
class CSpreadMemberInfo : public CQvSpreadInfo {
public:
    void Bind(CSpreadRoot* pRoot)
    {
        SetRootSource(pRoot);
        SetMainSource(&pRoot->m_members);
        for (int nField = SM_NAME; nField <= SM_GRADE; ++nField)
            SetColumn(nField, nField);
    }
};

// The dialog: its form makes the grid's spread control, which it binds to
// the members (the grade column a combo of three grades).
class CSpreadTestDialog : public CQvDialog {
public:
    CSpreadTestDialog(CQmtDocument* pDocument, CQvSpreadInfo* pInfo) : CQvDialog(IDD_SPREAD_TEST), m_pInfo(pInfo)
    {
        m_pDocument = pDocument;
    }
    BOOL OnInitDialog() override
    {
        CQvDialog::OnInitDialog();
        CSpreadControl* pGrid = Grid();
        for (int nField = SM_NAME; nField <= SM_GRADE; ++nField)
            pGrid->BindColumn(nField + 1, -1, nField);
        pGrid->SetComboColumn(SM_GRADE + 1, TRUE);
        pGrid->SetCol(SM_GRADE + 1);
        pGrid->SetRow(-1);
        pGrid->SetItemList("S235\tS275\tS355");
        pGrid->SetSpreadInfo(m_pInfo);
        pGrid->RefreshRowCount();
        return TRUE;
    }
    CSpreadControl* Grid() { return dynamic_cast<CSpreadControl*>(GetDlgItem(IDC_SPREAD_MEMBERS)); }

private:
    CQvSpreadInfo* m_pInfo;
};

// A document with members named as given, lengths 1,5, 2,5, ...
struct SpreadTestProgram {
    explicit SpreadTestProgram(std::initializer_list<const char*> names)
        : texts(QvTestSpreadResources())
    {
        CQvRecordInfoMap::Remove(RUNTIME_CLASS(CSpreadMember));
        document = std::make_unique<CSpreadDocument>();
        float fLength = 1.5f;
        for (const char* pszName : names) {
            Members().AddTail();
            CSpreadMember* pMember = Member(Members().GetCount() - 1);
            pMember->m_name = pszName;
            pMember->m_length = fLength;
            fLength += 1.0f;
        }
        Undo().Clear();
        document->SetModifiedFlag(FALSE);
        info.Bind(document->Root());
    }
    ~SpreadTestProgram()
    {
        info.Reset();
        document.reset();
        CQvRecordInfoMap::Remove(RUNTIME_CLASS(CSpreadMember));
    }
    CQvRecordList& Members() const { return document->Root()->m_members; }
    CSpreadMember* Member(int i) const { return static_cast<CSpreadMember*>(Members().GetAt(i)); }
    CQvUndoList& Undo() const { return *document->GetUndoList(); }

    CTestProgram program;
    AppProfileScope profile{"Software\\XRB\\Test\\Spread_32"};
    CCountrySettingsScope norwegian{CFixedIntlSource::Norwegian()};
    CQvWinApp app{17, 1, 0};
    CResourceModuleScope texts;
    CScriptedDialogResponder dialogs;
    std::unique_ptr<CSpreadDocument> document;
    CSpreadMemberInfo info;
};
