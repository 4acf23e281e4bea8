// Kelvra's graphic editor worked with the mouse and its main geometry's grids
// beside it (the tests both steel beam programs run, and Kelvra's own: the main
// geometry's navigation bar).
#include "tests/programs/kelvra/BeamEditorTests.h"
#include "tests/programs/kelvra/SpanGridTests.h"
#include "tests/programs/kelvra/app/KelvraAppTestSupport.h"

#include "beamviews/tables/KnuteOpplKBAlfaView.h"
#include "beamviews/tables/KnuteOpplKBSpreadControl.h"
#include "beamviews/tables/StavKBSpreadControl.h"
#include "platform/grid/GridTest.h"
#include "platform/ui/UiTest.h"
#include "resources/statics_resourcesIds.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Kelvra, BeamEditorTest, ::testing::Types<KelvraAppTest>);
INSTANTIATE_TYPED_TEST_SUITE_P(Kelvra, SpanGridTest, ::testing::Types<KelvraAppTest>);

using KelvraBeamEditorTest = BeamEditorTest<KelvraAppTest>;

// Data > Hovedgeometri over spans of 4000, 6000 and 2000, each loaded, and
// span 2 with a point load too: the navigation bar's delete after a click
// on a row of either grid removes the span the row names (a support row
// the span to its right) with its loads, after one question, and the
// editor shows the new beam at once; on the end support, which has no
// span to its right, delete is off. The support tool then splits the
// beam the model has, and one undo brings the span and its loads back.
TEST_F(KelvraBeamEditorTest, TheNavigationBarsDeleteRemovesTheSpanOfTheChosenRow)
{
    using L = CEnkLastQvRec;
    constexpr int kDeleteButton = 4;
    ASSERT_TRUE(GiveSpansProfile("IPE 300"));
    CLastKBRec* pCase = steelinput::AddUniformLoadCase(*Run(), "G", 5.0f);
    AddLoads(pCase, {{2, L::kindPoint, 3000, 0, 20, 0}});
    steelinput::AddEntry(steelinput::AddCombination(*Run(), QV_COMB_ULTIMATE, "K1"), pCase, CEnkKombQvRec::kindPermanent,
                         1.0f, 1.0f);
    ASSERT_EQ(Run()->CheckInput(CStatBjelkQvRec::checkAll, 0), 1);
    const std::vector<std::string> loads = LoadRows(pCase);
    auto* pForm = dynamic_cast<CKnuteOpplKBAlfaView*>(Frame()->GetAlfaView());
    ASSERT_NE(pForm, nullptr);
    ASSERT_NE(pForm->GetNavBar().GetSafeHwnd(), nullptr);
    const struct {
        bool bSupportGrid;
        long nRow;
        // The span deleted (from 1); 0: delete is off.
        int nSpan;
    } cases[] = {{true, 1, 1},  {true, 2, 2},  {true, 3, 3},  {true, 4, 0},
                 {false, 1, 1}, {false, 2, 2}, {false, 3, 3}, {true, 3, 3}};
    const std::vector<float> lengths{4000.0f, 6000.0f, 2000.0f};
    const std::string question = Text(IDS_QUESTION_DELETE_SPAN_LOADS);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.bSupportGrid ? "support" : "span") << " row " << c.nRow);
        CWnd* pGrid = c.bSupportGrid ? static_cast<CWnd*>(pForm->GetSupportGrid()) : pForm->GetSpanGrid();
        CGridTest::ClickCell(pGrid, 1, c.nRow);
        Frame()->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
        CUiTest::ProcessEvents();
        EXPECT_EQ(CUiTest::GetToolButton(&pForm->GetNavBar(), kDeleteButton).bEnabled != FALSE, c.nSpan > 0);
        m_boxes.ClearRecords();
        if (c.nSpan > 0)
            m_boxes.Script({IDYES});
        CUiTest::ClickToolButton(&pForm->GetNavBar(), kDeleteButton);
        CUiTest::ProcessEvents();
        if (c.nSpan == 0) {
            EXPECT_EQ(m_boxes.GetCount(), 0);
            EXPECT_EQ(Lengths(), lengths);
            ExpectBeamAsModel("delete on the end support");
            continue;
        }
        EXPECT_EQ(m_boxes.GetPendingAnswers(), 0) << "the question about the span's loads";
        EXPECT_EQ(CountShown(question), 1);
        std::vector<float> left = lengths;
        left.erase(left.begin() + (c.nSpan - 1));
        EXPECT_EQ(Lengths(), left);
        ExpectBeamAsModel("the navigation bar's delete");
        // The loads of the span went with it; the others act where they did.
        EXPECT_EQ(LoadRows(pCase).size(), c.nSpan == 2 ? 2U : 3U);
        EXPECT_EQ(Run()->CheckInput(CStatBjelkQvRec::checkAll, 0), 1);
        SupportToolAt(1000.0f);
        ExpectBeamAsModel("the support tool");
        EXPECT_EQ(Lengths().size(), 3U);
        EXPECT_FLOAT_EQ(Lengths().front(), 1000.0f);
        ChooseEditItem("Angre ");
        ChooseEditItem("Angre ");
        EXPECT_EQ(Lengths(), lengths);
        EXPECT_EQ(LoadRows(pCase), loads);
        ExpectBeamAsModel("undo");
    }
}
