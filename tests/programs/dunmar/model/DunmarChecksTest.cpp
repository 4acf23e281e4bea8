// The member checks of the steel beam program's combinations, made after
// its statics: every ultimate and fire combination with its own forces, a
// fire combination at its own temperature, so that the beam both steel
// programs check alike has the same figures in both; a fire combination
// the steel cannot be checked for fails the calculation, one refused for
// class 4 in fire is told once.
#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/StaalMatKBRec.h"
#include "statics/model/StatikkIds.h"
#include "tests/programs/dunmar/model/DunmarModelTestSupport.h"
#include "tests/programs/kelvra/model/LateralTorsionalSpan.h"
#include "tests/programs/kelvra/model/TwoSpanChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using D = CQmtDocument;
using DunmarChecksTest = DunmarModelTest;

} // namespace

// Every combination, the fire ones included, has the figures of the hand
// calculation that the steel beam/column program gives as well; the steel
// is back at 20 C outside fire mode afterwards.
TEST_F(DunmarChecksTest, TheTwoSpanBeamHasTheFiguresOfTheHandCalculation)
{
    DocumentPtr<CKelvraTestDocument> beam = SteelBeam(2, TwoSpanBeam::kL);
    CTwoSpanChecks checks(*beam);
    EXPECT_EQ(checks.Calculate(), D::kStaticsResults | D::kDesignResults);
    checks.ExpectHandFigures();
    auto* pSteel = dynamic_cast<CStaalMatKBRec*>(beam->Run()->GetMaterial());
    ASSERT_NE(pSteel, nullptr);
    EXPECT_FALSE(pSteel->IsFireMode());
    EXPECT_EQ(pSteel->GetTemperature(), 20.0);
}

// At 1200 C the steel has no strength left: the fire combination cannot be
// checked, and the calculation fails with its message and no results.
TEST_F(DunmarChecksTest, AFireCombinationThatCannotBeCheckedFailsTheCalculation)
{
    DocumentPtr<CKelvraTestDocument> beam = SteelBeam(2, TwoSpanBeam::kL);
    CTwoSpanChecks checks(*beam);
    checks.AddFire("B3", 1200.0f, 1.0f);
    beam->SetCalcStatus(D::kStaticsResults | D::kDesignResults);
    EXPECT_EQ(checks.Calculate(), 0u);
    EXPECT_EQ(beam->GetCalcStatus() & D::kResultBits, 0u);
    ASSERT_GT(responder.GetCount(), 0);
    EXPECT_EQ(std::string(responder.GetLast().text),
              "Kunne ikke kontrollere bruddgrensetilfeller. Beregningene avbrytes.");
}

// A span with a lateral-torsional buckling length has no critical
// temperature, also where the length is too short for the check at 20 C;
// on HEA 240, the critical temperature goes no higher than the first
// degree of class 4.
TEST_F(DunmarChecksTest, TheCriticalTemperatureIsOnlyForSpansWithoutStabilityChecksAndBelowClass4)
{
    CTwoSpanChecks(*SteelBeam(2, TwoSpanBeam::kL)).ExpectNoCriticalTemperatureWithAShortLtbLength();
    CTwoSpanChecks(*SteelBeam(2, TwoSpanBeam::kL, AddHea("HEA 240"))).ExpectTheCriticalTemperatureBelowClass4();
}

// A fire combination whose section turns class 4 is told once, with its
// name and span: the statics computed before the check stand; in the
// growing cycle the calculation fails as before.
TEST_F(DunmarChecksTest, AFireCheckRefusedForClass4IsToldOnce)
{
    CStlProfil* pHea = AddHea("HEA 240");
    for (const BOOL bIncrease : {FALSE, TRUE}) {
        SCOPED_TRACE(bIncrease ? "growing" : "checking");
        CTwoSpanChecks(*SteelBeam(2, TwoSpanBeam::kL, pHea)).ExpectClass4FireRefusalToldOnce(responder, bIncrease);
    }
}

// The single span that the steel beam/column program checks for
// lateral-torsional buckling has the same figures here.
TEST_F(DunmarChecksTest, TheSingleSpanHasTheLateralTorsionalFiguresOfTheHandCalculation)
{
    ExpectSingleSpanHandFigures(*SteelBeam(1, 7500.0f));
}
