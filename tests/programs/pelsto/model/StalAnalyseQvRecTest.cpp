// The run of the cross-section program: a new run's records and defaults,
// the input check, the calculation of an HEA 200 in S355 under three sets
// of section forces, the automatic increase of the section, what a failed
// calculation leaves, and the run in the file.
#include "tests/programs/pelsto/model/PelstoTestSupport.h"

#include "framework/records/QvColInfo.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoActionScope.h"
#include "framework/undo/QvUndoList.h"
#include "programs/pelsto/model/StaalMatAnalRec.h"
#include "programs/pelsto/model/StalAnalKapSnittRec.h"
#include "programs/pelsto/model/StalAnalKonsentrertLast.h"
#include "programs/pelsto/model/StalAnalStavElem.h"
#include "programs/pelsto/model/StalGeomAnalRec.h"
#include "programs/pelsto/model/StanalBerRec.h"
#include "programs/pelsto/model/StanalUtsRec.h"
#include "resources/framework_resourcesIds.h"
#include "resources/pelsto_resourcesIds.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/checks/StalWarnings.h"
#include "steel/member/StalKonsentrertKraft.h"
#include "steel/member/StalTverrsnitt.h"
#include "steel/profiles/StlProfil_I.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>
#include <vector>

namespace {

using R = CStalAnalyseQvRec;
using S = CStaalKapSnittRec;
using T = CStalKapTverrResult;

} // namespace

class StalAnalyseQvRecTest : public PelstoModelTest {
protected:
    // The result record of the set.
    static T* ResultOf(CStalAnalKapSnittRec* pSet) { return pSet->GetPointResult(); }
    void Choose(int nKind, BOOL bIncrease)
    {
        Run()->GetCalculationChoices()->SetFieldInt(nKind, CStanalBerRec::fldKind);
        Run()->GetCalculationChoices()->SetFieldBool(bIncrease, CStanalBerRec::fldIncrease);
    }
    int Calculate() { return doc->DoCalculation() ? doc->CalculateResults() : -1; }
    // The document's bytes after its header, which ends with the creating
    // and the saving user and the times of both.
    std::string RunBytes(CQvStalanaDoc& rDocument, const char* pszName)
    {
        const std::string bytes = ScratchDir::Read(Save(rDocument, pszName));
        const std::size_t created = bytes.find("ABC");
        const std::size_t saved = created == std::string::npos ? created : bytes.find("ABC", created + 3);
        return saved == std::string::npos ? std::string() : bytes.substr(saved + 3);
    }
};

TEST_F(StalAnalyseQvRecTest, ANewRunHasOneRecordOfEachPartWithTheProgramsDefaults)
{
    ASSERT_TRUE(Run());
    for (const int nListId : {R::listCalculation, R::listPrintout, R::listMaterial, R::listGeometry, R::listMember})
        EXPECT_EQ(Run()->GetChildListById(nListId)->GetCount(), 1) << nListId;
    EXPECT_TRUE(dynamic_cast<CStanalUtsRec*>(Run()->GetChildListById(R::listPrintout)->GetAt(0)));
    // No shape chosen yet: the channel record without a profile.
    EXPECT_TRUE(dynamic_cast<CStalGeom_U_AnalRec*>(Run()->GetGeometry()));
    EXPECT_EQ(Run()->GetGeometry()->GetFieldInt(CTGeomQvRec::fldKind), 16);
    EXPECT_EQ(Run()->GetFieldInt(R::fldKind), 0);
    EXPECT_EQ(doc->GetCalcStatus(), 0u);
    // Plastic by default, neither box checked.
    CStanalBerRec* pChoices = Run()->GetCalculationChoices();
    EXPECT_EQ(pChoices->GetFieldInt(CStanalBerRec::fldKind), CStanalBerRec::kindPlastic);
    EXPECT_EQ(pChoices->GetFieldInt(CStanalBerRec::fldKonsLast), 0);
    EXPECT_EQ(pChoices->GetFieldInt(CStanalBerRec::fldIncrease), 0);
    // The member: its material, one section of the geometry, one
    // concentrated load, no sets.
    CStalAnalStavElem* pMember = Run()->GetMember();
    ASSERT_TRUE(pMember);
    EXPECT_EQ(pMember->GetSteel(), Run()->GetMaterial());
    ASSERT_TRUE(Run()->GetSection());
    EXPECT_EQ(Run()->GetSection()->GetGeometri(), Run()->GetGeometry());
    EXPECT_TRUE(Run()->GetKonsLast());
    EXPECT_EQ(Run()->GetForceSets()->GetCount(), 0);
    // The material's defaults.
    CStaalMatAnalRec* pSteel = Run()->GetMaterial();
    const std::pair<int, float> defaults[] = {{CGenMatQvRec::fldModulus, 210000.0f}, {CGenMatQvRec::fldWeight, 7850.0f},
                                              {CStaalMatQvRec::fldYield, 235.0f},    {CStaalMatQvRec::fldGammaM, 1.1f},
                                              {CStaalMatQvRec::fldShearModulus, 80000.0f}, {CStaalMatQvRec::fldUltimate, 360.0f},
                                              {CStaalMatAnalRec::fldTemperature, 20.0f}};
    for (const auto& [nFieldId, value] : defaults)
        EXPECT_FLOAT_EQ(pSteel->GetFieldFloat(nFieldId), value) << nFieldId;
    EXPECT_EQ(pSteel->GetFieldInt(CStaalMatQvRec::fldGrade), 1);
    EXPECT_EQ(pSteel->GetFieldInt(CStaalMatAnalRec::fldFire), 0);
}

