// The statics object of a steel point of the beam: a new point gets one
// with its one summary record; the forces of a combination's results and
// of one calculated alternative reach the point's capacity record in
// one sign convention, turned by the profile's rotation, the record of the
// combination reused; the summary gathers the governing utilisations and
// goes through the file.
#include "tests/steel/member/SteelMemberSupport.h"

#include "framework/records/QvFieldFlags.h"
#include "steel/geometry/AppAdmKStalTverr.h"
#include "steel/geometry/StatikkStalTverrKB.h"
#include "statics/beam/results/TKombKBSnittRec.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapTverrResult.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

using K = CStaalKapSnittRec;
using R = CStalKapTverrResult;

// Forces as the statics keep them: the vertical moment hogging positive.
struct SStoredForces {
    float mv, vv, n, mh, vh; // kN, kNm
};

// A steel member model whose section points are those of a steel run's
// beam.
class CSteelSectionDocument : public CSteelMemberDocument {
    DECLARE_DYNCREATE(CSteelSectionDocument)
public:
    CSteelSectionDocument() { Run()->admins[QVL_SECTIONS] = [] { return new CAppAdmKStalTverr; }; }
};
IMPLEMENT_DYNCREATE(CSteelSectionDocument, CSteelMemberDocument)

// A member of 6 m with a point at 3 m, one ultimate combination with its
// capacity records and the point's result of it.
class StatikkStalTverrKBTest : public CSteelDocumentTest<CSteelSectionDocument> {
protected:
    StatikkStalTverrKBTest()
    {
        model = Open(nullptr);
        CQvRecordList* pGeometries = model->List(QVL_GEOMETRIES);
        auto* pGeometry = static_cast<CStalGeomQvRec*>(pGeometries->GetRecordAt(pGeometries->AddTail()));
        member = model->AddMember(model->AddSteel(355), pGeometry, 6000.0f, {0.0f, 3000.0f});
        point = PointsOf(member).at(1);
        combination = model->AddCombination(QV_COMB_ULTIMATE);
        capacity = model->AddCapacities(member, combination);
        point->AddCombination(combination, 0);
    }
    static CStatikkStalTverrKB* StaticsOf(CStalTverrsnitt* pPoint)
    {
        CQvRecordList* pList = pPoint->GetChildListById(QVL_STATICS);
        return pList ? dynamic_cast<CStatikkStalTverrKB*>(pList->GetAt(0)) : nullptr;
    }
    CStatikkStalTverrKB* Statics() const { return StaticsOf(point); }
    // The combination's result with one alternative: each extreme pair
    // holds the same value.
    void SetCombinationForces(CKombQvRec* pCombination, const SStoredForces& f)
    {
        CTKombSnittRec* pResult = point->FindKombSnittRec(pCombination, -1);
        ASSERT_TRUE(pResult);
        const float values[] = {f.mv, f.mv, f.vv, f.vv, f.n, f.n, f.mh, f.mh, f.vh, f.vh};
        for (int i = 0; i < 10; ++i)
            pResult->SetFieldFloat(values[i], i + 1);
    }
    // The point's forces of the combination from its result record into
    // its capacity record, as the fill of a run hands it over.
    BOOL FillFromResults(CKombQvRec* pCombination, int nRotation)
    {
        return Statics()->FillFromCombination(point, point->FindKombSnittRec(pCombination, -1), pCombination,
                                              capacity, nRotation);
    }
    CStaalKapSnittRec* PointCapacity(CKombQvRec* pCombination)
    {
        return point->PointCapacityOfCombination(pCombination);
    }
    // My, Vz, Mz, Vy and N of the point's capacity record.
    std::vector<float> Forces(CKombQvRec* pCombination)
    {
        CStaalKapSnittRec* pForces = PointCapacity(pCombination);
        if (!pForces)
            return {};
        return {pForces->GetFieldFloat(K::fldMy), pForces->GetFieldFloat(K::fldVz), pForces->GetFieldFloat(K::fldMz),
                pForces->GetFieldFloat(K::fldVy), pForces->GetFieldFloat(K::fldN)};
    }

    DocumentPtr<CSteelSectionDocument> model;
    CStalStavQvElem* member = nullptr;
    CStalTverrsnitt* point = nullptr;
    CKombQvRec* combination = nullptr;
    CStaalKapStavRec* capacity = nullptr;
};

