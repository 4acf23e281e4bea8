// The member check of a steel member, end to end: the section forces of
// each point in a combination give the class, the section utilisation, the
// flexural, torsional and lateral-torsional buckling, shear buckling of the
// web and the member result record. Each case is worked out by hand in its
// comments from the formulas of NS 3472 as the check applies them.
#include "tests/steel/member/SteelMemberSupport.h"

#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/checks/StalKapTverrResult.h"
#include "resources/framework_resourcesIds.h"
#include "steel/profiles/StlProfil.h"
#include "steel/profiles/StlProfil_HUP.h"
#include "steel/profiles/StlDobbel_L_Profil.h"
#include "steel/profiles/StlProfil_I.h"
#include "steel/profiles/StlProfil_L.h"
#include "steel/profiles/StlProfil_Ror.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using MemberResult = CStalKapStavResult;
using SectionResult = CStalKapTverrResult;

// A float field against a hand value, to the float's precision.
void ExpectField(CQvRecord* pRecord, int nFieldId, double expected)
{
    SCOPED_TRACE(nFieldId);
    const double actual = pRecord->GetFieldFloat(nFieldId);
    if (expected >= FLT_MAX)
        EXPECT_EQ(actual, FLT_MAX);
    else
        EXPECT_NEAR(actual, expected, 2e-5 * std::max(1.0, std::fabs(expected)));
}

void ExpectFields(CQvRecord* pRecord, std::initializer_list<std::pair<int, double>> fields)
{
    for (const auto& [nFieldId, expected] : fields)
        ExpectField(pRecord, nFieldId, expected);
}

using StalStavQvElemTest = SteelMemberTest;

