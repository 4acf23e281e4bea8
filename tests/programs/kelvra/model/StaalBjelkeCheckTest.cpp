// The member checks inside the combination loop of a steel run: a two-span
// IPE 300 in S355 under 20 kN/m, checked in an ultimate and a fire
// combination, against a hand calculation; the steel's fire state, the
// statics left as an unchecked run leaves them, and the records the checks
// keep.
//
// Hand calculation. Two equal spans L = 6 m on pinned supports under a
// uniform q: over the middle support M = qL^2/8 and V = 5qL/8; in span 1
// M(x) = q x (3L - 4x) / 8 (sagging positive).
// IPE 300: h = 300, tw = 7.1, tf = 10.7 mm, Iy = 8.356e7 mm4. S355 up to 40
// mm: fy = 355 MPa, GammaM = 1.1, fd = 322.73 MPa, eps = 0.814. Class 1:
// the rolled flange's b/2 / tf = 7.01 < 10 eps = 8.14 (web c/t = 35 < 72
// eps). In fire at 550 C (ky = 0.625, kE = 0.455) eps = sqrt(kE 235 / (ky
// fy)) = 0.694: 10 eps = 6.94 < 7.01 < 11 eps = 7.64, class 2. The elastic
// check takes the class 3 section: shear area h tw = 2130 mm2. The largest von Mises
// stress lies at the top of the web over the middle support:
// sigma = M 150 / Iy, tau = V / (h tw).
// Ultimate "K1": the alternatives take 1.2, 1.0, 1.7 and 1.5 times the load;
// 1.7 governs: q = 34 kN/m, M = 153 kNm, V = 127.5 kN, sigma = 274.65 MPa,
// tau = 59.86 MPa, von Mises 293.57 MPa: utilisation 0.910 (the last
// alternative alone would give 0.803).
// Fire "B1" at 550 C: fy x 0.625, GammaM 1.0: fd = 221.88 MPa; q = 20 kN/m,
// M = 90 kNm, V = 75 kN: von Mises 172.69 MPa, utilisation 0.778. The
// critical temperature from mu0 = 172.69 / 355 = 0.486:
// 39.19 ln(1 / (0.9674 mu0^3.833) - 1) + 482 = 589 C.
// BetaMy of each span: the end moments 0 and -qL^2/8 give psi = 0, BetaMpsi
// = 1.8; what is left after their straight line is the simple beam's
// parabola, MQ = qL^2/8 and r close to 2/3: BetaMQ = 1.28; MQ / (|Mmin| +
// |Mmax|) = 16/25: BetaMy = 1.8 + 0.64 (1.28 - 1.8) = 1.47 (computed below
// from the points' positions). No moment about z: BetaMz = 1.8.
#include "tests/programs/kelvra/model/KelvraModelTestSupport.h"
#include "tests/programs/kelvra/model/LateralTorsionalSpan.h"
#include "tests/programs/kelvra/model/TwoSpanChecks.h"

#include "framework/records/QvCalcProgressWindow.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordInfo.h"
#include "framework/records/QvRecordList.h"
#include "framework/records/QvUserCancelException.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/StaalMatKBRec.h"
#include "programs/kelvra/model/StatikkStalStavKB.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/results/ResultLists.h"
#include "statics/model/results/TKombSnittRec.h"
#include "statics/model/results/TLastSnittRec.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/member/StalTverrsnitt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using R = CStalKapStavResult;
using P = CStalKapTverrResult;

using namespace TwoSpanBeam;

constexpr double kFireFd = 355.0 * 0.625; // MPa
constexpr double kGoverning = 1.7;

// The equivalent uniform moment factor of span 1's moments at the points.
double HandBetaMy(const std::vector<double>& x, double L)
{
    std::vector<double> M;
    for (const double xi : x)
        M.push_back(kQ * xi * (3 * L - 4 * xi) / 8);
    double MQ = 0, S = 0, Mmax = 0, Mmin = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double q = M.front() + (M.back() - M.front()) * x[i] / L - M[i];
        MQ = std::max(MQ, std::fabs(q));
        S += q;
        Mmax = std::max(Mmax, M[i]);
        Mmin = std::min(Mmin, M[i]);
    }
    const double betaPsi = 1.8; // psi = 0
    const double r = std::fabs(S / double(x.size())) / MQ;
    const double betaQ = r < 0.5 ? 1.8 - 0.8 * r : r < 0.6333 ? 1.4 - 0.75 * (r - 0.5) : 1.3 - 0.5454 * (r - 0.6333);
    return betaPsi + MQ / (std::fabs(Mmin) + std::fabs(Mmax)) * (betaQ - betaPsi);
}

} // namespace