TEST_F(StatikkStalTverrKBTest, ANewPointHasItsStaticsObjectWithOneSummary)
{
    CStatikkStalTverrKB* pStatics = Statics();
    ASSERT_TRUE(pStatics);
    EXPECT_EQ(pStatics->GetSection(), point);
    CQvRecordList* pSummaries = pStatics->GetChildListById(CStatikkStalTverrKB::kSummaryListId);
    ASSERT_TRUE(pSummaries);
    EXPECT_EQ(pStatics->GetChildListId(pSummaries), CStatikkStalTverrKB::kSummaryListId);
    EXPECT_EQ(pSummaries->GetCount(), 1);
    EXPECT_TRUE(pStatics->GetSummary());
    // The list makes nothing but summaries.
    pSummaries->AddTail();
    EXPECT_TRUE(dynamic_cast<CStalKapTverrResult*>(pSummaries->GetAt(1)));
}

// A hogging moment of 30 kNm, a shear of 12 kN, a compression of 50 kN, a
// horizontal moment of 4 kNm and shear of 2 kN, per rotation of the
// profile. The vertical moment reaches the capacity record as shown:
// sagging positive.
TEST_F(StatikkStalTverrKBTest, TheForcesOfACombinationTurnWithTheProfile)
{
    SetCombinationForces(combination, {30, 12, -50, 4, 2});
    struct SCase {
        int nRotation;
        std::vector<float> forces; // My, Vz, Mz, Vy, N
    };
    const SCase cases[] = {
        {0, {-30, 12, 4, 2, -50}},
        {1, {-4, 2, -30, -12, -50}},
        {2, {30, -12, -4, -2, -50}},
        {3, {4, -2, 30, 12, -50}},
        {7, {-30, 12, 4, 2, -50}},
    };
    for (const SCase& c : cases) {
        ASSERT_TRUE(FillFromResults(combination, c.nRotation));
        EXPECT_EQ(Forces(combination), c.forces) << c.nRotation;
    }
    // The capacity record of the combination is reused, linked as before.
    EXPECT_EQ(point->GetChildListById(QVL_CAPACITYRESULTS)->GetCount(), 1);
    EXPECT_EQ(PointCapacity(combination)->GetMemberCapacity(), capacity);
    EXPECT_EQ(PointCapacity(combination)->GetFieldInt(1), 0);
}

// Of the largest and smallest value the larger magnitude, the smaller on a
// tie; compression governs the normal force.
TEST_F(StatikkStalTverrKBTest, TheGoverningExtremeOfEachPair)
{
    CTKombSnittRec* pResult = point->FindKombSnittRec(combination, -1);
    struct SCase {
        float largest, smallest; // as stored: moment 1/2, shear 3/4, N 5/6
        float moment, shear, n;  // in the capacity record
    };
    const SCase cases[] = {
        {20, -10, -20, 20, -10},
        {10, -20, 20, -20, -20},
        {15, -15, -15, -15, -15},
        {3, 0, -3, 3, 3},
        {0, 0, 0, 0, 0},
        {3, -5, 5, -5, -5},
    };
    for (const SCase& c : cases) {
        for (const int nPair : {1, 3, 5}) {
            pResult->SetFieldFloat(c.largest, nPair);
            pResult->SetFieldFloat(c.smallest, nPair + 1);
        }
        ASSERT_TRUE(FillFromResults(combination, 0));
        CStaalKapSnittRec* pForces = PointCapacity(combination);
        EXPECT_EQ(pForces->GetFieldFloat(K::fldMy), c.moment) << c.largest << " " << c.smallest;
        EXPECT_EQ(pForces->GetFieldFloat(K::fldVz), c.shear) << c.largest << " " << c.smallest;
        EXPECT_EQ(pForces->GetFieldFloat(K::fldN), c.n) << c.largest << " " << c.smallest;
    }
}

