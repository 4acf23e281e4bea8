#pragma once
// The property dialogs in the beam program of the tests: a beam of three
// spans (four supports, two cross-sections "T1" and "T2", two columns
// "S1" and "S2") in a new document, the dialogs answered by a script, and
// the user's means of working their controls.

#include "tests/beamviews/BeamViewsTestSupport.h"

#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/VirtualKeys.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "resources/beamproperties_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/spans/KBYtreFriRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"

#include <string>
#include <vector>

class PropertiesFixture : public BeamViewsFixture {
protected:
    void SetUp() override
    {
        BeamViewsFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        Spans({4000.0f, 5000.0f, 6000.0f});
        CQvRecordList* pGeometries = List(QVL_GEOMETRIES);
        pGeometries->GetAt(0)->SetFieldString("T1", 0);
        CQvRecord* pSecond = pGeometries->GetRecordAt(pGeometries->AddTail());
        pSecond->SetFieldString("T2", 0);
        pSecond->SetFieldFloat(20000.0f, CTGeomQvRec::fldArea);
        CQvRecordList* pColumns = List(QVL_COLUMNS);
        for (const char* pszName : {"S1", "S2"})
            pColumns->GetRecordAt(pColumns->AddTail())->SetFieldString(pszName, 0);
        Undo()->Clear();
    }

    // A load case and an ultimate combination, calculated through the
    // menu with the calculation options as they are.
    void Calculate()
    {
        LoadCase("Nyttelast", 5.0f);
        Combination("Brudd", QV_COMB_ULTIMATE, 1.5f);
        dialogs.Script(IDOK);
        Choose('d', "B&eregning...");
        ASSERT_NE(Document()->GetCalcStatus() & CQmtDocument::kStaticsResults, 0u);
    }

    CQvRecordList* List(int nListId) const { return Document()->GetRun()->List(nListId); }
    CQvUndoList* Undo() const { return Document()->GetUndoList(); }
    CStavQvElem* Member(int i) const { return dynamic_cast<CStavQvElem*>(List(QVL_MEMBERS)->GetAt(i)); }
    CKnuteOpplKBElem* Node(int i) const { return dynamic_cast<CKnuteOpplKBElem*>(List(QVL_NODES)->GetAt(i)); }
    // The six release flags of a support, fields 1 to 6.
    std::vector<int> Flags(int nNode) const
    {
        std::vector<int> flags;
        for (int nFlag = CYtreFriRec::fldAlong; nFlag <= CYtreFriRec::fldRotVertical; ++nFlag)
            flags.push_back(Node(nNode)->GetReleaseFlag(nFlag));
        return flags;
    }
    // Nothing of a dialog's action is left open.
    void ExpectUndoBalanced() const
    {
        EXPECT_EQ(Undo()->GetOpenAction(), nullptr);
        EXPECT_EQ(Undo()->GetActionLock(), 0);
        EXPECT_EQ(Undo()->GetItemLock(), 0);
    }

    // Focus into the field, all its text selected, and the text typed.
    static void Type(CDialog& dialog, int nID, const char* pszText)
    {
        CWnd* pField = dialog.GetDlgItem(nID);
        CUiTest::Focus(pField);
        if (auto* pEdit = dynamic_cast<CEdit*>(pField))
            pEdit->SetSel(0, -1);
        CUiTest::TypeText(pField, pszText);
    }
    // The item n of a drop-down list chosen with the keys: Home, then Down.
    static void ChooseItem(CDialog& dialog, int nID, int n)
    {
        CWnd* pCombo = dialog.GetDlgItem(nID);
        CUiTest::Focus(pCombo);
        CUiTest::PressKey(pCombo, VK_HOME);
        for (int i = 0; i < n; ++i)
            CUiTest::PressKey(pCombo, VK_DOWN);
    }
    static std::string Shown(CDialog& dialog, int nID)
    {
        return static_cast<const char*>(dialog.GetDlgItem(nID)->GetWindowText());
    }
    static std::vector<std::string> Items(CDialog& dialog, int nID)
    {
        std::vector<std::string> items;
        auto* pCombo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(nID));
        for (int i = 0; pCombo && i < pCombo->GetCount(); ++i) {
            CString text;
            pCombo->GetLBText(i, text);
            items.emplace_back(static_cast<const char*>(text));
        }
        return items;
    }

    CResourceModuleScope propertyResources{QvBeamPropertiesResources()};
    CScriptedDialogResponder dialogs;
};