TEST_F(StalAnalyseQvRecTest, KindsTwelveAndSixteenBothGiveTheChannelAndAProfileSwitchesTheShape)
{
    for (const int nKind : {12, 16}) {
        std::unique_ptr<CStalGeomAnalRec> pGeometry(CStalGeomAnalRec::CreateByShape(nKind));
        EXPECT_TRUE(dynamic_cast<CStalGeom_U_AnalRec*>(pGeometry.get())) << nKind;
    }
    EXPECT_FALSE(CStalGeomAnalRec::CreateByShape(21));
    UseHea();
    EXPECT_TRUE(dynamic_cast<CStalGeom_I_AnalRec*>(Run()->GetGeometry()));
    // The member's segment and section follow the new record.
    EXPECT_EQ(Run()->GetSection()->GetGeometri(), Run()->GetGeometry());
    EXPECT_EQ(Run()->GetMember()->GetGeometry(), Run()->GetGeometry());
}

TEST_F(StalAnalyseQvRecTest, TheGeometryTakesTheSectionValuesOfItsProfileInMillimetres)
{
    // HEA 200: A 5380 mm2, Iy 36.92e6 mm4, Iz 13.36e6 mm4, Wy 388.6e3 mm3,
    // Wz 133.6e3 mm3. Unrotated the first axis is z, a quarter turn makes
    // it y.
    UseHea();
    CStalGeomAnalRec* pGeometry = Run()->GetGeometry();
    const auto expect = [pGeometry](std::initializer_list<double> values, const char* pszWhat) {
        int nFieldId = CTGeomQvRec::fldArea;
        for (const double value : values) {
            EXPECT_NEAR(pGeometry->GetFieldFloat(nFieldId), value, value * 1e-5) << pszWhat << " " << nFieldId;
            ++nFieldId;
        }
    };
    expect({5380, 13.36e6, 36.92e6, 133.6e3, 388.6e3}, "0 degrees");
    ASSERT_TRUE(pGeometry->PutFieldInt(1, QVP_VALIDATEAFTER, nullptr, CProLibGeomQvRec::fldOrientation));
    expect({5380, 36.92e6, 13.36e6, 388.6e3, 133.6e3}, "90 degrees");
}

TEST_F(StalAnalyseQvRecTest, TheInputCheckShowsEachProblemInOrder)
{
    EXPECT_FALSE(doc->DoCalculation());
    ASSERT_EQ(responder.GetCount(), 2);
    EXPECT_EQ(responder.GetRequests()[0].text, AfxLoadString(IDS_STANAL_NO_PROFILE));
    EXPECT_EQ(responder.GetRequests()[1].text, AfxLoadString(IDS_STANAL_NO_FORCES));
    EXPECT_EQ(responder.GetRequests()[1].GetIcon(), UINT(MB_ICONSTOP));
    // The parts the tree asks show nothing.
    EXPECT_EQ(Run()->CheckInput(R::checkGeometry), 0);
    EXPECT_EQ(Run()->CheckInput(R::checkForces), 0);
    EXPECT_EQ(Run()->CheckInput(R::checkMaterial), 1);
    EXPECT_EQ(Run()->CheckInput(R::checkResults), 0);
    EXPECT_EQ(responder.GetCount(), 2);
    // A run whose only load is a concentrated force passes the full check.
    UseHea();
    CStalAnalKonsentrertLast* pLoad = Run()->GetKonsLast();
    pLoad->GetForceList()->AddTail();
    EXPECT_EQ(Run()->CheckInput(R::checkAll), 1);
    EXPECT_EQ(Run()->CheckInput(R::checkForces), 0);
    // ... but with the web check off nothing would be calculated.
    EXPECT_FALSE(doc->DoCalculation());
    EXPECT_EQ(CountShown(IDS_STANAL_NO_FORCES), 2);
    Run()->GetCalculationChoices()->SetFieldBool(TRUE, CStanalBerRec::fldKonsLast);
    EXPECT_TRUE(doc->DoCalculation());
}