class StaalBjelkeCheckTest : public KelvraModelTest {
protected:
    // Two spans under 20 kN/m, the ultimate "K1" of four alternatives and
    // the fire "B1" at 550 C.
    StaalBjelkeCheckTest() { Build(); }
    // The beam anew.
    void Build()
    {
        doc = SteelBeam(2, kL);
        load = doc->AddUniformLoadCase("L", kQ);
        ultimate = doc->AddCombination(QV_COMB_ULTIMATE, "K1");
        CKelvraTestDocument::AddEntry(ultimate, load, 0, 1.0f, 1.5f);
        CKelvraTestDocument::AddEntry(ultimate, load, 1, 0.2f, 0.0f);
        fire = AddFire("B1", 550.0f, 1.0f);
        // Held against lateral-torsional buckling all along.
        for (int s = 0; s < 2; ++s)
            doc->SteelSpan(s)->SetFieldFloat(0.0f, CStalStavQvElem::fldLtbLength);
    }
    CKombQvRec* AddFire(const char* pszName, float temperature, float factor)
    {
        CKombQvRec* pFire = doc->AddCombination(QV_COMB_FIRE, pszName);
        pFire->SetFieldFloat(temperature, CKombStlBjRec::fldTemperature);
        CKelvraTestDocument::AddEntry(pFire, load, 0, factor, factor);
        return pFire;
    }
    CStaalMatKBRec* Steel() { return dynamic_cast<CStaalMatKBRec*>(doc->Run()->GetMaterial()); }

    DocumentPtr<CKelvraTestDocument> doc;
    CLastKBRec* load = nullptr;
    CKombQvRec* ultimate = nullptr;
    CKombQvRec* fire = nullptr;
};

// Each span's result of a combination is its governing alternative's; the
// class, the method, the moment factors and the critical temperature as
// the hand calculation above has them.
TEST_F(StaalBjelkeCheckTest, TheGoverningResultsMatchTheHandCalculation)
{
    ASSERT_EQ(RunChecked(*doc), 1);
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        CVuraDeelkStavElem* pSpan = doc->SteelSpan(s);
        CStalKapStavResult* pUltimate = pSpan->ResultRecordOf(ultimate);
        CStalKapStavResult* pFire = pSpan->ResultRecordOf(fire);
        ASSERT_TRUE(pUltimate && pFire);
        EXPECT_NEAR(pUltimate->Value(R::fldUtnS), VonMises(kGoverning * kQ) / kFd, 1e-3);
        EXPECT_NEAR(pFire->Value(R::fldUtnS), VonMises(kQ) / kFireFd, 1e-3);
        EXPECT_NEAR(pFire->Value(R::fldThetaCr), CriticalTemperature(VonMises(kQ) / 355.0), 0.5);
        EXPECT_EQ(pUltimate->Value(R::fldThetaCr), FLT_MAX);
        EXPECT_EQ(pUltimate->GetFieldInt(R::fldClass), 1);
        EXPECT_EQ(pFire->GetFieldInt(R::fldClass), 2);
        for (CStalKapStavResult* pResult : {pUltimate, pFire}) {
            EXPECT_EQ(std::string(pResult->GetFieldString(R::fldMethod)), "Elastisk");
            // No compression and no length: no buckling is checked.
            EXPECT_EQ(pResult->Value(R::fldUtnY), FLT_MAX);
            EXPECT_EQ(pResult->Value(R::fldUtnLT), FLT_MAX);
        }
        std::vector<double> x;
        for (CStalTverrsnitt* pPoint : SteelPointsOf(pSpan))
            x.push_back(s == 0 ? pPoint->GetPosition() / 1000.0 : kLm - pPoint->GetPosition() / 1000.0);
        if (s == 1)
            std::reverse(x.begin(), x.end());
        for (CKombQvRec* pCombination : {ultimate, fire}) {
            CStaalKapStavRec* pCapacity = pSpan->CapacityRecordOf(pCombination);
            EXPECT_NEAR(pCapacity->GetBetaMy(), HandBetaMy(x, kLm), 1e-3);
            EXPECT_NEAR(pCapacity->GetBetaMz(), 1.8, 1e-6);
        }
    }
    // The point over the middle support keeps the governing stress.
    CStalTverrsnitt* pSupport = SteelPointsOf(doc->SteelSpan(0)).back();
    EXPECT_NEAR(pSupport->PointResultOfCombination(ultimate)->Value(P::fldUtnS), VonMises(kGoverning * kQ) / kFd, 1e-3);
    EXPECT_NEAR(pSupport->PointResultOfCombination(ultimate)->Value(P::fldVonMises), VonMises(kGoverning * kQ), 0.2);
}

