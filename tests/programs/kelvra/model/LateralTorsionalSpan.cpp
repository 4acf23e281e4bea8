/*
 * Works out by hand the utilisation and critical temperature of an IPE 300 span, and reads the
 * program's own figures out of a test document for comparison. Constructing CLateralTorsionalSpan
 * puts the load and combinations into the document, Calculate sets the options and gives the run
 * flags, and UtnLT and ThetaCr then look up results by span and combination. The combination
 * pointers kept by the object are the keys of those lookups. ExpectSingleSpanHandFigures goes
 * through these steps in that order.
 */
#include "tests/programs/kelvra/model/LateralTorsionalSpan.h"

#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "tests/programs/kelvra/model/KelvraModelTestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <numbers>

// The hand calculation's own figures, in its namespace where its
// functions find them before those of other beams.
namespace LateralTorsionalSpan {
namespace {

// IPE 300 (mm, mm4, mm6) and the steel (MPa).
constexpr double kIz = 6.038e6, kIt = 2.012e5, kIw = 1.259e11;
constexpr double kE = 210000.0, kG = 80000.0, kFy = 355.0, kGammaM = 1.1;
// At 600 C.
constexpr double kKy = 0.47, kKe = 0.31, kFireChi = 0.8333333;

double ReductionLT(double lambda)
{
    // The curve meets this plateau without a jump: at 0.4 phi is 0.58 and the root 0.42, so it
    // gives 1 / 1.00. From there on phi is at least lambda, which keeps the root real.
    if (lambda < 0.4)
        return 1.0;
    const double phi = (1 + lambda * lambda + 0.21 * (lambda - 0.4)) / 2;
    return 1 / (phi + std::sqrt(phi * phi - lambda * lambda));
}

} // namespace
} // namespace LateralTorsionalSpan

double LateralTorsionalSpan::HandUtnLT(double M, double Llt, double C1, bool bFire, bool bFireGammaM)
{
    using std::numbers::pi;
    const double fy = bFire ? kFy * kKy : kFy;
    const double E = bFire ? kE * kKe : kE, G = bFire ? kG * kKe : kG;
    // bFireGammaM drops only the material factor and keeps the strength and stiffness of 20 C,
    // which is the utilisation that mu0 needs.
    const double gammaM = bFire || bFireGammaM ? 1.0 : kGammaM;
    const double Mcr =
        C1 * pi * pi * E * kIz / (Llt * Llt) * std::sqrt(Llt / pi * (Llt / pi) * G * kIt / (E * kIz) + kIw / kIz) / 1e6;
    // GammaM stays out of the slenderness. In fire fy falls more slowly than E and G, so lambda
    // grows by sqrt(0.47 / 0.31) = 1.23, from 1.706 to 2.101 at 7.5 m.
    const double chi = ReductionLT(std::sqrt(kWel * fy / 1e6 / Mcr)) * (bFire ? kFireChi : 1.0);
    return M / (chi * kWel * fy / gammaM / 1e6);
}

double LateralTorsionalSpan::CriticalTemperature(double mu0)
{
    // At mu0 = 1.0 the formula still gives about 349 C, but slightly above it, near 1.009, the
    // logarithm's argument reaches zero.
    return mu0 <= 1.0 ? 39.19 * std::log(1 / (0.9674 * std::pow(mu0, 3.833)) - 1) + 482 : FLT_MAX;
}

CLateralTorsionalSpan::CLateralTorsionalSpan(CKelvraTestDocument& doc, float q, bool bFire)
    : m_doc(doc), m_pLoad(doc.AddUniformLoadCase("L", q)), m_pUltimate(doc.AddCombination(QV_COMB_ULTIMATE, "K1")),
      m_pFire(nullptr)
{
    using namespace LateralTorsionalSpan;
    CKelvraTestDocument::AddEntry(m_pUltimate, m_pLoad, CEnkKombQvRec::kindPermanent, kUltimateFactor, kUltimateFactor);
    if (bFire) {
        m_pFire = doc.AddCombination(QV_COMB_FIRE, "B1");
        // The hand calculation's kKy, kKe and kFireChi hold for this temperature alone and have to
        // change with it.
        m_pFire->SetFieldFloat(kFireTemperature, CKombStlBjRec::fldTemperature);
        CKelvraTestDocument::AddEntry(m_pFire, m_pLoad, CEnkKombQvRec::kindPermanent, 1.0f, 1.0f);
    }
}

DWORD CLateralTorsionalSpan::Calculate(BOOL bIncrease)
{
    auto* pOptions = dynamic_cast<CVuraDeeBerRec*>(m_doc.List(QVL_CALCSETTINGS)->GetAt(0));
    if (!pOptions)
        return 0;
    pOptions->SetSteelCheck(TRUE, bIncrease);
    pOptions->SetDisplacements(FALSE);
    return pOptions->GetRunFlags(0);
}

double CLateralTorsionalSpan::UtnLT(int nSpan, CKombQvRec* pCombination) const
{
    CStalKapStavResult* pResult = m_doc.SteelSpan(nSpan)->ResultRecordOf(pCombination);
    // -1.0 marks a missing result record, apart from the FLT_MAX of a value not computed.
    return pResult ? pResult->Value(CStalKapStavResult::fldUtnLT) : -1.0;
}

double CLateralTorsionalSpan::ThetaCr(int nSpan, CKombQvRec* pCombination) const
{
    CStalKapStavResult* pResult = m_doc.SteelSpan(nSpan)->ResultRecordOf(pCombination);
    return pResult ? pResult->Value(CStalKapStavResult::fldThetaCr) : -1.0;
}

void CLateralTorsionalSpan::SetC1(int nSpan, float c1) const
{
    for (CKombQvRec* pCombination : {m_pUltimate, m_pFire})
        if (CStaalKapStavRec* pCapacity =
                pCombination ? m_doc.SteelSpan(nSpan)->CapacityRecordOf(pCombination) : nullptr)
            pCapacity->SetFieldFloat(c1, CStaalKapStavRec::fldC1);
}

void ExpectSingleSpanHandFigures(CKelvraTestDocument& doc)
{
    using namespace LateralTorsionalSpan;
    constexpr float kL = 7500.0f, kLoad = 8.0f;
    doc.SteelSpan(0)->SetFieldFloat(kL, CStalStavQvElem::fldLtbLength);
    CLateralTorsionalSpan span(doc, kLoad, true);
    ASSERT_EQ(span.Calculate(), CQmtDocument::kStaticsResults | CQmtDocument::kDesignResults);
    // kN/m equals N/mm, so 8 x 7500^2 / 8 is in Nmm and 1e6 brings it to 56.25 kNm.
    const double M = kLoad * kL * kL / 8e6;
    const double ultimate = HandUtnLT(kUltimateFactor * M, kL, 1.0, false), fire = HandUtnLT(M, kL, 1.0, true);
    EXPECT_NEAR(span.UtnLT(0, span.Ultimate()), ultimate, ultimate * 1e-3);
    EXPECT_NEAR(span.UtnLT(0, span.Fire()), fire, fire * 1e-3);
    // At 20 C lateral-torsional buckling governs (HandUtnLT(M, kL, 1.0,
    // false, true) = 0,70, the section 0,28): the critical temperature is
    // not computed.
    EXPECT_GT(HandUtnLT(M, kL, 1.0, false, true), 2 * M * 1e6 / (kWel * LateralTorsionalSpan::kFy));
    EXPECT_EQ(span.ThetaCr(0, span.Fire()), FLT_MAX);
}
