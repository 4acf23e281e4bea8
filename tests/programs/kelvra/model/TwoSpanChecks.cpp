/*
 * Puts one load and three combinations on a two-span steel document, runs the calculation and
 * holds the stored results against closed formulas. The constructor fills m_combinations in the
 * order of kHand, and the checks pair the two by index. ExpectHandFigures only reads results, so
 * Calculate has to run before it; the other checks calculate for themselves. They also change the
 * document, by new buckling lengths or a further combination, and leave it changed for whatever
 * follows.
 */
#include "tests/programs/kelvra/model/TwoSpanChecks.h"

#include "framework/records/QvRecordList.h"
#include "platform/core/ScriptedResponder.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/StatikkStalStavKB.h"
#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/results/OpplKKreftRec.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/member/StalTverrsnitt.h"
#include "tests/programs/kelvra/model/KelvraModelTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

using namespace TwoSpanBeam;

namespace {

// The combinations of the hand calculation: the load times the factor, in
// fire at the temperature with the yield strength reduced by ky.
struct SHandCombination {
    const char* pszName;
    int nType;
    float temperature;
    float factor;
    double ky;
};
// The order matters: the checks take the first entry as the ultimate combination and the second as
// the fire at 450 C. The temperature of K1 is not used.
constexpr SHandCombination kHand[] = {
    {"K1", QV_COMB_ULTIMATE, 0.0f, 1.2f, 1.0},
    {"B1", QV_COMB_FIRE, 450.0f, 1.0f, 0.89},
    {"B2", QV_COMB_FIRE, 550.0f, 1.2f, 0.625},
};

} // namespace

double TwoSpanBeam::VonMises(double q)
{
    // With q in kN/m and lengths in m the stresses come out in kN/m2, and the division by 1000
    // makes them MPa. For q = 24: M = 108 kNm, V = 90 kN, sigma = 193.9 and tau = 42.3 MPa,
    // together about 207.2.
    const double M = q * kLm * kLm / 8, V = 5 * q * kLm / 8;
    const double sigma = M * kTop / kIy / 1000.0, tau = V / kShearArea / 1000.0;
    return std::sqrt(sigma * sigma + 3 * tau * tau);
}

double TwoSpanBeam::CriticalTemperature(double mu0)
{
    // The temperature falls as mu0 rises. The logarithm needs 0.9674 mu0^3.833 below 1, so mu0
    // must be above 0 and below about 1.008.
    return 39.19 * std::log(1 / (0.9674 * std::pow(mu0, 3.833)) - 1) + 482;
}

// The load case is made first because every combination below gets an entry for it. The document
// is held by reference and has to outlive this object; the load and the combinations are plain
// pointers that are not deleted here.
CTwoSpanChecks::CTwoSpanChecks(CKelvraTestDocument& doc) : m_doc(doc), m_pLoad(doc.AddUniformLoadCase("L", kQ))
{
    // A length of 0 marks the span as held against lateral-torsional buckling.
    for (int s = 0; s < doc.List(QVL_MEMBERS)->GetCount(); ++s)
        doc.SteelSpan(s)->SetFieldFloat(0.0f, CStalStavQvElem::fldLtbLength);
    for (const SHandCombination& hand : kHand) {
        CKombQvRec* pCombination = hand.nType == QV_COMB_FIRE ? AddFire(hand.pszName, hand.temperature, hand.factor)
                                                              : doc.AddCombination(hand.nType, hand.pszName);
        // AddFire has already entered the load in a fire combination; a second entry here would
        // count it twice.
        if (hand.nType != QV_COMB_FIRE)
            CKelvraTestDocument::AddEntry(pCombination, m_pLoad, CEnkKombQvRec::kindPermanent, hand.factor, 1.0f);
        m_combinations.push_back(pCombination);
    }
}

// The new combination is returned but not put into m_combinations. The constructor does that for
// its own, so one added later does not upset the pairing with kHand.
CKombQvRec* CTwoSpanChecks::AddFire(const char* pszName, float temperature, float factor)
{
    CKombQvRec* pFire = m_doc.AddCombination(QV_COMB_FIRE, pszName);
    pFire->SetFieldFloat(temperature, CKombStlBjRec::fldTemperature);
    CKelvraTestDocument::AddEntry(pFire, m_pLoad, CEnkKombQvRec::kindPermanent, factor, factor);
    return pFire;
}

