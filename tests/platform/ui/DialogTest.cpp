// Dialogs from templates: every control kind made and read back after the
// responder answers, OK refused and asked again, Cancel, notifications,
// wrappers taking controls over, modeless dialogs and the real modal loop.
#include "UiTestApp.h"

#include "platform/core/Exception.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/Static.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/updown/SpinButtonCtrl.h"

#include <gtest/gtest.h>

namespace {

// Fills its lists at initialisation, refuses OK without a name and keeps
// what the user chose when OK is accepted.
class CAllControlsDialog : public CDialog {
public:
    // Hands the template to DoModal; the tests that open the dialog modeless give the same id to
    // Create.
    CAllControlsDialog() : CDialog(IDD_TEST_ALL) {}

    // Written in OnOK alone, once the name is accepted, so after a cancel they still hold their
    // empty or zero start values.
    CString name, notes, steel, profile, simple, listed;
    int unit = 0;
    UINT weight = 0, wind = 0;
    // Counted by the message map handlers as the notifications arrive, whether or not OK follows.
    int nameChanges = 0, windClicks = 0;

    // The cast gives null when the id is missing or names another kind of control; the callers use
    // the result unchecked, so the template must have a combo box at each id passed.
    CComboBox* Combo(int nID) { return dynamic_cast<CComboBox*>(GetDlgItem(nID)); }
    CListBox* List() { return dynamic_cast<CListBox*>(GetDlgItem(IDC_TEST_LIST)); }

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        for (const char* s : {"S235", "S275", "S355"})
            Combo(IDC_TEST_STEEL)->AddString(s);
        // Gives GetCurSel in OnOK a valid index even when the user never touches this list.
        Combo(IDC_TEST_STEEL)->SetCurSel(0);
        for (const char* s : {"HEA 100", "HEB 200"})
            Combo(IDC_TEST_PROFILE)->AddString(s);
        // Added out of order on purpose: "b" goes in last but is expected at index 1, which shows
        // that the control sorts.
        for (const char* s : {"c", "a", "b"})
            Combo(IDC_TEST_SIMPLE)->AddString(s);
        for (const char* s : {"Søyle", "Bjelke", "Stag"})
            List()->AddString(s);
        // The first two ids bound the radio group, the third is the button checked.
        // GetCheckedRadioButton must be asked with the same bounds.
        CheckRadioButton(IDC_TEST_MM, IDC_TEST_M, IDC_TEST_MM);
        return TRUE;
    }