// Over all combinations each span's summary takes the largest utilisation
// and the lowest critical temperature of the fire combinations.
TEST_F(StaalBjelkeCheckTest, TheSummaryOverTheCombinationsTakesTheLowestCriticalTemperature)
{
    AddFire("B2", 550.0f, 1.2f);
    ASSERT_EQ(RunChecked(*doc), 1);
    ASSERT_TRUE(doc->Run()->CollectMemberResults());
    CStalKapStavResult* pSummary = doc->SteelSpan(0)->GetStalStatics()->GetSummary();
    EXPECT_NEAR(pSummary->Value(R::fldThetaCr), CriticalTemperature(VonMises(1.2 * kQ) / 355.0), 0.5);
    EXPECT_NEAR(pSummary->Value(R::fldUtnS), VonMises(1.2 * kQ) / kFireFd, 1e-3);
    EXPECT_EQ(pSummary->GetFieldInt(R::fldClass), 2);
}

// The steel is at 550 C in fire mode only while the fire combination is
// calculated, and at 20 C outside fire mode after the run; also when the
// run is cancelled inside the fire combination.
TEST_F(StaalBjelkeCheckTest, TheSteelIsInFireOnlyInsideTheFireCombination)
{
    struct SSeen {
        bool bUltimate = false, bFire = false;
        bool bUltimateHot = false, bFireCold = false;
    } seen;
    {
        CWatchingWindow window("kombinasjon", [&](const std::string& text) {
            const bool bInFire = text.find("B1") != std::string::npos;
            const bool bHot = Steel()->IsFireMode() && Steel()->GetTemperature() == 550.0;
            (bInFire ? seen.bFire : seen.bUltimate) = true;
            seen.bUltimateHot = seen.bUltimateHot || (!bInFire && Steel()->IsFireMode());
            seen.bFireCold = seen.bFireCold || (bInFire && !bHot);
        });
        const CProgressScope progress(&window);
        ASSERT_EQ(RunChecked(*doc), 1);
    }
    EXPECT_TRUE(seen.bUltimate && seen.bFire);
    EXPECT_FALSE(seen.bUltimateHot);
    EXPECT_FALSE(seen.bFireCold);
    EXPECT_FALSE(Steel()->IsFireMode());
    EXPECT_EQ(Steel()->GetTemperature(), 20.0);

    CWatchingWindow cancelling("kombinasjon", [](const std::string& text) {
        if (text.find("B1") != std::string::npos)
            CQvRecord::RequestCalcCancel();
    });
    {
        const CProgressScope progress(&cancelling);
        EXPECT_THROW(RunChecked(*doc), CQvUserCancelException);
    }
    EXPECT_FALSE(Steel()->IsFireMode());
    EXPECT_EQ(Steel()->GetTemperature(), 20.0);
    EXPECT_EQ(doc->Run()->GetCombinationInCheck(), nullptr);
}