// The same forces give the same capacity record from the combination's
// results (kN, kNm) and from the forces of one alternative (N, N mm), in
// every rotation; a combination without a record gets one appended.
TEST_F(StatikkStalTverrKBTest, WorkingResultsAndCombinationResultsAgree)
{
    const SStoredForces f{30, 12, -50, 4, 2};
    const CStatikkStalTverrKB::SWorkingForces working{f.mv * 1e6, f.vv * 1e3, f.n * 1e3, f.mh * 1e6, f.vh * 1e3};
    SetCombinationForces(combination, f);
    CKombQvRec* pOther = model->AddCombination(QV_COMB_FIRE);
    for (const int nRotation : {0, 1, 2, 3}) {
        ASSERT_TRUE(FillFromResults(combination, nRotation));
        // The record of the alternatives' combination, linked once as a
        // calculation's prepare links it, then written.
        CQvRecord* pLinked = CStatikkStalTverrKB::LinkCapacity(point, pOther, capacity);
        ASSERT_TRUE(pLinked);
        CStatikkStalTverrKB::WriteWorkingForces(*pLinked, working, nRotation);
        EXPECT_EQ(Forces(pOther), Forces(combination)) << nRotation;
    }
    EXPECT_EQ(point->GetChildListById(QVL_CAPACITYRESULTS)->GetCount(), 2);
    EXPECT_EQ(PointCapacity(pOther)->GetReference(), pOther);
    EXPECT_EQ(PointCapacity(pOther)->GetMemberCapacity(), capacity);
    // Without results or a section there is nothing to take.
    EXPECT_FALSE(Statics()->FillFromCombination(point, nullptr, combination, capacity, 0));
    EXPECT_FALSE(Statics()->FillFromCombination(nullptr, point->FindKombSnittRec(combination, -1), combination,
                                                capacity, 0));
}

// The summary: emptied, then folded per ultimate or fire combination (the
// take-over rule, a plain maximum, the largest class with its section; a
// calculation prepares no other type), stored back into a combination's
// result; rebuilt from every result.
TEST_F(StatikkStalTverrKBTest, TheSummaryKeepsTheGoverningResults)
{
    CStatikkStalTverrKB* pStatics = Statics();
    CStalKapTverrResult* pSummary = pStatics->GetSummary();
    CKombQvRec* pSecond = model->AddCombination(QV_COMB_FIRE);
    CKombQvRec* pService = model->AddCombination(QV_COMB_SERVICEABILITY);
    model->AddCapacities(member, pSecond);
    model->AddCapacities(member, pService);
    struct SResult {
        CKombQvRec* pCombination;
        float utnS, utnLT, vonMises;
        int nClass;
        float area;
    };
    const SResult results[] = {
        {combination, 0.5f, FLT_MAX, 120, 2, 0.004f},
        {pSecond, 0.8f, 0.3f, 100, 3, 0.005f},
        {pService, 2.0f, 2.0f, 400, 4, 0.009f},
    };
    for (const SResult& r : results) {
        CStalKapTverrResult* pResult = point->PointResultOfCombination(r.pCombination);
        ASSERT_TRUE(pResult);
        pResult->SetFieldFloat(r.utnS, R::fldUtnS);
        pResult->SetFieldFloat(r.utnLT, R::fldUtnLT);
        pResult->SetFieldFloat(r.vonMises, R::fldVonMises);
        pResult->SetFieldInt(r.nClass, R::fldClass);
        pResult->SetFieldFloat(r.area, R::fldArea);
        pResult->SetFieldFloat(r.utnS * 0.5f, R::fldN);
        pResult->SetFieldFloat(0.25f, R::fldTorsion);
    }
    pSummary->SetFieldFloat(9.0f, R::fldUtnS);
    pStatics->ResetSummary();
    EXPECT_EQ(pSummary->GetFieldFloat(R::fldUtnS), 0.0f);
    for (const SResult& r : results)
        if (r.pCombination != pService)
            CStatikkStalTverrKB::FoldInto(*pSummary, *point->PointResultOfCombination(r.pCombination));
    // A not computed value (the largest float) held only until a computed
    // one came.
    EXPECT_EQ(pSummary->GetFieldFloat(R::fldUtnS), 0.8f);
    EXPECT_EQ(pSummary->GetFieldFloat(R::fldN), 0.4f);
    EXPECT_EQ(pSummary->GetFieldFloat(R::fldUtnLT), 0.3f);
    EXPECT_EQ(pSummary->GetFieldFloat(R::fldVonMises), 120.0f);
    EXPECT_EQ(pSummary->GetFieldInt(R::fldClass), 3);
    EXPECT_EQ(pSummary->GetFieldFloat(R::fldArea), 0.005f);

    CStalKapTverrResult* pFirst = point->PointResultOfCombination(combination);
    CStatikkStalTverrKB::StoreInto(*pFirst, *pSummary);
    EXPECT_EQ(pFirst->GetFieldFloat(R::fldUtnS), 0.8f);
    EXPECT_EQ(pFirst->GetFieldInt(R::fldClass), 3);
    EXPECT_EQ(pFirst->GetCapacity(), PointCapacity(combination)) << "its own link";
    EXPECT_EQ(pFirst->GetFieldFloat(R::fldTorsion), 0.25f) << "not summarised";

    // Rebuilt over every result of the point.
    EXPECT_TRUE(pStatics->CollectResults());
    EXPECT_EQ(pSummary->GetFieldFloat(R::fldUtnS), 2.0f);
    EXPECT_EQ(pSummary->GetFieldFloat(R::fldVonMises), 400.0f);
}