// IPE 300 (rolled): A 5.381e-3 m2, Iy 8.356e-5, Iz 6.038e-6 m4, Wy 5.571e-4,
// Wpy 6.284e-4 m3, It 2.012e-7 m4, Iw 1.259e-7 m6, h 300, b 150, tf 10.7,
// tw 7.1 mm. S355: fy 355, GammaM 1.10, fd = 322.7273 MPa, eps =
// sqrt(235/355) = 0.813617. Elastic section theory: every class up to 3 is
// checked as class 3 ("Elastisk").
// iy = sqrt(Iy/A) = 0.1246143 m, iz = sqrt(Iz/A) = 0.03349771 m.
//
// Compression with bending: N = -300 kN at every point, My 60, 80, 60 kNm,
// Vz 15, 0, -15 kN. Braced length 6 m, free 3 m, lateral-torsional 3 m;
// BetaMy 1.3, BetaMz 1.0, C1 1.13, C2 0.45, C3 0.525, zg 150 mm.
// Class: the web c = 300 - 3 x 10.7 = 267.9 mm, c/t = 37.73; flanges
// (150 - 7.1 - 30)/2/10.7 = 5.3 < 9 eps. At 3 m the web's bending stress at
// c/2 is 80 x 0.13395/Iy/1000 = 128.24 MPa: alpha = (1 + 55.75/128.24)/2 =
// 0.7174, class 1 limit 396 eps/(13 alpha - 1) = 38.70: class 1. At 0 and
// 6 m: 96.18 MPa, alpha = 0.7898, class 1 limit 34.77, class 2 limit
// 456 eps/(13 alpha - 1) = 40.03: class 2, the member's class (field 3).
// Section at 3 m: sigmaN = 300/A/1000 = 55.7517, sigmaMy = My (h/2)/Iy/1000
// = 143.6094 MPa at the flanges; n = 0.1727518, my = 0.4449868, UtnS = von
// Mises/fd = 199.3611/322.7273 = 0.6177386.
// Braced (about y, curve a, alpha 0.21): lambda_y = 6000/(1000 iy) = 48.14859,
// lambda_y' = lambda_y/(93.9 eps) = 0.6302287, phi = (l^2 + (l - 0.2) 0.21
// + 1)/2, chi_y = 1/(phi + sqrt(phi^2 - l^2)) = 0.8781636.
// Free (about z, curve b, alpha 0.34): lambda_z = 89.55837, lambda_z' =
// 1.172252, chi_z = 0.4934114.
// Torsional: Ncr,T = (G It + (pi/L)^2 E Iw)/(iy^2 + iz^2) with E, G in
// kN/m2 and L = 3 m: 2707.953 kN; lambda_T' = sqrt(1000 A fy/Ncr,T) =
// 0.8398952, chi_T (curve b) = 0.6995361 > chi_z: chi_z,eff = chi_z.
// Lateral-torsional (axis y): zj = 0 (doubly symmetric), K = C2 zg/1000 =
// 0.0675; Mcr = C1 pi^2 E Iz/L^2 (sqrt((L/pi)^2 G It/(E Iz) + K^2 + Iw/Iz)
// - K) = 196.1095 kNm; class 3: W = Wel, betaW = Wel/Wpl = 0.8865372;
// lambda_LT' = sqrt(1000 Wel fy/Mcr) = 1.004226; alpha_LT 0.21 (rolled):
// phi = (1 + l^2 + 0.21 (l - 0.4))/2, chi_LT = 0.6991717.
// Interaction at 3 m: mu_y = lambda_y' (2 x 1.3 - 4) = -0.8823202, ky = 1 -
// mu_y n/(1.1 chi_y) = 1.157790; mu_z = lambda_z' (2 - 4) = -2.344503, kz =
// 1 - mu_z n/(1.1 chi_z) = 1.70 -> 1.5; mu_LT = (1.3 lambda_z' - 1) 0.15 =
// 0.07858907, kLT = 1 - mu_LT n/(1.1 chi_z) = 0.9749860.
// UtnY = ky my + n/chi_y = 0.7119209; UtnZ = ky my + n/chi_z = 0.8653187;
// UtnLT = kLT my/chi_LT + n/min(chi_z, chi_y) = 0.9706456.
// Capacities of the class the section check used (elastic: 3): Nkyd =
// chi_y 1000 A fd = 1525.015, Nkzd = chi_z 1000 A fd = 856.8559 kN, Mdb =
// chi_LT 1000 Wel fd = 125.7050 kNm, the moment that UtnLT divides by (not
// chi_LT 1000 Wpy fd = 141.7933 of the stored class 1).
// The points at 0 and 6 m carry less moment: the point at 3 m governs.
// Web: hw/tw = (300 - 2 x 10.7)/7.1 = 39.24 <= 72 eps/1.2 = 48.82: no
// shear buckling. H = 0.9706 <= 1: passes.
TEST_F(StalStavQvElemTest, CompressionWithBendingOfAnIpe300)
{
    SetUpIpe300();
    SetBuckling(member, 3000.0f, 6000.0f, 3000.0f);
    SetMomentFactors(capacity, 1.3, 1.0, 1.13, 0.45, 0.525, 150.0);
    SetForces(member, capacity,
              {{.n = -300, .my = 60, .vz = 15}, {.n = -300, .my = 80}, {.n = -300, .my = 60, .vz = -15}});

    ASSERT_TRUE(member->CheckAllCombinations(nullptr, nullptr));
    EXPECT_TRUE(member->AllPassed());
    EXPECT_EQ(member->FirstFailurePosition(), CStalStavQvElem::kNoFailure);

    CStalKapTverrResult* pMiddle = PointResult(1);
    EXPECT_EQ(pMiddle->GetSectionClass(), 1);
    ExpectFields(pMiddle, {{SectionResult::fldN, 0.1727518}, {SectionResult::fldMy, 0.4449868}, {SectionResult::fldUtnS, 0.6177386},
                           {SectionResult::fldVonMises, 199.3611}, {SectionResult::fldUtnY, 0.7119209}, {SectionResult::fldUtnZ, 0.8653187},
                           {SectionResult::fldUtnLT, 0.9706456}});

    EXPECT_EQ(result->GetFieldInt(MemberResult::fldCurveY), CStlProfil::curveA);
    EXPECT_EQ(result->GetFieldInt(MemberResult::fldCurveZ), CStlProfil::curveB);
    EXPECT_EQ(PointResult(0)->GetSectionClass(), 2);
    EXPECT_EQ(result->GetFieldInt(MemberResult::fldClass), 2);
    EXPECT_EQ(result->GetFieldString(MemberResult::fldMethod), CString("Elastisk"));
    EXPECT_EQ(result->GetFieldInt(MemberResult::fldWebBuckling), pMiddle->GetFieldInt(SectionResult::fldWebBuckling));
    EXPECT_EQ(result->GetFieldInt(MemberResult::fldPlateBuckling), result->GetFieldInt(MemberResult::fldWebBuckling));
    ExpectFields(result, {{MemberResult::fldImperfectionY, 0.21},   {MemberResult::fldImperfectionZ, 0.34}, {MemberResult::fldBetaA, 1.0},
                          {MemberResult::fldBetaW, 0.8865372},     {MemberResult::fldChiY, 0.8781636},     {MemberResult::fldChiZ, 0.4934114},
                          {MemberResult::fldChiLT, 0.6991717},     {MemberResult::fldLambdaY, 48.14859},   {MemberResult::fldLambdaZ, 89.55837},
                          {MemberResult::fldRelLambdaY, 0.6302287}, {MemberResult::fldRelLambdaZ, 1.172252}, {MemberResult::fldRelLambdaLT, 1.004226},
                          {MemberResult::fldMcr, 196.1095},        {MemberResult::fldNkyd, 1525.015},      {MemberResult::fldNkzd, 856.8559},
                          {MemberResult::fldMdb, 125.7050},        {MemberResult::fldNChiY, 0.1967194},    {MemberResult::fldNChiZ, 0.3501172},
                          {MemberResult::fldMuY, -0.8823202},      {MemberResult::fldMuZ, -2.344503},      {MemberResult::fldMuLT, 0.07858907},
                          {MemberResult::fldKy, 1.157790},         {MemberResult::fldKz, 1.5},             {MemberResult::fldKLT, 0.9749860},
                          {MemberResult::fldUtnY, 0.7119209},      {MemberResult::fldUtnZ, 0.8653187},     {MemberResult::fldUtnLT, 0.9706456},
                          {MemberResult::fldUtnS, 0.6177386},      {MemberResult::fldVonMises, 199.3611},  {MemberResult::fldShearBuckling, FLT_MAX},
                          {MemberResult::fldChiW, FLT_MAX},        {MemberResult::fldLambdaW, FLT_MAX},    {MemberResult::fldThetaCr, FLT_MAX}});
}