    void OnOK() override
    {
        // The name is read first, so a refusal returns before any of the other values is touched.
        GetDlgItemText(IDC_TEST_NAME, name);
        if (name.IsEmpty()) {
            AfxMessageBox(IDS_TEST_MISSING, MB_ICONERROR);
            return; // the dialog stays open
        }
        GetDlgItemText(IDC_TEST_NOTES, notes);
        unit = GetCheckedRadioButton(IDC_TEST_MM, IDC_TEST_M);
        weight = IsDlgButtonChecked(IDC_TEST_WEIGHT);
        wind = IsDlgButtonChecked(IDC_TEST_WIND);
        // This combo box has no edit field, so its text is fetched by the selected index. The
        // other two are read as window text, which also gives a typed entry that is in no list.
        Combo(IDC_TEST_STEEL)->GetLBText(Combo(IDC_TEST_STEEL)->GetCurSel(), steel);
        GetDlgItemText(IDC_TEST_PROFILE, profile);
        GetDlgItemText(IDC_TEST_SIMPLE, simple);
        List()->GetText(List()->GetCurSel(), listed);
        // Comes last because it ends the dialog, and the controls can be read only while their
        // windows exist.
        CDialog::OnOK();
    }

protected:
    void OnNameChange() { ++nameChanges; }
    void OnWindClicked() { ++windClicks; }
    // Ends the dialog with the button's own id as the result and goes round OnOK, so no values are
    // copied and no name is demanded.
    void OnArrow() { EndDialog(IDC_TEST_ARROW); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAllControlsDialog, CDialog)
    ON_EN_CHANGE(IDC_TEST_NAME, OnNameChange)
    ON_BN_CLICKED(IDC_TEST_WIND, OnWindClicked)
    ON_BN_CLICKED(IDC_TEST_ARROW, OnArrow)
END_MESSAGE_MAP()

class DialogTest : public testing::Test {
protected:
    // Members are destroyed in reverse order, so both responders go before the application object.
    CUiTestApp m_app;
    CScriptedResponder m_boxes;
    // Each Script call queues one answer, either a button id or a function that works on the open
    // dialog and returns the id.
    CScriptedDialogResponder m_dialogs;
};

TEST_F(DialogTest, EveryKindIsMadeAndItsValueComesBackAfterOK)
{
    CAllControlsDialog dialog;
    // Runs inside DoModal after OnInitDialog: the lists are already filled and the first radio
    // button is checked.
    m_dialogs.Script([](CDialog& d) {
        // The kinds of the template, as the layer's objects.
        const struct {
            int nID;
            const CRuntimeClass* pClass;
        } kinds[] = {
            {IDC_TEST_NAME, RUNTIME_CLASS(CEdit)},       {IDC_TEST_NOTES, RUNTIME_CLASS(CEdit)},
            {IDC_TEST_MM, RUNTIME_CLASS(CButton)},       {IDC_TEST_WEIGHT, RUNTIME_CLASS(CButton)},
            {IDC_TEST_STEEL, RUNTIME_CLASS(CComboBox)},  {IDC_TEST_PROFILE, RUNTIME_CLASS(CComboBox)},
            {IDC_TEST_SIMPLE, RUNTIME_CLASS(CComboBox)}, {IDC_TEST_LIST, RUNTIME_CLASS(CListBox)},
            {IDC_TEST_TREE, RUNTIME_CLASS(CWnd)},        {IDC_TEST_GRID, RUNTIME_CLASS(CWnd)},
            {IDC_TEST_SPIN, RUNTIME_CLASS(CSpinButtonCtrl)},{IDC_TEST_ARROW, RUNTIME_CLASS(CButton)},
            {IDC_TEST_USER, RUNTIME_CLASS(CButton)},     {IDC_TEST_HIDDEN, RUNTIME_CLASS(CStatic)},
            {IDOK, RUNTIME_CLASS(CButton)},
        };
        for (const auto& k : kinds) {
            // IsKindOf also accepts derived classes, so the CWnd entries for the tree and the grid
            // show only that an object exists for the id.
            CWnd* pItem = d.GetDlgItem(k.nID);
            EXPECT_TRUE(pItem && pItem->IsKindOf(k.pClass)) << k.nID;
        }
        // Counts all the children, also those left out of the table, such as IDC_TEST_CM and the
        // static text checked next.
        EXPECT_EQ(d.GetChildren().size(), 25u);
        EXPECT_EQ(d.GetChildren().front()->GetWindowText(), "&Navn på bjelke:") << "text by string id";
        EXPECT_EQ(d.GetWindowText(), "Alle kontroller");
        EXPECT_FALSE(d.GetDlgItem(IDC_TEST_HIDDEN)->IsWindowVisible());
        EXPECT_EQ(d.GetCheckedRadioButton(IDC_TEST_MM, IDC_TEST_M), IDC_TEST_MM);

        // What the user does.
        d.SetDlgItemText(IDC_TEST_NAME, "B1");
        d.SetDlgItemText(IDC_TEST_NOTES, "linje 1\r\nlinje 2");
        d.CheckRadioButton(IDC_TEST_MM, IDC_TEST_M, IDC_TEST_M);
        // The third state, neither checked nor unchecked, is why the dialog keeps the value as a
        // UINT and not as a flag.
        d.CheckDlgButton(IDC_TEST_WEIGHT, BST_INDETERMINATE);
        d.CheckDlgButton(IDC_TEST_WIND, BST_CHECKED);
        auto* pSteel = dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_TEST_STEEL));
        EXPECT_EQ(pSteel->GetCount(), 3);
        EXPECT_EQ(pSteel->SetCurSel(2), 2);
        // Three strings have the indexes 0 to 2, so 3 is refused. The refusal must leave index 2
        // selected, since "S355" is expected after OK.
        EXPECT_EQ(pSteel->SetCurSel(3), CB_ERR);
        d.SetDlgItemText(IDC_TEST_PROFILE, "IPE 300"); // typed, not in the list
        auto* pSimple = dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_TEST_SIMPLE));
        // -1 searches from the top, and case is ignored: "B" finds "b".
        EXPECT_EQ(pSimple->SelectString(-1, "B"), 1) << "sorted: a, b, c";
        auto* pList = dynamic_cast<CListBox*>(d.GetDlgItem(IDC_TEST_LIST));
        EXPECT_EQ(pList->FindStringExact(-1, "stag"), 1) << "sorted: Bjelke, Stag, Søyle";
        // The whole string must match; the beginning of "Stag" is not enough.
        EXPECT_EQ(pList->FindStringExact(-1, "Sta"), LB_ERR);
        pList->SetCurSel(1);
        return IDOK;
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.name, "B1");
    EXPECT_EQ(dialog.notes, "linje 1\r\nlinje 2");
    EXPECT_EQ(dialog.unit, IDC_TEST_M);
    EXPECT_EQ(dialog.weight, UINT(BST_INDETERMINATE));
    EXPECT_EQ(dialog.wind, UINT(BST_CHECKED));
    EXPECT_EQ(dialog.steel, "S355");
    EXPECT_EQ(dialog.profile, "IPE 300");
    EXPECT_EQ(dialog.simple, "b");
    EXPECT_EQ(dialog.listed, "Stag");
    // The single SetDlgItemText on the name makes the one change; OnInitDialog leaves that field
    // alone.
    EXPECT_EQ(dialog.nameChanges, 1) << "EN_CHANGE reached the dialog's map";
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr) << "the window goes with the end of DoModal";
    EXPECT_EQ(m_dialogs.GetDialogs(), std::vector<UINT>{IDD_TEST_ALL});
    EXPECT_EQ(m_boxes.GetCount(), 0);
}

