// A dialog bound to one record, driven as a user would: typing into its
// fields, leaving them, clicking its buttons and choosing from its lists.
#include "FormsTestSupport.h"

#include "framework/app/QvWinApp.h"
#include "framework/dialogs/EndreGrenserDialog.h"
#include "framework/forms/ComboEdit.h"
#include "framework/forms/EditComboBox.h"
#include "framework/forms/ListComboBox.h"
#include "framework/forms/QvButton.h"
#include "framework/forms/QvEdit.h"
#include "framework/records/QvRecordInfo.h"
#include "framework/settings/AppUserFile.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/VirtualKeys.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/forms/ClipboardText.h"
#include "platform/ui/forms/FormControls.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class FormDialogTest : public testing::Test {
protected:
    // The dialog, shown without a modal loop.
    CFormTestDialog& Open(BOOL bStoreOnOk = FALSE)
    {
        m_pDialog = std::make_unique<CFormTestDialog>(test.document.get(), &test.info, bStoreOnOk);
        EXPECT_TRUE(m_pDialog->Create(IDD_FORM_TEST));
        return *m_pDialog;
    }
    void TearDown() override
    {
        if (m_pDialog && m_pDialog->GetSafeHwnd())
            m_pDialog->DestroyWindow();
    }
    CWnd* Item(CDialog& dialog, int nID) { return dialog.GetDlgItem(nID); }
    CString Text(CDialog& dialog, int nID) { return Item(dialog, nID)->GetWindowText(); }
    // Focus into the field, select all, type; the text is left as typed.
    void Type(CDialog& dialog, int nID, const char* pszText)
    {
        CUiTest::Focus(Item(dialog, nID));
        auto* pEdit = dynamic_cast<CEdit*>(Item(dialog, nID));
        if (auto* pCombo = dynamic_cast<CEditComboBox*>(Item(dialog, nID)))
            pEdit = pCombo->GetEdit();
        if (pEdit)
            pEdit->SetSel(0, -1);
        CUiTest::TypeText(Item(dialog, nID), pszText);
    }
    // The focus moves on to the name field (or, from it, to the float).
    void Leave(CDialog& dialog, int nFrom)
    {
        CUiTest::Focus(Item(dialog, nFrom == IDC_T_NAME ? IDC_T_FLOAT : IDC_T_NAME));
    }

    FormsTestProgram test;
    std::unique_ptr<CFormTestDialog> m_pDialog;
};

TEST_F(FormDialogTest, ControlsShowTheirFields)
{
    test.Item()->m_name = "Bjelke";
    CFormTestDialog& dialog = Open();
    EXPECT_EQ(Text(dialog, IDC_T_INT), "6");
    EXPECT_EQ(Text(dialog, IDC_T_INT2), "6");
    EXPECT_EQ(Text(dialog, IDC_T_FLOAT), "1,00");
    EXPECT_EQ(Text(dialog, IDC_T_NAME), "Bjelke");
    EXPECT_EQ(Text(dialog, IDC_T_KEYED), "Fem");
    // A static text whose id names a string shows the string; a control's
    // tool tip is the tip part of its string.
    EXPECT_EQ(Text(dialog, IDC_T_LABEL), "Heltall:");
    EXPECT_EQ(QvGetToolTip(Item(dialog, IDC_T_INT)), "Heltall");
    // A read-only field shows the result colour.
    EXPECT_EQ(QvGetBackColour(Item(dialog, IDC_T_INT2)), test.app.GetResultFieldColour());
    CUiTest::SaveScreenshot(&dialog, "form_dialog.png");
}