// The checks change no statics: every point's load-case and combination
// results are those of a run without them.
TEST_F(StaalBjelkeCheckTest, TheStaticsEqualThoseOfAnUncheckedRun)
{
    const auto results = [this] {
        std::vector<float> values;
        for (int s = 0; s < 2; ++s)
            for (CStalTverrsnitt* pPoint : SteelPointsOf(doc->SteelSpan(s))) {
                for (CQvRecord* pRecord : {static_cast<CQvRecord*>(pPoint->FindLastSnittRec(load)),
                                           static_cast<CQvRecord*>(pPoint->FindKombSnittRec(ultimate, -1)),
                                           static_cast<CQvRecord*>(pPoint->FindKombSnittRec(fire, -1))}) {
                    EXPECT_TRUE(pRecord);
                    for (int nFieldId = 1; pRecord && nFieldId <= 8; ++nFieldId)
                        values.push_back(pRecord->GetFieldFloat(nFieldId));
                }
            }
        return values;
    };
    ASSERT_EQ(RunChecked(*doc, FALSE), 1);
    const std::vector<float> unchecked = results();
    ASSERT_EQ(RunChecked(*doc, TRUE), 1);
    EXPECT_EQ(results(), unchecked);
    // Nor do the checks leave anything in the load case's records.
    for (CStalTverrsnitt* pPoint : SteelPointsOf(doc->SteelSpan(0)))
        EXPECT_EQ(pPoint->FindLastSnittRec(load)->GetFieldRecord(0), load);
}

// Serviceability combinations are never checked: no capacity record of a
// point is made and no result is written.
TEST_F(StaalBjelkeCheckTest, AServiceabilityOnlyRunChecksNothing)
{
    for (CKombQvRec* pCombination : {ultimate, fire})
        pCombination->SetFieldInt(QV_COMB_SERVICEABILITY, CKombQvRec::fldType);
    ASSERT_EQ(RunChecked(*doc), 1);
    for (int s = 0; s < 2; ++s) {
        for (CStalTverrsnitt* pPoint : SteelPointsOf(doc->SteelSpan(s)))
            EXPECT_EQ(pPoint->GetChildListById(QVL_CAPACITYRESULTS)->GetCount(), 0);
        EXPECT_EQ(doc->SteelSpan(s)->ResultRecordOf(ultimate)->Value(R::fldUtnS), 0.0);
    }
}

// Every alternative of every calculation reuses the capacity records of its
// combination: one per combination and point, and one per combination on
// the member, however often the beam is calculated.
TEST_F(StaalBjelkeCheckTest, ThreeCalculationsLeaveOneCapacityRecordPerCombinationAndPoint)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(RunChecked(*doc), 1);
    for (int s = 0; s < 2; ++s) {
        CVuraDeelkStavElem* pSpan = doc->SteelSpan(s);
        EXPECT_EQ(pSpan->GetChildListById(CStalStavQvElem::kCapacityListId)->GetCount(), 2);
        EXPECT_EQ(pSpan->GetChildListById(CStalStavQvElem::kResultListId)->GetCount(), 2);
        for (CStalTverrsnitt* pPoint : SteelPointsOf(pSpan)) {
            EXPECT_EQ(pPoint->GetChildListById(QVL_CAPACITYRESULTS)->GetCount(), 2);
            EXPECT_EQ(pPoint->GetChildListById(CStalTverrsnitt::kResultListId)->GetCount(), 2);
        }
    }
}

// The calculation gives each span its buckling lengths from the cut beam
// and checks lateral-torsional buckling exactly where the span has a length
// for it.
TEST_F(StaalBjelkeCheckTest, LateralTorsionalBucklingIsCheckedWhereTheSpanHasALength)
{
    using M = CStalStavQvElem;
    doc->SteelSpan(0)->SetFieldFloat(kL, M::fldLtbLength);
    doc->SteelSpan(0)->SetFieldBool(FALSE, M::fldLateralBuckling);
    doc->SteelSpan(1)->SetFieldFloat(0.0f, M::fldLtbLength);
    doc->SteelSpan(1)->SetFieldBool(TRUE, M::fldLateralBuckling);
    ASSERT_EQ(RunChecked(*doc), 1);
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        CVuraDeelkStavElem* pSpan = doc->SteelSpan(s);
        EXPECT_EQ(pSpan->GetFieldInt(M::fldLateralBuckling), s == 0 ? TRUE : FALSE);
        // Pinned at both ends in the vertical plane.
        EXPECT_FLOAT_EQ(pSpan->GetFieldFloat(M::fldBracedLength), kL);
        EXPECT_EQ(pSpan->GetFieldInt(M::fldBracedBuckling), TRUE);
        EXPECT_EQ(pSpan->GetFieldInt(M::fldFreeBuckling), TRUE);
        const double utnLT = pSpan->ResultRecordOf(ultimate)->Value(R::fldUtnLT);
        EXPECT_EQ(utnLT < FLT_MAX, s == 0) << utnLT;
    }
}

