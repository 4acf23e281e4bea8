// A record form in a window: its fields bound to a record, its navigation
// through the records of the list, and its stretching with the window.
#include "FormsTestSupport.h"

#include "framework/forms/ObjectItemView.h"
#include "framework/undo/QvUndoActionScope.h"
#include "framework/util/FrameworkUtil.h"
#include "framework/undo/QvUndoList.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MessageBoxResponder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/forms/FormControls.h"

#include <gtest/gtest.h>

namespace {

// The form of one item of the list.
class CItemForm : public CObjectItemView {
public:
    explicit CItemForm(CFormInfo& info) : CObjectItemView(IDD_FORM_VIEW_TEST), m_info(info) {}
    void InitControls() override
    {
        m_formData.SetFlag(CQvFormData::flagStretchWidth, TRUE);
        m_formData.AttachSpreadInfo(IDC_T_NAME, &m_info, FI_NAME);
        m_formData.AttachSpreadInfo(IDC_T_INT, &m_info, FI_INT);
        m_formData.AttachSpreadInfo(IDC_T_INT2, &m_info, FI_INT);
    }
    CQvSpreadInfo* GetSpreadInfo() override { return &m_info; }
    void PostNcDestroy() override {} // the test owns the view

private:
    CFormInfo& m_info;
};

class FormViewTest : public testing::Test {
protected:
    FormViewTest()
    {
        m_pFrame->Create("Skjema", WS_OVERLAPPEDWINDOW, RECT{10, 10, 510, 310}, nullptr, 0);
        CCreateContext context;
        context.m_pCurrentDoc = test.document.get();
        m_view.Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 400, 200}, m_pFrame, AFX_IDW_PANE_FIRST, &context);
        m_view.OnInitialUpdate();
        m_pFrame->ShowWindow(SW_SHOW);
        CUiTest::ProcessEvents();
    }
    ~FormViewTest() override
    {
        m_view.DestroyWindow();
        m_pFrame->DestroyWindow(); // deletes the frame
    }
    BOOL Enabled(UINT nID)
    {
        CRecordingCmdUI ui(nID);
        m_view.OnUpdateObjectCommand(&ui);
        return ui.enabled;
    }
    // The state the view's route gives an edit command.
    BOOL RoutedEnabled(UINT nID)
    {
        CRecordingCmdUI ui(nID);
        ui.DoUpdate(&m_view, FALSE);
        return ui.enabled;
    }

    FormsTestProgram test;
    CFrameWnd* m_pFrame = new CFrameWnd;
    CItemForm m_view{test.info};
};

TEST_F(FormViewTest, FieldsStoreAndShowTheirRecord)
{
    test.Item()->m_name = "Søyle";
    m_view.GetFormData().UpdateControls();
    EXPECT_EQ(m_view.GetDlgItem(IDC_T_NAME)->GetWindowText(), "Søyle");
    CUiTest::Focus(m_view.GetDlgItem(IDC_T_INT));
    dynamic_cast<CEdit*>(m_view.GetDlgItem(IDC_T_INT))->SetSel(0, -1);
    CUiTest::TypeText(m_view.GetDlgItem(IDC_T_INT), "9");
    EXPECT_TRUE(m_view.ReclaimFocus()); // the form takes the focus: the field stores
    EXPECT_EQ(test.Item()->m_int, 9);
    EXPECT_EQ(m_view.GetDlgItem(IDC_T_INT2)->GetWindowText(), "9");
    EXPECT_EQ(QvGetBackColour(m_view.GetDlgItem(IDC_T_INT2)), test.app.GetResultFieldColour());
    // A plain update leaves the controls as they are.
    m_view.GetDlgItem(IDC_T_NAME)->SetWindowText("uendret");
    test.document->UpdateAllViews(nullptr, 0, nullptr);
    EXPECT_EQ(m_view.GetDlgItem(IDC_T_NAME)->GetWindowText(), "uendret");
    CUiTest::SaveScreenshot(m_pFrame, "form_view.png");
}

// A command about to run (a key, a menu, a closing frame) takes what was
// typed into the field: it is stored as if the field were left, and the
// focus stays.
TEST_F(FormViewTest, TypingIsStoredWhenACommandAsksForIt)
{
    CWnd* pInt = m_view.GetDlgItem(IDC_T_INT);
    CUiTest::Focus(pInt);
    dynamic_cast<CEdit*>(pInt)->SetSel(0, -1);
    CUiTest::TypeText(pInt, "9");
    ASSERT_NE(test.Item()->m_int, 9);
    CWnd::FinishInputOfFocus();
    EXPECT_EQ(test.Item()->m_int, 9);
    EXPECT_EQ(CWnd::GetFocus(), pInt);
    EXPECT_EQ(test.Undo().GetUndoCount(), 1);
    CWnd::FinishInputOfFocus(); // nothing typed since: nothing stored again
    EXPECT_EQ(test.Undo().GetUndoCount(), 1);
}