// Each field lets through only what can make a value of its type; a
// refused key beeps.
TEST_F(FormDialogTest, KeystrokeFilter)
{
    CFormTestDialog& dialog = Open();
    const struct {
        int nID;
        const char* typed;
        const char* shown;
    } cases[] = {
        {IDC_T_INT, "-7x,5", "-75"},
        {IDC_T_FLOAT, "1,2,5e-3e", "1,25e-3"},
        {IDC_T_FLOAT, "a-1", "-1"},
        {IDC_T_NAME, "Søyle 2,5", "Søyle 2,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        test.program.responder.ClearRecords();
        Type(dialog, c.nID, c.typed);
        EXPECT_EQ(Text(dialog, c.nID), c.shown);
        const int nRefused = int(std::string(c.typed).size() - std::string(c.shown).size());
        EXPECT_EQ(test.program.responder.GetBeepCount(), nRefused);
        // Leave the field untouched for the next case.
        dynamic_cast<CQvEdit*>(Item(dialog, c.nID))->SetEdited(FALSE);
    }
}

// Leaving an edited field stores once, as one "Skrive data" action, and
// the other control that shows the field follows; leaving it again
// unchanged stores nothing.
TEST_F(FormDialogTest, LeavingAnEditedFieldStoresOnce)
{
    CFormTestDialog& dialog = Open();
    test.app.prompts.clear();
    Type(dialog, IDC_T_INT, "8");
    EXPECT_EQ(test.Item()->m_int, 6); // not while typing
    Leave(dialog, IDC_T_INT);
    EXPECT_EQ(test.Item()->m_int, 8);
    EXPECT_EQ(test.Undo().GetUndoCount(), 1);
    EXPECT_EQ(test.Undo().GetUndoName(), UINT(IDS_ACTION_WRITE_DATA));
    EXPECT_EQ(Text(dialog, IDC_T_INT2), "8");
    EXPECT_TRUE(test.document->IsModified());
    // The focus showed the field's status prompt.
    EXPECT_NE(std::find(test.app.prompts.begin(), test.app.prompts.end(), UINT(IDC_T_INT)), test.app.prompts.end());

    CUiTest::Focus(Item(dialog, IDC_T_INT));
    Leave(dialog, IDC_T_INT);
    EXPECT_EQ(test.Undo().GetUndoCount(), 1);

    // A change made elsewhere reaches both fields.
    test.Item()->PutFieldInt(9, 0, nullptr, FI_INT);
    EXPECT_EQ(Text(dialog, IDC_T_INT), "9");
    EXPECT_EQ(Text(dialog, IDC_T_INT2), "9");

    Type(dialog, IDC_T_NAME, "Drager");
    Leave(dialog, IDC_T_NAME);
    EXPECT_EQ(test.Item()->m_name, "Drager");
    Type(dialog, IDC_T_FLOAT, "2,5");
    Leave(dialog, IDC_T_FLOAT);
    EXPECT_FLOAT_EQ(test.Item()->m_float, 2.5f);
    EXPECT_EQ(test.Undo().GetUndoCount(), 3);
}

// A value typed over the one its field holds changes nothing and makes no
// step to undo: a number as the field shows it (rounded to its format)
// keeps the exact value held, a text only as it stands.
TEST_F(FormDialogTest, ATypedValueTheFieldHoldsChangesNothing)
{
    const struct {
        int nID;
        const char* typed;
        bool bChanges;
    } cases[] = {
        {IDC_T_FLOAT, "1,23", false},   {IDC_T_FLOAT, "1,2345", false}, {IDC_T_FLOAT, "1,230", false},
        {IDC_T_FLOAT, "1,24", true},    {IDC_T_NAME, "Bjelke", false},  {IDC_T_NAME, "bjelke", true},
        {IDC_T_NAME, "Bjelke ", true},
    };
    CFormTestDialog& dialog = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        test.Item()->PutFieldFloat(1.2345f, 0, nullptr, FI_FLOAT);
        test.Item()->PutFieldString("Bjelke", 0, nullptr, FI_NAME);
        EXPECT_EQ(Text(dialog, IDC_T_FLOAT), "1,23");
        const int nSteps = test.Undo().GetUndoCount();
        Type(dialog, c.nID, c.typed);
        Leave(dialog, c.nID);
        EXPECT_EQ(test.Undo().GetUndoCount(), nSteps + (c.bChanges ? 1 : 0));
        if (c.nID == IDC_T_FLOAT) {
            EXPECT_EQ(test.Item()->m_float, c.bChanges ? 1.24f : 1.2345f);
        } else {
            EXPECT_EQ(test.Item()->m_name, c.bChanges ? CString(c.typed) : CString("Bjelke"));
        }
    }
}

