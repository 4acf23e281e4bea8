// The calculation options of a steel run and the design cycle they run: a
// two-span beam on pinned supports, spans L = 6 m, under q = 20 kN/m in one
// ultimate combination of a single alternative (factor 1.0), held against
// lateral-torsional buckling.
//
// Hand calculation. Over the middle support M = qL^2/8 = 90 kNm and V =
// 5qL/8 = 75 kN. The elastic check takes the largest von Mises stress at
// the top of the web over the support: sigma = M (h/2) / Iy, tau = V / (h
// tw), fd = 355 / 1.1 = 322.73 MPa (S355).
// IPE 220 (h 220, tw 5.9, Iy 2.772e7 mm4): sigma = 357.1, tau = 57.8,
// von Mises 370.9 MPa: utilisation 1.149, fails.
// IPE 240 (h 240, tw 6.2, Iy 3.892e7 mm4): sigma = 277.5, tau = 50.4,
// von Mises 290.9 MPa: utilisation 0.901, holds.
// So IPE 160 grows to IPE 240, the first of the table that holds.
#include "tests/programs/kelvra/model/KelvraModelTestSupport.h"

#include "framework/records/QvCalcProgressWindow.h"
#include "framework/records/QvRecordList.h"
#include "framework/records/QvUserCancelException.h"
#include "programs/kelvra/model/StaalMatKBRec.h"
#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "resources/beamapp_resourcesIds.h"
#include "resources/framework_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/loads/EgenLastKBRec.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/loads/LasterKBList.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/results/ResultLists.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/member/StalStavQvElem.h"
#include "steel/tables/ProLibGeomQvRec.h"
#include "tests/steel/member/SteelMemberSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

const CResourceModule& QvBeamAppResources();

namespace {

using R = CStalKapStavResult;
using O = CVuraDeeBerRec;
using D = CQmtDocument;

constexpr float kSpanLength = 6000.0f; // mm
constexpr double kLoad = 20.0;          // kN/m
constexpr double kDesignStrength = 355.0 / 1.1;

// The utilisation of the elastic check over the middle support for the IPE
// of the standard table.
double HandUtilisation(const char* pszIpe)
{
    for (const SIProfilRow& row : kIpeRows) {
        if (std::string_view(row.pszName) != pszIpe)
            continue;
        // Fields 7 (h), 11 (tw) and 12 (Iy) of the row, from field 3 on (m).
        const double h = row.values[7 - 3], tw = row.values[11 - 3], Iy = row.values[12 - 3];
        const double M = kLoad * 6.0 * 6.0 / 8, V = 5 * kLoad * 6.0 / 8;
        const double sigma = M * (h / 2) / Iy / 1000.0, tau = V / (h * tw) / 1000.0;
        return std::sqrt(sigma * sigma + 3 * tau * tau) / kDesignStrength;
    }
    return 0;
}

} // namespace

