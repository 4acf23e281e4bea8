// The cross-section points of a member: the regular layout, the pairs that
// catch shear jumps under loads, and recomputing when a node moves.
#include "tests/statics/StaticsTestSupport.h"

#include "statics/model/loads/EnkLastQvRec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

class SnittTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pStart = doc.AddNode(0.0f);
        pEnd = doc.AddNode(1000.0f);
        pMember = doc.AddMember(pStart, pEnd);
    }
    // The regular layout at spacing 100 (points every 100 mm, tolerance
    // 100 / 7), then one concentrated load at x.
    std::vector<float> WithLoadAt(float x)
    {
        pMember->BuildSnitt(100.0f);
        pMember->InsertLoadSections(x, 100.0f / 7.0f, nullptr);
        return Positions(pMember);
    }

    CStaticsDocument doc;
    CKnuteQvElem* pStart = nullptr;
    CKnuteQvElem* pEnd = nullptr;
    CStavQvElem* pMember = nullptr;
};

// The points 0, 100, ..., 1000 with some taken out and others put in.
std::vector<float> Regular(std::initializer_list<float> removed, std::initializer_list<float> added)
{
    std::vector<float> positions;
    for (int i = 0; i <= 10; ++i)
        if (std::find(removed.begin(), removed.end(), float(i * 100)) == removed.end())
            positions.push_back(float(i * 100));
    positions.insert(positions.end(), added.begin(), added.end());
    std::sort(positions.begin(), positions.end());
    return positions;
}

void ExpectPositions(const std::vector<float>& actual, const std::vector<float>& expected, const char* pszCase)
{
    ASSERT_EQ(actual.size(), expected.size()) << pszCase;
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-3) << pszCase << " point " << i;
}

TEST_F(SnittTest, RegularLayoutHasAnOddNumberOfEvenSteps)
{
    struct Case {
        float length, spacing;
        int nPoints;
    };
    const Case cases[] = {
        {1000, 100, 11},  // m = 11, odd: 10 steps
        {1000, 90, 13},   // m = 12, even: 12 steps of 83.33
        {1000, 2000, 3},  // m clamped up to 3
        {1000, 10, 21},   // m clamped down to 21
        {1000, 0, 21},    // no spacing: 21 points
        {1000, -5, 21},
        {7000, 1000, 9},  // m = 8: 8 steps
    };
    for (const Case& c : cases) {
        pMember->SetFieldFloat(c.length, CStavQvElem::fldLength);
        pMember->BuildSnitt(c.spacing);
        const std::vector<float> positions = Positions(pMember);
        ASSERT_EQ(int(positions.size()), c.nPoints) << c.length << "/" << c.spacing;
        const float step = c.length / float(c.nPoints - 1);
        for (int i = 0; i < c.nPoints; ++i)
            EXPECT_NEAR(positions[std::size_t(i)], i * step, 1e-2) << c.spacing << " point " << i;
        EXPECT_EQ(positions.back(), c.length);
    }
    for (CQvRecord* pPoint : Records(pMember->GetChildListById(QVL_SECTIONS)))
        EXPECT_TRUE(pPoint->GetFieldInt(CQvTverrElem::fldGenerated));
}

TEST_F(SnittTest, LoadSectionsPutTheShearJumpBetweenTwoPoints)
{
    struct Case {
        const char* pszCase;
        float x;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"between two points", 250.0f, Regular({}, {249.7f, 250.3f})},
        {"on a point: it moves before the load", 500.0f, Regular({500}, {499.7f, 500.3f})},
        {"within reach after a point", 505.0f, Regular({500}, {504.7f, 505.3f})},
        {"within reach before a point", 595.0f, Regular({600}, {594.7f, 595.3f})},
        // The support points stay; nothing goes outside the member.
        {"at the start", 0.0f, Regular({}, {0.3f})},
        {"near the start", 10.0f, Regular({}, {9.7f, 10.3f})},
        {"near the end", 995.0f, Regular({}, {994.7f, 995.3f})},
        {"at the end", 1000.0f, Regular({}, {})},
        {"beyond the end", 1005.0f, Regular({}, {})},
    };
    for (const Case& c : cases)
        ExpectPositions(WithLoadAt(c.x), c.expected, c.pszCase);
}

TEST_F(SnittTest, ALoadThatHasItsPairAlreadyChangesNothing)
{
    const std::vector<float> once = WithLoadAt(250.0f);
    pMember->InsertLoadSections(250.0f, 100.0f / 7.0f, nullptr);
    ExpectPositions(Positions(pMember), once, "second time");
}

