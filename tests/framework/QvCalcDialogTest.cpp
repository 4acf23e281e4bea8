// The calculation dialog in a real calculation run, in each
// "AvbrytBeregning" setting: no window, a window without Cancel, a window
// with Cancel. A cancel reaches the calculation at its next field change,
// through the dialog's pump, as the user-cancel exception.
#include "DialogTestApp.h"

#include "framework/dialogs/QvCalcDialog.h"
#include "framework/settings/AppUserFile.h"
#include "platform/ui/UiTest.h"

#include <gtest/gtest.h>

namespace {

class QvCalcDialogTest : public testing::Test {
protected:
    // The user's setting, read as the application reads it at start.
    void UseCancelSetting(int nSetting)
    {
        ASSERT_TRUE(test.app.InitProfile("Software\\XRB\\Test\\Kelvra_32"));
        ASSERT_TRUE(CAppUserFile().WriteInt("Oppsett", "AvbrytBeregning", nSetting));
        ASSERT_TRUE(test.app.LoadUserSettings());
        ASSERT_EQ(test.app.GetCancelSetting(), nSetting);
    }
    static CQvCalcDialog* Dialog()
    {
        return dynamic_cast<CQvCalcDialog*>(CQvRecord::GetCalcProgressWindow());
    }

    DialogTestProgram test;
};

TEST_F(QvCalcDialogTest, WindowPerCancelSetting)
{
    for (const int nSetting : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "setting " << nSetting);
        UseCancelSetting(nSetting);
        DocumentPtr pDocument(test.program.MakeSample("calc.qvh"));
        bool bRan = false;
        pDocument->calculate = [&] {
            bRan = true;
            CQvCalcDialog* pDialog = Dialog();
            EXPECT_EQ(pDialog != nullptr, nSetting != 0);
            if (!pDialog)
                return 1;
            EXPECT_TRUE(pDialog->IsWindowVisible());
            EXPECT_EQ(pDialog->GetDlgItem(IDCANCEL)->IsWindowVisible() != FALSE, nSetting == 2);
            EXPECT_EQ(pDialog->GetWindowText(), "Prøveprogram");
            CString text;
            pDialog->GetDlgItemText(IDC_CALC_PROGRESS, text);
            EXPECT_EQ(text, "Beregning pågår...");
            CQvRecord::ShowCalcProgressText("Kombinasjon 3");
            pDialog->GetDlgItemText(IDC_CALC_PROGRESS, text);
            EXPECT_EQ(text, "Kombinasjon 3");
            return 1;
        };
        pDocument->RunCalculation();
        EXPECT_TRUE(bRan);
        EXPECT_EQ(pDocument->GetCalcOutcome(), CQmtDocument::calcSucceeded);
        EXPECT_EQ(CQvRecord::GetCalcProgressWindow(), nullptr);
    }
}

// With Cancel: a press waiting in the queue is taken at the next field
// change, which then throws; the dialog is gone after the run.
TEST_F(QvCalcDialogTest, CancelStopsTheCalculation)
{
    UseCancelSetting(2);
    DocumentPtr pDocument(test.program.MakeSample("calc.qvh"));
    auto* pEntry = static_cast<CProgEntry*>(pDocument->Entries().GetAt(0));
    int nChangesAfterCancel = 0;
    pDocument->calculate = [&] {
        Dialog()->PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        pEntry->SetFieldInt(11, CProgEntry::F_INT);
        ++nChangesAfterCancel;
        return 1;
    };
    pDocument->RunCalculation();
    EXPECT_EQ(nChangesAfterCancel, 0);
    EXPECT_EQ(pDocument->GetCalcOutcome(), CQmtDocument::calcCancelled);
    EXPECT_EQ(test.program.responder.GetCount(), 0); // no question with a Cancel button
    EXPECT_EQ(CQvRecord::GetCalcProgressWindow(), nullptr);
}

// Without Cancel, Escape asks IDS_CONFIRM_CANCEL_CALCULATION first: No
// keeps the dialog and the calculation going, Yes stops it.
TEST_F(QvCalcDialogTest, EscapeWithoutCancelAsksFirst)
{
    UseCancelSetting(1);
    DocumentPtr pDocument(test.program.MakeSample("calc.qvh"));
    auto* pEntry = static_cast<CProgEntry*>(pDocument->Entries().GetAt(0));
    test.program.responder.Script({IDNO, IDYES});
    int nChanges = 0;
    pDocument->calculate = [&] {
        CQvCalcDialog* pDialog = Dialog();
        CUiTest::PressKey(pDialog, VK_ESCAPE);
        EXPECT_EQ(test.program.responder.GetCount(), 1);
        EXPECT_TRUE(pDialog->GetSafeHwnd());
        pEntry->SetFieldInt(21, CProgEntry::F_INT);
        ++nChanges;
        CUiTest::PressKey(pDialog, VK_ESCAPE);
        EXPECT_FALSE(pDialog->GetSafeHwnd());
        pEntry->SetFieldInt(22, CProgEntry::F_INT);
        ++nChanges;
        return 1;
    };
    pDocument->RunCalculation();
    EXPECT_EQ(nChanges, 1);
    EXPECT_EQ(pDocument->GetCalcOutcome(), CQmtDocument::calcCancelled);
    ASSERT_EQ(test.program.responder.GetCount(), 2);
    EXPECT_EQ(test.program.responder.GetLast().text,
              "Datafilen blir korrupt hvis du avbryter beregningen. Du må avslutte programmet uten å lagre. "
              "Vil du avbryte?");
}

} // namespace
