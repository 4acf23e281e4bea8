// The concentrated-load form as the user works it: which controls are open
// for where the load acts, none without an I-profile, and the grid of the
// forces where only Ff is typed and the web check's results are shown.
#include "tests/programs/pelsto/views/PelstoViewTestSupport.h"

#include "framework/grid/SpreadControl.h"
#include "platform/grid/GridTest.h"
#include "programs/pelsto/model/StalAnalKonsentrertLast.h"
#include "programs/pelsto/model/StanalBerRec.h"
#include "programs/pelsto/views/StalKonsLastView.h"
#include "resources/pelsto_resourcesIds.h"
#include "statics/model/SectionChangedHint.h"
#include "steel/member/StalKonsentrertKraft.h"

#include <gtest/gtest.h>

class StalKonsLastViewTest : public PelstoViewTest {
protected:
    CStalKonsLastView* Open()
    {
        view = Show<CStalKonsLastView>(900, 500);
        return view;
    }
    // Open state of: at end, between, both, Ss, c, a.
    std::vector<BOOL> OpenControls()
    {
        std::vector<BOOL> states;
        for (const int nId : {IDC_STANAL_ATEND, IDC_STANAL_BETWEEN, IDC_STANAL_BOTH, IDC_STANAL_SS, IDC_STANAL_C,
                              IDC_STANAL_A})
            states.push_back(Enabled(view, nId));
        return states;
    }
    CSpreadControl* Grid() { return view->GetGrid(); }
    CStalAnalKonsentrertLast* Load() { return Run()->GetKonsLast(); }

    CStalKonsLastView* view = nullptr;
};

TEST_F(StalKonsLastViewTest, TheControlsFollowWhereTheLoadActs)
{
    UseHea();
    Open();
    struct SStep {
        int nClick; // the box the user clicks first, 0 none
        std::vector<BOOL> open;
    };
    const SStep steps[] = {
        {0, {TRUE, TRUE, TRUE, TRUE, FALSE, FALSE}},                  // in the span, no stiffeners
        {IDC_STANAL_BETWEEN, {TRUE, TRUE, TRUE, TRUE, FALSE, TRUE}},  // between stiffeners: a
        {IDC_STANAL_ATEND, {TRUE, FALSE, FALSE, TRUE, TRUE, FALSE}},  // at the end: c only
        {IDC_STANAL_ATEND, {TRUE, TRUE, TRUE, TRUE, FALSE, TRUE}},    // back in the span
        {IDC_STANAL_BETWEEN, {TRUE, TRUE, TRUE, TRUE, FALSE, FALSE}},
    };
    for (const SStep& s : steps) {
        if (s.nClick)
            CUiTest::Click(view->GetDlgItem(s.nClick));
        EXPECT_EQ(OpenControls(), s.open) << s.nClick;
    }
    EXPECT_EQ(Load()->GetFieldInt(CStalKonsentrertLast::fldAtEnd), 0);
}

TEST_F(StalKonsLastViewTest, WithoutAnIProfileEveryControlIsClosed)
{
    Open();
    EXPECT_EQ(OpenControls(), (std::vector<BOOL>{FALSE, FALSE, FALSE, FALSE, FALSE, FALSE}));
    // The profile's arrival is told by the section hint.
    UseHea();
    doc->UpdateAllViews(nullptr, kSectionChangedHint, nullptr);
    EXPECT_EQ(OpenControls(), (std::vector<BOOL>{TRUE, TRUE, TRUE, TRUE, FALSE, FALSE}));
}

TEST_F(StalKonsLastViewTest, OnlyTheForceIsTypedAndTheResultsAreShown)
{
    UseHea();
    Open();
    const char* headers[] = {"Tilf.", "Ff (kN)", "KF", "m1", "m2", "l0 (mm)", "ly (mm)",
                             "Fcr (kN)", "LambdaF'", "ChiF", "Fd (kN)", "UtnF"};
    for (long nCol = 0; nCol < 12; ++nCol) {
        EXPECT_EQ(Grid()->GetCellText(nCol, 0), headers[nCol]) << nCol;
        EXPECT_TRUE(CGridTest::HeaderFits(Grid(), nCol)) << headers[nCol] << " is cut short";
    }

    // A force typed in the new row makes a force.
    CGridTest::ClickCell(Grid(), 1, 1);
    for (const char ch : std::string("200"))
        CGridTest::TypeChar(Grid(), ch);
    CUiTest::PressKey(Grid(), VK_TAB);
    ASSERT_EQ(Load()->GetForceList()->GetCount(), 1);
    auto* pForce = static_cast<CStalKonsentrertKraft*>(Load()->GetForceList()->GetAt(0));
    EXPECT_FLOAT_EQ(pForce->GetFieldFloat(CStalKonsentrertKraft::fldForce), 200.0f);
    // A result column takes nothing.
    CGridTest::ClickCell(Grid(), 2, 1);
    CGridTest::TypeChar(Grid(), '7');
    CUiTest::PressKey(Grid(), VK_TAB);
    EXPECT_FALSE(pForce->GetFieldFloat(CStalKonsentrertKraft::fldKF) == 7.0f);

    // After the web check the grid shows its results: a load in the span
    // on one flange without stiffeners has kF 6.
    Run()->GetCalculationChoices()->SetFieldBool(TRUE, CStanalBerRec::fldKonsLast);
    doc->RunCalculation();
    CUiTest::ProcessEvents();
    EXPECT_FLOAT_EQ(pForce->GetFieldFloat(CStalKonsentrertKraft::fldKF), 6.0f);
    EXPECT_EQ(Grid()->GetCellText(2, 1), "6,00");
    CUiTest::SaveScreenshot(m_pFrame, "pelsto_concentrated_load_view.png");
}
