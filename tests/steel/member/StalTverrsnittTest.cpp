// The section check of a cross-section point: the design class by the
// member's section theory, torsion on a section that cannot take it, and
// the warnings the class brings.
#include "tests/steel/member/SteelMemberSupport.h"

#include "resources/framework_resourcesIds.h"
#include "framework/records/QvRecordList.h"
#include "statics/model/results/ResultLists.h"
#include "steel/checks/HjorneSpenning.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/profiles/StlProfil_I.h"

#include <gtest/gtest.h>

namespace {

class StalTverrsnittTest : public SteelMemberTest {
protected:
    // The IPE 300 member, of a program with plastic section theory when
    // asked, under the same forces at every point.
    void Build(bool bPlastic, const SSectionForces& forces)
    {
        model.Run()->records[QVL_MEMBERS] = [bPlastic]() -> CQvRecord* {
            return bPlastic ? new CPlasticStavElem : new CStalStavQvElem;
        };
        SetUpIpe300();
        SetForces(member, capacity, {forces, forces, forces});
    }
    CStalTverrsnitt* Middle() { return PointsOf(member)[1]; }
    CStaalKapSnittRec* MiddleForces() { return Middle()->PointCapacityOf(capacity); }
};

// The IPE 300 in pure bending is class 1 (web c/t 37.7 < 72 eps, flanges
// 5.3 < 9 eps); with torsion a plastic member may only use class 3.
TEST_F(StalTverrsnittTest, TheDesignClassFollowsTheSectionTheory)
{
    struct SCase {
        bool bPlastic;
        double torsion;
        int nClass;
        UINT nWarning;
    };
    for (const SCase& c : {SCase{true, 0.0, 1, 0}, SCase{false, 0.0, 3, 0},
                           SCase{true, 1e-19, 1, 0}, SCase{true, 0.5, 3, IDS_STAL_WARN_ELASTIC_TORSION}}) {
        SCOPED_TRACE(testing::Message() << c.bPlastic << " " << c.torsion);
        Build(c.bPlastic, {.my = 50, .t = c.torsion});
        EXPECT_TRUE(Middle()->CheckSection(nullptr));
        EXPECT_EQ(Middle()->PointResultOf(capacity)->GetSectionClass(), 1);
        EXPECT_EQ(Middle()->SectionClass(MiddleForces(), FALSE), c.nClass);
        if (c.nWarning) {
            EXPECT_EQ(CountShown(c.nWarning), 1);
        }
        member->CheckAllCombinations(nullptr, nullptr);
        EXPECT_EQ(result->GetFieldString(CStalKapStavResult::fldMethod),
                  CString(c.nClass < 3 ? "Plastisk" : "Elastisk"));
        model.List(QVL_MEMBERS)->RemoveAll();
    }
    EXPECT_EQ(CountShown(IDS_STAL_WARN_CLASS34_ELASTIC), 0);
}

// A class 4 section of a plastic member is checked on its effective
// section, and says that class 3 and 4 are elastic.
TEST_F(StalTverrsnittTest, Class4InAPlasticMemberIsElasticWithAWarning)
{
    Build(true, {.n = -500});
    EXPECT_TRUE(Middle()->CheckSection(nullptr));
    EXPECT_EQ(Middle()->SectionClass(MiddleForces(), FALSE), 4);
    EXPECT_EQ(CountShown(IDS_STAL_WARN_CLASS34_ELASTIC), 1);
}

// Torsion on a section without a torsion constant is dropped, once said.
TEST_F(StalTverrsnittTest, TorsionOnASectionThatCannotTakeItIsDropped)
{
    Build(false, {.my = 50, .t = 2.0});
    auto* pIpe = static_cast<CStlProfil*>(Middle()->GetStalGeometry()->GetProfil());
    pIpe->SetFieldFloat(0.0f, CStlProfil_I::fldIt);
    EXPECT_TRUE(Middle()->CheckSection(nullptr));
    EXPECT_EQ(MiddleForces()->GetFieldFloat(CStaalKapSnittRec::fldT), 0.0f);
    EXPECT_EQ(CountShown(IDS_STAL_WARN_NO_TORSION), 1);
}

// A wall thicker than NS 3472 gives its grade (S355: 80 mm) cannot be
// checked: the point fails and says so once; grade "Ukjent" uses the
// stored fy.
TEST_F(StalTverrsnittTest, AWallBeyondTheGradeTableIsNotChecked)
{
    CSteelTableDocument welded;
    using I = CStlProfil_I;
    auto* pHeavy = welded.AddProfil<I>({{I::fldHeight, 1.0}, {I::fldWidth, 0.5}, {I::fldFlange, 0.09},
                                        {I::fldWeb, 0.03}, {I::fldRadius, 0.0}});
    StoreAsComputed(*pHeavy);
    UseOpenTable(welded.Table());
    steel = model.AddSteel(355.0);
    member = model.AddMember(steel, model.AddGeometry(pHeavy), 1000.0f, {0.0f, 1000.0f});
    capacity = model.AddCapacities(member, model.AddCombination(QV_COMB_ULTIMATE));
    SetForces(member, capacity, {{.my = 100}, {.my = 100}});
    EXPECT_TRUE(member->CheckAllCombinations(nullptr, nullptr));

    steel->SetFieldInt(3, CStaalMatQvRec::fldGrade);
    EXPECT_FALSE(member->CheckAllCombinations(nullptr, nullptr));
    EXPECT_FALSE(member->AllPassed());
    member->CheckAllCombinations(nullptr, nullptr);
    EXPECT_EQ(CountShown(IDS_STAL_WARN_THICKNESS), 1);
    // Nothing of the run with the old grade is left: no utilisation of the
    // points, none of the member.
    for (int nPoint = 0; nPoint < 2; ++nPoint)
        ExpectNotComputed(PointResult(nPoint), CStalKapTverrResult::fldN, CStalKapTverrResult::fldTorsion);
    ExpectNotComputed(capacity->GetMemberResult(), CStalKapStavResult::fldImperfectionY, CStalKapStavResult::fldLambdaW);
}

// A point's capacity records of three combinations, laid out as the
// calculation lays them out, for the look-ups by combination and by the
// member's capacity record.
class StalTverrsnittLookupTest : public StalTverrsnittTest {
protected:
    StalTverrsnittLookupTest()
    {
        SetUpIpe300();
        combinations.push_back(static_cast<CKombQvRec*>(capacity->GetReference()));
        capacities.push_back(capacity);
        for (int i = 0; i < 2; ++i) {
            combinations.push_back(model.AddCombination(QV_COMB_ULTIMATE));
            capacities.push_back(model.AddCapacities(member, combinations.back()));
        }
    }
    CQvRecordList* Records() { return Middle()->GetChildListById(QVL_CAPACITYRESULTS); }
    // A new capacity record of the point before the one at nIndex (at the
    // tail for -1), referring to the combination.
    CStaalKapSnittRec* Insert(int nIndex, CKombQvRec* pCombination)
    {
        CQvRecordList* pList = Records();
        auto* pRecord = new CStaalKapSnittRec;
        if (nIndex < 0)
            pList->AddTail(pRecord);
        else
            pList->InsertBeforeIndex(nIndex, pRecord);
        pRecord->SetFieldRecord(pCombination, 0);
        return pRecord;
    }
    // The first capacity record of the combination, walked for.
    CStaalKapSnittRec* FirstOf(CKombQvRec* pCombination)
    {
        CQvRecordList* pList = Records();
        for (POSITION pos = pList->GetHeadPosition(); pos;) {
            auto* pRecord = dynamic_cast<CStaalKapSnittRec*>(pList->GetNextRecord(pos));
            if (pRecord && pRecord->GetReference() == pCombination)
                return pRecord;
        }
        return nullptr;
    }

