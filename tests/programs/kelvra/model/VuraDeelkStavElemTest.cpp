// The steel member of the program: its moment factors from the moments of
// its points, the points it places around a change of cross-section, and
// its capacity records in step with the combinations.
#include "tests/programs/kelvra/model/KelvraModelTestSupport.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "steel/geometry/StatikkStalTverrKB.h"
#include "statics/beam/spans/StavAvsVariabList.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/ResultLists.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/member/StalTverrsnitt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

class VuraDeelkStavElemTest : public KelvraModelTest {
protected:
    VuraDeelkStavElemTest() : doc(SteelBeam(1, 6000.0f))
    {
        combination = doc->AddCombination(QV_COMB_ULTIMATE, "K1");
        span = doc->SteelSpan(0);
    }
    // The span's points at the positions, none but these.
    void PlacePoints(const std::vector<float>& positions)
    {
        span->GetChildListById(QVL_SECTIONS)->RemoveAll();
        for (const float x : positions)
            span->AddSnitt(x, nullptr);
    }
    std::vector<float> Positions()
    {
        std::vector<float> positions;
        for (CStalTverrsnitt* pPoint : SteelPointsOf(span))
            positions.push_back(pPoint->GetPosition());
        return positions;
    }
    // Each point's moment (kNm, shown sign) about y (axis 0) or z, or no
    // forces of the combination at all.
    void SetMoments(int nAxis, const std::vector<std::optional<double>>& moments)
    {
        const std::vector<CStalTverrsnitt*> points = SteelPointsOf(span);
        ASSERT_EQ(points.size(), moments.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (!moments[i])
                continue;
            CStatikkStalTverrKB::SWorkingForces forces;
            // The calculation keeps a hogging vertical moment positive.
            (nAxis == CVuraDeelkStavElem::axisY ? forces.mv : forces.mh) =
                (nAxis == CVuraDeelkStavElem::axisY ? -1e6 : 1e6) * *moments[i];
            // The point's capacity record of the combination, linked as the
            // prepare of a calculation links it, takes the forces.
            CQvRecord* pCapacity =
                CStatikkStalTverrKB::LinkCapacity(points[i], combination, span->CapacityRecordOf(combination));
            ASSERT_TRUE(pCapacity);
            CStatikkStalTverrKB::WriteWorkingForces(*pCapacity, forces, 0);
        }
    }

    DocumentPtr<CKelvraTestDocument> doc;
    CKombQvRec* combination = nullptr;
    CVuraDeelkStavElem* span = nullptr;
};

