// The spin button steps the number of its buddy, a bound edit field of the
// form dialog, within the field's limits.
#include "FormsTestSupport.h"

#include "framework/forms/QvEdit.h"
#include "framework/forms/SpinButton.h"
#include "platform/ui/UiTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class SpinButtonTest : public testing::Test {
protected:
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

} // namespace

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
        test.program.responder.ClearRecords();
        CQvEdit* pBuddy = Buddy(c.nField);
        ASSERT_NE(pBuddy, nullptr);
        pBuddy->SetWindowText(c.text);
        CSpinButton spin;
        spin.SetBuddy(pBuddy);
        spin.SetStep(c.dStep);
        ASSERT_FALSE(spin.Attach(IDC_T_LABEL + 999, m_pDialog.get(), c.nFlags));
        spin.Step(c.bUp);
        EXPECT_EQ(pBuddy->GetWindowText(), c.result);
        EXPECT_EQ(test.program.responder.GetBeepCount(), c.nBeeps);
        EXPECT_EQ(pBuddy->IsEdited(), c.nBeeps == 0);
        pBuddy->SetEdited(FALSE);
    }
}
