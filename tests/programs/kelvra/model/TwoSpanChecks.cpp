#include "tests/programs/kelvra/model/TwoSpanChecks.h"

#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/member/StalTverrsnitt.h"
#include "tests/programs/kelvra/model/KelvraModelTestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <iterator>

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
constexpr SHandCombination kHand[] = {
    {"K1", QV_COMB_ULTIMATE, 0.0f, 1.2f, 1.0},
    {"B1", QV_COMB_FIRE, 450.0f, 1.0f, 0.89},
    {"B2", QV_COMB_FIRE, 550.0f, 1.2f, 0.625},
};

} // namespace

double TwoSpanBeam::VonMises(double q)
{
    const double M = q * kLm * kLm / 8, V = 5 * q * kLm / 8;
    const double sigma = M * kTop / kIy / 1000.0, tau = V / kShearArea / 1000.0;
    return std::sqrt(sigma * sigma + 3 * tau * tau);
}

double TwoSpanBeam::CriticalTemperature(double mu0)
{
    return 39.19 * std::log(1 / (0.9674 * std::pow(mu0, 3.833)) - 1) + 482;
}

CTwoSpanChecks::CTwoSpanChecks(CKelvraTestDocument& doc) : m_doc(doc), m_pLoad(doc.AddUniformLoadCase("L", kQ))
{
    for (int s = 0; s < doc.List(QVL_MEMBERS)->GetCount(); ++s)
        doc.SteelSpan(s)->SetFieldFloat(0.0f, CStalStavQvElem::fldLtbLength);
    for (const SHandCombination& hand : kHand) {
        CKombQvRec* pCombination = hand.nType == QV_COMB_FIRE ? AddFire(hand.pszName, hand.temperature, hand.factor)
                                                              : doc.AddCombination(hand.nType, hand.pszName);
        if (hand.nType != QV_COMB_FIRE)
            CKelvraTestDocument::AddEntry(pCombination, m_pLoad, CEnkKombQvRec::kindPermanent, hand.factor, 1.0f);
        m_combinations.push_back(pCombination);
    }
}

CKombQvRec* CTwoSpanChecks::AddFire(const char* pszName, float temperature, float factor)
{
    CKombQvRec* pFire = m_doc.AddCombination(QV_COMB_FIRE, pszName);
    pFire->SetFieldFloat(temperature, CKombStlBjRec::fldTemperature);
    CKelvraTestDocument::AddEntry(pFire, m_pLoad, CEnkKombQvRec::kindPermanent, factor, factor);
    return pFire;
}

DWORD CTwoSpanChecks::Calculate()
{
    auto* pOptions = dynamic_cast<CVuraDeeBerRec*>(m_doc.List(QVL_CALCSETTINGS)->GetAt(0));
    if (!pOptions)
        return 0;
    pOptions->SetSteelCheck(TRUE, FALSE);
    pOptions->SetDisplacements(FALSE);
    return pOptions->GetRunFlags(0);
}

void CTwoSpanChecks::ExpectHandFigures() const
{
    using R = CStalKapStavResult;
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
                EXPECT_NEAR(pResult->Value(R::fldThetaCr), CriticalTemperature(stress / kFy), 0.5);
            } else {
                EXPECT_EQ(pResult->Value(R::fldThetaCr), FLT_MAX);
            }
        }
        CStalTverrsnitt* pSupport = SteelPointsOf(m_doc.SteelSpan(0)).back();
        CStalKapTverrResult* pPoint = pSupport->PointResultOfCombination(m_combinations[c]);
        ASSERT_NE(pPoint, nullptr);
        EXPECT_NEAR(pPoint->Value(CStalKapTverrResult::fldUtnS), stress / fd, 1e-3);
        EXPECT_NEAR(pPoint->Value(CStalKapTverrResult::fldVonMises), stress, 0.2);
    }
}