    std::vector<CKombQvRec*> combinations;
    std::vector<CStaalKapStavRec*> capacities;
};

// By the combination, the first of its records, whether every record
// refers to a combination (the list's index answers) or one refers to none
// (the list is walked); none for a combination without one.
TEST_F(StalTverrsnittLookupTest, TheCapacityRecordOfACombinationIsItsFirst)
{
    const auto expectFirst = [this](const char* pszLayout) {
        SCOPED_TRACE(pszLayout);
        for (CKombQvRec* pCombination : combinations) {
            ASSERT_TRUE(FirstOf(pCombination));
            EXPECT_EQ(Middle()->PointCapacityOfCombination(pCombination), FirstOf(pCombination));
        }
        EXPECT_EQ(Middle()->PointCapacityOfCombination(model.AddCombination(QV_COMB_ULTIMATE)), nullptr);
        EXPECT_EQ(Middle()->PointCapacityOfCombination(nullptr), nullptr);
    };
    expectFirst("in order");
    CStaalKapSnittRec* pSecond = Insert(0, combinations[1]);
    EXPECT_EQ(FirstOf(combinations[1]), pSecond);
    expectFirst("a second record of a combination at the head");
    CStaalKapSnittRec* pOrphan = Insert(1, nullptr);
    expectFirst("a record of no combination");
    // Its combination given later: the walk finds it where it lies.
    pOrphan->SetFieldRecord(combinations[2], 0);
    EXPECT_EQ(FirstOf(combinations[2]), pOrphan);
    expectFirst("the record of no combination given one");
}

// By the member's capacity record and its place: the record is the sole
// one of its combination, found at the place or by a walk; none once the
// combination has another record beside it.
TEST_F(StalTverrsnittLookupTest, TheSoleCapacityRecordOfAMemberCapacity)
{
    CStalTverrsnitt* pPoint = Middle();
    struct SCase {
        int nCapacity;
        int nIndex; // the place given: right, wrong, or none
    };
    const SCase cases[] = {{0, 0}, {1, 1}, {2, 2}, {1, 0}, {1, 2}, {1, -1}, {2, 7}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nCapacity << " at " << c.nIndex);
        CStaalKapStavRec* pCapacity = capacities[std::size_t(c.nCapacity)];
        CKombQvRec* pCombination = combinations[std::size_t(c.nCapacity)];
        EXPECT_EQ(pPoint->SoleCapacityOf(pCombination, pCapacity, c.nIndex), pPoint->PointCapacityOf(pCapacity));
        EXPECT_EQ(pPoint->SoleCapacityOf(combinations[0] == pCombination ? combinations[1] : combinations[0],
                                         pCapacity, c.nIndex),
                  nullptr);
    }
    EXPECT_EQ(pPoint->SoleCapacityOf(combinations[0], nullptr, 0), nullptr);
    // A second record of the middle combination after its own, and then
    // before it: none is sole, at the place as by a walk.
    for (const int nAt : {2, 1}) {
        SCOPED_TRACE(nAt);
        Insert(nAt, combinations[1]);
        const int nOwn = nAt == 2 ? 1 : 2;
        for (const int nIndex : {nOwn, -1})
            EXPECT_EQ(pPoint->SoleCapacityOf(combinations[1], capacities[1], nIndex), nullptr) << nIndex;
        // The others stay sole.
        EXPECT_EQ(pPoint->SoleCapacityOf(combinations[0], capacities[0], 0), pPoint->PointCapacityOf(capacities[0]));
        Records()->RemoveAtPos(Records()->FindIndex(nAt));
        EXPECT_EQ(FirstOf(combinations[1]), pPoint->PointCapacityOf(capacities[1]));
    }
}

