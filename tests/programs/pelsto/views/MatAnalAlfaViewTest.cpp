// The material form as the user works it: a grade fixes fy, fu and Rho,
// "Ukjent" lets them be typed, E and G are never typed, and the
// temperature is open only in a fire calculation.
#include "tests/programs/pelsto/views/PelstoViewTestSupport.h"

#include "framework/undo/QvUndoList.h"
#include "programs/pelsto/model/StaalMatAnalRec.h"
#include "programs/pelsto/views/MatAnalAlfaView.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "resources/pelsto_resourcesIds.h"

#include <gtest/gtest.h>

class MatAnalAlfaViewTest : public PelstoViewTest {
protected:
    void SetUp() override { view = Show<CMatAnalAlfaView>(); }
    BOOL ReadOnly(int nId) { return dynamic_cast<CEdit*>(view->GetDlgItem(nId))->IsReadOnly(); }
    // Which of fy, fu, Rho, E, G, GammaM can be typed.
    std::vector<BOOL> Typable()
    {
        std::vector<BOOL> typable;
        for (const int nId : {IDC_STANAL_FY, IDC_STANAL_FU, IDC_STANAL_RHO, IDC_STANAL_E, IDC_STANAL_G, IDC_STANAL_GAMMAM})
            typable.push_back(!ReadOnly(nId));
        return typable;
    }
    void PressInGrades(UINT nKey)
    {
        CUiTest::Focus(view->GetDlgItem(IDC_STANAL_GRADE));
        CUiTest::PressKey(view->GetDlgItem(IDC_STANAL_GRADE), nKey);
    }
    CStaalMatAnalRec* Steel() { return Run()->GetMaterial(); }

    CMatAnalAlfaView* view = nullptr;
};

TEST_F(MatAnalAlfaViewTest, AGradeFixesItsStrengthsAndUnknownLetsThemBeTyped)
{
    auto* pGrades = dynamic_cast<CComboBox*>(view->GetDlgItem(IDC_STANAL_GRADE));
    ASSERT_EQ(pGrades->GetCount(), 15);
    EXPECT_EQ(Text(view, IDC_STANAL_GRADE), "S235");
    EXPECT_EQ(Text(view, IDC_STANAL_FY), "235");
    EXPECT_EQ(Typable(), (std::vector<BOOL>{FALSE, FALSE, FALSE, FALSE, FALSE, TRUE}));

    PressInGrades(VK_UP);
    ASSERT_EQ(Steel()->GetFieldInt(CStaalMatQvRec::fldGrade), 0);
    EXPECT_EQ(Text(view, IDC_STANAL_GRADE), "Ukjent");
    EXPECT_EQ(Typable(), (std::vector<BOOL>{TRUE, TRUE, TRUE, FALSE, FALSE, TRUE}));
    CUiTest::Focus(view->GetDlgItem(IDC_STANAL_FY));
    dynamic_cast<CEdit*>(view->GetDlgItem(IDC_STANAL_FY))->SetSel(0, -1);
    CUiTest::TypeText(view->GetDlgItem(IDC_STANAL_FY), "300");
    EXPECT_TRUE(view->ReclaimFocus());
    EXPECT_FLOAT_EQ(Steel()->GetFieldFloat(CStaalMatQvRec::fldYield), 300.0f);

    // Down to S355: its strengths come back and are fixed again.
    for (int i = 0; i < 3; ++i)
        PressInGrades(VK_DOWN);
    ASSERT_EQ(Steel()->GetFieldInt(CStaalMatQvRec::fldGrade), 3);
    EXPECT_EQ(Text(view, IDC_STANAL_GRADE), "S355");
    EXPECT_EQ(Text(view, IDC_STANAL_FY), "355");
    EXPECT_EQ(Typable(), (std::vector<BOOL>{FALSE, FALSE, FALSE, FALSE, FALSE, TRUE}));
    CUiTest::SaveScreenshot(m_pFrame, "pelsto_material_view.png");
}

TEST_F(MatAnalAlfaViewTest, TheTemperatureIsOpenOnlyInAFireCalculation)
{
    EXPECT_FALSE(Enabled(view, IDC_STANAL_TEMPERATURE));
    CUiTest::Click(view->GetDlgItem(IDC_STANAL_FIRE));
    EXPECT_EQ(Steel()->GetFieldInt(CStaalMatAnalRec::fldFire), 1);
    EXPECT_TRUE(Enabled(view, IDC_STANAL_TEMPERATURE));
    CUiTest::Focus(view->GetDlgItem(IDC_STANAL_TEMPERATURE));
    dynamic_cast<CEdit*>(view->GetDlgItem(IDC_STANAL_TEMPERATURE))->SetSel(0, -1);
    CUiTest::TypeText(view->GetDlgItem(IDC_STANAL_TEMPERATURE), "550");
    EXPECT_TRUE(view->ReclaimFocus());
    EXPECT_FLOAT_EQ(Steel()->GetFieldFloat(CStaalMatAnalRec::fldTemperature), 550.0f);
    CUiTest::Click(view->GetDlgItem(IDC_STANAL_FIRE));
    EXPECT_FALSE(Enabled(view, IDC_STANAL_TEMPERATURE));
    // A change from elsewhere (undo) sets the states as well.
    doc->GetUndoList()->Undo();
    EXPECT_EQ(Steel()->GetFieldInt(CStaalMatAnalRec::fldFire), 1);
    EXPECT_TRUE(Enabled(view, IDC_STANAL_TEMPERATURE));
}