class VuraDeeBerRecTest : public KelvraModelTest {
protected:
    // The two spans on IPE 160 of a table that runs on to IPE 270.
    VuraDeeBerRecTest() : beamStrings(QvBeamAppResources()), doc(Open(nullptr))
    {
        doc->StartSteel(3);
        doc->SetWarningsOn(TRUE);
        geometry = AddGrowingSpans(*doc, 2, kSpanLength);
        load = doc->AddUniformLoadCase("L", float(kLoad));
        ultimate = doc->AddCombination(QV_COMB_ULTIMATE, "K1");
        CKelvraTestDocument::AddEntry(ultimate, load, 0, 1.0f, 1.0f);
        Options()->SetFieldInt(FALSE, O::fldDisplacements);
    }
    CVuraDeeBerRec* Options() { return dynamic_cast<CVuraDeeBerRec*>(doc->List(QVL_CALCSETTINGS)->GetAt(0)); }
    void SetSteel(BOOL bSteel, BOOL bIncrease)
    {
        Options()->SetFieldInt(bSteel, O::fldSteel);
        Options()->SetFieldInt(bIncrease, O::fldIncrease);
    }
    std::string Profile() { return std::string(geometry->GetFieldString(CTGeomQvRec::fldName)); }
    // The calculation as the document runs it: the answer becomes the
    // status, a failure or cancel leaves none.
    DWORD Calculate()
    {
        const DWORD dwFlags = Options()->GetRunFlags(0);
        doc->SetCalcStatus(dwFlags);
        return dwFlags;
    }
    int CopyCount() { return doc->List(CProLibGeomQvRec::kCopyListId)->GetCount(); }
    // What a cancelled or failed cycle leaves: the starting profile, no
    // result bits, the steel at 20 degrees, no working copies.
    void ExpectStartRestored(int nCopies)
    {
        EXPECT_EQ(Profile(), "IPE 160");
        EXPECT_NEAR(geometry->GetFieldFloat(CTGeomQvRec::fldArea), 2009.0, 0.5); // mm2
        EXPECT_EQ(CopyCount(), nCopies);
        EXPECT_EQ(doc->GetCalcStatus() & D::kResultBits, 0u);
        auto* pSteel = dynamic_cast<CStaalMatKBRec*>(doc->Run()->GetMaterial());
        EXPECT_FALSE(pSteel->IsFireMode());
        EXPECT_EQ(pSteel->GetTemperature(), 20.0);
        for (const int nListId : {QVL_WORKNODES, QVL_WORKMEMBERS, QVL_WORKLOADCASES, QVL_WORKCOMBINATIONS})
            EXPECT_EQ(doc->List(nListId)->GetCount(), 0) << nListId;
    }

    CResourceModuleScope beamStrings;
    DocumentPtr<CKelvraTestDocument> doc;
    CStalGeomKBRec* geometry = nullptr;
    CLastKBRec* load = nullptr;
    CKombQvRec* ultimate = nullptr;
};

namespace {

// Counts the statics runs of a calculation by their first progress text.
class CStaticsCounter {
public:
    explicit CStaticsCounter(std::function<void(int)> onStart = {})
        : m_window(std::string(AfxLoadString(IDS_CALC_PREPARING)), [this, onStart = std::move(onStart)](const std::string&) {
              ++m_nRuns;
              if (onStart)
                  onStart(m_nRuns);
          }),
          m_scope(&m_window)
    {
    }
    int Runs() const { return m_nRuns; }

private:
    int m_nRuns = 0;
    CWatchingWindow m_window;
    CProgressScope m_scope;
};

} // namespace

// The options record of a steel run, and its fields' defaults.
TEST_F(VuraDeeBerRecTest, ASteelRunHasTheSteelOptions)
{
    DocumentPtr<CKelvraTestDocument> fresh = Open(nullptr);
    fresh->StartSteel(3);
    auto* pOptions = dynamic_cast<CVuraDeeBerRec*>(fresh->List(QVL_CALCSETTINGS)->GetAt(0));
    ASSERT_TRUE(pOptions);
    EXPECT_EQ(pOptions->GetFieldInt(O::fldSteel), FALSE);
    EXPECT_EQ(pOptions->GetFieldInt(O::fldMethod), 0);
    EXPECT_EQ(pOptions->GetFieldInt(O::fldIncrease), FALSE);
    EXPECT_EQ(std::string(pOptions->GetFieldFormat(O::fldMethod)), "%i");
    // The statics model keeps the beam's options.
    fresh->Run()->SetProgramKind(EProgramKind::statics);
    EXPECT_FALSE(dynamic_cast<CVuraDeeBerRec*>(fresh->List(QVL_CALCSETTINGS)->GetAt(0)));
}

