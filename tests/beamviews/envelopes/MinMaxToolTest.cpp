// The min/max tool on the diagrams of a calculated beam, clicked with the
// mouse: the section nearest to the click opens "Snittkrefter" with the
// forces of the combination shown (or of the extremes) and the
// displacements of a serviceability combination only; a click beside the
// beam opens nothing.
#include "tests/beamviews/envelopes/EnvelopeTestSupport.h"

#include "beamviews/envelopes/MinMaxDialog.h"
#include "beamviews/envelopes/MinMaxTool.h"
#include "framework/records/QvRecordList.h"
#include "resources/beamapp_resourcesIds.h"
#include "resources/beamenvelopes_resourcesIds.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/results/TKombSnittRec.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Moments and horizontal shears stand with the opposite sign: the largest
// shown is the smallest stored.
const std::pair<int, int> kForceEdits[] = {
    {IDC_MINMAX_MAX_MOMENT, 2},  {IDC_MINMAX_MIN_MOMENT, 1},  {IDC_MINMAX_MAX_SHEAR, 3},
    {IDC_MINMAX_MIN_SHEAR, 4},   {IDC_MINMAX_MAX_HMOMENT, 7}, {IDC_MINMAX_MIN_HMOMENT, 8},
    {IDC_MINMAX_MAX_HSHEAR, 10}, {IDC_MINMAX_MIN_HSHEAR, 9},  {IDC_MINMAX_MAX_AXIAL, 5},
    {IDC_MINMAX_MIN_AXIAL, 6},
};
const int kAllEdits[] = {
    IDC_MINMAX_SPAN,       IDC_MINMAX_POSITION,        IDC_MINMAX_MAX_MOMENT,       IDC_MINMAX_MIN_MOMENT,
    IDC_MINMAX_MAX_SHEAR,  IDC_MINMAX_MIN_SHEAR,       IDC_MINMAX_MAX_HMOMENT,      IDC_MINMAX_MIN_HMOMENT,
    IDC_MINMAX_MAX_HSHEAR, IDC_MINMAX_MIN_HSHEAR,      IDC_MINMAX_MAX_AXIAL,        IDC_MINMAX_MIN_AXIAL,
    IDC_MINMAX_MAX_DISPLACEMENT, IDC_MINMAX_MIN_DISPLACEMENT,
};

std::string Formatted(CQvRecord* pRecord, int nField)
{
    CString text;
    pRecord->FormatField(text, nField, 0, 0);
    return static_cast<const char*>(text);
}

} // namespace

class MinMaxToolTest : public EnvelopeFixture {
protected:
    void SetUp() override
    {
        EnvelopeFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        pUltimate = Calculate();
    }
    // The moment diagram of the combination, or of the ultimate extremes,
    // with the min/max tool.
    void ShowMoments(CKombQvRec* pCombination)
    {
        const int nListId = pCombination ? QVL_SECTIONCOMBRESULTS : QVL_SECTIONEXTREMES;
        Show(new CMinMaxFigure(5000.0f, 50000.0f, 500.0f, nListId, 0, 2, 1, TRUE, FALSE, FALSE,
                               pCombination ? IDS_FIGURE_M_CURVES : IDS_FIGURE_M_ULTIMATE));
        pView->pCombination = pCombination;
        pView->nLimitState = pCombination ? CMinMaxDialog::codeCombination : CMinMaxDialog::codeUltimate;
        pView->SetTool(new CMinMaxTool, TRUE);
    }
    // A press and release of the left button at beam x on the axis; the
    // texts of the dialog that opened, by control (the caption under 0).
    std::map<int, std::string> ClickAt(float x)
    {
        std::map<int, std::string> shown;
        dialogs.Script([&shown](CDialog& dialog) {
            shown[0] = static_cast<const char*>(dialog.GetWindowText());
            for (const int nId : kAllEdits)
                if (CWnd* pEdit = dialog.GetDlgItem(nId))
                    shown[nId] = static_cast<const char*>(pEdit->GetWindowText());
            return IDOK;
        });
        const POINT point = Device(x, 0.0f);
        CUiTest::MousePress(pView, point);
        CUiTest::MouseRelease(pView, point);
        CUiTest::ProcessEvents();
        return shown;
    }

    CKombQvRec* pUltimate = nullptr;
};

TEST_F(MinMaxToolTest, ClickOpensTheValuesAtTheNearestSection)
{
    struct SCase {
        const char* pszName;
        bool bCombination;
    };
    for (const SCase c : {SCase{"one ultimate combination", true}, SCase{"the ultimate extremes", false}}) {
        SCOPED_TRACE(c.pszName);
        ShowMoments(c.bCombination ? pUltimate : nullptr);
        const std::map<int, std::string> shown = ClickAt(4000.0f + 2500.0f);
        ASSERT_EQ(pView->asked.size(), 1u);
        EXPECT_EQ(pView->asked[0].second, 1);
        CQvTverrElem* pSection = pView->asked[0].first;
        ASSERT_NE(pSection, nullptr);
        EXPECT_EQ(pSection->GetOwnerMember(), Member(1));
        EXPECT_NEAR(pSection->GetPosition(), 2500.0f, 500.0f);

        CQvRecord* pForces = c.bCombination ? static_cast<CQvRecord*>(pSection->FindKombSnittRec(pUltimate, -1))
                                            : pSection->GetChildListById(QVL_SECTIONEXTREMES)->GetAt(0);
        ASSERT_NE(pForces, nullptr);
        ASSERT_NE(Formatted(pForces, 1), Formatted(pForces, 2)) << "the moment's largest and smallest differ";
        EXPECT_EQ(shown.at(0), "Snittkrefter");
        EXPECT_EQ(shown.at(IDC_MINMAX_SPAN), "2");
        CString position;
        position.Format("%.0f", double(pSection->GetPosition()));
        EXPECT_EQ(shown.at(IDC_MINMAX_POSITION), std::string(position));
        for (const auto& [nEdit, nField] : kForceEdits) {
            SCOPED_TRACE(nEdit);
            EXPECT_EQ(shown.at(nEdit), Formatted(pForces, nField));
        }
        if (c.bCombination) {
            EXPECT_EQ(shown.at(IDC_MINMAX_MAX_DISPLACEMENT), "") << "an ultimate combination has no displacements";
            EXPECT_EQ(shown.at(IDC_MINMAX_MIN_DISPLACEMENT), "");
        }
        SaveImage(c.bCombination ? "MomentCurves.png" : "MomentEnvelope.png");
        pView->DestroyWindow();
        pView = nullptr;
    }
}

TEST_F(MinMaxToolTest, ClickBesideTheBeamOpensNothing)
{
    ShowMoments(pUltimate);
    const std::size_t nSeen = dialogs.GetDialogs().size();
    ASSERT_GE(Device(-300.0f, 0.0f).x, 0);
    ClickAt(-300.0f);
    EXPECT_TRUE(pView->asked.empty());
    EXPECT_EQ(dialogs.GetDialogs().size(), nSeen);
    EXPECT_EQ(dialogs.GetPendingSteps(), 1) << "the dialog's step is left";
}