DWORD CTwoSpanChecks::Calculate(BOOL bIncrease)
{
    auto* pOptions = dynamic_cast<CVuraDeeBerRec*>(m_doc.List(QVL_CALCSETTINGS)->GetAt(0));
    // 0 is also what a failed calculation gives, so a caller comparing the flags with the results
    // it expects notices a missing options record too.
    if (!pOptions)
        return 0;
    pOptions->SetSteelCheck(TRUE, bIncrease);
    pOptions->SetDisplacements(FALSE);
    return pOptions->GetRunFlags(0);
}

void CTwoSpanChecks::ExpectHandFigures() const
{
    using R = CStalKapStavResult;
    // Guards the index into kHand below.
    ASSERT_EQ(m_combinations.size(), std::size(kHand));
    for (std::size_t c = 0; c < m_combinations.size(); ++c) {
        const SHandCombination& hand = kHand[c];
        SCOPED_TRACE(hand.pszName);
        const double stress = VonMises(hand.factor * kQ);
        const double fd = hand.nType == QV_COMB_FIRE ? kFy * hand.ky : kFd;
        for (int s = 0; s < m_doc.List(QVL_MEMBERS)->GetCount(); ++s) {
            SCOPED_TRACE(s);
            CStalKapStavResult* pResult = m_doc.SteelSpan(s)->ResultRecordOf(m_combinations[c]);
            ASSERT_NE(pResult, nullptr);
            EXPECT_NEAR(pResult->Value(R::fldUtnS), stress / fd, 1e-3);
            if (hand.nType == QV_COMB_FIRE) {
                // The stress is divided by the full fy, without ky: mu0 is the utilisation at 20
                // C, whatever temperature the combination has.
                EXPECT_NEAR(pResult->Value(R::fldThetaCr), CriticalTemperature(stress / kFy), 0.5);
            } else {
                EXPECT_EQ(pResult->Value(R::fldThetaCr), FLT_MAX);
            }
        }
        // The last point of the first span is the one at the middle support, where the hand
        // calculation has its largest stress.
        CStalTverrsnitt* pSupport = SteelPointsOf(m_doc.SteelSpan(0)).back();
        CStalKapTverrResult* pPoint = pSupport->PointResultOfCombination(m_combinations[c]);
        ASSERT_NE(pPoint, nullptr);
        EXPECT_NEAR(pPoint->Value(CStalKapTverrResult::fldUtnS), stress / fd, 1e-3);
        EXPECT_NEAR(pPoint->Value(CStalKapTverrResult::fldVonMises), stress, 0.2);
    }
}

void CTwoSpanChecks::ExpectNoCriticalTemperatureWithAShortLtbLength()
{
    using R = CStalKapStavResult;
    const int nSpans = m_doc.List(QVL_MEMBERS)->GetCount();
    // 1000 mm replaces the 0 set by the constructor and stays on the spans afterwards.
    for (int s = 0; s < nSpans; ++s)
        m_doc.SteelSpan(s)->SetFieldFloat(1000.0f, CStalStavQvElem::fldLtbLength);
    // Both flags are still expected: a buckling check that cannot be made leaves FLT_MAX in its
    // fields but does not fail the run.
    ASSERT_EQ(Calculate(), CQmtDocument::kStaticsResults | CQmtDocument::kDesignResults);
    for (int s = 0; s < nSpans; ++s) {
        SCOPED_TRACE(s);
        CVuraDeelkStavElem* pSpan = m_doc.SteelSpan(s);
        CStalKapStavResult* pUltimate = pSpan->ResultRecordOf(m_combinations.front());
        ASSERT_NE(pUltimate, nullptr);
        EXPECT_EQ(pUltimate->Value(R::fldUtnLT), FLT_MAX);
        for (std::size_t c = 1; c < m_combinations.size(); ++c) {
            CStalKapStavResult* pFire = pSpan->ResultRecordOf(m_combinations[c]);
            ASSERT_NE(pFire, nullptr);
            EXPECT_EQ(pFire->Value(R::fldThetaCr), FLT_MAX) << kHand[c].pszName;
        }
        CStalKapStavResult* pLargest = pSpan->GetStalStatics()->GetSummary();
        ASSERT_NE(pLargest, nullptr);
        EXPECT_EQ(pLargest->Value(R::fldThetaCr), FLT_MAX);
    }
}