// A span of IPE 300 pressed by 300 kN with little bending has a class 4
// web (c/t 35 > 42 eps = 34.2 already at 20 C), which a fire combination
// above 350 C may not use: the refusal is told once, in the message that
// names the combination and the span, and the statics go on without the
// checks.
TEST_F(KelvraModelTest, AClass4SectionRefusedInFireIsNamedByCombinationAndSpan)
{
    DocumentPtr<CKelvraTestDocument> beam = SteelBeam(2, kL);
    CLastKBRec* pLoad = beam->AddUniformLoadCase("L", 0.5f);
    CQvRecordList* pLoads = pLoad->GetChildListById(QVL_SINGLELOADS);
    for (int nSpan = 0; nSpan < 2; ++nSpan) {
        CQvRecord* pForce =
            pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(CEnkLastQvRec::kindNormalForce)));
        pForce->SetFieldRecord(beam->List(QVL_MEMBERS)->GetAt(nSpan), CEnkLastQvRec::fldMember);
        pForce->SetFieldFloat(nSpan == 0 ? 100.0f : kL - 100.0f, CEnkLastQvRec::fldPosition);
        pForce->SetFieldFloat(nSpan == 0 ? 300.0f : -300.0f, CEnkLastQvRec::fldValue);
        pForce->SetFieldInt(1, CEnkLastQvRec::fldDirection);
    }
    for (int s = 0; s < 2; ++s)
        beam->SteelSpan(s)->SetFieldFloat(0.0f, CStalStavQvElem::fldLtbLength);
    CKombQvRec* pFire = beam->AddCombination(QV_COMB_FIRE, "Brann");
    pFire->SetFieldFloat(400.0f, CKombStlBjRec::fldTemperature);
    CKelvraTestDocument::AddEntry(pFire, pLoad, 0, 1.0f, 1.0f);
    responder.ClearRecords();
    EXPECT_NE(RunChecked(*beam), 0);
    EXPECT_TRUE(beam->Run()->WasCheckRefused());
    const std::vector<CString> texts = responder.GetTexts();
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.end()),
              std::vector<std::string>{"Kombinasjon Brann, felt 1: kapasiteten kan ikke kontrolleres.\n"
                                       "Det er ikke lov å bruke tverrsnittsklasse 4 i brannberegning."});
}

// With the increase of the section a failing member takes the next profile
// of its table until one holds: an IPE 200 over the two spans becomes an
// IPE 300 in one pass (the IPE 270's elastic modulus of 428.9e3 mm3 takes
// 138 kNm at fd = 322.73 MPa, less than the 153 kNm over the support). The
// next pass keeps the profile and has the results of the hand calculation.
TEST_F(KelvraModelTest, AFailingMemberTakesTheNextProfileOfItsTable)
{
    DocumentPtr<CKelvraTestDocument> beam = Open(nullptr);
    beam->StartSteel(3);
    CStalGeomKBRec* pGeometry = beam->AddProfileGeometry(AddIpe("IPE 200"));
    for (const char* pszName : {"IPE 220", "IPE 240", "IPE 270", "IPE 300", "IPE 330"})
        AddIpe(pszName);
    for (int s = 0; s < 2; ++s) {
        beam->AppendSpan(kL, pGeometry);
        beam->SteelSpan(s)->SetFieldFloat(0.0f, CStalStavQvElem::fldLtbLength);
    }
    CLastKBRec* pLoad = beam->AddUniformLoadCase("L", kQ);
    CKombQvRec* pUltimate = beam->AddCombination(QV_COMB_ULTIMATE, "K1");
    CKelvraTestDocument::AddEntry(pUltimate, pLoad, 0, kGoverning, kGoverning);
    const auto profile = [&] {
        return std::string(beam->SteelSpan(0)->GetAvsnittGeometri(0.0f, FALSE)->GetFieldString(0));
    };

    ASSERT_EQ(RunChecked(*beam, TRUE, 0, TRUE), 1);
    EXPECT_TRUE(beam->Run()->TakeProfileChanged());
    EXPECT_EQ(profile(), "IPE 300");

    ASSERT_EQ(RunChecked(*beam, TRUE, 0, TRUE), 1);
    EXPECT_FALSE(beam->Run()->TakeProfileChanged());
    EXPECT_EQ(profile(), "IPE 300");
    EXPECT_NEAR(beam->SteelSpan(0)->ResultRecordOf(pUltimate)->Value(R::fldUtnS), VonMises(kGoverning * kQ) / kFd, 1e-3);
}

