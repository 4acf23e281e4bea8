// The beam's object tree as the user works it: its commands in the menu
// "Rediger" make one undo step each and show the new node, delete the
// record of the selected node, and the result branch follows the
// calculation status.
#include "tests/beamviews/BeamViewsTestSupport.h"

#include "framework/binding/QvMessages.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "framework/undo/QvUndoList.h"
#include "resources/beamviews_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"

#include <algorithm>

namespace {

using Texts = std::vector<std::string>;

class StatBjelkeTreeControlViewTest : public BeamViewsFixture {
protected:
    CQvRecordList* List(int nListId) const { return Document()->GetRun()->List(nListId); }
    bool HasResults() const
    {
        const Texts texts = TreeTexts();
        return std::find(texts.begin(), texts.end(), "  Statikkresultater") != texts.end();
    }
};

TEST_F(StatBjelkeTreeControlViewTest, TheDocumentsTreeIsTheBeamsOwn)
{
    EXPECT_EQ(app->GetTreeViewClass(), RUNTIME_CLASS(CStatBjelkeTreeControlView));
    EXPECT_EQ(app->GetChildFrameClass(), RUNTIME_CLASS(CStatBjelk3WaySplitter));
}

TEST_F(StatBjelkeTreeControlViewTest, EachNewColumnIsOneUndoStep)
{
    CQvRecordList* pColumns = List(QVL_COLUMNS);
    Choose('r', "Ny &søyle");
    CQvRecord* pFirst = pColumns->GetAt(0);
    Choose('r', "Ny &søyle");
    ASSERT_EQ(pColumns->GetCount(), 2);
    // The new column's node is shown.
    EXPECT_EQ(Tree()->GetSelectedChangeView(), pColumns->GetAt(1)->GetChangeView(0, TRUE));
    // Each is an undo step of its own.
    EXPECT_EQ(MenuStates('r').front(), "Angre Sett inn\tCtrl+Z");
    Choose('r', "Angre Sett inn\tCtrl+Z");
    ASSERT_EQ(pColumns->GetCount(), 1);
    EXPECT_EQ(pColumns->GetAt(0), pFirst);
    Choose('r', "Angre Sett inn\tCtrl+Z");
    EXPECT_EQ(pColumns->GetCount(), 0);
}

TEST_F(StatBjelkeTreeControlViewTest, NewLoadCasesAndCombinationsAreShownAndTheSelectedOneIsDeleted)
{
    Spans({4000.0f});
    Choose('r', "Ny &kombinasjon");
    ASSERT_EQ(List(QVL_COMBINATIONS)->GetCount(), 1);
    EXPECT_EQ(Tree()->GetSelectedChangeView(), List(QVL_COMBINATIONS)->GetAt(0)->GetChangeView(0, TRUE));
    Choose('r', "&Nytt lasttilfelle");
    ASSERT_EQ(List(QVL_LOADCASES)->GetCount(), 1);
    EXPECT_EQ(Tree()->GetSelectedChangeView(), List(QVL_LOADCASES)->GetAt(0)->GetChangeView(0, TRUE));
    // A load case can be cut: one undo step "Klipp ut".
    Choose('r', "&Slett datagruppe");
    EXPECT_EQ(List(QVL_LOADCASES)->GetCount(), 0);
    EXPECT_EQ(MenuStates('r').front(), "Angre Klipp ut\tCtrl+Z");
    Choose('r', "Angre Klipp ut\tCtrl+Z");
    EXPECT_EQ(List(QVL_LOADCASES)->GetCount(), 1);
    // The material cannot be cut.
    Choose('d', "&Materialdata");
    EXPECT_EQ(MenuStates('r').back(), "-&Slett datagruppe");
}

TEST_F(StatBjelkeTreeControlViewTest, TheResultBranchFollowsTheCalculationStatus)
{
    Spans({4000.0f, 5000.0f});
    LoadCase("Egenlast", 2.0f);
    Combination("K1", 0, 1.2f);
    ASSERT_FALSE(HasResults());
    constexpr DWORD kStatics = CQmtDocument::kStaticsResults;
    constexpr DWORD kBoth = kStatics | CQmtDocument::kDisplacementResults;
    for (const DWORD dwStatus : {kStatics, 0u, kStatics, kBoth, 0u}) {
        SCOPED_TRACE(dwStatus);
        Document()->SetCalcStatus(dwStatus);
        EXPECT_EQ(HasResults(), dwStatus != 0);
        EXPECT_EQ(Tree()->GetResultState(), dwStatus);
    }
    // Without a combination of the limit states there is no branch.
    List(QVL_COMBINATIONS)->GetAt(0)->SetFieldInt(-2, 0);
    Document()->SetCalcStatus(kStatics);
    EXPECT_FALSE(HasResults());
    EXPECT_EQ(Tree()->GetResultState(), 0u);
}

} // namespace