// The member's records of a combination, prepared in any order and after a
// new capacity record moved the member's others on by one: the member's
// points in order, each with its geometry and the forces and result of the
// combination's capacity record. One that a point lacks keeps nothing, and
// the next preparation starts afresh.
TEST_F(StalTverrsnittLookupTest, TheMemberPreparesItsCombinationsInAnyOrder)
{
    const auto expectPrepared = [this](int n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(member->PrepareCombination(combinations[std::size_t(n)]));
        const auto* pPrepared = member->PreparedCombination(combinations[std::size_t(n)]);
        ASSERT_TRUE(pPrepared);
        EXPECT_EQ(pPrepared->pCapacity, capacities[std::size_t(n)]);
        const std::vector<CStalTverrsnitt*> points = PointsOf(member);
        ASSERT_EQ(pPrepared->points.size(), points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            const CStalStavQvElem::SPreparedPoint& point = pPrepared->points[i];
            EXPECT_EQ(point.pPoint, points[i]);
            EXPECT_EQ(point.pGeometry, points[i]->GetStalGeometry());
            EXPECT_EQ(point.pForces, points[i]->PointCapacityOf(capacities[std::size_t(n)]));
            EXPECT_EQ(point.pResult, points[i]->PointResultOf(capacities[std::size_t(n)]));
        }
        member->ForgetPreparedCombination();
    };
    for (const int n : {0, 1, 2, 1, 0, 2, 2})
        expectPrepared(n);
    auto* pNew = new CStaalKapStavRec;
    member->GetChildListById(CStalStavQvElem::kCapacityListId)->InsertBeforeIndex(0, pNew);
    pNew->SetFieldRecord(model.AddCombination(QV_COMB_ULTIMATE), 0);
    for (const int n : {0, 1, 2, 0})
        expectPrepared(n);

    // The middle point without its record of the last combination.
    CQvRecordList* pList = Records();
    pList->RemoveAtPos(pList->FindIndex(pList->IndexOf(Middle()->PointCapacityOf(capacities[2]))));
    EXPECT_FALSE(member->PrepareCombination(combinations[2]));
    EXPECT_EQ(member->PreparedCombination(combinations[2]), nullptr);
    expectPrepared(1);
}