// The beam that the steel beam program checks alike: through the
// calculation options, every combination has the figures of the hand
// calculation, in fire at its temperature; a fire combination at 1200 C,
// where the steel has no strength left, cannot be checked, and the
// calculation fails with no results.
TEST_F(KelvraModelTest, TheTwoSpanBeamHasTheFiguresOfTheHandCalculation)
{
    DocumentPtr<CKelvraTestDocument> beam = SteelBeam(2, kL);
    CTwoSpanChecks checks(*beam);
    EXPECT_EQ(checks.Calculate(), CQmtDocument::kStaticsResults | CQmtDocument::kDesignResults);
    checks.ExpectHandFigures();

    checks.AddFire("B3", 1200.0f, 1.0f);
    beam->SetCalcStatus(CQmtDocument::kStaticsResults | CQmtDocument::kDesignResults);
    EXPECT_EQ(checks.Calculate(), 0u);
    EXPECT_EQ(beam->GetCalcStatus() & CQmtDocument::kResultBits, 0u);
}

// A span with a lateral-torsional buckling length has no critical
// temperature, also where the length is too short for the check at 20 C;
// on HEA 240, the critical temperature goes no higher than the first
// degree of class 4.
TEST_F(KelvraModelTest, TheCriticalTemperatureIsOnlyForSpansWithoutStabilityChecksAndBelowClass4)
{
    CTwoSpanChecks(*SteelBeam(2, kL)).ExpectNoCriticalTemperatureWithAShortLtbLength();
    CTwoSpanChecks(*SteelBeam(2, kL, AddHea("HEA 240"))).ExpectTheCriticalTemperatureBelowClass4();
}

// A fire combination whose section turns class 4 is told once, with its
// name and span: the statics computed before the check stand; in the
// growing cycle the calculation fails as before.
TEST_F(KelvraModelTest, AFireCheckRefusedForClass4IsToldOnce)
{
    CStlProfil* pHea = AddHea("HEA 240");
    for (const BOOL bIncrease : {FALSE, TRUE}) {
        SCOPED_TRACE(bIncrease ? "growing" : "checking");
        CTwoSpanChecks(*SteelBeam(2, kL, pHea)).ExpectClass4FireRefusalToldOnce(responder, bIncrease);
    }
}

// The single span that the steel beam program checks for lateral-torsional
// buckling has the same figures here.
TEST_F(KelvraModelTest, TheSingleSpanHasTheLateralTorsionalFiguresOfTheHandCalculation)
{
    ExpectSingleSpanHandFigures(*SteelBeam(1, 7500.0f));
}

// The statics model has nothing to check: asked for the checks, it
// calculates the statics as a plain beam run does.
TEST_F(KelvraModelTest, TheStaticsModelCalculatesWithTheChecksAskedFor)
{
    DocumentPtr<CKelvraTestDocument> beam = Open(nullptr);
    beam->Run()->SetProgramKind(EProgramKind::statics);
    CQvRecordList* pGeometries = beam->List(QVL_GEOMETRIES);
    CQvRecord* pGeometry = pGeometries->GetRecordAt(pGeometries->AddTail());
    pGeometry->SetFieldFloat(5381.0f, CTGeomQvRec::fldArea);
    pGeometry->SetFieldFloat(8.356e7f, CTGeomQvRec::fldInertia);
    pGeometry->SetFieldFloat(6.038e6f, CTGeomQvRec::fldInertiaZ);
    beam->AppendSpan(kL, static_cast<CTGeomQvRec*>(pGeometry));
    CKelvraTestDocument::AddEntry(beam->AddCombination(QV_COMB_ULTIMATE, "K1"), beam->AddUniformLoadCase("L", kQ), 0,
                                  1.0f, 1.0f);
    EXPECT_EQ(RunChecked(*beam), 1);
    EXPECT_EQ(beam->Run()->GetCombinationInCheck(), nullptr);
}