// Pure bending over a long unbraced length: My 40, 90, 40 kNm, no axial
// force; lateral-torsional length 6 m, C1 1.13, C2 0.45, C3 0.525, zg 0.
// Both buckling checks are asked for but no point is compressed: they stay
// off (their groups FLT_MAX), and kLT stays 1 with mu_LT unused.
// Class: pure bending, web c/t 37.7 < 72 eps, flanges 5.3 < 9 eps: class 1.
// Mcr = C1 pi^2 E Iz/L^2 (sqrt((L/pi)^2 G It/(E Iz) + Iw/Iz)) with L = 6 m =
// 101.7946 kNm; lambda_LT' = sqrt(1000 Wel fy/Mcr) = 1.393858; chi_LT
// (alpha_LT 0.21) = 0.4327551.
// At 3 m: my = 90 x 0.15/Iy/1000/fd = 0.5006102; N = 0, so m' = my and
// UtnLT = my/chi_LT = 1.156798 > 1: the member fails there, first at 3 m.
// Mdb = chi_LT 1000 Wel fd = 77.80563 kNm, the elastic capacity that
// my/chi_LT measures; UtnS = my = 0.5006102 (von Mises 161.5606 MPa).
TEST_F(StalStavQvElemTest, PureBendingOverALongUnbracedLengthFailsByLateralTorsionalBuckling)
{
    SetUpIpe300();
    SetBuckling(member, 6000.0f, 6000.0f, 6000.0f);
    SetMomentFactors(capacity, 1.0, 1.0, 1.13, 0.45, 0.525, 0.0);
    SetForces(member, capacity, {{.my = 40, .vz = 20}, {.my = 90}, {.my = 40, .vz = -20}});

    EXPECT_TRUE(member->CheckAllCombinations(nullptr, nullptr));
    EXPECT_FALSE(member->AllPassed());
    EXPECT_EQ(member->FirstFailurePosition(), 3000.0);
    // Shown once, however often the member is checked.
    EXPECT_TRUE(member->CheckAllCombinations(nullptr, nullptr));
    EXPECT_EQ(CountShown(IDS_STAL_WARN_CAPACITY), 1);

    EXPECT_EQ(result->GetFieldInt(MemberResult::fldClass), 1);
    EXPECT_EQ(result->GetFieldInt(MemberResult::fldWebBuckling), 1);
    EXPECT_EQ(result->GetFieldInt(MemberResult::fldPlateBuckling), 1);
    ExpectFields(result, {{MemberResult::fldBetaA, 1.0},          {MemberResult::fldBetaW, 0.8865372},      {MemberResult::fldChiY, FLT_MAX},
                          {MemberResult::fldChiZ, FLT_MAX},       {MemberResult::fldChiLT, 0.4327551},      {MemberResult::fldLambdaY, 48.14859},
                          {MemberResult::fldLambdaZ, 179.1167},   {MemberResult::fldRelLambdaY, 0.6302287}, {MemberResult::fldRelLambdaZ, 2.344503},
                          {MemberResult::fldRelLambdaLT, 1.393858}, {MemberResult::fldMcr, 101.7946},       {MemberResult::fldNkyd, FLT_MAX},
                          {MemberResult::fldNkzd, FLT_MAX},       {MemberResult::fldMdb, 77.80563},         {MemberResult::fldNChiY, FLT_MAX},
                          {MemberResult::fldNChiZ, FLT_MAX},      {MemberResult::fldMuY, FLT_MAX},          {MemberResult::fldMuZ, FLT_MAX},
                          {MemberResult::fldMuLT, FLT_MAX},       {MemberResult::fldKy, FLT_MAX},           {MemberResult::fldKz, FLT_MAX},
                          {MemberResult::fldKLT, 1.0},            {MemberResult::fldUtnY, FLT_MAX},         {MemberResult::fldUtnZ, FLT_MAX},
                          {MemberResult::fldUtnLT, 1.156798},     {MemberResult::fldUtnS, 0.5006102},       {MemberResult::fldVonMises, 161.5606}});
    ExpectFields(PointResult(1), {{SectionResult::fldUtnY, 0.0}, {SectionResult::fldUtnZ, 0.0}, {SectionResult::fldUtnLT, 1.156798}});
}

// High shear in a slender welded web: I 800 x 250 x 20 x 8 mm of a welded
// table, 1 m long, Vz = 750 kN at every point, My 0, 375, 750 kNm; no
// buckling checks asked. A = 0.01608 m2, Iy = b h^3/12 - (b - tw) hw^3/12 =
// 1.813984e-3 m4, hw = 760 mm.
// Web: hw/tw = 95 > 72 eps/eta = 72 x 0.8136165/1.2 = 48.82: shear buckling
// applies; lambda_w' = (hw/tw)/(86.4 eps) = 1.351419 >= 0.83/eta, chi_w =
// 0.83/lambda_w' = 0.6141691; tau_b = chi_w fy/(sqrt(3) GammaM) = 114.4361
// MPa. tau (welded: the web's area) = 750/(0.76 x 0.008)/1000 = 123.3553
// MPa; utilisation 123.3553/114.4361 = 1.077940 > 1: plate buckling "Ikke
// OK" (38 = 2), and the member fails.
// Web class: c/t = (800 - 60)/8 = 92.5 in bending, between 83 eps = 67.5
// and 124 eps = 100.9: class 3.
// Section at 1 m: sigmaMy = 750 x 0.4/Iy/1000 = 165.3818 MPa at the flange,
// von Mises with the shear there sqrt(165.38^2 + 3 x 123.36^2) = 270.1864
// MPa, UtnS = 270.1864/fd = 0.8371974: the section alone holds.
TEST_F(StalStavQvElemTest, HighShearInASlenderWeldedWebFailsByShearBuckling)
{
    CSteelTableDocument welded;
    using I = CStlProfil_I;
    auto* pWelded = welded.AddProfil<I>({{I::fldHeight, 0.8}, {I::fldWidth, 0.25}, {I::fldFlange, 0.02},
                                         {I::fldWeb, 0.008}, {I::fldRadius, 0.0}});
    pWelded->SetFieldString("I 800", I::fldName);
    StoreAsComputed(*pWelded);
    UseOpenTable(welded.Table());
    steel = model.AddSteel(355.0);
    member = model.AddMember(steel, model.AddGeometry(pWelded), 1000.0f, {0.0f, 500.0f, 1000.0f});
    capacity = model.AddCapacities(member, model.AddCombination(QV_COMB_ULTIMATE));
    result = capacity->GetMemberResult();
    SetForces(member, capacity, {{.my = 0, .vz = 750}, {.my = 375, .vz = 750}, {.my = 750, .vz = 750}});

    EXPECT_TRUE(member->CheckAllCombinations(nullptr, nullptr));
    EXPECT_FALSE(member->AllPassed());
    EXPECT_EQ(member->FirstFailurePosition(), 0.0);
    EXPECT_EQ(result->GetFieldInt(MemberResult::fldClass), 3);
    EXPECT_EQ(result->GetFieldInt(MemberResult::fldWebBuckling), 1);
    EXPECT_EQ(result->GetFieldInt(MemberResult::fldPlateBuckling), 2);
    ExpectFields(result, {{MemberResult::fldShearBuckling, 1.077940}, {MemberResult::fldChiW, 0.6141691}, {MemberResult::fldLambdaW, 1.351419},
                          {MemberResult::fldUtnS, 0.8371974}, {MemberResult::fldVonMises, 270.1864}, {MemberResult::fldUtnLT, FLT_MAX},
                          {MemberResult::fldUtnY, FLT_MAX}, {MemberResult::fldUtnZ, FLT_MAX}});
    ExpectFields(PointResult(0), {{SectionResult::fldShearBuckling, 1.077940}, {SectionResult::fldChiW, 0.6141691}, {SectionResult::fldLambdaW, 1.351419}});
}

