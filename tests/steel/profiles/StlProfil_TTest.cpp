// The tee: section values from the dimensions (the data set has no
// catalogue values of tees: the expected values are those of the drawn
// rectangles), the table kinds, the classification at its limit, the
// corner stresses, the table line and the guards against zero divisors.
#include "steel/profiles/StlProfil_T.h"
#include "tests/steel/SteelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {


// Dimensions in mm, values in m units of flange and web as rectangles.
struct STeeRow {
    double h, b, tf, tw;
    // cy is measured from the outer face of the flange. Wy belongs to the foot of the web and Wy2
    // to the flange face. For the first row, 1.952e-6 / (0.1 - 0.0290) = 2.75e-5 and 1.952e-6 /
    // 0.0290 = 6.72e-5.
    double A, cy, Iy, Iz, Wy, Wy2, Wz;
};

// The web is counted below the flange only. The first row has 100 * 11 + 89 * 11 = 2079 mm2, with
// its centroid at (1100 * 5.5 + 979 * 55.5) / 2079 = 29.0 mm.
const STeeRow kTees[] = {
    {100, 100, 11, 11, 2.079000e-03, 0.0290450, 1.952287e-06, 9.265383e-07, 2.751443e-05, 6.721599e-05, 1.853076e-05},
    {200, 150, 12, 8, 3.304000e-03, 0.0515206, 1.264509e-05, 3.383021e-06, 8.516390e-05, 2.454376e-04, 4.510695e-05},
};

class TeeValuesTest : public ::testing::TestWithParam<STeeRow> {};