void CTwoSpanChecks::ExpectTheCriticalTemperatureBelowClass4()
{
    using R = CStalKapStavResult;
    ASSERT_EQ(Calculate(), CQmtDocument::kStaticsResults | CQmtDocument::kDesignResults);
    for (int s = 0; s < m_doc.List(QVL_MEMBERS)->GetCount(); ++s) {
        SCOPED_TRACE(s);
        CVuraDeelkStavElem* pSpan = m_doc.SteelSpan(s);
        // The utilisation at 20 C in fire (GammaM 1.0) under the load, from
        // that of the ultimate combination under 1.2 times it (GammaM 1.1).
        CStalKapStavResult* pUltimate = pSpan->ResultRecordOf(m_combinations.front());
        CStalKapStavResult* pFire = pSpan->ResultRecordOf(m_combinations[1]);
        ASSERT_NE(pUltimate, nullptr);
        ASSERT_NE(pFire, nullptr);
        // The ultimate utilisation is 1.2 sigma / (fy / 1.1), so dividing by 1.2 x 1.1 = 1.32
        // leaves sigma / fy: 0.66 would give 0.5. This needs no figures of the profile, which is
        // not the IPE 300 here.
        const double mu0 = pUltimate->Value(R::fldUtnS) / (kHand[0].factor * 1.1);
        const double theta = pFire->Value(R::fldThetaCr);
        EXPECT_LT(theta, CriticalTemperature(mu0));
        EXPECT_GT(theta, 500.0);
        EXPECT_LE(theta, 600.0);
        // The program is expected to give a whole degree.
        EXPECT_EQ(theta, std::floor(theta));
    }
}

void CTwoSpanChecks::ExpectClass4FireRefusalToldOnce(const CScriptedResponder& responder, BOOL bIncrease)
{
    AddFire("Brann 600", 600.0f, 1.0f);
    m_doc.SetCalcStatus(CQmtDocument::kStaticsResults | CQmtDocument::kDesignResults);
    CTGeomQvRec* pGeometry = dynamic_cast<CTGeomQvRec*>(m_doc.List(QVL_GEOMETRIES)->GetAt(0));
    ASSERT_NE(pGeometry, nullptr);
    // The name is copied before the run, since an increase may try larger profiles; the comparison
    // below shows that the starting one is back.
    const std::string profile = static_cast<const char*>(pGeometry->GetFieldString(CTGeomQvRec::fldName));
    const std::vector<CString> before = responder.GetTexts();
    const DWORD dwFlags = Calculate(bIncrease);
    const std::vector<CString> after = responder.GetTexts();
    // Keeps just the messages told during this run: with two before and three after, the last one.
    // The minimum keeps the start inside the list should it have become shorter.
    const std::vector<std::string> shown(after.begin() + std::ptrdiff_t(std::min(before.size(), after.size())),
                                         after.end());
    EXPECT_EQ(shown, std::vector<std::string>{"Kombinasjon Brann 600, felt 1: kapasiteten kan ikke kontrolleres.\n"
                                              "Det er ikke lov å bruke tverrsnittsklasse 4 i brannberegning."});
    EXPECT_EQ(std::string(pGeometry->GetFieldString(CTGeomQvRec::fldName)), profile);
    auto* pOptions = dynamic_cast<CVuraDeeBerRec*>(m_doc.List(QVL_CALCSETTINGS)->GetAt(0));
    ASSERT_NE(pOptions, nullptr);
    // After a failed increase there are no results to read, so the support forces are left out.
    if (bIncrease) {
        EXPECT_EQ(dwFlags, 0u);
        EXPECT_TRUE(pOptions->HasToldItsFailure());
        return;
    }
    EXPECT_EQ(dwFlags, CQmtDocument::kStaticsResults);
    EXPECT_FALSE(pOptions->HasToldItsFailure());
    // The support forces of the ultimate combination, whose largest is 3/8,
    // 10/8 and 3/8 of its load over a span (the programs keep the largest
    // and smallest in fields of their own among the first seven).
    const double qL = kHand[0].factor * kQ * kLm;
    // qL is 1.2 x 20 x 6 = 144 kN, so the supports carry 54, 180 and 54 kN.
    const double shares[] = {3.0 / 8, 10.0 / 8, 3.0 / 8};
    for (int n = 0; n < 3; ++n) {
        auto* pNode = dynamic_cast<CKnuteOpplKBElem*>(m_doc.List(QVL_NODES)->GetAt(n));
        ASSERT_NE(pNode, nullptr);
        CQvRecord* pForces = pNode->FindKombKreftRec(m_combinations.front());
        ASSERT_NE(pForces, nullptr);
        double largest = 0.0;
        for (int nFieldId = 1; nFieldId <= 7; ++nFieldId)
            largest = std::max(largest, double(pForces->GetFieldFloat(nFieldId)));
        EXPECT_NEAR(largest, shares[n] * qL, 1e-3) << n;
    }
}
