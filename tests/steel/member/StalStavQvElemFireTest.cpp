// A steel member in fire: the critical temperature from the utilisation
// at 20 C (GammaM 1.0 in fire), and class 4 sections, which may not be
// used above 350 C.
#include "tests/steel/member/SteelMemberSupport.h"

#include "resources/framework_resourcesIds.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/checks/StalKapTverrResult.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

using R = CStalKapStavResult;

class StalStavQvElemFireTest : public SteelMemberTest {
protected:
    // The IPE 300 member, no buckling checks, in a fire combination at the
    // temperature, under the forces of each point.
    void SetUpMember(double temperature, std::initializer_list<SSectionForces> forces)
    {
        SetUpIpe300(QV_COMB_FIRE);
        SetForces(member, capacity, forces);
        steel->SetFireMode(temperature);
    }
};

} // namespace

// At 20 C in fire GammaM is 1.0: fd = 355 MPa. My = 100 kNm at 3 m gives
// sigma = 100 x 0.15/Iy/1000 = 179.5117 MPa (class 1, checked elastically):
// mu0 = 179.5117/355 = 0.5056668. theta_cr = 39.19 ln(1/(0.9674 mu0^3.833)
// - 1) + 482 = 582.8461 C. The material is back at its fire temperature.
TEST_F(StalStavQvElemFireTest, CriticalTemperatureFollowsTheUtilisationAtAmbientTemperature)
{
    SetUpMember(500.0, {{}, {.my = 100}, {}});
    EXPECT_TRUE(member->CheckAllCombinations(nullptr, nullptr));
    EXPECT_NEAR(result->Value(R::fldThetaCr), 582.8461, 1e-3);
    EXPECT_EQ(steel->GetTemperature(), 500.0);
    EXPECT_TRUE(steel->IsFireMode());
    EXPECT_EQ(result->GetFieldInt(R::fldClass), 1);
}

// Pure compression makes the IPE 300 web class 4 in S355 (c/t 37.7 > 42 eps
// = 34.2). At 20 C the effective section holds easily (mu0 small), but a
// class 4 member's theta_cr is capped at 350 C; above 350 C class 4 may
// not be used at all: the member is not checked and says why, once.
TEST_F(StalStavQvElemFireTest, Class4IsCappedAt350AndRefusedAbove)
{
    struct SCase {
        double temperature;
        bool bChecked;
        int nShown;
    };
    for (const SCase& c : {SCase{350.0, true, 0}, SCase{351.0, false, 1}, SCase{600.0, false, 1}}) {
        SCOPED_TRACE(c.temperature);
        SteelMemberTest::UseOpenTable(table.Table());
        model.ClearShownWarnings();
        const int nBefore = CountShown(IDS_STAL_WARN_FIRE_CLASS4);
        SetUpMember(c.temperature, {{.n = -50}, {.n = -50}, {.n = -50}});
        EXPECT_EQ(member->CheckAllCombinations(nullptr, nullptr), c.bChecked ? TRUE : FALSE);
        EXPECT_EQ(member->AllPassed(), c.bChecked ? TRUE : FALSE);
        EXPECT_EQ(result->GetFieldInt(R::fldClass), 4);
        EXPECT_EQ(result->Value(R::fldThetaCr), 350.0);
        member->CheckAllCombinations(nullptr, nullptr);
        EXPECT_EQ(CountShown(IDS_STAL_WARN_FIRE_CLASS4) - nBefore, c.nShown);
    }
}

// A fire combination refused in class 4 keeps no figure of the run at
// 20 C that gave its critical temperature: the member's results (but the
// class and the critical temperature) and its points' member values are
// not computed.
TEST_F(StalStavQvElemFireTest, ARefusedFireCheckShowsNoFigureOfTheAmbientRun)
{
    SetUpMember(600.0, {{.n = -50}, {.n = -50}, {.n = -50}});
    EXPECT_FALSE(member->CheckAllCombinations(nullptr, nullptr));
    ExpectNotComputed(result, R::fldImperfectionY, R::fldLambdaW);
    EXPECT_EQ(result->GetFieldInt(R::fldClass), 4);
    EXPECT_EQ(result->Value(R::fldThetaCr), 350.0);
    for (int nPoint = 0; nPoint < 3; ++nPoint) {
        ExpectNotComputed(PointResult(nPoint), CStalKapTverrResult::fldUtnY, CStalKapTverrResult::fldUtnLT);
        ExpectNotComputed(PointResult(nPoint), CStalKapTverrResult::fldShearBuckling, CStalKapTverrResult::fldLambdaW);
    }
}

// Outside fire mode a fire combination is checked by its points, not by
// the member, and no critical temperature is formed.
TEST_F(StalStavQvElemFireTest, WithoutFireModeTheMemberLeavesFireCombinations)
{
    SetUpMember(500.0, {{}, {.my = 100}, {}});
    steel->ClearFireMode();
    EXPECT_TRUE(member->CheckAllCombinations(nullptr, nullptr));
    EXPECT_EQ(result->Value(R::fldThetaCr), FLT_MAX);
    EXPECT_EQ(result->GetFieldInt(R::fldClass), 0);
    EXPECT_GT(PointsOf(member)[1]->PointResultOf(capacity)->Value(CStalKapTverrResult::fldUtnS), 0.0);
}