TEST_P(TeeValuesTest, ValuesAreThoseOfFlangeAndWeb)
{
    const STeeRow& row = GetParam();
    const CStlProfil_T::SValues v = CStlProfil_T::ComputeValues(row.h / 1000, row.b / 1000, row.tf / 1000,
                                                                row.tw / 1000);
    ASSERT_TRUE(v.bValid);
    const std::pair<double, double> checks[] = {{v.dArea, row.A}, {v.dCy, row.cy},  {v.dIy, row.Iy},
                                                {v.dIz, row.Iz},  {v.dWy, row.Wy}, {v.dWy2, row.Wy2},
                                                {v.dWz, row.Wz}};
    for (const auto& [dComputed, dExpected] : checks)
        EXPECT_NEAR(dComputed, dExpected, 1e-6 * dExpected);
    // The weight per metre uses the density of steel, 7850 kg/m3: 2.079e-3 m2 gives 16.3 kg/m.
    EXPECT_NEAR(v.dWeight, v.dArea * 7850, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Rows, TeeValuesTest, ::testing::ValuesIn(kTees));

void EnterDimensions(CStlProfil_T* pTee, double h, double b, double tf, double tw, double r)
{
    // The radius is stored with the other dimensions but does not enter the area, which stays that
    // of the two rectangles.
    EnterValues(*pTee, {{CStlProfil_T::fldHeight, h}, {CStlProfil_T::fldWidth, b}, {CStlProfil_T::fldFlange, tf},
                        {CStlProfil_T::fldWeb, tw}, {CStlProfil_T::fldRadius, r}});
}

TEST(TeeTableTest, AComputedTableStoresTheValuesButARolledTableKeepsItsOwn)
{
    CSteelTableDocument own(CProLibProfilKjoringRec::originWelded);
    auto* pTee = own.Add<CStlProfil_T>("T 200");
    EXPECT_EQ(pTee->GetFieldCount(), CStlProfil_T::kFieldCount);
    EnterDimensions(pTee, 0.2, 0.15, 0.012, 0.008, 0.01);
    EXPECT_NEAR(pTee->GetFieldFloat(CStlProfil_T::fldArea), 3.304e-3, 1e-9);
    // The shear area is the web thickness times the full height, flange included: 0.008 * 0.2 =
    // 1.6e-3 m2.
    EXPECT_FLOAT_EQ(pTee->GetFieldFloat(CStlProfil_T::fldShearArea), 0.008f * 0.2f);

    // The origin is the same as above and only the last argument differs, yet it is enough to stop
    // the table from computing.
    CSteelTableDocument rolled(CProLibProfilKjoringRec::originWelded, TRUE);
    auto* pRolled = rolled.Add<CStlProfil_T>("T 200");
    // Stored before the dimensions are entered, so that a recomputed 3.304e-3 would give itself
    // away.
    pRolled->SetFieldFloat(3.4e-3f, CStlProfil_T::fldArea);
    EnterDimensions(pRolled, 0.2, 0.15, 0.012, 0.008, 0.01);
    EXPECT_FLOAT_EQ(pRolled->GetFieldFloat(CStlProfil_T::fldArea), 3.4e-3f);
    EXPECT_FLOAT_EQ(pRolled->GetFieldFloat(CStlProfil_T::fldIy), 0.0f);
}

TEST(TeeTableTest, AMissingWebThicknessBecomesTheFlangeThickness)
{
    CSteelTableDocument standard(CProLibProfilKjoringRec::originStandard);
    auto* pTee = standard.Add<CStlProfil_T>("T 100");
    pTee->SetFieldFloat(0.011f, CStlProfil_T::fldFlange);
    pTee->SetFieldFloat(0.1f, CStlProfil_T::fldHeight);
    // The web has to be filled in before the shear area is formed from it. In the opposite order
    // the shear area would be zero and not 0.011 * 0.1.
    pTee->ComputeDerivedValues();
    EXPECT_FLOAT_EQ(pTee->GetFieldFloat(CStlProfil_T::fldWeb), 0.011f);
    EXPECT_FLOAT_EQ(pTee->GetFieldFloat(CStlProfil_T::fldShearArea), 0.011f * 0.1f);
}

TEST(TeeTableTest, TableLineKeepsTheValues)
{
    CSteelTableDocument own(CProLibProfilKjoringRec::originWelded);
    auto* pSource = own.Add<CStlProfil_T>("T 200");
    EnterDimensions(pSource, 0.2, 0.15, 0.012, 0.008, 0.01);
    const CString strLine = pSource->WriteTableLine();
    // The line is read into a table that does not compute, so the agreement shows that the values
    // themselves were written and read back.
    CSteelTableDocument standard(CProLibProfilKjoringRec::originStandard);
    auto* pRead = standard.Add<CStlProfil_T>("T 200");
    EXPECT_TRUE(pRead->ReadTableLine(TableLineValues(strLine)));
    ExpectSameFields(*pRead, *pSource, 3, CStlProfil_T::kFieldCount, 0);
}

// Exact in binary: h/tw = 15, flange halves (b/2)/tf = 4.
constexpr double kTeeT = 1.0 / 128;

TEST(TeeClassTest, TheWebDecidesAtItsLimit)
{
    const struct {
        double h;
        double N;
        int nClass;
        // The default thickness keeps the ratios exact. The last row replaces it with 10 mm, where
        // 0.15 / 0.01 rounds to slightly more than 15 and must still count as class 3.
        double t = kTeeT;
    } cases[] = {{15 * kTeeT, -100, 3}, {15.125 * kTeeT, -100, 4}, {15.125 * kTeeT, 100, 1}, {0.15, -100, 3, 0.01}};
    // The last: h/tw = 150/10 at the limit, as floats a little above it.
    for (const auto& c : cases) {
        CSteelTableDocument own(CProLibProfilKjoringRec::originWelded);
        auto* pTee = own.Add<CStlProfil_T>("T");
        // The flange is 8 t wide, so each half is only 4 times its thickness and the web alone
        // settles the class.
        EnterDimensions(pTee, c.h, 8 * c.t, c.t, c.t, 0.0);
        CSteelTestPoint point;
        point.SetForces({c.N, 0, 0, 0, 0, 0});
        ASSERT_TRUE(pTee->WriteCornerStresses(&point.force, &point.result, point.Corners(), 3));
        EXPECT_EQ(pTee->GetSectionClass(&point.force, &point.material, nullptr), c.nClass) << c.h;
        if (c.nClass == 4) {
            EXPECT_LT(point.Result(CStalKapTverrResult::fldArea), pTee->GetFieldFloat(CStlProfil_T::fldArea));
        }
        // Expected in every row, in tension as well: the tee has a web to check for buckling
        // whatever its class.
        EXPECT_EQ(point.result.GetFieldInt(CStalKapTverrResult::fldWebBuckling), 1);
    }
}

TEST(TeeStressTest, CornerStressesUnderCombinedForces)
{
    CSteelTableDocument own(CProLibProfilKjoringRec::originWelded);
    auto* pTee = own.Add<CStlProfil_T>("T 200");
    const double h = 0.2, b = 0.15, tf = 0.012, tw = 0.008, r = 0.01;
    EnterDimensions(pTee, h, b, tf, tw, r);
    const CStlProfil_T::SValues v = CStlProfil_T::ComputeValues(h, b, tf, tw);
    CSteelTestPoint point;
    const double N = -80, Mz = 2, My = 5, Vz = 30, Vy = 12, T = 0.04;
    point.SetForces({N, Mz, My, Vz, Vy, T});
    ASSERT_TRUE(pTee->WriteCornerStresses(&point.force, &point.result, point.Corners(), 3));
    // The corners are the flange tip at +y, the flange face above the web, the tip at -y and the
    // foot of the web. z is upwards from the centroid: +51.5 mm at the flange face and -148.5 mm
    // at the foot.
    const double yz[4][2] = {{b / 2, v.dCy}, {0, v.dCy}, {-b / 2, v.dCy}, {0, v.dCy - h}};
    const double dRoot = 2 * CStlProfil::JunctionDiameter(tf, tw, r);
    // The wall that sets the torsional stress at each corner: the flange at its tips, the junction
    // with its fillet above the web, and the web at its foot.
    const double dWall[4] = {tf, dRoot, tf, tw};
    for (int i = 0; i < 4; ++i) {
        // As for the angle, kN and m give N/mm2 after the division by 1000: the axial part is -80
        // / 3.304e-3 / 1000 = -24.2.
        const double dSigma = (N / v.dArea - My * yz[i][1] / v.dIy + Mz * yz[i][0] / v.dIz) / 1000;
        const double dRead = point.Component(i, CHjorneSpenning::fldSigmaN)
                             + point.Component(i, CHjorneSpenning::fldSigmaMy)
                             + point.Component(i, CHjorneSpenning::fldSigmaMz);
        EXPECT_NEAR(dRead, dSigma, 1e-4 * std::fabs(dSigma) + 1e-3) << "corner " << i;
        // Vz acts in the web, corners 1 and 3, with 30 / 0.0016 / 1000 = 18.75 N/mm2. Vy acts in
        // the flange, so it is zero only at the foot of the web, and corner 1 gets both.
        EXPECT_NEAR(point.Component(i, CHjorneSpenning::fldTauVz), (i == 1 || i == 3) ? Vz / (tw * h) / 1000 : 0.0,
                    1e-3);
        EXPECT_NEAR(point.Component(i, CHjorneSpenning::fldTauVy), i == 3 ? 0.0 : Vy / (b * tf) / 1000, 1e-3);
        EXPECT_NEAR(point.Component(i, CHjorneSpenning::fldTauT), T * dWall[i] / v.dIt / 1000, 1e-2) << i;
    }
}

TEST(TeeGuardsTest, WithoutTheFlangeFaceModulusWyServesAndNoStressIsFormed)
{
    CStlProfil_T tee;
    // A table without the flange-face modulus uses Wy.
    tee.SetFieldFloat(8.5e-5f, CStlProfil_T::fldWy);
    EXPECT_FLOAT_EQ(float(tee.GetSectionModulus(CStlProfil::axisY, 3, nullptr)), 8.5e-5f);
    tee.SetFieldFloat(2.4e-4f, CStlProfil_T::fldWy2);
    // Corner 3 is the foot of the web, where Wy applies. Filling in the modulus of the flange face
    // must not change the answer there.
    EXPECT_FLOAT_EQ(float(tee.GetSectionModulus(CStlProfil::axisY, 3, nullptr)), 8.5e-5f);
    CSteelTestPoint point;
    point.SetForces({-10, 1, 1, 1, 1, 0.1});
    // Only the two moduli are stored. Without an area and second moments no stress can be formed,
    // so the method reports failure.
    EXPECT_FALSE(tee.WriteCornerStresses(&point.force, &point.result, point.Corners(), 3));
}

} // namespace
