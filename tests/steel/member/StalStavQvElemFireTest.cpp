// A steel member in fire: the critical temperature from the utilisation
// at 20 C (GammaM 1.0 in fire), and class 4 sections, which may not be
// used above 350 C.
#include "tests/steel/member/SteelMemberSupport.h"

#include "resources/framework_resourcesIds.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/profiles/StlProfil_I.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>

namespace {

using MemberResult = CStalKapStavResult;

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

// At 20 C in fire GammaM is 1.0: fd = 355 MPa. My = 100 kNm at 3 m gives
// sigma = 100 x 0.15/Iy/1000 = 179.5117 MPa (class 1, checked elastically):
// mu0 = 179.5117/355 = 0.5056668. theta_cr = 39.19 ln(1/(0.9674 mu0^3.833)
// - 1) + 482 = 582.8461 C. The material is back at its fire temperature.
TEST_F(StalStavQvElemFireTest, CriticalTemperatureFollowsTheUtilisationAtAmbientTemperature)
{
    SetUpMember(500.0, {{}, {.my = 100}, {}});
    EXPECT_TRUE(member->CheckAllCombinations(nullptr, nullptr));
    EXPECT_NEAR(result->Value(MemberResult::fldThetaCr), 582.8461, 1e-3);
    EXPECT_EQ(steel->GetTemperature(), 500.0);
    EXPECT_TRUE(steel->IsFireMode());
    EXPECT_EQ(result->GetFieldInt(MemberResult::fldClass), 1);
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
        EXPECT_EQ(result->GetFieldInt(MemberResult::fldClass), 4);
        EXPECT_EQ(result->Value(MemberResult::fldThetaCr), 350.0);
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
    ExpectNotComputed(result, MemberResult::fldImperfectionY, MemberResult::fldLambdaW);
    EXPECT_EQ(result->GetFieldInt(MemberResult::fldClass), 4);
    EXPECT_EQ(result->Value(MemberResult::fldThetaCr), 350.0);
    for (int nPoint = 0; nPoint < 3; ++nPoint) {
        ExpectNotComputed(PointResult(nPoint), CStalKapTverrResult::fldUtnY, CStalKapTverrResult::fldUtnLT);
        ExpectNotComputed(PointResult(nPoint), CStalKapTverrResult::fldShearBuckling, CStalKapTverrResult::fldLambdaW);
    }
}

// A restrained beam keeps the critical temperature of its utilisation at
// 20 C; the same beam with a stability check asked for has none, also
// where its section governs at 20 C and also where the check's slenderness
// at 20 C is below its limit, so that the check is left out at 20 C and at
// 500 C (the slenderness in fire is larger, and may pass the limit at a
// higher temperature). IPE 300, 6 m, My = 100 kNm at 3 m (restrained: mu0
// = 0.5056668 as above); with Llt, Vz = 300 kN at the supports as well,
// whose von Mises stress governs the section. Mcr = C1 pi^2 E Iz/L^2
// sqrt((L/pi)^2 G It/(E Iz) + Iw/Iz): with Llt = 2 m Mcr = 570 kNm and
// lambda_LT' = sqrt(Wel fy/Mcr) = 0.59 >= 0.4 (the check is made), UtnLT
// below the shear's von Mises at the supports; with Llt = 1 m Mcr = 2 105
// kNm and lambda_LT' = 0.31 < 0.4, at 500 C 0.35 (x sqrt(ky/kE) = 1.14). With
// Llt = 6 m lateral-torsional buckling governs at 20 C as well. Braced
// buckling asked for over 500 mm under N = -5 kN: lambda_y' =
// 500/(1000 x 0.1246)/(93.9 x 0.8136) = 0.05 < 0.2.
TEST_F(StalStavQvElemFireTest, OnlyAMemberWithoutStabilityChecksHasACriticalTemperature)
{
    struct SCase {
        const char* pszWhat;
        float bracedLength;
        float ltbLength;
        // At the supports (the second's shear the other way) and at 3 m.
        SSectionForces support, middle;
        double thetaCr;
        // The utilisation of the stability check in question, and whether
        // the check is made (not computed where it is not).
        int nUtilisation;
        bool bMade;
    };
    for (const SCase& c : {
             SCase{"restrained", 0.0f, 0.0f, {}, {.my = 100}, 582.8461, MemberResult::fldUtnLT, false},
             SCase{"Llt 1 m, lambda_LT' below 0,4", 0.0f, 1000.0f, {.vz = 300}, {.my = 100}, FLT_MAX, MemberResult::fldUtnLT,
                   false},
             SCase{"Llt 2 m, the section governs", 0.0f, 2000.0f, {.vz = 300}, {.my = 100}, FLT_MAX, MemberResult::fldUtnLT, true},
             SCase{"Llt 6 m, buckling governs", 0.0f, 6000.0f, {.vz = 300}, {.my = 100}, FLT_MAX, MemberResult::fldUtnLT, true},
             SCase{"braced over 500 mm, lambda_y' below 0,2", 500.0f, 0.0f, {.n = -5, .my = 60}, {.n = -5, .my = 100},
                   FLT_MAX, MemberResult::fldUtnY, false},
         }) {
        SCOPED_TRACE(c.pszWhat);
        SSectionForces other = c.support;
        other.vz = -other.vz;
        SetUpMember(500.0, {c.support, c.middle, other});
        SetBuckling(member, 0.0f, c.bracedLength, c.ltbLength);
        SetMomentFactors(capacity, 1.0, 1.0, 1.13, 0.45, 0.525, 0.0);
        // The check at 20 C alone: made or left out as at 500 C.
        for (const double temperature : {20.0, 500.0}) {
            SCOPED_TRACE(temperature);
            steel->SetFireMode(temperature);
            member->CheckAllCombinations(nullptr, nullptr);
            EXPECT_EQ(result->GetFieldInt(MemberResult::fldClass), 1);
            EXPECT_EQ(result->Value(c.nUtilisation) < FLT_MAX, c.bMade);
        }
        if (c.thetaCr < FLT_MAX)
            EXPECT_NEAR(result->Value(MemberResult::fldThetaCr), c.thetaCr, 1e-3);
        else
            EXPECT_EQ(result->Value(MemberResult::fldThetaCr), FLT_MAX);
    }
}

// The reduction factors of steel at elevated temperature (EN 1993-1-2
// table 3.1), ky,theta and kE,theta at 0, 100, ..., 1200 C, straight
// between.
double FireFactor(double theta, bool bModulus)
{
    constexpr std::array<double, 13> ky = {1, 1, 1, 1, 1, 0.78, 0.47, 0.23, 0.11, 0.06, 0.04, 0.02, 0};
    constexpr std::array<double, 13> kE = {1, 1, 0.9, 0.8, 0.7, 0.6, 0.31, 0.13, 0.09, 0.0675, 0.045, 0.0225, 0};
    const std::array<double, 13>& k = bModulus ? kE : ky;
    const auto row = std::size_t(theta / 100.0);
    const double rest = theta / 100.0 - double(row);
    return k[row] + (k[row + 1] - k[row]) * rest;
}

// HEA 240 of S355 under My = 80 kNm at 3 m, in fire at 500 C, no stability
// checks. At 20 C (GammaM 1.0): sigma = 80 x 0.115/Iy/1000 = 118.51 MPa,
// mu0 = 0.33384, and the formula gives theta_cr = 647.5 C.
// The compressed flange is an outstand of c/t = b/(2 tf) = 10 under a
// uniform stress, its root as compressed as its tip: k_sigma = 0.578/(psi
// + 0.34) = 0.4313 with psi = 1. Class 4 where c/t > 23 eps sqrt(k_sigma),
// with eps = sqrt(235/fy x kE,theta/ky,theta) in fire. At 500 C eps =
// 0.7136 (limit 10.78: class 3), at 600 C eps = 0.6608 (limit 9.98: class
// 4). Halving the whole degrees between gives the first degree of class 4;
// the critical temperature goes no higher.
TEST_F(StalStavQvElemFireTest, ACriticalTemperatureStaysBelowTheFirstDegreeOfClass4)
{
    const auto class4 = [](int theta) {
        const double eps = std::sqrt(235.0 / 355.0 * FireFactor(theta, true) / FireFactor(theta, false));
        return 0.240 / (2 * 0.012) > 23.0 * eps * std::sqrt(0.578 / (1.0 + 0.34));
    };
    int below = 500, at = 600;
    ASSERT_FALSE(class4(below));
    ASSERT_TRUE(class4(at));
    while (at - below > 1) {
        const int middle = (below + at) / 2;
        (class4(middle) ? at : below) = middle;
    }
    const double mu0 = 80 * 0.115 / 7.763e-5 / 1000 / 355;
    const double formula = 39.19 * std::log(1 / (0.9674 * std::pow(mu0, 3.833)) - 1) + 482;
    ASSERT_GT(formula, at);

    steel = model.AddSteel(355.0);
    auto* pHea = table.Add<CStlProfil_I>(kHeaTestRows[2].pszName);
    StoreIProfilRow(*pHea, kHeaTestRows[2]);
    member = model.AddMember(steel, model.AddGeometry(pHea), 6000.0f, {0.0f, 3000.0f, 6000.0f});
    capacity = model.AddCapacities(member, model.AddCombination(QV_COMB_FIRE));
    result = capacity->GetMemberResult();
    SetForces(member, capacity, {{}, {.my = 80}, {}});
    steel->SetFireMode(500.0);
    EXPECT_TRUE(member->CheckAllCombinations(nullptr, nullptr));
    EXPECT_EQ(result->GetFieldInt(MemberResult::fldClass), 3);
    EXPECT_EQ(result->Value(MemberResult::fldThetaCr), double(at));
    // The check at the combination's temperature is that of 500 C.
    EXPECT_EQ(PointResult(1)->GetSectionClass(), 3);
    EXPECT_EQ(steel->GetTemperature(), 500.0);
}

// Outside fire mode a fire combination is checked by its points, not by
// the member, and no critical temperature is formed.
TEST_F(StalStavQvElemFireTest, WithoutFireModeTheMemberLeavesFireCombinations)
{
    SetUpMember(500.0, {{}, {.my = 100}, {}});
    steel->ClearFireMode();
    EXPECT_TRUE(member->CheckAllCombinations(nullptr, nullptr));
    EXPECT_EQ(result->Value(MemberResult::fldThetaCr), FLT_MAX);
    EXPECT_EQ(result->GetFieldInt(MemberResult::fldClass), 0);
    EXPECT_GT(PointsOf(member)[1]->PointResultOf(capacity)->Value(CStalKapTverrResult::fldUtnS), 0.0);
}

} // namespace