// A buckling check asked for over a length of 0 is refused before the
// run, with the length named: 0 is no restraint (that is the check
// switched off), and nothing is calculated or said to be exceeded.
TEST_F(StalAnalyseQvRecTest, ABucklingCheckOverALengthOfZeroIsRefusedBeforeTheRun)
{
    using M = CStalStavQvElem;
    UseHea();
    AddSet({-200, 0, 40});
    CStalAnalStavElem* pMember = Run()->GetMember();
    pMember->SetFieldFloat(4000.0f, CStavQvElem::fldLength);
    struct SCase {
        int nCheck, nLength;
        UINT nMessage;
    };
    const SCase cases[] = {{M::fldBracedBuckling, M::fldBracedLength, IDS_STANAL_ZERO_LKY},
                           {M::fldFreeBuckling, M::fldFreeLength, IDS_STANAL_ZERO_LKZ},
                           {M::fldLateralBuckling, M::fldLtbLength, IDS_STANAL_ZERO_LLT}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nCheck);
        for (const SCase& other : cases) {
            pMember->SetFieldBool(TRUE, other.nCheck);
            pMember->SetFieldFloat(other.nCheck == c.nCheck ? 0.0f : 4000.0f, other.nLength);
        }
        responder.ClearRecords();
        EXPECT_EQ(Run()->CheckInput(R::checkGeometry), 0);
        EXPECT_FALSE(doc->DoCalculation());
        ASSERT_EQ(responder.GetCount(), 1);
        EXPECT_EQ(responder.GetLast().text, AfxLoadString(c.nMessage));
        EXPECT_EQ(responder.GetLast().GetIcon(), UINT(MB_ICONSTOP));
        // Switched off, the length does not matter.
        pMember->SetFieldBool(FALSE, c.nCheck);
        EXPECT_EQ(Run()->CheckInput(R::checkGeometry), 1);
        pMember->SetFieldBool(TRUE, c.nCheck);
    }
}

TEST_F(StalAnalyseQvRecTest, AnHea200UnderThreeSetsMatchesTheHandCalculation)
{
    // HEA 200: A = 5380 mm2, Wy = 388.6e3 mm3, Wpy = 429.5e3 mm3,
    // Wz = 133.6e3 mm3, Wpz = 203.8e3 mm3; the flange outstand b/2 / tf =
    // 100 / 10 = 10.
    // S355 (tf <= 16: fy 355, eps = 0.814): fd = 355 / 1.1 = 322.73 MPa; the
    // flanges are of class 3 (10 eps = 8.14 < 10 <= 14 eps = 11.39), so a
    // plastic calculation checks elastically and says so:
    //   set 1, My = 60 kNm: 60e6 / (388.6e3 * 322.73) = 0.4785;
    //   set 2, N = -300 kN: 300e3 / (5380 * 322.73) = 0.1728;
    //   set 3, Mz = 20 kNm: 20e6 / (133.6e3 * 322.73) = 0.4639.
    // S235 (eps = 1): fd = 213.64 MPa, the section within the plastic
    // limit of the outstand (10 eps), so plastically, without a warning:
    //   set 1: 60e6 / (429.5e3 * 213.64) = 0.6539;
    //   set 2: 300e3 / (5380 * 213.64) = 0.2610;
    //   set 3: 20e6 / (203.8e3 * 213.64) = 0.4594.
    UseHea();
    CStalAnalKapSnittRec* sets[] = {AddSet({0, 0, 60}), AddSet({-300}), AddSet({0, 20})};
    struct SExpected {
        int nGrade, nKind;
        double my, n, mz;
        int nElasticWarnings;
    };
    const SExpected cases[] = {{3, CStanalBerRec::kindElastic, 0.4785, 0.1728, 0.4639, 0},
                               {3, CStanalBerRec::kindPlastic, 0.4785, 0.1728, 0.4639, 1},
                               {1, CStanalBerRec::kindPlastic, 0.6539, 0.2610, 0.4594, 0}};
    const UINT nElastic = CStalWarnings::MessageId(CStalWarnings::warnClass34Elastic, 0);
    for (const SExpected& e : cases) {
        Run()->GetMaterial()->PutFieldInt(e.nGrade, QVP_VALIDATEAFTER, nullptr, CStaalMatQvRec::fldGrade);
        Choose(e.nKind, FALSE);
        ASSERT_EQ(Calculate(), 1) << e.nGrade << " " << e.nKind;
        EXPECT_EQ(doc->GetCalcStatus() & CQmtDocument::kSectionResults, CQmtDocument::kSectionResults);
        EXPECT_NEAR(ResultOf(sets[0])->GetFieldFloat(T::fldMy), e.my, 2e-3) << e.nGrade << " " << e.nKind;
        EXPECT_NEAR(ResultOf(sets[1])->GetFieldFloat(T::fldN), e.n, 2e-3) << e.nGrade << " " << e.nKind;
        EXPECT_NEAR(ResultOf(sets[2])->GetFieldFloat(T::fldMz), e.mz, 2e-3) << e.nGrade << " " << e.nKind;
        EXPECT_EQ(Run()->GetMember()->IsPlasticCalculation(), e.nKind == CStanalBerRec::kindPlastic);
        EXPECT_EQ(CountShown(nElastic), e.nElasticWarnings) << e.nGrade << " " << e.nKind;
        responder.ClearRecords();
    }
}