TEST_F(DialogTest, ARefusedOKKeepsTheDialogOpenAndTheResponderIsAskedAgain)
{
    CAllControlsDialog dialog;
    m_dialogs.Script(IDOK); // no name yet: refused with a message
    // Taken when the first answer has left the dialog open; both answers serve the same DoModal
    // call.
    m_dialogs.Script([](CDialog& d) {
        d.SetDlgItemText(IDC_TEST_NAME, "S2");
        return IDOK;
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.name, "S2");
    EXPECT_EQ(m_boxes.GetTexts(), std::vector<CString>{"Navnet mangler."});
    EXPECT_EQ(m_boxes.GetLast().GetIcon(), MB_ICONERROR);
    // The template id is noted once for each time the responder is asked, so one dialog gives two
    // entries here.
    EXPECT_EQ(m_dialogs.GetDialogs().size(), 2u);
}

TEST_F(DialogTest, CancelAndAResponderThatGivesUpEndWithoutTheValues)
{
    CAllControlsDialog cancelled;
    m_dialogs.Script([](CDialog& d) {
        d.SetDlgItemText(IDC_TEST_NAME, "B9");
        return IDCANCEL;
    });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.name, "");

    CAllControlsDialog abandoned;
    // 0 names no button: the responder gives up, and DoModal returns as if cancelled.
    m_dialogs.Script(0);
    EXPECT_EQ(abandoned.DoModal(), IDCANCEL);
    CDialog missing(9999);
    EXPECT_EQ(missing.DoModal(), -1) << "no such template";
}