// Undo in a form whose field has no typing to undo goes to the document;
// a field with typing undoes its typing.
TEST_F(FormViewTest, UndoWithoutTypingGoesToTheDocument)
{
    {
        CQvUndoActionScope action(test.document.get(), IDS_ACTION_WRITE_DATA);
        test.Item()->PutFieldString("Drager", QVP_USERENTRY, nullptr, FI_NAME);
        action.Commit();
    }
    ASSERT_EQ(test.Undo().GetUndoCount(), 1);
    CUiTest::Focus(m_view.GetDlgItem(IDC_T_INT));
    CUiTest::TypeText(m_view.GetDlgItem(IDC_T_INT), "1");
    EXPECT_TRUE(m_view.OnCmdMsg(ID_EDIT_UNDO, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(test.Undo().GetUndoCount(), 1); // the typing went
    EXPECT_EQ(m_view.GetDlgItem(IDC_T_INT)->GetWindowText(), "6");

    CUiTest::Focus(m_view.GetDlgItem(IDC_T_INT));
    m_view.OnCmdMsg(ID_EDIT_UNDO, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(test.Undo().GetUndoCount(), 0);
    EXPECT_EQ(test.Item()->m_name, "");
}

TEST_F(FormViewTest, NavigationFollowsThePlaceInTheList)
{
    EXPECT_FALSE(Enabled(ID_QV_OBJECT_PREVIOUS)); // the first item
    EXPECT_TRUE(Enabled(ID_QV_OBJECT_NEXT));
    EXPECT_TRUE(Enabled(ID_QV_OBJECT_OVERVIEW));
    EXPECT_FALSE(Enabled(ID_QV_OBJECT_EDIT));
    test.info.SetMainSource(test.document->Root()->m_items.GetAt(1));
    EXPECT_TRUE(Enabled(ID_QV_OBJECT_PREVIOUS));
    EXPECT_FALSE(Enabled(ID_QV_OBJECT_NEXT)); // the last item

    m_view.OnObjectNew();
    EXPECT_EQ(test.document->Root()->m_items.GetCount(), 3);
    EXPECT_EQ(test.Undo().GetUndoName(), UINT(IDS_ACTION_INSERT));
    EXPECT_EQ(m_view.GetNavBar().GetCount(), 6);
}

// A form that stretches in width only tells its controls the width and a
// height of 0, and only when restored or maximized.
TEST_F(FormViewTest, StretchingTellsTheControlsTheWidth)
{
    m_view.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 150));
    EXPECT_EQ(m_view.GetTotalSize().cx, 300);
    EXPECT_FALSE(m_view.IsScaleToFit());
    EXPECT_EQ(GetParentFrameOfKind(&m_view, kFrameSelf), m_pFrame);
    EXPECT_EQ(GetViewRootRecord(&m_view), test.document->Root());
}

// The edit commands follow the focused field: Copy with a selection, and
// Change limits only for a number field.
TEST_F(FormViewTest, EditCommandsFollowTheFocusedField)
{
    CUiTest::Focus(m_view.GetDlgItem(IDC_T_INT));
    auto* pInt = dynamic_cast<CEdit*>(m_view.GetDlgItem(IDC_T_INT));
    pInt->SetSel(0, 0);
    EXPECT_FALSE(RoutedEnabled(ID_EDIT_COPY));
    pInt->SetSel(0, -1);
    EXPECT_TRUE(RoutedEnabled(ID_EDIT_COPY));
    EXPECT_TRUE(RoutedEnabled(ID_EDIT_CUT));
    EXPECT_TRUE(RoutedEnabled(ID_QV_CHANGE_LIMITS));
    EXPECT_FALSE(RoutedEnabled(ID_QV_INSERT_ROW));
    CUiTest::Focus(m_view.GetDlgItem(IDC_T_NAME));
    EXPECT_FALSE(RoutedEnabled(ID_QV_CHANGE_LIMITS));
    CUiTest::Focus(m_view.GetDlgItem(IDC_T_INT2));
    EXPECT_FALSE(RoutedEnabled(ID_EDIT_CUT)); // read-only
}

// The form in a document window of the main window, its message boxes
// real ones: they take the activation, and the document window puts back
// the focus it had when the main window gets the activation again.
class FormInDocumentWindowTest : public testing::Test {
protected:
    FormInDocumentWindowTest()
    {
        m_pMain->LoadFrame(0, WS_OVERLAPPEDWINDOW);
        test.app.m_pMainWnd = m_pMain;
        m_pMain->MoveWindow(0, 0, 700, 500);
        m_pMain->ShowWindow(SW_SHOW);
        CCreateContext context;
        context.m_pCurrentDoc = test.document.get();
        m_pChild->LoadFrame(0, WS_OVERLAPPEDWINDOW, m_pMain, &context);
        m_view.Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 400, 200}, m_pChild, AFX_IDW_PANE_FIRST, &context);
        m_view.OnInitialUpdate();
        m_pChild->ShowWindow(SW_SHOW);
        m_pChild->MDIActivate();
        CUiTest::ProcessEvents();
    }
    ~FormInDocumentWindowTest() override
    {
        m_view.DestroyWindow();
        test.app.m_pMainWnd = nullptr;
        m_pMain->DestroyWindow();
        CUiTest::ProcessEvents();
    }
    CWnd* Int() { return m_view.GetDlgItem(IDC_T_INT); }
    // The value typed into the whole field.
    void Type(const char* pszText)
    {
        CUiTest::Focus(Int());
        dynamic_cast<CEdit*>(Int())->SetSel(0, -1);
        CUiTest::TypeText(Int(), pszText);
    }
    // The field is left with Tab and the box answered "Nei".
    void TabOutAnsweringNo()
    {
        CUiTest::AnswerNextMessageBox("Nei");
        CUiTest::PressFocusKey(VK_TAB);
        CUiTest::ProcessEvents();
        CUiTest::Sleep(50);
        CUiTest::ProcessEvents();
    }

    FormsTestProgram test;
    CMessageBoxResponder m_boxes;
    CMessageResponderScope m_boxScope{m_boxes};
    CMDIFrameWnd* m_pMain = new CMDIFrameWnd;
    CMDIChildWnd* m_pChild = new CMDIChildWnd;
    CItemForm m_view{test.info};
};