// Every value of the summary (ints and floats alike, from the class to
// the shear buckling) is emptied and then stored, field by field; the
// torsion, not summarised, is left alone by both.
TEST_F(StatikkStalTverrKBTest, EveryValueOfTheSummaryIsEmptiedAndStored)
{
    CStatikkStalTverrKB* pStatics = Statics();
    CStalKapTverrResult* pSummary = pStatics->GetSummary();
    CStalKapTverrResult* pResult = point->PointResultOfCombination(combination);
    ASSERT_TRUE(pSummary && pResult);
    const auto fill = [](CQvRecord* pRecord, int nBase) {
        for (int nFieldId = R::fldClass; nFieldId <= R::fldTorsion; ++nFieldId)
            if (pRecord->GetFieldType(nFieldId) == QVT_FLOAT)
                pRecord->SetFieldFloat(float(nBase + nFieldId), nFieldId);
            else
                pRecord->SetFieldInt(nBase + nFieldId, nFieldId);
    };
    const auto value = [](CQvRecord* pRecord, int nFieldId) {
        return pRecord->GetFieldType(nFieldId) == QVT_FLOAT ? double(pRecord->GetFieldFloat(nFieldId))
                                                            : double(pRecord->GetFieldInt(nFieldId));
    };
    fill(pSummary, 100);
    pStatics->ResetSummary();
    for (int nFieldId = R::fldClass; nFieldId < R::fldTorsion; ++nFieldId)
        EXPECT_EQ(value(pSummary, nFieldId), 0.0) << nFieldId;
    EXPECT_EQ(value(pSummary, R::fldTorsion), 100.0 + int(R::fldTorsion));

    fill(pSummary, 200);
    fill(pResult, 300);
    CStatikkStalTverrKB::StoreInto(*pResult, *pSummary);
    for (int nFieldId = R::fldClass; nFieldId < R::fldTorsion; ++nFieldId)
        EXPECT_EQ(value(pResult, nFieldId), 200.0 + nFieldId) << nFieldId;
    EXPECT_EQ(value(pResult, R::fldTorsion), 300.0 + int(R::fldTorsion));
}

// Saved and read again, the point keeps its statics object with its one
// summary and the summary's values.
TEST_F(StatikkStalTverrKBTest, TheStaticsObjectAndItsSummarySurviveTheFile)
{
    Statics()->GetSummary()->SetFieldFloat(0.7f, R::fldUtnS);
    Statics()->GetSummary()->SetFieldInt(3, R::fldClass);
    DocumentPtr<CSteelSectionDocument> pRead = Open(Save(*model, "section.qvk").c_str());
    ASSERT_TRUE(pRead);
    auto* pMember = dynamic_cast<CStalStavQvElem*>(pRead->List(QVL_MEMBERS)->GetAt(0));
    ASSERT_TRUE(pMember);
    CStatikkStalTverrKB* pStatics = StaticsOf(PointsOf(pMember).at(1));
    ASSERT_TRUE(pStatics);
    EXPECT_EQ(pStatics->GetChildListById(CStatikkStalTverrKB::kSummaryListId)->GetCount(), 1);
    ASSERT_TRUE(pStatics->GetSummary());
    EXPECT_EQ(pStatics->GetSummary()->GetFieldFloat(R::fldUtnS), 0.7f);
    EXPECT_EQ(pStatics->GetSummary()->GetFieldInt(R::fldClass), 3);
}

} // namespace