TEST_F(SnittTest, PointAndMomentLoadsOfEveryLoadCaseGetTheirSections)
{
    CQvRecordList* pLoads = doc.AddLoadCase("G")->GetChildListById(QVL_SINGLELOADS);
    CQvRecordList* pOtherLoads = doc.AddLoadCase("Q")->GetChildListById(QVL_SINGLELOADS);
    auto addLoad = [&](CQvRecordList* pList, int nKind, float x) {
        auto* pLoad = static_cast<CEnkLastQvRec*>(pList->GetRecordAt(pList->AddTail()));
        pLoad->SetFieldInt(nKind, CEnkLastQvRec::fldKind);
        pLoad->SetFieldRecord(pMember, CEnkLastQvRec::fldMember);
        pLoad->SetFieldFloat(x, CEnkLastQvRec::fldPosition);
    };
    addLoad(pLoads, CEnkLastQvRec::kindPoint, 250.0f);
    addLoad(pLoads, CEnkLastQvRec::kindUniform, 450.0f);   // no sections
    addLoad(pOtherLoads, CEnkLastQvRec::kindMoment, 750.0f);
    addLoad(pOtherLoads, CEnkLastQvRec::kindTrapezoid, 350.0f);

    pMember->BuildSnitt(100.0f);
    ExpectPositions(Positions(pMember), Regular({}, {249.7f, 250.3f, 749.7f, 750.3f}), "built");
    // Every point has a result for each load case.
    for (CQvRecord* pPoint : Records(pMember->GetChildListById(QVL_SECTIONS)))
        EXPECT_EQ(pPoint->GetChildListById(QVL_SECTIONLOADRESULTS)->GetCount(), 2);
}

TEST_F(SnittTest, FindSnittNearTakesTheCloserOfTheTwoAround)
{
    pMember->BuildSnitt(100.0f);
    struct Case {
        float x;
        float expected;
    };
    const Case cases[] = {{-50, 0}, {0, 0}, {40, 0}, {50, 100}, {60, 100}, {999.999f, 1000}, {1200, 1000}};
    for (const Case& c : cases) {
        CQvTverrElem* pPoint = pMember->FindSnittNear(c.x);
        ASSERT_NE(pPoint, nullptr) << c.x;
        EXPECT_EQ(pPoint->GetPosition(), c.expected) << c.x;
    }
    pMember->GetChildListById(QVL_SECTIONS)->RemoveAll();
    EXPECT_EQ(pMember->FindSnittNear(10.0f), nullptr);
}

TEST_F(SnittTest, MovingANodeRecomputesTheMembersOnBothSides)
{
    CKnuteQvElem* pFar = doc.AddNode(2500.0f);
    CStavQvElem* pNext = doc.AddMember(pEnd, pFar);
    EXPECT_EQ(pMember->GetLength(), 1000.0f);
    EXPECT_EQ(pNext->GetLength(), 1500.0f);

    pEnd->PutFieldFloat(1200.0f, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr, CKnuteQvElem::fldX);
    EXPECT_EQ(pMember->GetLength(), 1200.0f);
    EXPECT_EQ(pNext->GetLength(), 1300.0f);

    // A member without two different nodes keeps its length.
    pNext->PutFieldRecord(pEnd, QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr, CStavQvElem::fldEndNode);
    EXPECT_EQ(pNext->GetLength(), 1300.0f);
}

TEST_F(SnittTest, ARepeatedPassKeepsThePointsOnlyWhileTheirLayoutStands)
{
    CQvRecordList* pPoints = pMember->GetChildListById(QVL_SECTIONS);
    // The points of a layout are known by a mark that no layout writes (a
    // new record may take a removed one's address): every point it makes
    // is generated, these are marked as not.
    const auto markPoints = [pPoints] {
        for (CQvRecord* pPoint : Records(pPoints))
            pPoint->SetFieldBool(FALSE, CQvTverrElem::fldGenerated);
    };
    const auto markedPoints = [pPoints] {
        const std::vector<CQvRecord*> points = Records(pPoints);
        return std::count_if(points.begin(), points.end(),
                             [](CQvRecord* pPoint) { return pPoint->GetFieldInt(CQvTverrElem::fldGenerated) == 0; });
    };
    // Without a geometry the member has the densest regular layout.
    pMember->BuildSnitt(0.0f);
    ASSERT_EQ(pPoints->GetCount(), 21);
    const std::vector<float> regular = Positions(pMember);
    markPoints();
    EXPECT_TRUE(pMember->KeepOrBuildSnitt());
    EXPECT_EQ(markedPoints(), 21) << "the same points";

    // A point that another hand put in: laid out anew.
    pMember->AddSnitt(333.0f, nullptr);
    EXPECT_FALSE(pMember->KeepOrBuildSnitt());
    ExpectPositions(Positions(pMember), regular, "after a point put in");
    EXPECT_EQ(markedPoints(), 0) << "new points";

    // Another regular layout than the one a repeated pass makes.
    pMember->BuildSnitt(100.0f);
    EXPECT_FALSE(pMember->KeepOrBuildSnitt());
    ExpectPositions(Positions(pMember), regular, "after another spacing");

    // A new length.
    pEnd->SetFieldFloat(1500.0f, CKnuteQvElem::fldX);
    ASSERT_TRUE(pMember->ComputeLength());
    EXPECT_FALSE(pMember->KeepOrBuildSnitt());
    EXPECT_EQ(Positions(pMember).back(), 1500.0f);
    EXPECT_TRUE(pMember->KeepOrBuildSnitt());
}

} // namespace