// A member checked for one combination outside the combination loop finds
// the combination's records for the check and keeps none after it; records
// kept for another combination stay kept, and the check then looks its
// records up per point, with the same outcome.
TEST_F(StaalBjelkeCheckTest, ACheckOfOneCombinationLeavesTheKeptRecordsAsItFoundThem)
{
    ASSERT_EQ(RunChecked(*doc), 1);
    CVuraDeelkStavElem* pSpan = doc->SteelSpan(0);
    CStalKapStavResult* pResult = pSpan->ResultRecordOf(ultimate);
    ASSERT_TRUE(pResult);
    std::vector<float> utilisations;
    for (CKombQvRec* pKept : {static_cast<CKombQvRec*>(nullptr), fire}) {
        SCOPED_TRACE(pKept ? "kept" : "none kept");
        if (pKept) {
            ASSERT_TRUE(pSpan->PrepareCombination(pKept));
        }
        BOOL bChanged = FALSE;
        pResult->SetFieldFloat(0.0f, R::fldUtnS);
        EXPECT_TRUE(pSpan->CheckForCombination(ultimate, -1, 0, FALSE, bChanged));
        utilisations.push_back(pResult->GetFieldFloat(R::fldUtnS));
        EXPECT_GT(utilisations.back(), 0.5f);
        EXPECT_EQ(utilisations.back(), utilisations.front());
        EXPECT_EQ(pSpan->PreparedCombination(ultimate), nullptr);
        EXPECT_EQ(pSpan->PreparedCombination(fire) != nullptr, pKept != nullptr);
    }
    pSpan->ForgetPreparedCombination();
}

// A member whose records of a combination cannot be found is not checked
// by another road: the calculation is refused with the one message that
// names the combination and the span, and no member's summary holds a
// check of the combination.
TEST_F(StaalBjelkeCheckTest, AMemberWithoutItsRecordsOfACombinationRefusesTheCheckByName)
{
    const struct {
        const char* pszWhat;
        int nListId;
    } cases[] = {
        {"the capacity record lost", CStalStavQvElem::kCapacityListId},
        {"the result record lost", CStalStavQvElem::kResultListId},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        ASSERT_EQ(RunChecked(*doc), 1);
        // The span loses its record of the combination after the
        // calculation that made it.
        CVuraDeelkStavElem* pSpan = doc->SteelSpan(1);
        CQvRecordList* pList = pSpan->GetChildListById(c.nListId);
        CQvRecord* pLost = c.nListId == CStalStavQvElem::kCapacityListId
                               ? static_cast<CQvRecord*>(pSpan->CapacityRecordOf(ultimate))
                               : pSpan->ResultRecordOf(ultimate);
        ASSERT_TRUE(pList && pLost);
        pList->RemoveAtIndex(pList->IndexOf(pLost));
        responder.ClearRecords();
        EXPECT_EQ(RunChecked(*doc), 0);
        const std::vector<CString> texts = responder.GetTexts();
        EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.end()),
                  std::vector<std::string>{"Kombinasjon K1, felt 2: kapasiteten kan ikke kontrolleres."});
        for (int s = 0; s < 2; ++s) {
            CStatikkStalStavKB* pStatics = doc->SteelSpan(s)->GetStalStatics();
            ASSERT_TRUE(pStatics && pStatics->GetSummary());
            EXPECT_EQ(pStatics->GetSummary()->Value(R::fldUtnS), 0.0) << "span " << s + 1;
        }
        Build();
    }
}

// A checked steel run goes through the file: its classes, its members'
// statics objects with their summaries, and the results of the checks.
TEST_F(StaalBjelkeCheckTest, ACheckedRunSurvivesTheFile)
{
    ASSERT_EQ(RunChecked(*doc), 1);
    ASSERT_TRUE(doc->Run()->CollectMemberResults());
    const float utilisation = doc->SteelSpan(0)->ResultRecordOf(ultimate)->GetFieldFloat(R::fldUtnS);
    DocumentPtr<CKelvraTestDocument> read = Open(Save(*doc, "beam.qvh").c_str());
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->Run());
    EXPECT_EQ(read->Run()->GetProgramKind(), EProgramKind::steel);
    CVuraDeelkStavElem* pSpan = read->SteelSpan(0);
    ASSERT_TRUE(pSpan);
    CStatikkStalStavKB* pStatics = pSpan->GetStalStatics();
    ASSERT_TRUE(pStatics);
    EXPECT_EQ(pStatics->GetChildListById(CStatikkStalStavKB::kSummaryListId)->GetCount(), 1);
    ASSERT_TRUE(pStatics->GetSummary());
    EXPECT_EQ(pStatics->GetSummary()->GetFieldFloat(R::fldUtnS), utilisation);
    CKombQvRec* pUltimate = dynamic_cast<CKombQvRec*>(read->List(QVL_COMBINATIONS)->GetAt(0));
    ASSERT_TRUE(pSpan->ResultRecordOf(pUltimate));
    EXPECT_EQ(pSpan->ResultRecordOf(pUltimate)->GetFieldFloat(R::fldUtnS), utilisation);
}