// A repeated pass of a design cycle: the capacity records go back on their
// start values at once; a point result with its corners when the pass
// first asks for it, so that what the pass then writes stays; the results
// the pass never asked for when the point's results are swept, after which
// asking resets nothing any more.
TEST_F(StalTverrsnittLookupTest, ARepeatedPassResetsEachResultBeforeItsFirstUse)
{
    using R = CStalKapTverrResult;
    CStalTverrsnitt* pPoint = Middle();
    std::vector<CStaalKapSnittRec*> forces;
    for (CStaalKapStavRec* pCapacity : capacities) {
        forces.push_back(pPoint->PointCapacityOf(pCapacity));
        forces.back()->SetFieldFloat(5.0f, CStaalKapSnittRec::fldMy);
        R* pResult = forces.back()->GetPointResult();
        pResult->SetFieldFloat(0.5f, R::fldUtn);
        CQvRecordList* pCorners = pResult->GetCornerList();
        pCorners->GetRecordAt(pCorners->AddTail())->SetFieldFloat(100.0f, CHjorneSpenning::fldSigmaMy);
    }
    const auto cornerStress = [](R* pResult) {
        return pResult->GetCornerList()->GetAt(0)->GetFieldFloat(CHjorneSpenning::fldSigmaMy);
    };
    pPoint->PrepareForRepeatedPass();
    for (CStaalKapSnittRec* pForces : forces)
        EXPECT_EQ(pForces->GetFieldFloat(CStaalKapSnittRec::fldMy), 0.0f);

    R* pFirst = forces[0]->GetPointResult();
    EXPECT_EQ(pFirst->Value(R::fldUtn), 0.0);
    EXPECT_EQ(cornerStress(pFirst), 0.0f);
    pFirst->SetFieldFloat(0.7f, R::fldUtn);
    pPoint->ResetResultsStillAwaiting();
    const std::vector<CQvRecord*> results = RecordsOf(pPoint->GetChildListById(CStalTverrsnitt::kResultListId));
    ASSERT_EQ(results.size(), forces.size());
    EXPECT_EQ(results[0]->GetFieldFloat(R::fldUtn), 0.7f) << "what the pass wrote stays";
    for (std::size_t i = 1; i < results.size(); ++i) {
        EXPECT_EQ(results[i]->GetFieldFloat(R::fldUtn), 0.0f) << i;
        EXPECT_EQ(cornerStress(static_cast<R*>(results[i])), 0.0f) << i;
    }
    R* pSecond = forces[1]->GetPointResult();
    pSecond->SetFieldFloat(0.9f, R::fldUtn);
    EXPECT_EQ(forces[1]->GetPointResult()->Value(R::fldUtn), 0.9f);
}

} // namespace
