// The spin button steps the number of its buddy, a bound edit field of the
// form dialog, within the field's limits.
#include "FormsTestSupport.h"

#include "framework/forms/QvEdit.h"
#include "framework/forms/SpinButton.h"
#include "platform/ui/UiTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Each test works on one dialog, made at the first call of Buddy. The dialog holds raw pointers to
// the document and binding in test, so m_pDialog is declared after test and is destroyed before
// it.
class SpinButtonTest : public testing::Test {
protected:
    // Gives null when the control is missing or is no CQvEdit, which the callers assert on before
    // use. Later calls reuse the same window, so text and edited state carry over from one call to
    // the next.
    CQvEdit* Buddy(int nID)
    {
        if (!m_pDialog) {
            m_pDialog = std::make_unique<CFormTestDialog>(test.document.get(), &test.info, FALSE);
            EXPECT_TRUE(m_pDialog->Create(IDD_FORM_TEST));
        }
        return dynamic_cast<CQvEdit*>(m_pDialog->GetDlgItem(nID));
    }
    void TearDown() override
    {
        if (m_pDialog && m_pDialog->GetSafeHwnd())
            m_pDialog->DestroyWindow();
    }

    FormsTestProgram test;
    std::unique_ptr<CFormTestDialog> m_pDialog;
};

TEST_F(SpinButtonTest, StepsWithinTheLimits)
{
    struct Case {
        int nField;      // the buddy
        const char* text; // its text before the step
        double dStep;
        int nFlags;
        BOOL bUp;
        const char* result;
        int nBeeps;
    };
    // Without flagAddAsIs, 1,20 is first rounded down to 1,00, the nearest multiple of 0,5 below
    // it: up gives 1,50 and down gives 0,50, not 1,00. With the flag the step is added to the
    // number as it stands, 1,20 + 0,5 = 1,70.
    const Case cases[] = {
        // Rounded down to a step, then one step.
        {IDC_T_FLOAT, "1,20", 0.5, 0, TRUE, "1,50", 0},
        {IDC_T_FLOAT, "1,20", 0.5, 0, FALSE, "0,50", 0},
        {IDC_T_FLOAT, "1,20", 0.5, CSpinButton::flagAddAsIs, TRUE, "1,70", 0},
        // Limits 0 and 10: wrapped, or refused with a beep.
        {IDC_T_INT, "10", 1, CSpinButton::flagAddAsIs | CSpinButton::flagWrap, TRUE, "0", 0},
        {IDC_T_INT, "10", 1, CSpinButton::flagAddAsIs, TRUE, "10", 1},
        {IDC_T_INT, "0", 1, CSpinButton::flagAddAsIs | CSpinButton::flagWrap, FALSE, "10", 0},
        // A step of no width is refused.
        {IDC_T_INT, "4", 0, CSpinButton::flagAddAsIs, TRUE, "4", 1},
        {IDC_T_FLOAT, "1,20", -0.5, 0, TRUE, "1,20", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.bUp ? " up" : " down") + " by " + std::to_string(c.dStep));
        // Beeps add up in the responder, so each case starts its count from zero.
        test.program.responder.ClearRecords();
        CQvEdit* pBuddy = Buddy(c.nField);
        ASSERT_NE(pBuddy, nullptr);
        pBuddy->SetWindowText(c.text);
        CSpinButton spin;
        spin.SetBuddy(pBuddy);
        spin.SetStep(c.dStep);
        // Attach is expected to fail for this id, yet Step still follows the flags passed here: it
        // needs a buddy, a step and flags, but no up-down window.
        ASSERT_FALSE(spin.Attach(IDC_T_LABEL + 999, m_pDialog.get(), c.nFlags));
        spin.Step(c.bUp);
        EXPECT_EQ(pBuddy->GetWindowText(), c.result);
        EXPECT_EQ(test.program.responder.GetBeepCount(), c.nBeeps);
        // A refused step leaves the buddy unedited; one that goes through marks it, also when it
        // wraps.
        EXPECT_EQ(pBuddy->IsEdited(), c.nBeeps == 0);
        pBuddy->SetEdited(FALSE);
    }
}

TEST_F(SpinButtonTest, ArrowsAndKeysOfTheUpDownControlStep)
{
    CQvEdit* pBuddy = Buddy(IDC_T_INT);
    ASSERT_NE(pBuddy, nullptr);
    CSpinButton spin;
    EXPECT_FALSE(spin.Attach(IDC_T_NAME, m_pDialog.get(), CSpinButton::flagAddAsIs)) << "an edit field is no up-down";
    ASSERT_TRUE(spin.Attach(IDC_T_SPIN, m_pDialog.get(), CSpinButton::flagAddAsIs));
    EXPECT_EQ(m_pDialog->GetDlgItem(IDC_T_SPIN), &spin);
    spin.AttachBuddy(IDC_T_INT);
    EXPECT_EQ(spin.GetBuddy(), pBuddy);

    const SIZE size = CUiTest::WidgetSize(&spin);
    // A quarter and three quarters of the height are the middles of the two arrows, well away from
    // the border between them.
    const POINT upper{size.cx / 2, size.cy / 4};
    const POINT lower{size.cx / 2, size.cy * 3 / 4};
    pBuddy->SetWindowText("9");
    struct Action {
        const char* what;
        std::function<void()> act;
        const char* result;
        int nBeeps;
    };
    // The actions build on each other and their order matters: from 9 the text goes 10, 10 with a
    // beep, 9, 8, 9, and last 9 with a beep.
    const Action actions[] = {
        {"upper arrow", [&] { CUiTest::ClickAt(&spin, upper); }, "10", 0},
        {"upper arrow at the upper limit", [&] { CUiTest::ClickAt(&spin, upper); }, "10", 1},
        {"lower arrow", [&] { CUiTest::ClickAt(&spin, lower); }, "9", 0},
        {"Down key", [&] { CUiTest::PressKey(&spin, VK_DOWN); }, "8", 0},
        {"Up key", [&] { CUiTest::PressKey(&spin, VK_UP); }, "9", 0},
        {"a step of no width",
         [&] {
             // The zero step stays set on the button, so this action has to come last.
             spin.SetStep(0);
             CUiTest::ClickAt(&spin, upper);
         },
         "9", 1},
    };
    for (const Action& a : actions) {
        SCOPED_TRACE(a.what);
        test.program.responder.ClearRecords();
        a.act();
        EXPECT_EQ(pBuddy->GetWindowText(), a.result);
        EXPECT_EQ(test.program.responder.GetBeepCount(), a.nBeeps);
    }
    // The flag is not reset between the actions, so this shows that stepping marked the buddy, not
    // which action did.
    EXPECT_TRUE(pBuddy->IsEdited());
}

} // namespace