TEST_F(DialogTest, ControlsTellTheDialogAndRadioGroupsStayExclusive)
{
    CAllControlsDialog dialog;
    // Create returns with the dialog open and without asking the responder, so the test can click
    // the controls itself.
    ASSERT_TRUE(dialog.Create(IDD_TEST_ALL));
    EXPECT_TRUE(dialog.IsWindowVisible());
    CUiTest::Click(dialog.GetDlgItem(IDC_TEST_WIND));
    EXPECT_EQ(dialog.windClicks, 1);
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_TEST_WIND), UINT(BST_CHECKED));
    // OnInitDialog checked IDC_TEST_MM, so this click has to clear that button as well as check
    // its own.
    CUiTest::Click(dialog.GetDlgItem(IDC_TEST_CM));
    EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_TEST_MM, IDC_TEST_M), IDC_TEST_CM);
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_TEST_MM), UINT(BST_UNCHECKED));
    // CheckDlgButton changes this one button and picks no other in its place, so the group is left
    // with none checked and the answer is 0.
    dialog.CheckDlgButton(IDC_TEST_CM, BST_UNCHECKED);
    EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_TEST_MM, IDC_TEST_M), 0);

    // Places in dialog units of the UI font.
    RECT rect{80, 5, 180, 17};
    // Converts in place from dialog units to pixels. The rectangle is 100 by 12 units, and only
    // its size is compared, not its position.
    dialog.MapDialogRect(&rect);
    const SIZE size = CUiTest::WidgetSize(dialog.GetDlgItem(IDC_TEST_NAME));
    EXPECT_EQ(size.cx, rect.right - rect.left);
    EXPECT_EQ(size.cy, rect.bottom - rect.top);
    CUiTest::SaveScreenshot(&dialog, QV_TEST_OUTPUT_DIR "/dialog-all-controls.png");

    // The drop-down and simple combo boxes have an edit field, the list
    // combo box none.
    EXPECT_NE(dialog.Combo(IDC_TEST_PROFILE)->GetEditCtrl(), nullptr);
    EXPECT_NE(dialog.Combo(IDC_TEST_SIMPLE)->GetEditCtrl(), nullptr);
    EXPECT_EQ(dialog.Combo(IDC_TEST_STEEL)->GetEditCtrl(), nullptr);
    dialog.DestroyWindow();
}

// A wrapper of an edit field, as the framework's bound controls are.
class CWrapperEdit : public CEdit {
public:
    // The answer shows that a message sent to the control goes through the wrapper's own map.
    LRESULT OnAsk(WPARAM, LPARAM) { return 42; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CWrapperEdit, CEdit)
    ON_MESSAGE(WM_APP + 5, OnAsk)
END_MESSAGE_MAP()

TEST_F(DialogTest, AWrapperTakesAControlOverInPlace)
{
    CAllControlsDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST_ALL));
    // Makes the first EN_CHANGE, before the wrapper takes over.
    dialog.SetDlgItemText(IDC_TEST_NAME, "før");
    const std::size_t children = dialog.GetChildren().size();
    CWrapperEdit wrapper;
    // The wrapper replaces the object behind the id and keeps the parent, the text and the number
    // of children.
    EXPECT_TRUE(wrapper.SubclassDlgItem(IDC_TEST_NAME, &dialog));
    EXPECT_FALSE(wrapper.SubclassDlgItem(IDC_TEST_NOTES, &dialog)) << "a wrapper takes one control";
    EXPECT_EQ(dialog.GetDlgItem(IDC_TEST_NAME), &wrapper);
    EXPECT_EQ(dialog.GetChildren().size(), children);
    EXPECT_EQ(wrapper.GetParent(), &dialog);
    EXPECT_EQ(wrapper.GetWindowText(), "før");
    EXPECT_EQ(dialog.GetDlgItem(IDC_TEST_NAME)->SendMessage(WM_APP + 5), 42);
    // Notifications now come from the wrapper, with the same id.
    wrapper.SetWindowText("etter");
    // One change from "før" and one from "etter"; the takeover itself must send none.
    EXPECT_EQ(dialog.nameChanges, 2);
    wrapper.SetSel(0, 2);
    int start = -1, end = -1;
    wrapper.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 2);
    dialog.DestroyWindow();
    // The wrapper is a local object that outlives the dialog's window, so it has to be detached
    // from its destroyed control.
    EXPECT_EQ(wrapper.GetSafeHwnd(), nullptr);
}