// A hot-finished hollow section of a standard table (buckling curve a).
class StalStavHollowTest : public StalStavQvElemTest {
protected:
    template <class T>
    void SetUpMember(const char* pszName, std::initializer_list<std::pair<int, double>> values, float length)
    {
        T* pProfil = hollow.Add<T>(pszName);
        for (const auto& [nFieldId, value] : values)
            pProfil->SetFieldFloat(float(value), nFieldId);
        UseOpenTable(hollow.Table());
        steel = model.AddSteel(355.0);
        member = model.AddMember(steel, model.AddGeometry(pProfil), length, {0.0f, length / 2, length});
        capacity = model.AddCapacities(member, model.AddCombination(QV_COMB_ULTIMATE));
        result = capacity->GetMemberResult();
    }

    CSteelTableDocument hollow{CProLibProfilKjoringRec::originStandard, true, true};
};

// RHS 200x100x8 (EN 10210-2, hot-finished): A 4.480e-3, Iy 2.230e-5, Iz
// 7.390e-6, It 1.800e-5, Iw 4.444e-9; 4 m, N = -200 kN, My 20, Mz 5 kNm at
// every point; braced and free buckling over 4 m, lateral-torsional asked
// over 4 m with C1 1, C2 0, C3 1, zg 0; BetaMy = BetaMz = 1.
// Class: walls (200 - 24)/8 = 22 and (100 - 24)/8 = 9.5 < 33 eps: class 1.
// Corner 1 (-b/2, h/2) takes everything: sigmaN = 200/A/1000 = 44.64286,
// sigmaMy = 20 x 0.1/Iy/1000 = 89.68610, sigmaMz = 5 x 0.05/Iz/1000 =
// 33.82950 MPa; von Mises 168.1585, UtnS = 0.5210544; n = 0.1383300, my =
// 0.2779006, mz = 0.1048238.
// iy = 0.07055267, iz = 0.04061470 m; lambda_y = 56.69524, lambda_y' =
// 0.7420979, chi_y (a) = 0.8270840; lambda_z = 98.48652, lambda_z' =
// 1.289114, chi_z = 0.4764859.
// Torsional: Ncr,T = (G It + (pi/4)^2 E Iw)/(iy^2 + iz^2) = 217372.1 kN,
// lambda_T' = 0.08553645 < 0.2: chi_T = 1.
// Lateral-torsional: Mcr = pi^2 E Iz/L^2 sqrt((L/pi)^2 G It/(E Iz) +
// Iw/Iz) = 1174.329 kNm, lambda_LT' = sqrt(1000 Wel fy/Mcr) = 0.2596401 <
// 0.4: switched off (its group FLT_MAX).
// mu_y = lambda_y' (2 - 4) = -1.484196, ky = 1 - mu_y n/(1.1 chi_y) =
// 1.225666; mu_z = -2.578229, kz = 1 - mu_z n/(1.1 chi_z) -> 1.5.
// UtnY = ky my + kz mz + n/chi_y = 0.6650991; UtnZ = ... + n/chi_z =
// 0.7881617; Nkyd = chi_y 1000 A fd = 1195.813, Nkzd = 688.9120 kN.
// Web hw/tw = (200 - 16)/8 = 23: no shear buckling.
TEST_F(StalStavHollowTest, RectangularHollowSectionUnderCompressionAndBiaxialBending)
{
    using H = CStlProfil_HUP;
    SetUpMember<H>("RHS 200x100x8", {{H::fldFlate, 0.5794}, {H::fldArea, 4.480e-3}, {H::fldWeight, 35.1},
                                     {H::fldH, 0.2}, {H::fldB, 0.1}, {H::fldT, 0.008}, {H::fldIy, 2.230e-5},
                                     {H::fldIz, 7.390e-6}, {H::fldWy, 2.230e-4}, {H::fldWz, 1.480e-4},
                                     {H::fldIt, 1.800e-5}, {H::fldWpy, 2.820e-4}, {H::fldWpz, 1.720e-4},
                                     {H::fldRadius, 0.012}, {H::fldShearArea, 2.987e-3}, {H::fldIw, 4.444e-9}},
                   4000.0f);
    SetBuckling(member, 4000.0f, 4000.0f, 4000.0f);
    SetMomentFactors(capacity, 1.0, 1.0, 1.0, 0.0, 1.0, 0.0);
    const SSectionForces forces{.n = -200, .mz = 5, .my = 20};
    SetForces(member, capacity, {forces, forces, forces});

    ASSERT_TRUE(member->CheckAllCombinations(nullptr, nullptr));
    EXPECT_TRUE(member->AllPassed());
    EXPECT_EQ(result->GetFieldInt(MemberResult::fldClass), 1);
    EXPECT_EQ(result->GetFieldInt(MemberResult::fldCurveY), CStlProfil::curveA);
    EXPECT_EQ(result->GetFieldInt(MemberResult::fldPlateBuckling), result->GetFieldInt(MemberResult::fldWebBuckling));
    ExpectFields(PointResult(1), {{SectionResult::fldN, 0.1383300}, {SectionResult::fldMy, 0.2779006}, {SectionResult::fldMz, 0.1048238}});
    ExpectFields(result, {{MemberResult::fldChiY, 0.8270840},   {MemberResult::fldChiZ, 0.4764859},      {MemberResult::fldLambdaY, 56.69524},
                          {MemberResult::fldLambdaZ, 98.48652}, {MemberResult::fldRelLambdaY, 0.7420979}, {MemberResult::fldRelLambdaZ, 1.289114},
                          {MemberResult::fldMuY, -1.484196},    {MemberResult::fldKy, 1.225666},          {MemberResult::fldMuZ, -2.578229},
                          {MemberResult::fldKz, 1.5},           {MemberResult::fldUtnY, 0.6650991},       {MemberResult::fldUtnZ, 0.7881617},
                          {MemberResult::fldNkyd, 1195.813},    {MemberResult::fldNkzd, 688.9120},        {MemberResult::fldUtnS, 0.5210544},
                          {MemberResult::fldVonMises, 168.1585}, {MemberResult::fldUtnLT, FLT_MAX},      {MemberResult::fldMcr, FLT_MAX},
                          {MemberResult::fldChiLT, FLT_MAX},    {MemberResult::fldShearBuckling, FLT_MAX}});
}