TEST_F(StalAnalyseQvRecTest, IncreaseWalksToTheFirstProfileThatHolds)
{
    // My = 150 kNm elastic: HEA 200 150e6 / (388.6e3 * 322.73) = 1.196
    // fails; HEA 220 (tf 11, fy 355) 150e6 / (515.2e3 * 322.73) = 0.902
    // holds; HEA 240 is never reached.
    UseHea();
    CStalAnalKapSnittRec* pSet = AddSet({0, 0, 150});
    Choose(CStanalBerRec::kindElastic, TRUE);
    ASSERT_EQ(Calculate(), 1);
    EXPECT_EQ(Run()->GetGeometry()->GetFieldString(CTGeomQvRec::fldName), "HEA 220");
    EXPECT_NEAR(ResultOf(pSet)->GetFieldFloat(T::fldMy), 0.902, 2e-3);
}

TEST_F(StalAnalyseQvRecTest, AFailedCalculationAfterASuccessfulOneLeavesNothingMarkedComputed)
{
    UseHea();
    AddSet({0, 0, 60});
    Choose(CStanalBerRec::kindElastic, FALSE);
    doc->RunCalculation();
    ASSERT_EQ(doc->GetCalcOutcome(), CQmtDocument::calcSucceeded);
    EXPECT_EQ(Run()->CheckInput(R::checkResults), 1);
    EXPECT_EQ(responder.GetCount(), 0);
    // A profile without section values (as a file may hold it: they have
    // no limits) cannot be checked.
    CStlProfil* pProfil = Run()->GetGeometry()->GetStlProfil();
    ASSERT_TRUE(pProfil);
    const std::vector<int> sectionFields = {CStlProfil_I::fldArea, CStlProfil_I::fldIy, CStlProfil_I::fldWy,
                                            CStlProfil_I::fldWpy};
    std::vector<float> values;
    for (const int nFieldId : sectionFields) {
        values.push_back(pProfil->GetFieldFloat(nFieldId));
        pProfil->SetFieldFloat(0.0f, nFieldId);
    }
    doc->RunCalculation();
    EXPECT_EQ(doc->GetCalcOutcome(), CQmtDocument::calcFailed);
    EXPECT_EQ(doc->GetCalcStatus() & CQmtDocument::kSectionResults, 0u);
    EXPECT_EQ(Run()->CheckInput(R::checkResults), 0);
    // The user is told, once, with the stop icon; nothing was checked, so
    // no capacity was found exceeded.
    EXPECT_EQ(CountShown(IDS_STANAL_CALC_FAILED), 1);
    EXPECT_EQ(responder.GetLast().GetIcon(), UINT(MB_ICONSTOP));
    EXPECT_EQ(CountShown(IDS_STAL_WARN_CAPACITY), 0);
    // The next good run makes the results valid again and tells nothing.
    for (std::size_t i = 0; i < sectionFields.size(); ++i)
        pProfil->SetFieldFloat(values[i], sectionFields[i]);
    responder.ClearRecords();
    doc->RunCalculation();
    EXPECT_EQ(doc->GetCalcOutcome(), CQmtDocument::calcSucceeded);
    EXPECT_EQ(doc->GetCalcStatus() & CQmtDocument::kSectionResults, CQmtDocument::kSectionResults);
    EXPECT_EQ(responder.GetCount(), 0);
    // An interrupted run leaves no valid results either.
    doc->SetCalcStatus(CQmtDocument::kSectionResults);
    doc->ClearCalcResults();
    EXPECT_EQ(doc->GetCalcStatus(), 0u);
}

