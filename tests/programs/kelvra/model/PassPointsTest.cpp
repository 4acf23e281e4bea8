// The points a member lays out for a pass (their statics objects,
// summaries and positions found once) stand for its points only while
// they are its points: a point placed after the layout, and every point
// after it, is looked up when a combination is prepared.
#include "tests/programs/kelvra/model/KelvraRecordsTestSupport.h"

#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/StatikkStalStavKB.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/results/ResultLists.h"
#include "steel/checks/StalKapTverrResult.h"

#include <vector>

namespace {

using PassPointsTest = KelvraRecordsTest;

} // namespace

TEST_F(PassPointsTest, APreparedCombinationHoldsEachPointsSummaryAndPositionAlsoAfterAPointWasPlaced)
{
    auto doc = NewRun();
    auto* pSpan = dynamic_cast<CVuraDeelkStavElem*>(doc->List(QVL_MEMBERS)->GetAt(0));
    ASSERT_TRUE(pSpan);
    CKombStlBjRec* pCombination = doc->AddCombination("K", QV_COMB_ULTIMATE);
    CStatikkStalStavKB* pStatics = pSpan->GetStalStatics();
    ASSERT_TRUE(pStatics);
    pSpan->BuildSnitt(0.0f);
    // Laid out once, before the loop, and not again after the new point, so that the second pass
    // prepares from a layout that no longer fits the span.
    pStatics->LayOutPoints();
    // The order matters: the first pass checks the untouched layout, the second the same layout
    // after a point was added.
    for (const bool bPlaced : {false, true}) {
        SCOPED_TRACE(bPlaced ? "a point placed between the first two" : "the points laid out");
        std::vector<CQvRecord*> points = RecordsOf(pSpan->GetChildListById(QVL_SECTIONS));
        ASSERT_GE(points.size(), 2u);
        if (bPlaced) {
            const float first = points[0]->GetFieldFloat(CQvTverrElem::fldPosition);
            const float second = points[1]->GetFieldFloat(CQvTverrElem::fldPosition);
            // Halfway between the first two points, so the old layout agrees with the span only up
            // to its first point.
            ASSERT_TRUE(pSpan->AddSnitt(0.5f * (first + second), nullptr));
            // The vector is a snapshot taken before the placing; without reading it again the
            // sizes and indexes below would be those of the old points.
            points = RecordsOf(pSpan->GetChildListById(QVL_SECTIONS));
        }
        const CStatikkStalStavKB::SPrepared* pPrepared = pStatics->PrepareCombination(pCombination);
        ASSERT_TRUE(pPrepared);
        // The three arrays run parallel to the span's points, and the loop below indexes them
        // together, so a wrong size has to stop the test here.
        ASSERT_EQ(pPrepared->pRecords->points.size(), points.size());
        ASSERT_EQ(pPrepared->pointSummaries.size(), points.size());
        ASSERT_EQ(pPrepared->positions.size(), points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            const CStatikkStalTverrKB* pPoint = CStatikkStalTverrKB::OfPoint(points[i]);
            ASSERT_TRUE(pPoint);
            EXPECT_EQ(pPrepared->pointSummaries[i], pPoint->GetSummary()) << "point " << i;
            // Compared without a tolerance, as the prepared position has to be the point's stored
            // value itself.
            EXPECT_EQ(pPrepared->positions[i], points[i]->GetFieldFloat(CQvTverrElem::fldPosition)) << "point " << i;
        }
        // Dropped before the next pass, so that the same combination is prepared anew once the
        // point is placed, while the layout stays until after the loop.
        pStatics->ForgetCombination();
    }
    pStatics->ForgetPoints();
}