// Tube VKR 168.3x6.3 (hot-finished): A 3.210e-3, I 1.050e-5 m4; 4 m, N =
// -300 kN, My 15, Mz 10 kNm at every point; braced and free buckling over
// 4 m. A tube has no major axis (no lateral-torsional buckling, betaW
// FLT_MAX) and no warping (no torsional buckling).
// Class: d/t = 26.7 < 50 eps^2 = 33.1: class 1.
// A tube bends about the axis of the resultant moment M = hypot(My, Mz) =
// 18.02776 kNm, which it counts as my (mz = 0): its top corner, R = 84.15
// mm from the centre, has sigmaN = 300/A/1000 = 93.45794 and sigmaM = M R/
// I/1000 = 144.4794 MPa: von Mises 237.9373, UtnS = 0.7372712; n =
// 0.2895880, my = 0.4476833.
// i = sqrt(I/A) = 0.05719290; lambda = 69.93875, lambda' = 0.9154455,
// chi (a) = 0.7236943 about both axes; mu = lambda' (2 - 4) = -1.830891,
// k = 1 - mu n/(1.1 chi) = 1.67 -> 1.5; UtnY = UtnZ = 1.5 my + n/chi =
// 1.071677 > 1: fails; Nkyd = Nkzd = chi 1000 A fd = 749.7144 kN.
TEST_F(StalStavHollowTest, TubeUnderCompressionAndBiaxialBending)
{
    using T = CStlProfil_Ror;
    SetUpMember<T>("VKR 168.3x6.3", {{T::fldFlate, 0.5287}, {T::fldArea, 3.210e-3}, {T::fldWeight, 25.2},
                                     {T::fldD, 0.1683}, {T::fldT, 0.0063}, {T::fldIy, 1.050e-5},
                                     {T::fldWy, 1.250e-4}, {T::fldWpy, 1.650e-4}, {T::fldIt, 2.110e-5},
                                     {T::fldIw, 0.0}, {T::fldShearArea, 1.605e-3}},
                   4000.0f);
    SetBuckling(member, 4000.0f, 4000.0f, 4000.0f);
    const SSectionForces forces{.n = -300, .mz = 10, .my = 15};
    SetForces(member, capacity, {forces, forces, forces});

    ASSERT_TRUE(member->CheckAllCombinations(nullptr, nullptr));
    EXPECT_FALSE(member->AllPassed());
    EXPECT_EQ(member->FirstFailurePosition(), 0.0);
    EXPECT_EQ(result->GetFieldInt(MemberResult::fldClass), 1);
    ExpectFields(PointResult(1), {{SectionResult::fldN, 0.2895880}, {SectionResult::fldMy, 0.4476833}, {SectionResult::fldMz, 0.0}});
    ExpectFields(result, {{MemberResult::fldChiY, 0.7236943},     {MemberResult::fldChiZ, 0.7236943},     {MemberResult::fldLambdaY, 69.93875},
                          {MemberResult::fldRelLambdaY, 0.9154455}, {MemberResult::fldRelLambdaZ, 0.9154455}, {MemberResult::fldMuY, -1.830891},
                          {MemberResult::fldKy, 1.5},             {MemberResult::fldKz, 1.5},             {MemberResult::fldUtnY, 1.071677},
                          {MemberResult::fldUtnZ, 1.071677},      {MemberResult::fldNkyd, 749.7144},      {MemberResult::fldNkzd, 749.7144},
                          {MemberResult::fldNChiY, 0.4001524},    {MemberResult::fldUtnS, 0.7372712},     {MemberResult::fldVonMises, 237.9373},
                          {MemberResult::fldBetaW, FLT_MAX},      {MemberResult::fldUtnLT, FLT_MAX}});
}