TEST_F(StalAnalyseQvRecTest, AFireCalculationLendsTheTemperatureOnlyForTheCheck)
{
    UseHea();
    CStalAnalKapSnittRec* pSet = AddSet({0, 0, 30});
    CStaalMatAnalRec* pSteel = Run()->GetMaterial();
    pSteel->SetFieldBool(TRUE, CStaalMatAnalRec::fldFire);
    pSteel->SetFieldFloat(500.0f, CStaalMatAnalRec::fldTemperature);
    Choose(CStanalBerRec::kindElastic, FALSE);
    ASSERT_EQ(Calculate(), 1);
    // Checked as a fire combination: the critical temperature is there.
    auto* pResult = pSet->GetMemberCapacity()->GetMemberResult();
    ASSERT_TRUE(pResult);
    EXPECT_LT(pResult->GetFieldFloat(CStalKapStavResult::fldThetaCr), FLT_MAX);
    // Outside the calculation the steel is at normal temperature.
    EXPECT_FALSE(pSteel->IsFireMode());
    EXPECT_EQ(pSteel->GetTemperature(), 20.0);
}

TEST_F(StalAnalyseQvRecTest, TheFieldsHaveTheProgramsLimits)
{
    UseHea();
    CStalAnalKapSnittRec* pSet = AddSet({});
    CQvRecord* pCapacity = pSet->GetMemberCapacity();
    struct SLimit {
        CQvRecord* pRecord;
        int nFieldId;
        float value;
        bool bAccepted;
    };
    const SLimit limits[] = {
        {Run()->GetMaterial(), CGenMatQvRec::fldModulus, 1200000.0f, false},
        {Run()->GetMaterial(), CGenMatQvRec::fldModulus, 1000000.0f, true},
        {Run()->GetMaterial(), CStaalMatAnalRec::fldTemperature, 1600.0f, false},
        {Run()->GetMaterial(), CStaalMatAnalRec::fldTemperature, -50.0f, true},
        {Run()->GetMember(), CStavQvElem::fldLength, 100001.0f, false},
        {Run()->GetMember(), CStalStavQvElem::fldLtbLength, 100000.0f, true},
        {pSet, S::fldMy, 100001.0f, false},
        {pSet, S::fldN, -100000.0f, true},
        {pCapacity, CStaalKapStavRec::fldBetaMy, 5.5f, false},
        {pCapacity, CStaalKapStavRec::fldC1, 0.0f, false},
        {pCapacity, CStaalKapStavRec::fldZg, -1000.0f, true},
        {Run()->GetKonsLast(), CStalAnalKonsentrertLast::fldSs, -1.0f, false},
    };
    for (const SLimit& l : limits)
        EXPECT_EQ(l.pRecord->GetColInfo(l.nFieldId)->TestLimitsFloat(l.value), l.bAccepted)
            << l.pRecord->GetRuntimeClass()->m_lpszClassName << " " << l.nFieldId << " " << l.value;
    EXPECT_EQ(pCapacity->GetFieldFormat(CStaalKapStavRec::fldBetaMy), "%.2f");
    EXPECT_EQ(pSet->GetFieldFormat(S::fldN), "%.1f");
}