// A value outside the limits: No keeps it refused with the focus in the
// field; Yes opens "Endre grenser", and the widened limit lets the value
// through and stays for the class when its record info is built anew.
TEST_F(FormDialogTest, OutOfLimitsValueWidensTheLimits)
{
    CFormTestDialog& dialog = Open();
    test.program.responder.Script({IDNO});
    Type(dialog, IDC_T_INT, "12");
    Leave(dialog, IDC_T_INT);
    ASSERT_EQ(test.program.responder.GetCount(), 1);
    EXPECT_EQ(test.program.responder.GetLast().text, "Grensene for gyldige verdier er 0 og 10.\nØnsker du å endre grensene?");
    EXPECT_EQ(test.program.responder.GetLast().type, UINT(MB_YESNO | MB_ICONERROR | MB_DEFBUTTON2));
    EXPECT_EQ(test.Item()->m_int, 6);
    EXPECT_EQ(CWnd::GetFocus(), Item(dialog, IDC_T_INT));
    EXPECT_EQ(test.Undo().GetUndoCount(), 0);

    test.program.responder.Script({IDYES});
    test.dialogs.Script([&](CDialog& limits) {
        EXPECT_EQ(limits.GetWindowText(), "Endre grenser");
        EXPECT_EQ(limits.GetDlgItem(IDC_LIMIT_FIXED_MAX)->GetWindowText(), "100");
        EXPECT_FALSE(limits.GetDlgItem(IDC_LIMIT_FIXED_MAX_ON)->IsWindowEnabled());
        EXPECT_EQ(limits.IsDlgButtonChecked(IDC_LIMIT_USER_MAX_ON), UINT(BST_CHECKED));
        EXPECT_EQ(limits.GetDlgItem(IDC_LIMIT_USER_MAX)->GetWindowText(), "10");
        limits.GetDlgItem(IDC_LIMIT_USER_MAX)->SetWindowText("20");
        CUiTest::SaveScreenshot(&limits, "change_limits_dialog.png");
        return IDOK;
    });
    Type(dialog, IDC_T_INT, "12");
    Leave(dialog, IDC_T_INT);
    EXPECT_EQ(test.Item()->m_int, 12);
    EXPECT_EQ(test.Undo().GetUndoCount(), 1);

    CString stored;
    CAppUserFile().GetPrivateString("Grenser:CFormItem", "Felt0", nullptr, stored, 100);
    EXPECT_FALSE(stored.IsEmpty());
    // The limits hold for the class after the program starts again.
    m_pDialog->DestroyWindow();
    test.info.Reset();
    test.document.reset();
    CQvRecordInfoMap::Remove(RUNTIME_CLASS(CFormItem));
    CFormItem fresh;
    EXPECT_EQ(fresh.GetColInfo(FI_INT)->GetMaxInt(), 20);
}