// Nothing checked is nothing passed: a member without points, or whose
// profile has no section to check, fails its check.
TEST_F(StalStavQvElemTest, AMemberWithoutPointsOrSectionIsNotChecked)
{
    steel = model.AddSteel(355.0);
    CStalStavQvElem* pBare = model.AddMember(steel, model.AddGeometry(AddIpe300()), 6000.0f, {});
    CStaalKapStavRec* pCapacity = model.AddCapacities(pBare, model.AddCombination(QV_COMB_ULTIMATE));
    EXPECT_FALSE(pBare->CheckAllCombinations(nullptr, nullptr));
    EXPECT_FALSE(pBare->AllPassed());
    BOOL bPassed = TRUE;
    EXPECT_FALSE(pBare->CheckMember(pCapacity, pCapacity->GetMemberResult(), bPassed));
    EXPECT_FALSE(bPassed);

    // A profile of no known shape has no corners.
    CStlProfil* pShapeless = table.Add<CStlProfil>("X");
    CStalStavQvElem* pPlain = model.AddMember(steel, model.AddGeometry(pShapeless), 1000.0f, {0.0f, 1000.0f});
    SetForces(pPlain, model.AddCapacities(pPlain, model.AddCombination(QV_COMB_ULTIMATE)), {{.my = 1}, {.my = 1}});
    EXPECT_FALSE(pPlain->CheckAllCombinations(nullptr, nullptr));
    EXPECT_FALSE(pPlain->AllPassed());
}

// A check that is not active never fails the member: a section without
// torsion and warping constants cannot form lambda_T', yet only free
// flexural buckling is asked for.
TEST_F(StalStavQvElemTest, AnInactiveCheckThatCannotBeFormedDoesNotFail)
{
    CStlProfil* pIpe = AddIpe300();
    pIpe->SetFieldFloat(0.0f, CStlProfil_I::fldIt);
    pIpe->SetFieldFloat(0.0f, CStlProfil_I::fldIw);
    steel = model.AddSteel(355.0);
    member = model.AddMember(steel, model.AddGeometry(pIpe), 3000.0f, {0.0f, 1500.0f, 3000.0f});
    capacity = model.AddCapacities(member, model.AddCombination(QV_COMB_ULTIMATE));
    SetBuckling(member, 3000.0f, 0.0f, 0.0f);
    const SSectionForces forces{.n = -10, .my = 60};
    SetForces(member, capacity, {forces, forces, forces});
    EXPECT_FALSE(member->IsTorsionalBucklingChecked(capacity));
    EXPECT_TRUE(member->CheckAllCombinations(nullptr, nullptr));
    EXPECT_TRUE(member->AllPassed());
    EXPECT_LT(capacity->GetMemberResult()->Value(MemberResult::fldUtnZ), 1.0);
}

// Braced buckling counts from lambda_y' 0.2 on: lambda_y' = Ly/(1000 iy 93.9
// eps) with iy = 0.1246143 m, eps = 0.8136165.
TEST_F(StalStavQvElemTest, BracedBucklingCountsFromRelativeSlenderness02)
{
    SetUpIpe300();
    const double perLambda = 1000.0 * 0.1246143 * 93.9 * 0.8136165;
    const SSectionForces forces{.n = -100, .my = 50};
    SetForces(member, capacity, {forces, forces, forces});
    for (const auto& [lambda, bOn] : {std::pair{0.19, false}, {0.21, true}}) {
        SCOPED_TRACE(lambda);
        SetBuckling(member, 0.0f, float(lambda * perLambda), 0.0f);
        EXPECT_TRUE(member->CheckAllCombinations(nullptr, nullptr));
        EXPECT_NEAR(result->Value(MemberResult::fldRelLambdaY), lambda, 1e-5);
        EXPECT_EQ(result->Value(MemberResult::fldUtnY) < FLT_MAX, bOn);
        EXPECT_EQ(PointResult(1)->Value(SectionResult::fldUtnY) > 0.0, bOn);
    }
}

// The buckling lengths follow the member's length by the factors of the
// base member, and a typed length sets its factor.
TEST_F(StalStavQvElemTest, BucklingLengthsFollowTheLengthAndSetTheirFactors)
{
    SetUpIpe300();
    using M = CStalStavQvElem;
    member->SetFieldFloat(1.0f, M::fldValue3);
    member->SetFieldFloat(0.5f, M::fldValue4);
    member->SetFieldFloat(0.25f, M::fldValue5);
    ASSERT_TRUE(member->PutFieldFloat(8000.0f, QVP_VALIDATEAFTER, nullptr, M::fldLength));
    EXPECT_EQ(member->GetFieldFloat(M::fldBracedLength), 8000.0f);
    EXPECT_EQ(member->GetFieldFloat(M::fldFreeLength), 4000.0f);
    EXPECT_EQ(member->GetFieldFloat(M::fldLtbLength), 2000.0f);
    ASSERT_TRUE(member->PutFieldFloat(6000.0f, QVP_VALIDATEAFTER, nullptr, M::fldFreeLength));
    EXPECT_EQ(member->GetFieldFloat(M::fldValue4), 0.75f);
    EXPECT_EQ(member->GetFieldFloat(M::fldBracedLength), 8000.0f);
}

// Every point is checked in every run, also after one could not be: the
// member reads no results of an earlier profile or run.
TEST_F(StalStavQvElemTest, EveryPointIsCheckedAfterOneThatCouldNotBe)
{
    SetUpIpe300();
    // The first point's profile has no section.
    PointsOf(member)[0]->SetFieldRecord(model.AddGeometry(table.Add<CStlProfil>("X")), CQvTverrElem::fldGeometry);
    SetForces(member, capacity, {{.my = 40}, {.my = 50}, {.my = 60}});
    EXPECT_FALSE(member->CheckAllCombinations(nullptr, nullptr));
    EXPECT_FALSE(member->AllPassed());
    // sigma = M 0.15/Iy/1000 over fd.
    for (const auto& [nPoint, M] : {std::pair{1, 50.0}, {2, 60.0}})
        EXPECT_NEAR(PointResult(nPoint)->Value(SectionResult::fldUtnS), M * 0.15 / 8.356e-5 / 1000.0 / (355.0 / 1.1), 1e-5);
}