TEST_F(StalAnalyseQvRecTest, ResultsShowWhileValidAndAnUtilisationAboveOneIsMarked)
{
    UseHea();
    CStalAnalKapSnittRec* pSet = AddSet({0, 0, 150});
    Choose(CStanalBerRec::kindElastic, FALSE);
    ASSERT_EQ(Calculate(), 1);
    T* pResult = ResultOf(pSet);
    // 150e6 / (388.6e3 * 322.73) = 1.196: exceeded.
    EXPECT_TRUE(pResult->IsFieldActive(T::fldMy));
    EXPECT_TRUE(pResult->IsCountAboveOne(T::fldMy));
    EXPECT_FALSE(pResult->IsCountAboveOne(T::fldN));
    // Not a fire calculation: the critical temperature is not computed.
    EXPECT_EQ(pSet->GetMemberCapacity()->GetMemberResult()->GetFieldFloat(CStalKapStavResult::fldThetaCr), FLT_MAX);
    // Invalid results are not shown.
    doc->SetCalcStatus(0);
    EXPECT_FALSE(pResult->IsFieldActive(T::fldMy));
}

TEST_F(StalAnalyseQvRecTest, ASetKeepsItsCapacityRecordAtItsPosition)
{
    UseHea();
    AddSet({1});
    AddSet({3});
    CQvRecordList* pSets = Run()->GetForceSets();
    CQvRecordList* pCapacities = Run()->GetMemberCapacities();
    pSets->InsertBeforeIndex(1);
    ASSERT_EQ(pCapacities->GetCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<S*>(pSets->GetAt(i))->GetMemberCapacity(), pCapacities->GetAt(i)) << i;
    // The new one has the program's moment factors.
    auto* pNew = static_cast<CStaalKapStavRec*>(pCapacities->GetAt(1));
    EXPECT_FLOAT_EQ(pNew->GetBetaMy(), 1.1f);
    EXPECT_FLOAT_EQ(pNew->GetBetaMz(), 1.1f);
    EXPECT_FLOAT_EQ(pNew->GetC1(), 1.0f);
    EXPECT_FLOAT_EQ(pNew->GetZg(), 0.0f);
    pSets->RemoveAtPos(pSets->FindIndex(1));
    ASSERT_EQ(pCapacities->GetCount(), 2);
    EXPECT_EQ(static_cast<S*>(pSets->GetAt(1))->GetMemberCapacity(), pCapacities->GetAt(1));
    EXPECT_EQ(Run()->GetSectionResults()->GetCount(), 2);
    EXPECT_EQ(Run()->GetMemberResults()->GetCount(), 2);
}