// The checks of "Endre grenser" on OK: the first that fails names its
// field and keeps the dialog open; equal values pass; Cancel changes
// nothing; a switched-off field that does not parse blocks nothing.
TEST_F(FormDialogTest, ChangeLimitsChecks)
{
    struct Field {
        int nCheck; // clicked first when not 0
        int nEdit;
        const char* text;
    };
    const struct {
        std::vector<Field> fields;
        const char* message; // nullptr: accepted
    } cases[] = {
        {{{IDC_LIMIT_USER_MIN_ON, IDC_LIMIT_USER_MIN, "8"}, {0, IDC_LIMIT_USER_MAX, "6"}},
         "Brukerstyrt nedre grense kan ikke være større enn brukerstyrt øvre grense."},
        {{{IDC_LIMIT_USER_MIN_ON, IDC_LIMIT_USER_MIN, "-3"}},
         "Brukerstyrt nedre grense kan ikke være mindre enn fast nedre grense."},
        {{{IDC_LIMIT_DEFAULT_ON, IDC_LIMIT_DEFAULT, "5"}, {0, IDC_LIMIT_USER_MAX, "4"}},
         "Defaultverdi ligger utenfor grensene."},
        // The user's upper limit switched off: the fixed one (100) holds.
        {{{IDC_LIMIT_DEFAULT_ON, IDC_LIMIT_DEFAULT, "5"}, {IDC_LIMIT_USER_MAX_ON, IDC_LIMIT_USER_MAX, "4"}}, nullptr},
        {{{0, IDC_LIMIT_USER_MAX, "100"}, {IDC_LIMIT_USER_MIN_ON, IDC_LIMIT_USER_MIN, "0"}}, nullptr},
        {{{0, IDC_LIMIT_USER_MIN, "abc"}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        CFormItem& item = *test.Item();
        CQvColInfo* pCol = item.GetColInfo(FI_INT);
        pCol->SetFlags(QVF_FIXEDMIN | QVF_USERMAX);
        pCol->SetUserMinInt(0);
        pCol->SetUserMaxInt(10);
        pCol->SetDefaultInt(0);
        test.program.responder.ClearRecords();
        int nAnswers = 0;
        test.dialogs.Script([&](CDialog& limits) {
            for (const Field& f : c.fields) {
                if (f.nCheck)
                    CUiTest::Click(limits.GetDlgItem(f.nCheck));
                limits.GetDlgItem(f.nEdit)->SetWindowText(f.text);
            }
            ++nAnswers;
            return IDOK;
        });
        if (c.message)
            test.dialogs.Script([&](CDialog&) {
                ++nAnswers;
                return IDCANCEL;
            });
        CEndreGrenserDialog limits(CQvDataCell(&item, FI_INT));
        const int nResult = limits.DoModal();
        if (c.message) {
            EXPECT_EQ(nResult, IDCANCEL);
            ASSERT_EQ(test.program.responder.GetCount(), 1);
            EXPECT_EQ(test.program.responder.GetLast().text, c.message);
            EXPECT_EQ(item.GetColInfo(FI_INT)->GetMaxInt(), 10); // unchanged
        } else {
            EXPECT_EQ(nResult, IDOK);
            EXPECT_EQ(test.program.responder.GetCount(), 0);
        }
        EXPECT_EQ(nAnswers, c.message ? 2 : 1);
    }
}

// A dialog that stores on OK: the fields only validate on the way; OK
// stores them all in one action; a refused value keeps the dialog open and
// stores nothing.
TEST_F(FormDialogTest, StoreOnOkKeepsValuesUntilOk)
{
    test.Item()->SetFieldRecord(test.document->Root()->m_targets.GetAt(0), FI_TARGET);
    test.Undo().Clear();
    test.dialogs.Script([&](CDialog& dialog) {
        Type(dialog, IDC_T_INT, "8");
        Leave(dialog, IDC_T_INT);
        CUiTest::Click(Item(dialog, IDC_T_CHOICE_C));
        CUiTest::Click(Item(dialog, IDC_T_BOOL));
        EXPECT_EQ(test.Item()->m_int, 6);
        EXPECT_EQ(test.Item()->m_choice, 0);
        EXPECT_FALSE(test.Item()->m_bool);
        // Refused on OK: the dialog stays.
        test.program.responder.Script({IDNO});
        Type(dialog, IDC_T_FLOAT, "-2");
        return IDOK;
    });
    test.dialogs.Script([&](CDialog& dialog) {
        EXPECT_EQ(test.program.responder.GetCount(), 1);
        EXPECT_EQ(test.Item()->m_int, 6); // nothing half-stored
        EXPECT_EQ(test.Undo().GetUndoCount(), 0);
        EXPECT_EQ(CWnd::GetFocus(), Item(dialog, IDC_T_FLOAT));
        Type(dialog, IDC_T_FLOAT, "2");
        EXPECT_EQ(Text(dialog, IDC_T_INT), "8"); // as typed
        return IDOK;
    });
    CFormTestDialog dialog(test.document.get(), &test.info, TRUE);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(test.Item()->m_int, 8);
    EXPECT_EQ(test.Item()->m_choice, 2);
    EXPECT_TRUE(test.Item()->m_bool);
    EXPECT_FLOAT_EQ(test.Item()->m_float, 2.0f);
    EXPECT_EQ(test.Undo().GetUndoCount(), 1);
    EXPECT_EQ(test.Undo().GetUndoName(), UINT(IDS_ACTION_WRITE_DATA));
}

// Check box, radio buttons, the keyed combo box, the list box and the
// combo box with an edit field store what the user chose.
TEST_F(FormDialogTest, ButtonsAndListsStoreTheirValues)
{
    CFormTestDialog& dialog = Open();
    CUiTest::Click(Item(dialog, IDC_T_BOOL));
    EXPECT_TRUE(test.Item()->m_bool);
    CUiTest::Click(Item(dialog, IDC_T_BOOL)); // the third state stores nothing
    EXPECT_TRUE(test.Item()->m_bool);
    CUiTest::Click(Item(dialog, IDC_T_BOOL));
    EXPECT_FALSE(test.Item()->m_bool);

    CUiTest::Click(Item(dialog, IDC_T_CHOICE_B));
    EXPECT_EQ(test.Item()->m_choice, 1);
    test.Item()->PutFieldInt(2, 0, nullptr, FI_CHOICE);
    EXPECT_EQ(dynamic_cast<CButton*>(Item(dialog, IDC_T_CHOICE_C))->GetCheck(), BST_CHECKED);
    EXPECT_EQ(dynamic_cast<CButton*>(Item(dialog, IDC_T_CHOICE_B))->GetCheck(), BST_UNCHECKED);

    // "Fem" (key 5) is shown; the next item is "Sju", key 7.
    CUiTest::Focus(Item(dialog, IDC_T_KEYED));
    CUiTest::PressKey(Item(dialog, IDC_T_KEYED), VK_DOWN);
    EXPECT_EQ(test.Item()->m_key, 7);

    CUiTest::Focus(Item(dialog, IDC_T_LONG));
    CUiTest::PressKey(Item(dialog, IDC_T_LONG), VK_DOWN);
    EXPECT_EQ(test.Item()->m_long, 2);
    // A click selects the row before the list box stores it.
    CUiTest::ClickListItem(Item(dialog, IDC_T_LONG), 2);
    EXPECT_EQ(test.Item()->m_long, 3);

    Type(dialog, IDC_T_DOUBLE, "3,5");
    Leave(dialog, IDC_T_DOUBLE);
    EXPECT_DOUBLE_EQ(test.Item()->m_double, 3.5);
    EXPECT_EQ(test.Undo().GetUndoCount(), 7);
}

// An emptied number field is told that it needs a number (not a value out
// of its limits); the field keeps the focus to be filled in, and nothing
// is stored.
TEST_F(FormDialogTest, AnEmptiedNumberFieldAsksForANumber)
{
    CFormTestDialog& dialog = Open();
    const std::pair<int, const char*> fields[] = {{IDC_T_INT, "6"}, {IDC_T_FLOAT, "1,00"}};
    for (const auto& [nID, stored] : fields) {
        SCOPED_TRACE(nID);
        test.program.responder.ClearRecords();
        CUiTest::Focus(Item(dialog, nID));
        dynamic_cast<CEdit*>(Item(dialog, nID))->SetSel(0, -1);
        CUiTest::PressKey(Item(dialog, nID), VK_DELETE);
        Leave(dialog, nID);
        ASSERT_EQ(test.program.responder.GetCount(), 1);
        EXPECT_EQ(test.program.responder.GetLast().text, "Feltet kan ikke være tomt. Skriv inn et tall.");
        EXPECT_EQ(test.program.responder.GetLast().type, UINT(MB_OK | MB_ICONERROR));
        EXPECT_EQ(CWnd::GetFocus(), Item(dialog, nID));
        EXPECT_EQ(Text(dialog, nID), "");
        // Filled in again, the field lets the focus go.
        Type(dialog, nID, stored);
        Leave(dialog, nID);
        EXPECT_NE(CWnd::GetFocus(), Item(dialog, nID));
    }
    EXPECT_EQ(test.Item()->m_int, 6);
    EXPECT_FLOAT_EQ(test.Item()->m_float, 1.0f);
    EXPECT_EQ(test.Undo().GetUndoCount(), 0);
}

// The pointer field takes the number of a target; a number outside the
// list is refused with the limits message, without the offer to change
// them.
TEST_F(FormDialogTest, PointerFieldTakesTheNumberOfATarget)
{
    CFormTestDialog& dialog = Open();
    Type(dialog, IDC_T_REF, "2");
    Leave(dialog, IDC_T_REF);
    EXPECT_EQ(test.Item()->m_target.m_pRecord, test.document->Root()->m_targets.GetAt(1));
    Type(dialog, IDC_T_REF, "0");
    Leave(dialog, IDC_T_REF);
    ASSERT_EQ(test.program.responder.GetCount(), 1);
    EXPECT_EQ(test.program.responder.GetLast().text, "Grensene for gyldige verdier er 1 og ****.");
    EXPECT_EQ(test.Item()->m_target.m_pRecord, test.document->Root()->m_targets.GetAt(1));
}

// Paste takes the first cell of a copied row; a text that is no number
// is reported and the field keeps its text.
TEST_F(FormDialogTest, PasteTakesTheFirstCell)
{
    CFormTestDialog& dialog = Open();
    CUiTest::Focus(Item(dialog, IDC_T_INT));
    dynamic_cast<CEdit*>(Item(dialog, IDC_T_INT))->SetSel(0, -1);
    QvSetClipboardText("7\t9\r\n");
    Item(dialog, IDC_T_INT)->SendMessage(WM_COMMAND, ID_EDIT_PASTE);
    EXPECT_EQ(Text(dialog, IDC_T_INT), "7");
    dynamic_cast<CEdit*>(Item(dialog, IDC_T_INT))->SetSel(0, -1);
    QvSetClipboardText("1,5\t2");
    Item(dialog, IDC_T_INT)->SendMessage(WM_COMMAND, ID_EDIT_PASTE);
    EXPECT_EQ(Text(dialog, IDC_T_INT), "7");
    ASSERT_EQ(test.program.responder.GetCount(), 1);
    EXPECT_EQ(test.program.responder.GetLast().text, "Kan ikke konvertere \"1,5\" til heltall.\nUlovlig tegn.");
    Leave(dialog, IDC_T_INT);
    EXPECT_EQ(test.Item()->m_int, 7);
}

// The status prompt of a control is its string; the standard buttons have
// their own; an id without a string shows the idle prompt.
TEST_F(FormDialogTest, StatusPrompts)
{
    CFormTestDialog& dialog = Open();
    const struct {
        UINT nID;
        LPARAM lArgument;
        UINT nShown;
    } cases[] = {
        {IDCANCEL, 0, IDS_PROMPT_CANCEL},
        {3, 0, IDS_PROMPT_ABORT},
        {IDNO, 0, IDS_PROMPT_NO},
        {IDC_T_INT, 1, IDC_T_INT},
        {4711, 1, AFX_IDS_IDLEMESSAGE},
        {0, IDS_PROMPT_OK, IDS_PROMPT_OK},
    };
    for (const auto& c : cases) {
        test.app.prompts.clear();
        dialog.GetFormData().ShowStatusPrompt(c.nID, c.lArgument);
        ASSERT_EQ(test.app.prompts.size(), 1u);
        EXPECT_EQ(test.app.prompts.front(), c.nShown) << c.nID;
    }
}

// Lists show a value they do not hold by adding it; a keyed list selects
// by key; with index binding a bool field takes 1 for any item but the
// first; a read-only check box goes back to the stored value.
TEST_F(FormDialogTest, ListsAndReadOnlyCheckBox)
{
    test.Item()->m_long = 7;
    CFormTestDialog& dialog = Open();
    auto* pCount = dynamic_cast<CListBox*>(Item(dialog, IDC_T_LONG));
    EXPECT_EQ(pCount->GetCount(), 4);
    EXPECT_EQ(pCount->GetCurSel(), 3);

    auto* pKeyed = dynamic_cast<CListComboBox*>(Item(dialog, IDC_T_KEYED));
    pKeyed->SelectByKey(10);
    EXPECT_EQ(pKeyed->GetCurSel(), 0);
    pKeyed->SelectByKey(8);
    EXPECT_EQ(pKeyed->GetCurSel(), -1);

    pKeyed->SetKeyedList(FALSE);
    dialog.GetFormData().AttachSpreadInfo(IDC_T_KEYED, &test.info, FI_BOOL);
    CUiTest::Focus(pKeyed);
    pKeyed->SetCurSel(0);
    CUiTest::PressKey(pKeyed, VK_DOWN);
    CUiTest::PressKey(pKeyed, VK_DOWN);
    EXPECT_TRUE(test.Item()->m_bool); // position 2 stores 1
    CUiTest::PressKey(pKeyed, VK_UP);
    CUiTest::PressKey(pKeyed, VK_UP);
    EXPECT_FALSE(test.Item()->m_bool);

    auto* pCheck = dynamic_cast<CCheckBox*>(Item(dialog, IDC_T_BOOL));
    pCheck->SetReadOnly(TRUE);
    const int nActions = test.Undo().GetUndoCount();
    CUiTest::Click(pCheck);
    EXPECT_EQ(pCheck->GetCheck(), BST_UNCHECKED);
    EXPECT_FALSE(test.Item()->m_bool);
    EXPECT_EQ(test.Undo().GetUndoCount(), nActions);
}

// While a form stores all its fields, a refusing field takes the focus; the
// field it takes the focus from is not validated a second time.
TEST_F(FormDialogTest, StoringAllFieldsReportsEachRefusalOnce)
{
    CFormTestDialog& dialog = Open(TRUE);
    Type(dialog, IDC_T_FLOAT, "-2");
    test.program.responder.Script({IDNO});
    EXPECT_FALSE(dialog.GetFormData().SaveControls(TRUE));
    // The float's limits and the empty target number: two messages.
    EXPECT_EQ(test.program.responder.GetCount(), 2);
    EXPECT_EQ(CWnd::GetFocus(), Item(dialog, IDC_T_REF));
}

} // namespace