// A value outside the limits refused with "Nei" leaves the focus in the
// field with the text to correct, also after the focus change that Tab
// began and the activation the box gave back; leaving again asks again,
// and the corrected value is stored.
TEST_F(FormInDocumentWindowTest, ARefusedValueKeepsTheFocusToBeCorrected)
{
    Type("12");
    TabOutAnsweringNo();
    ASSERT_TRUE(CUiTest::LastMessageBox().bSeen);
    EXPECT_EQ(CUiTest::LastMessageBox().text, "Grensene for gyldige verdier er 0 og 10.\nØnsker du å endre grensene?");
    EXPECT_EQ(CWnd::GetFocus(), Int());
    EXPECT_EQ(Int()->GetWindowText(), "12");
    EXPECT_EQ(test.Item()->m_int, 6);

    TabOutAnsweringNo();
    EXPECT_TRUE(CUiTest::LastMessageBox().bSeen) << "the refused text is checked again";
    EXPECT_EQ(CWnd::GetFocus(), Int());

    CUiTest::PressFocusKey(VK_END);
    CUiTest::PressFocusKey(VK_BACK);
    CUiTest::PressFocusKey(VK_BACK);
    CUiTest::TypeToFocus("7");
    CUiTest::PressFocusKey(VK_TAB);
    CUiTest::ProcessEvents();
    EXPECT_EQ(test.Item()->m_int, 7);
    EXPECT_NE(CWnd::GetFocus(), Int());
}

// Where the focus cannot come back to a refused text (its form was hidden
// meanwhile), the field shows the stored value, not one that was never
// stored.
TEST_F(FormInDocumentWindowTest, ARefusedTextThatLosesTheFocusShowsTheStoredValue)
{
    Type("12");
    CUiTest::AnswerNextMessageBox("Nei");
    m_view.ShowWindow(SW_HIDE);
    CUiTest::WaitFor([&] { return Int()->GetWindowText() == "6"; }, 500);
    EXPECT_TRUE(CUiTest::LastMessageBox().bSeen);
    EXPECT_EQ(Int()->GetWindowText(), "6");
    EXPECT_EQ(test.Item()->m_int, 6);
}

} // namespace
