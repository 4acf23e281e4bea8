// A run that uses long-term data shows the long-term share and the crack
// coefficient in the combination grid, and the support's width and
// deviation in the support grid; the beam programs' runs show neither.
#include "tests/beamviews/combinations/CombinationViewsTestSupport.h"

#include "beamviews/combinations/KombKBAlfaView.h"
#include "beamviews/combinations/KombKBSpreadControl.h"
#include "beamviews/tables/KnuteOpplKBAlfaView.h"
#include "beamviews/tables/KnuteOpplKBSpreadControl.h"
#include "statics/app/BjelkeDocument.h"
#include "statics/model/loads/KombQvRec.h"
#include "tests/support/TestBeamProgram.h"

namespace {

using Texts = std::vector<std::string>;

// The two kinds of run differ here in this one answer alone, so any difference in the grids'
// columns comes from it.
class CLongTermRun : public CStatBjelkQvRec {
public:
    BOOL UsesExtraEntryFactors() override { return TRUE; }
};

} // namespace

// Stands outside the unnamed namespace, between its two parts. The fixture gets only a runtime
// class, so the run has to be put in place by the default constructor, which dynamic creation
// calls.
class CLongTermBeamDocument : public CBjelkeDocument {
    DECLARE_DYNCREATE(CLongTermBeamDocument)
public:
    CLongTermBeamDocument()
    {
        auto* pRun = new CLongTermRun;
        // The program is set before the run becomes the document's root, so the root is never a
        // run without one.
        pRun->SetProgram(TestBeamProgram());
        SetRootRecord(pRun);
    }
};

IMPLEMENT_DYNCREATE(CLongTermBeamDocument, CBjelkeDocument)

namespace {

class LongTermColumnsTest : public CombinationViewsFixture, public ::testing::WithParamInterface<bool> {
protected:
    const CRuntimeClass* DocumentClass() const override
    {
        // The parameter picks the document: true gives the long-term run, false the plain beam
        // document.
        return GetParam() ? RUNTIME_CLASS(CLongTermBeamDocument) : RUNTIME_CLASS(CBjelkeDocument);
    }
    // Row 0 holds the headers. Reading as many columns as the grid itself reports makes a surplus
    // column fail the comparison just as a missing one does.
    static Texts Headers(CSpreadControl* pGrid) { return Row(pGrid, 0, pGrid->GetColCount()); }
};

TEST_P(LongTermColumnsTest, TheGridsShowTheLongTermColumnsOnlyWhenTheRunUsesThem)
{
    const bool bLongTerm = GetParam();
    Spans({4000.0f, 5000.0f});
    LoadCase("G", 1.0f);
    CKombQvRec* pCombination = Combination("K1", QV_COMB_SERVICEABILITY, 1.0f);

    ShowNode(pCombination, 0);
    auto* pForm = Alfa<CKombKBAlfaView>();
    ASSERT_NE(pForm, nullptr);
    Texts entryHeaders{"LTnavn", "Ltype", "Max gamma", "Min gamma", "Psi"};
    // The extra headers come last: seven are expected with long-term data, exactly five without.
    if (bLongTerm)
        entryHeaders.insert(entryHeaders.end(), {"QL/Q", "Rissdel"});
    EXPECT_EQ(Headers(pForm->GetEntryGrid()), entryHeaders);

    Choose('d', "&Hovedgeometri");
    auto* pGeometry = Alfa<CKnuteOpplKBAlfaView>();
    ASSERT_NE(pGeometry, nullptr);
    Texts supportHeaders{"X(mm)", "Oppl.type", "FxFzFyRxRzRy", "idU", "idO"};
    if (bLongTerm)
        supportHeaders.insert(supportHeaders.end(), {"Xb(mm)", "Avvik(mm)"});
    EXPECT_EQ(Headers(pGeometry->GetSupportGrid()), supportHeaders);
    // Columns count from 1, so after the five common ones "Xb(mm)" is 6 and "Avvik(mm)" is 7; the
    // other run has neither to measure.
    if (bLongTerm) {
        // As wide as their headers, never narrower than their own widths.
        EXPECT_GE(pGeometry->GetSupportGrid()->GetColWidth(6), 6.2);
        EXPECT_GE(pGeometry->GetSupportGrid()->GetColWidth(7), 7.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, LongTermColumnsTest, ::testing::Bool(),
                         [](const auto& run) { return run.param ? "LongTerm" : "BeamPrograms"; });

} // namespace