// The input check before a calculation passes over what the checks wrote
// (the points' and the members' results and the corner stresses), so that
// no value there keeps the beam from being calculated again, while a value
// the user enters (a moment factor of a member's capacity record, a load)
// is still found wherever it lies.
TEST_F(StaalBjelkeCheckTest, TheInputCheckPassesOverTheCheckResultsButNotOverTheInput)
{
    ASSERT_EQ(RunChecked(*doc), 1);
    // Whether the whole check refuses a value no file could bring in.
    const auto refused = [&] {
        doc->Run()->CheckInput(CStatBjelkQvRec::checkAll, 0);
        const std::vector<UINT>& ids = doc->Run()->GetInputMessages();
        return std::find(ids.begin(), ids.end(), UINT(IDS_INPUT_VALUE_REFUSED)) != ids.end();
    };
    ASSERT_FALSE(refused());
    // A float field that the walk counts as input (no calculation tag).
    const auto inputFloat = [](CQvRecord* pRecord) {
        for (int nFieldId = 0; nFieldId < 64; ++nFieldId)
            if (pRecord->GetFieldType(nFieldId) == QVT_FLOAT && pRecord->GetFieldTag(nFieldId) == 0)
                return nFieldId;
        return -1;
    };
    CVuraDeelkStavElem* pSpan = doc->SteelSpan(1);
    CStalKapTverrResult* pPointResult = SteelPointsOf(pSpan).at(2)->PointResultOfCombination(ultimate);
    ASSERT_TRUE(pPointResult);
    ASSERT_TRUE(pPointResult->GetCornerList() && pPointResult->GetCornerList()->GetCount() > 0);
    CQvRecordList* pLoads = load->GetChildListById(QVL_SINGLELOADS);
    ASSERT_TRUE(pLoads && pLoads->GetCount() > 0);
    struct SCase {
        const char* what;
        CQvRecord* pRecord;
        int nFieldId;
        bool bRefused;
    };
    const SCase cases[] = {
        {"a point's result", pPointResult, inputFloat(pPointResult), false},
        {"a corner stress", pPointResult->GetCornerList()->GetAt(0),
         inputFloat(pPointResult->GetCornerList()->GetAt(0)), false},
        {"a member's result", pSpan->ResultRecordOf(fire), inputFloat(pSpan->ResultRecordOf(fire)), false},
        {"a moment factor", pSpan->CapacityRecordOf(ultimate), CStaalKapStavRec::fldC1, true},
        {"a load", pLoads->GetAt(0), CEnkLastQvRec::fldValue, true},
    };
    for (const SCase& c : cases) {
        ASSERT_TRUE(c.pRecord) << c.what;
        if (c.nFieldId < 0)
            continue; // nothing there the walk would count as input
        const float before = c.pRecord->GetFieldFloat(c.nFieldId);
        c.pRecord->SetFieldFloat(std::numeric_limits<float>::quiet_NaN(), c.nFieldId);
        // The walk would refuse the value where it went.
        EXPECT_EQ(c.pRecord->GetRecordInfo()->FindUnreadableField(c.pRecord, TRUE), c.nFieldId) << c.what;
        EXPECT_EQ(refused(), c.bRefused) << c.what;
        c.pRecord->SetFieldFloat(before, c.nFieldId);
    }
    // The results themselves hold such values in part: the first two
    // cases must have had one to spoil.
    EXPECT_GE(cases[0].nFieldId, 0);
    EXPECT_GE(cases[1].nFieldId, 0);
    EXPECT_FALSE(refused());
}