// A class 4 section of a member checked by elastic theory keeps its
// effective section: under N = -500 kN the IPE 300 web (c/t 37.7 > 42 eps)
// is class 4 and the axial stress is N over the effective area.
TEST_F(StalStavQvElemTest, AClass4SectionOfAnElasticMemberUsesItsEffectiveSection)
{
    SetUpIpe300();
    SetForces(member, capacity, {{.n = -500}, {.n = -500}, {.n = -500}});
    member->CheckAllCombinations(nullptr, nullptr);
    CStalKapTverrResult* pPoint = PointResult(1);
    EXPECT_EQ(pPoint->GetSectionClass(), 4);
    const double Aeff = pPoint->Value(SectionResult::fldArea);
    EXPECT_LT(Aeff, 5.381e-3);
    EXPECT_GT(Aeff, 4.0e-3);
    EXPECT_NEAR(pPoint->Value(SectionResult::fldN), 500.0 / Aeff / 1000.0 / (355.0 / 1.1), 1e-5);
    EXPECT_EQ(result->GetFieldInt(MemberResult::fldClass), 4);
}

// A lateral-torsional check asked for over no length has no critical
// moment: the member is not checked rather than passed on a division by
// zero.
TEST_F(StalStavQvElemTest, ALateralTorsionalCheckWithoutCriticalMomentIsNotPassed)
{
    SetUpIpe300();
    member->SetFieldBool(TRUE, CStalStavQvElem::fldLateralBuckling);
    SetForces(member, capacity, {{.my = 10}, {.my = 20}, {.my = 10}});
    EXPECT_FALSE(member->CheckAllCombinations(nullptr, nullptr));
    EXPECT_FALSE(member->AllPassed());
}

// A check that cannot be made finds no capacity exceeded, and leaves no
// figure of the run before it. A buckling check asked for over a length of
// 0 is not made (a restraint all along is the check switched off, never
// assumed): about y, about z and lateral-torsional alike; nor is a
// lateral-torsional check without C1 (no critical moment). The member is
// not checked, its results and its points' member values are not
// computed, and "Kapasiteten er overskredet" is never shown.
TEST_F(StalStavQvElemTest, ACheckThatCannotBeMadeIsNoExceededCapacity)
{
    using M = CStalStavQvElem;
    SetUpIpe300();
    const SSectionForces forces{.n = -100, .my = 50};
    SetForces(member, capacity, {forces, forces, forces});
    struct SCase {
        const char* pszName;
        int nLengthField; // made 0, or -1
        double c1;
        int nCheck;       // ChecksWithoutLength, or -1
    };
    const SCase cases[] = {{"about y over 0", M::fldBracedLength, 1.13, M::fldBracedBuckling},
                           {"about z over 0", M::fldFreeLength, 1.13, M::fldFreeBuckling},
                           {"lateral-torsional over 0", M::fldLtbLength, 1.13, M::fldLateralBuckling},
                           {"C1 0", -1, 0.0, -1}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // A run that holds first: its figures must not stay.
        SetBuckling(member, 3000.0f, 6000.0f, 3000.0f);
        SetMomentFactors(capacity, 1.0, 1.0, 1.13, 0.45, 0.525, 0.0);
        ASSERT_TRUE(member->CheckAllCombinations(nullptr, nullptr));
        ASSERT_TRUE(member->AllPassed());
        ASSERT_LT(result->Value(MemberResult::fldUtnY), 1.0);
        const int nClass = result->GetFieldInt(MemberResult::fldClass);
        EXPECT_TRUE(member->ChecksWithoutLength().empty());

        if (c.nLengthField >= 0)
            member->SetFieldFloat(0.0f, c.nLengthField);
        SetMomentFactors(capacity, 1.0, 1.0, c.c1, 0.45, 0.525, 0.0);
        EXPECT_EQ(member->ChecksWithoutLength(), c.nCheck < 0 ? std::vector<int>{} : std::vector<int>{c.nCheck});
        EXPECT_FALSE(member->CheckAllCombinations(nullptr, nullptr));
        EXPECT_FALSE(member->AllPassed());
        EXPECT_EQ(CountShown(IDS_STAL_WARN_CAPACITY), 0);
        ExpectNotComputed(result, MemberResult::fldImperfectionY, MemberResult::fldLambdaW);
        EXPECT_EQ(result->GetFieldInt(MemberResult::fldClass), nClass);
        EXPECT_EQ(result->GetFieldInt(MemberResult::fldPlateBuckling), 0);
        EXPECT_EQ(result->GetFieldString(MemberResult::fldMethod), CString());
        for (int nPoint = 0; nPoint < 3; ++nPoint) {
            ExpectNotComputed(PointResult(nPoint), SectionResult::fldUtnY, SectionResult::fldUtnLT);
            ExpectNotComputed(PointResult(nPoint), SectionResult::fldShearBuckling, SectionResult::fldLambdaW);
            // The section itself was checked.
            EXPECT_LT(PointResult(nPoint)->Value(SectionResult::fldUtnS), 1.0);
        }
    }
}