// With the increase the geometry grows to the first IPE that holds, the
// statics running once per pass: the pass that grew it and the pass that
// confirms it.
TEST_F(VuraDeeBerRecTest, TheCycleGrowsTheProfileToTheFirstThatHolds)
{
    ASSERT_GT(HandUtilisation("IPE 220"), 1.0);
    ASSERT_LT(HandUtilisation("IPE 240"), 1.0);
    SetSteel(TRUE, TRUE);
    {
        const CStaticsCounter statics;
        EXPECT_EQ(Calculate(), D::kStaticsResults | D::kDesignResults);
        EXPECT_EQ(statics.Runs(), 2);
    }
    EXPECT_EQ(Profile(), "IPE 240");
    for (int s = 0; s < 2; ++s)
        EXPECT_NEAR(doc->SteelSpan(s)->ResultRecordOf(ultimate)->Value(R::fldUtnS), HandUtilisation("IPE 240"), 1e-3);

    // A calculation on the grown profile needs one pass.
    {
        const CStaticsCounter statics;
        EXPECT_EQ(Calculate(), D::kStaticsResults | D::kDesignResults);
        EXPECT_EQ(statics.Runs(), 1);
    }

}

// With the computed self-weight among the loads the cycle grows the profile
// as well: the larger profile weighs on the next pass, and every
// self-weight load lies on its span with the weight of the grown profile.
TEST_F(VuraDeeBerRecTest, TheCycleWithTheSelfWeightWeighsTheGrownProfile)
{
    auto* pCases = dynamic_cast<CLasterKBList*>(doc->List(QVL_LOADCASES));
    ASSERT_TRUE(pCases->AddSelfWeight());
    CKelvraTestDocument::AddEntry(ultimate, pCases->FindSelfWeight(), 0, 1.0f, 1.0f);
    SetSteel(TRUE, TRUE);
    EXPECT_EQ(Calculate(), D::kStaticsResults | D::kDesignResults);
    EXPECT_EQ(Profile(), "IPE 240");
    const auto loads = [&] {
        std::vector<std::pair<CQvRecord*, float>> values;
        for (CQvRecord* pLoad : RecordsOf(pCases->FindSelfWeight()->GetChildListById(QVL_SINGLELOADS)))
            values.emplace_back(pLoad->GetFieldRecord(CEnkLastQvRec::fldMember),
                                pLoad->GetFieldFloat(CEnkLastQvRec::fldValue));
        return values;
    };
    const std::vector<std::pair<CQvRecord*, float>> calculated = loads();
    ASSERT_EQ(calculated.size(), 2U);
    EXPECT_EQ(calculated[0].first, doc->SteelSpan(0));
    EXPECT_EQ(calculated[1].first, doc->SteelSpan(1));
    ASSERT_TRUE(doc->Run()->RecalcEgenvekt());
    EXPECT_EQ(loads(), calculated) << "the weight of the grown profile";
}

// Without the increase the profile stays, its utilisation above 1 marked
// as exceeded.
TEST_F(VuraDeeBerRecTest, WithoutTheIncreaseTheProfileStaysExceeded)
{
    SetSteel(TRUE, FALSE);
    EXPECT_EQ(Calculate(), D::kStaticsResults | D::kDesignResults);
    EXPECT_EQ(Profile(), "IPE 160");
    CStalKapStavResult* pResult = doc->SteelSpan(0)->ResultRecordOf(ultimate);
    EXPECT_NEAR(pResult->Value(R::fldUtnS), HandUtilisation("IPE 160"), 1e-3);
    EXPECT_TRUE(pResult->IsCountAboveOne(R::fldUtnS));
}