// The equivalent uniform moment factor (NS 3472 after ENV 1993-1-1, figure
// 5.5.3), stored into the capacity record of the combination.
TEST_F(VuraDeelkStavElemTest, TheMomentFactorFollowsTheMomentDiagram)
{
    using M = std::optional<double>;
    struct SCase {
        const char* pszName;
        int nAxis;
        float length;
        std::vector<float> positions;
        std::vector<M> moments;
        double beta;
    };
    // End moments 10 and -20 and nothing between (q = 0 everywhere): psi =
    // -0.5, BetaMpsi = 1.8 + 0.35 = 2.15.
    // A simple beam's parabola of 10 kNm at seven points: psi = 0; q = -M,
    // |S / n| = 38.89 / 7 = 5.56, MQ = 10, r = 0.556: BetaMQ = 1.4 - 0.75 x
    // 0.056 = 1.358; dM = 10: BetaM = 1.8 + (1.358 - 1.8) = 1.358.
    const std::vector<float> seven{0, 1000, 2000, 3000, 4000, 5000, 6000};
    const SCase cases[] = {
        {"end moments", 0, 6000, {0, 3000, 6000}, {M(10), M(-5), M(-20)}, 2.15},
        {"about z", 1, 6000, {0, 3000, 6000}, {M(10), M(-5), M(-20)}, 2.15},
        {"a point without forces is left out", 0, 6000, {0, 3000, 6000}, {M(10), std::nullopt, M(-20)}, 2.15},
        {"parabola", 0, 6000, seven,
         {M(0), M(50.0 / 9), M(80.0 / 9), M(10), M(80.0 / 9), M(50.0 / 9), M(0)}, 1.8 + (1.4 - 0.75 * (5.0 / 9 - 0.5) - 1.8)},
        {"no moment", 0, 6000, {0, 3000, 6000}, {M(0), M(0), M(0)}, 1.8},
        {"no length", 0, 0, {0, 3000, 6000}, {M(10), M(-5), M(-20)}, 0.0},
        {"no points", 0, 6000, {}, {}, 0.0},
        {"no forces", 0, 6000, {0, 6000}, {std::nullopt, std::nullopt}, 0.0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        span->SetFieldFloat(6000.0f, CStavQvElem::fldLength);
        span->GetChildListById(QVL_SECTIONS)->RemoveAll();
        PlacePoints(c.positions);
        SetMoments(c.nAxis, c.moments);
        span->SetFieldFloat(c.length, CStavQvElem::fldLength);
        EXPECT_NEAR(span->ComputeMomentFactor(combination, c.nAxis), c.beta, 1e-4);
        CStaalKapStavRec* pCapacity = span->CapacityRecordOf(combination);
        const double stored = c.nAxis == 0 ? span->ComputeBetaMy(combination) : span->ComputeBetaMz(combination);
        EXPECT_FLOAT_EQ(c.nAxis == 0 ? pCapacity->GetBetaMy() : pCapacity->GetBetaMz(), float(stored));
        // Both factors at once, each of its own axis.
        pCapacity->SetBetaMy(-1.0f);
        pCapacity->SetBetaMz(-1.0f);
        span->ComputeMomentFactors(combination);
        EXPECT_NEAR(c.nAxis == 0 ? pCapacity->GetBetaMy() : pCapacity->GetBetaMz(), c.beta, 1e-4);
        EXPECT_FLOAT_EQ(c.nAxis == 0 ? pCapacity->GetBetaMz() : pCapacity->GetBetaMy(),
                        float(span->ComputeMomentFactor(combination, 1 - c.nAxis)));
    }
}

// Points around a change of geometry at 3000 mm (tolerance 25 mm): a point
// within the tolerance moves next to the change, another one comes on the
// other side, each with the geometry of its side.
TEST_F(VuraDeelkStavElemTest, PointsArePlacedAroundAChangeOfGeometry)
{
    CTGeomQvRec* pLeft = span->GetAvsnittGeometri(0.0f, FALSE);
    CTGeomQvRec* pRight = doc->AddProfileGeometry(AddIpe("IPE 330"));
    struct SCase {
        std::vector<float> before, after;
    };
    const SCase cases[] = {
        {{0, 2990, 3010, 6000}, {0, 2990, 2999.85f, 3000.15f, 6000}},
        {{0, 2000, 4000, 6000}, {0, 2000, 2999.85f, 3000.15f, 4000, 6000}},
        {{0, 2999.9f, 3000.1f, 6000}, {0, 2999.9f, 3000.1f, 6000}},
        {{0, 2990, 3100, 6000}, {0, 2999.85f, 3000.15f, 3100, 6000}},
    };
    for (const SCase& c : cases) {
        PlacePoints(c.before);
        span->PlaceSectionsAroundChange(3000.0f, 25.0f, pLeft, pRight);
        EXPECT_EQ(Positions(), c.after) << c.before[1];
        for (CStalTverrsnitt* pPoint : SteelPointsOf(span)) {
            const float x = pPoint->GetPosition();
            if (x == 2999.85f || x == 3000.15f) {
                EXPECT_EQ(pPoint->GetFieldRecord(CQvTverrElem::fldGeometry), x < 3000.0f ? pLeft : pRight) << x;
            }
        }
    }
}

// One capacity record per combination, in the combinations' order, each
// with its own result record; removing or clearing the combinations takes
// them away.
TEST_F(VuraDeelkStavElemTest, CapacityRecordsFollowTheCombinations)
{
    CKombQvRec* pFire = doc->AddCombination(QV_COMB_FIRE, "B1");
    CQvRecordList* pCapacities = span->GetChildListById(CStalStavQvElem::kCapacityListId);
    CQvRecordList* pResults = span->GetChildListById(CStalStavQvElem::kResultListId);
    ASSERT_EQ(pCapacities->GetCount(), 2);
    EXPECT_EQ(pCapacities->GetAt(0)->GetFieldRecord(0), combination);
    EXPECT_EQ(pCapacities->GetAt(1)->GetFieldRecord(0), pFire);
    EXPECT_EQ(pResults->GetCount(), 2);
    EXPECT_TRUE(span->ResultRecordOf(pFire));
    span->RemoveCombination(combination, -1);
    ASSERT_EQ(pCapacities->GetCount(), 1);
    EXPECT_EQ(pCapacities->GetAt(0)->GetFieldRecord(0), pFire);
    EXPECT_EQ(pResults->GetCount(), 1);
    span->ClearCombinations();
    EXPECT_EQ(pCapacities->GetCount(), 0);
    EXPECT_EQ(pResults->GetCount(), 0);
}

// Laying out its points, a span with a change of geometry between two
// segments at 3000 mm gets a point each side of it; the point that lay on
// the change moves to its left side.
TEST_F(VuraDeelkStavElemTest, LaidOutPointsSitAroundASegmentChange)
{
    CTGeomQvRec* pLeft = span->GetAvsnittGeometri(0.0f, FALSE);
    CTGeomQvRec* pRight = doc->AddProfileGeometry(AddIpe("IPE 330"));
    auto* pSegments = dynamic_cast<CStavAvsVariabList*>(span->GetChildListById(QVL_SEGMENTS));
    ASSERT_TRUE(pSegments);
    pSegments->SplitAt(3000.0f, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr, FALSE);
    ASSERT_EQ(pSegments->GetCount(), 2);
    pSegments->GetSegment(1)->SetSegment(pRight, 3000.0f, 6000.0f, pRight);
    span->BuildSnitt(0.0f);
    const std::vector<float> positions = Positions();
    EXPECT_EQ(std::count(positions.begin(), positions.end(), 3000.0f), 0);
    for (const float x : {2999.85f, 3000.15f}) {
        const auto it = std::find(positions.begin(), positions.end(), x);
        ASSERT_NE(it, positions.end()) << x;
        CStalTverrsnitt* pPoint = SteelPointsOf(span)[std::size_t(it - positions.begin())];
        EXPECT_EQ(pPoint->GetFieldRecord(CQvTverrElem::fldGeometry), x < 3000.0f ? pLeft : pRight) << x;
    }
}