// Two equal angles L 100x100x10 (r 12 mm, of an own table) back to back,
// 2 m long, S235 (eps 1, fd = 235/1.1 = 213.6364 MPa), N = -50 kN at every
// point, buckling about y and z over 2 m.
// One angle: A = t (h + b - t) + (1 - pi/4)(r^2 - 2 (r/2)^2) = 1.915451e-3
// m2 (19.2 cm2), cy = 28.225 mm, Iy = Iz = 1.766764e-6 m4 (177 cm4), It =
// (h + b) t^3/3 = 6.666667e-8 m4, Iw = (h^3 + b^3) t^3/36 = 5.555556e-11
// m6. The pair holds twice A, Iy and Iz (It and Iw are the angle's):
// A = 3.830903e-3 m2, A fd = 818.4201 kN, n = 50/818.4201 = 0.06109332.
// Class: h/t = 10 <= 15 eps, (h + b)/(2t) = 10 <= 11.5 eps: 3.
// About y and z alike (curve b, alpha 0.34): i = sqrt(Iy/A) = 0.030371 m,
// lambda = 2000/30.371 = 65.85311, lambda' = 0.7013111, chi = 0.7829690.
// Torsional-flexural (the pair is symmetric about z, its shear centre on z
// at z0 = cy - t/2 = 23.225 mm): i0^2 = iy^2 + iz^2 + z0^2; Nt = (G It +
// (pi/L)^2 E Iw)/i0^2 = 2249.090 kN, Nb = (pi/L)^2 E Iz = 1830.912 kN, N_TF
// the smaller root of (1 - z0^2/i0^2) N^2 - (Nt + Nb) N + Nt Nb = 0:
// 1360.119 kN; lambda_T' = sqrt(A fy/N_TF) = 0.8135720, chi_T = 0.7160419
// < chi_z, which it replaces.
// UtnY = n/chi_y = 0.07802784, Nkyd = chi_y A fd = 640.7976 kN; UtnZ =
// n/chi_T = 0.08532093, Nkzd = chi_T A fd = 586.0231 kN.
TEST_F(StalStavQvElemTest, APairOfAnglesIsCheckedForFlexuralAndTorsionalBuckling)
{
    CSteelTableDocument own;
    using L = CStlProfil_L;
    auto* pAngle = own.AddProfil<L>({{L::fldHeight, 0.1}, {L::fldWidth, 0.1}, {L::fldThickness, 0.01},
                                     {L::fldRadius, 0.012}});
    pAngle->SetFieldString("L 100x100x10", L::fldName);
    auto* pPair = own.Add<CStlDobbel_L_Profil>();
    ASSERT_TRUE(pPair->TakeAngle(pAngle));
    ExpectFields(pPair, {{L::fldArea, 3.830903e-3}, {L::fldIy, 3.533528e-6}, {L::fldIz, 3.533528e-6}});
    UseOpenTable(own.Table());
    steel = model.AddSteel(235.0);
    member = model.AddMember(steel, model.AddGeometry(pPair), 2000.0f, {0.0f, 1000.0f, 2000.0f});
    capacity = model.AddCapacities(member, model.AddCombination(QV_COMB_ULTIMATE));
    result = capacity->GetMemberResult();
    SetBuckling(member, 2000.0f, 2000.0f, 0.0f);
    SetForces(member, capacity, {{.n = -50}, {.n = -50}, {.n = -50}});

    ASSERT_TRUE(member->CheckAllCombinations(nullptr, nullptr));
    EXPECT_TRUE(member->AllPassed());
    EXPECT_EQ(CountShown(IDS_STAL_WARN_CAPACITY), 0);
    EXPECT_EQ(result->GetFieldInt(MemberResult::fldClass), 3);
    EXPECT_EQ(result->GetFieldInt(MemberResult::fldCurveY), CStlProfil::curveB);
    ExpectFields(PointResult(1), {{SectionResult::fldN, 0.06109332}, {SectionResult::fldUtnY, 0.07802784}, {SectionResult::fldUtnZ, 0.08532093}});
    ExpectFields(result, {{MemberResult::fldLambdaY, 65.85311},     {MemberResult::fldRelLambdaY, 0.7013111}, {MemberResult::fldChiY, 0.7829690},
                          {MemberResult::fldRelLambdaZ, 0.8135720}, {MemberResult::fldChiZ, 0.7160419},     {MemberResult::fldUtnY, 0.07802784},
                          {MemberResult::fldUtnZ, 0.08532093},      {MemberResult::fldNkyd, 640.7976},      {MemberResult::fldNkzd, 586.0231}});
}

// An angle cannot be checked for lateral-torsional buckling, which the
// program says when that check is asked for, and only then.
TEST_F(StalStavQvElemTest, TheAngleSaysItHasNoLateralTorsionalCheckOnlyWhenItIsAsked)
{
    CSteelTableDocument own;
    using L = CStlProfil_L;
    auto* pAngle = own.AddProfil<L>({{L::fldHeight, 0.1}, {L::fldWidth, 0.1}, {L::fldThickness, 0.01},
                                     {L::fldRadius, 0.012}});
    UseOpenTable(own.Table());
    steel = model.AddSteel(235.0);
    member = model.AddMember(steel, model.AddGeometry(pAngle), 2000.0f, {0.0f, 1000.0f, 2000.0f});
    capacity = model.AddCapacities(member, model.AddCombination(QV_COMB_ULTIMATE));
    const SSectionForces forces{.n = -20, .my = 2};
    SetForces(member, capacity, {forces, forces, forces});
    for (const auto& [ltbLength, nShown] : {std::pair{0.0f, 0}, {2000.0f, 1}}) {
        SCOPED_TRACE(ltbLength);
        model.ClearShownWarnings();
        responder.ClearRecords();
        SetBuckling(member, 2000.0f, 2000.0f, ltbLength);
        EXPECT_TRUE(member->CheckAllCombinations(nullptr, nullptr));
        EXPECT_EQ(CountShown(IDS_STAL_WARN_NO_LTB), nShown);
    }
}

} // namespace