// The status bits and messages of the calculation by the options, the
// combinations, an earlier steel result and whether the statics are
// calculated anew (without the displacements).
TEST_F(VuraDeeBerRecTest, TheRunFlagsFollowTheOptionsAndTheCombinations)
{
    enum EKind { serviceability, ultimateOnly, fireOnly };
    struct SCase {
        BOOL bSteel;
        EKind kind;
        BOOL bEarlierChecks;
        BOOL bStatics;
        DWORD dwBefore; // the status besides the steel bit
        DWORD dwExpected;
        int nStaticsMissing; // message "Inndata er endret ..."
    };
    constexpr DWORD S = D::kStaticsResults, C = D::kDesignResults;
    const SCase cases[] = {
        {FALSE, serviceability, TRUE, TRUE, S, S, 0},     {FALSE, ultimateOnly, TRUE, TRUE, S, S, 0},
        {TRUE, serviceability, TRUE, TRUE, S, S, 0},      {TRUE, ultimateOnly, FALSE, TRUE, 0, S | C, 0},
        {TRUE, fireOnly, FALSE, TRUE, 0, S | C, 0},       {FALSE, ultimateOnly, TRUE, FALSE, S, S | C, 0},
        {FALSE, serviceability, TRUE, FALSE, S, S, 0},    {FALSE, fireOnly, FALSE, FALSE, S, S, 0},
        {TRUE, fireOnly, TRUE, FALSE, S, S | C, 0},       {TRUE, ultimateOnly, FALSE, FALSE, S, S, 0},
        {TRUE, ultimateOnly, FALSE, FALSE, 0, 0, 1},      {FALSE, ultimateOnly, FALSE, FALSE, 0, 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "steel " << c.bSteel << " kind " << c.kind << " earlier "
                                        << c.bEarlierChecks << " statics " << c.bStatics);
        ultimate->SetFieldInt(c.kind == serviceability ? QV_COMB_SERVICEABILITY
                              : c.kind == fireOnly     ? QV_COMB_FIRE
                                                       : QV_COMB_ULTIMATE,
                              CKombQvRec::fldType);
        SetSteel(c.bSteel, FALSE);
        Options()->SetFieldInt(c.bStatics, O::fldStatics);
        doc->SetCalcStatus(c.dwBefore | (c.bEarlierChecks ? C : 0));
        const int nShown = CountShownMessages(responder, IDS_STATICS_NOT_CALCULATED);
        EXPECT_EQ(Options()->GetRunFlags(0), c.dwExpected);
        EXPECT_EQ(CountShownMessages(responder, IDS_STATICS_NOT_CALCULATED) - nShown, c.nStaticsMissing);
    }
}

// A warning of the checks raised in both passes of a calculation shows
// once; the next calculation shows it again. The table here ends on IPE
// 220, which fails: no profile holds.
TEST_F(VuraDeeBerRecTest, AWarningShowsOnceInACalculationOfSeveralPasses)
{
    table.Table()->RemoveRangeAtIndex(table.Table()->GetCount() - 2, 2);
    SetSteel(TRUE, TRUE);
    {
        const CStaticsCounter statics;
        EXPECT_EQ(Calculate(), D::kStaticsResults | D::kDesignResults);
        EXPECT_EQ(statics.Runs(), 2);
    }
    EXPECT_EQ(Profile(), "IPE 220");
    EXPECT_EQ(CountShownMessages(responder, IDS_STAL_WARN_NO_PROFIL_HOLDS), 1);
    EXPECT_EQ(Calculate(), D::kStaticsResults | D::kDesignResults);
    EXPECT_EQ(CountShownMessages(responder, IDS_STAL_WARN_NO_PROFIL_HOLDS), 2);
}

// A cancel in the second pass, and a member whose check cannot be made in
// it, end the calculation with the beam as it was before it.
TEST_F(VuraDeeBerRecTest, ACancelOrFailureInTheSecondPassRestoresTheStart)
{
    SetSteel(TRUE, TRUE);
    const int nCopies = CopyCount();
    doc->SetCalcStatus(D::kStaticsResults | D::kDesignResults);
    {
        const CStaticsCounter cancelling([](int nRun) {
            if (nRun == 2)
                CQvRecord::RequestCalcCancel();
        });
        EXPECT_THROW(Options()->GetRunFlags(0), CQvUserCancelException);
    }
    ExpectStartRestored(nCopies);

    doc->SetCalcStatus(D::kStaticsResults | D::kDesignResults);
    {
        // The second span loses its capacity record of the combination.
        const CStaticsCounter failing([this](int nRun) {
            if (nRun == 2)
                doc->SteelSpan(1)->GetChildListById(CStalStavQvElem::kCapacityListId)->RemoveAll();
        });
        EXPECT_EQ(Options()->GetRunFlags(0), 0u);
    }
    ExpectStartRestored(nCopies);
}