TEST_F(StalAnalyseQvRecTest, UndoAndRedoOfASetTakeItsCapacityAndResultRecordsAlong)
{
    UseHea();
    AddSet({1});
    CQvRecordList* pSets = Run()->GetForceSets();
    const auto counts = [this] {
        return std::vector<int>{Run()->GetForceSets()->GetCount(), Run()->GetMemberCapacities()->GetCount(),
                                Run()->GetMemberResults()->GetCount(), Run()->GetSectionResults()->GetCount()};
    };
    {
        CQvUndoActionScope action(doc.get(), IDS_ACTION_INSERT);
        pSets->InsertBeforeIndex(0);
        action.Commit();
    }
    EXPECT_EQ(counts(), (std::vector<int>{2, 2, 2, 2}));
    doc->GetUndoList()->Undo();
    EXPECT_EQ(counts(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(static_cast<S*>(pSets->GetAt(0))->GetMemberCapacity(), Run()->GetMemberCapacities()->GetAt(0));
    doc->GetUndoList()->Redo();
    EXPECT_EQ(counts(), (std::vector<int>{2, 2, 2, 2}));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(static_cast<S*>(pSets->GetAt(i))->GetMemberCapacity(), Run()->GetMemberCapacities()->GetAt(i)) << i;
}

TEST_F(StalAnalyseQvRecTest, ARunReadFromTheFileSavesTheSameBytes)
{
    UseHea();
    AddSet({-100, 5, 30, 20, 2});
    Run()->GetKonsLast()->GetForceList()->AddTail();
    Run()->GetMaterial()->SetFieldBool(TRUE, CStaalMatAnalRec::fldFire);
    Run()->GetCalculationChoices()->SetFieldBool(TRUE, CStanalBerRec::fldKonsLast);
    const std::string first = RunBytes(*doc, "first.qva");
    DocumentPtr<CQvStalanaDoc> pRead = Open((dir / "first.qva").c_str());
    ASSERT_TRUE(pRead);
    const std::string second = RunBytes(*pRead, "second.qva");
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second, first) << "a new run saves as it is read back";
    DocumentPtr<CQvStalanaDoc> pAgain = Open((dir / "second.qva").c_str());
    ASSERT_TRUE(pAgain);
    EXPECT_EQ(RunBytes(*pAgain, "third.qva"), second);
    // The read run is whole: its choices, material, load and the set with
    // its capacity record.
    CStalAnalyseQvRec* pRun = pRead->GetRun();
    EXPECT_EQ(pRun->GetCalculationChoices()->GetFieldInt(CStanalBerRec::fldKonsLast), 1);
    EXPECT_EQ(pRun->GetMaterial()->GetFieldInt(CStaalMatAnalRec::fldFire), 1);
    EXPECT_EQ(pRun->GetGeometry()->GetFieldString(CTGeomQvRec::fldName), "HEA 200");
    EXPECT_EQ(pRun->GetKonsLast()->GetForceList()->GetCount(), 1);
    EXPECT_EQ(pRun->GetMember()->GetChildListById(CStalStavQvElem::kLoadListId)->GetCount(), 1);
    auto* pSet = static_cast<S*>(pRun->GetForceSets()->GetAt(0));
    EXPECT_FLOAT_EQ(pSet->GetFieldFloat(S::fldMy), 30.0f);
    EXPECT_EQ(pSet->GetMemberCapacity(), pRun->GetMemberCapacities()->GetAt(0));
}
// A run without one of the parts every run has is a damaged file: it does
// not open, the user is told that the file format is invalid, and no
// document is left.
TEST_F(StalAnalyseQvRecTest, ARunWithoutAPartEveryRunHasDoesNotOpen)
{
    const CString invalid = AfxLoadString(IDS_ARCHIVE_ERROR) + "\n" + AfxLoadString(IDS_ARCHIVE_CAUSE_BAD_INDEX);
    for (const int nListId : {R::listCalculation, R::listPrintout, R::listMaterial, R::listGeometry, R::listMember}) {
        SCOPED_TRACE(nListId);
        DocumentPtr<CQvStalanaDoc> pDamaged = Open();
        ASSERT_TRUE(pDamaged);
        pDamaged->GetRun()->GetChildListById(nListId)->RemoveAll();
        const std::string path = Save(*pDamaged, "damaged.qva");
        responder.ClearRecords();
        EXPECT_FALSE(Open(path.c_str()));
        EXPECT_EQ(responder.GetTexts(), std::vector<CString>{invalid});
    }
    EXPECT_EQ(docTemplate.GetDocuments().size(), 1u) << "the test's own run only";
    EXPECT_TRUE(Open(Save(*doc, "whole.qva").c_str()));
}

// A run saved by this program turned into the file of an older version:
// the header's version, and without what came later: the concentrated-load
// choice, the member's loads and the concentrated-load printout mark (616),
// fire and temperature, grade and ultimate strength of the material (613),
// orientation and U/V of the geometry and the printout marks of section
// constants and plate buckling (612). The run has no sets, so no result
// records.
class StalAnalyseQvRecOlderFileTest : public StalAnalyseQvRecTest {
protected:
    void SetUp() override
    {
        UseHea();
        CStanalBerRec* pChoices = Run()->GetCalculationChoices();
        pChoices->SetFieldBool(TRUE, CStanalBerRec::fldKonsLast);
        pChoices->SetFieldBool(TRUE, CStanalBerRec::fldIncrease);
        Run()->GetMaterial()->SetFieldBool(TRUE, CStaalMatAnalRec::fldFire);
        Run()->GetMaterial()->SetFieldFloat(333.0f, CStaalMatAnalRec::fldTemperature);
        Printout()->SetFieldBool(FALSE, CStanalUtsRec::fldGeometry);
        Printout()->SetFieldBool(FALSE, CStanalUtsRec::fldKonsLast);
        Printout()->SetFieldBool(FALSE, CStanalUtsRec::fldSectionConstants);
        // Without loads the member's load list is empty in the file.
        CQvRecordList* pLoads = Run()->GetMember()->GetChildListById(CStalStavQvElem::kLoadListId);
        pLoads->RemoveAtPos(pLoads->GetHeadPosition());
        current = ScratchDir::Read(Save(*doc, "current.qva"));
    }
    // Erases n bytes at the offset from the end of the class name; fields
    // follow their record's class name from the highest id down.
    static void EraseAfter(std::string& rBytes, const char* pszClass, std::size_t nOffset, std::size_t n)
    {
        const std::size_t at = rBytes.find(pszClass);
        ASSERT_NE(at, std::string::npos) << pszClass;
        rBytes.erase(at + std::strlen(pszClass) + nOffset, n);
    }
    std::string Older(int nVersion)
    {
        std::string bytes = current;
        SetFileVersion(bytes, nVersion);
        if (nVersion < 616) {
            // The choice after field 2, and the member's load list.
            EraseAfter(bytes, "CStanalBerRec", 4, 4);
            EXPECT_TRUE(EraseMemberLoadList(bytes, "CStalAnalStavElem"));
            EraseAfter(bytes, "CStanalUtsRec", 0, 4); // field 11
        }
        if (nVersion < 613)
            EraseAfter(bytes, "CStaalMatAnalRec", 0, 16); // fields 9, 8, 7, 6
        if (nVersion < 612) {
            EraseAfter(bytes, "CStalGeom_I_AnalRec", 0, 8); // fields 11, 10
            // Field 10, then field 2 behind fields 9 to 3.
            EraseAfter(bytes, "CStanalUtsRec", 0, 4);
            EraseAfter(bytes, "CStanalUtsRec", 28, 4);
        }
        return bytes;
    }
    CQvRecord* Printout() { return Run()->GetChildListById(R::listPrintout)->GetAt(0); }
    DocumentPtr<CQvStalanaDoc> OpenBytes(const std::string& bytes, const char* pszName)
    {
        return Open(dir.Write(pszName, bytes).c_str());
    }

    std::string current;
};

TEST_F(StalAnalyseQvRecOlderFileTest, RecordsOfEachOlderVersionLoad)
{
    for (const int nVersion : {611, 612, 613, 615, 616}) {
        DocumentPtr<CQvStalanaDoc> pOld = OpenBytes(Older(nVersion), "old.qva");
        ASSERT_TRUE(pOld) << nVersion << " " << (responder.GetCount() ? responder.GetLast().text.c_str() : "");
        CStalAnalyseQvRec* pRun = pOld->GetRun();
        ASSERT_TRUE(pRun->GetMember() && pRun->GetGeometry() && pRun->GetMaterial()) << nVersion;
        EXPECT_EQ(pRun->GetGeometry()->GetFieldString(CTGeomQvRec::fldName), "HEA 200") << nVersion;
        // Every member has its concentrated load: a file before 616 gets one.
        EXPECT_EQ(pRun->GetMember()->GetChildListById(CStalStavQvElem::kLoadListId)->GetCount(),
                  nVersion < 616 ? 1 : 0)
            << nVersion;
        CStanalBerRec* pChoices = pRun->GetCalculationChoices();
        EXPECT_EQ(pChoices->GetFieldInt(CStanalBerRec::fldKonsLast), nVersion < 616 ? 0 : 1) << nVersion;
        EXPECT_EQ(pChoices->GetFieldInt(CStanalBerRec::fldIncrease), 1) << nVersion;
        CStaalMatAnalRec* pSteel = pRun->GetMaterial();
        EXPECT_EQ(pSteel->GetFieldInt(CStaalMatAnalRec::fldFire), nVersion < 613 ? 0 : 1) << nVersion;
        EXPECT_FLOAT_EQ(pSteel->GetFieldFloat(CStaalMatAnalRec::fldTemperature), nVersion < 613 ? 20.0f : 333.0f)
            << nVersion;
        EXPECT_FLOAT_EQ(pSteel->GetFieldFloat(CStaalMatQvRec::fldYield), 355.0f) << nVersion;
        // The printout marks: as saved, the later ones at their default.
        CQvRecord* pMarks = pRun->GetChildListById(R::listPrintout)->GetAt(0);
        EXPECT_EQ(pMarks->GetFieldInt(CStanalUtsRec::fldGeometry), 0) << nVersion;
        EXPECT_EQ(pMarks->GetFieldInt(CStanalUtsRec::fldKonsLast), nVersion < 616 ? 1 : 0) << nVersion;
        EXPECT_EQ(pMarks->GetFieldInt(CStanalUtsRec::fldSectionConstants), nVersion < 612 ? 1 : 0) << nVersion;
        EXPECT_EQ(pMarks->GetFieldInt(CStanalUtsRec::fldPlateBuckling), 1) << nVersion;
    }
}

TEST_F(StalAnalyseQvRecOlderFileTest, AFileOfANewerVersionIsRefused)
{
    DocumentPtr<CQvStalanaDoc> pNewer = OpenBytes(Older(623), "newer.qva");
    EXPECT_FALSE(pNewer);
    EXPECT_GE(CountShown(IDS_FILE_OF_NEWER_VERSION), 1);
    // The program's own version reads.
    EXPECT_TRUE(OpenBytes(Older(622), "same.qva"));
}