// A modeless dialog that goes with its OK button and deletes itself.
class CModelessDialog : public CDialog {
public:
    // Static, so that it can still be read when the dialog has deleted itself.
    static int s_alive;
    CModelessDialog() { ++s_alive; }
    ~CModelessDialog() override { --s_alive; }
    void OnOK() override { DestroyWindow(); }

protected:
    // Requires the dialog to be made with new, and nothing may touch the object after its window
    // is destroyed.
    void PostNcDestroy() override { delete this; }
};
int CModelessDialog::s_alive = 0;

TEST_F(DialogTest, AModelessDialogEndsFromItsOwnButton)
{
    auto* pDialog = new CModelessDialog;
    ASSERT_TRUE(pDialog->Create(IDD_TEST_ALL));
    EXPECT_FALSE(pDialog->IsModal());
    // pDialog is dangling from here on, so the check below reads the static counter instead.
    CUiTest::Click(pDialog->GetDlgItem(IDOK)); // destroyed from its own button's click
    EXPECT_EQ(CModelessDialog::s_alive, 0);
    // Runs what the click left in the event queue, now that the dialog is gone.
    CUiTest::ProcessEvents();
}

// A dialog whose initialisation fails with an exception.
class CFailingDialog : public CDialog {
public:
    CFailingDialog() : CDialog(IDD_TEST_ALL) {}
    // Needs no return value, since the throwing call never comes back.
    BOOL OnInitDialog() override { AfxThrowMemoryException(); }
};

TEST_F(DialogTest, AModalDialogThatThrowsIsGoneAndNoLongerModal)
{
    CFailingDialog dialog;
    // The exception leaves through DoModal, which must destroy the window and end the modal state
    // on this way out too.
    EXPECT_THROW(dialog.DoModal(), CMemoryException);
    EXPECT_FALSE(dialog.IsModal());
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

// "&Navn på bjelke:" shows N underlined, not the '&': Alt+N takes the focus
// to the field after the text.
TEST_F(DialogTest, AStaticTextsMnemonicFocusesTheFieldAfterIt)
{
    CDialog dialog(IDD_TEST_ALL);
    ASSERT_TRUE(dialog.Create(IDD_TEST_ALL));
    CWnd* pOK = dialog.GetDlgItem(IDOK);
    // The focus starts on another control, so only the key can have moved it to the name field.
    CUiTest::Focus(pOK);
    ASSERT_EQ(CWnd::GetFocus(), pOK);
    CUiTest::PressKey(pOK, 'N', FALSE, FALSE, TRUE);
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDC_TEST_NAME));
    dialog.DestroyWindow();
}

// Stands outside the fixture, whose dialog responder would answer in place of the modal loop.
TEST(ModalLoopTest, WithoutAResponderTheUserAnswersInTheModalLoop)
{
    CUiTestApp app;
    CScriptedResponder boxes;
    CAllControlsDialog declined;
    EXPECT_EQ(declined.DoModal(), IDCANCEL) << "no one can answer on this platform: cancelled at once";

    CAllControlsDialog answered;
    // Arranged beforehand, because DoModal does not return until the dialog has ended.
    CUiTest::PressButtonInNextModal(IDC_TEST_ARROW);
    EXPECT_EQ(answered.DoModal(), IDC_TEST_ARROW) << "the button pressed in the running modal loop";
    EXPECT_EQ(answered.GetSafeHwnd(), nullptr);
}

} // namespace
