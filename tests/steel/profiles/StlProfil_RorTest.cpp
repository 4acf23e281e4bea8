// The circular tube: section values from the dimensions against catalogue
// values, the solid bar as the limit, the buckling curve by how the tube was
// made, and the reduction of the moment utilisation for N and shear.
#include "steel/profiles/StlProfil_Ror.h"
#include "steel/checks/HjorneSpenning.h"
#include "tests/steel/SteelTestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <numbers>

namespace {

using Ror = CStlProfil_Ror;
constexpr double kPi = std::numbers::pi;

} // namespace

TEST(StlProfil_RorTest, SectionValuesFromDimensionsMatchTheCatalogue)
{
    // EN 10210-2 (mm, cm2, kg/m, cm4, cm3).
    struct SRow {
        // d and t are in mm, while the remaining values keep the printed cm units and are scaled
        // where they are compared.
        double d, t, A, G, I, Wel, Wpl, It;
    };
    const SRow rows[] = {
        {168.3, 8, 40.3, 31.6, 1300, 154, 206, 2600},
        {114.3, 6.3, 21.4, 16.8, 313, 54.7, 73.6, 625},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.d);
        CSteelTableDocument table(1, true, true);
        Ror* p = table.AddProfil<Ror>({{Ror::fldD, row.d / 1000}, {Ror::fldT, row.t / 1000}});
        // The ratio to the catalogue value needs a nonzero divisor. The warping constant, which is
        // zero for a tube, is therefore checked by itself below.
        const auto within = [](double dActual, double dCatalogue) { return std::fabs(dActual / dCatalogue - 1) < 0.01; };
        EXPECT_TRUE(within(p->GetFieldFloat(Ror::fldArea), row.A * 1e-4));
        EXPECT_TRUE(within(p->GetFieldFloat(Ror::fldWeight), row.G));
        EXPECT_TRUE(within(p->GetFieldFloat(Ror::fldIy), row.I * 1e-8));
        EXPECT_TRUE(within(p->GetFieldFloat(Ror::fldWy), row.Wel * 1e-6));
        EXPECT_TRUE(within(p->GetFieldFloat(Ror::fldWpy), row.Wpl * 1e-6));
        EXPECT_TRUE(within(p->GetFieldFloat(Ror::fldIt), row.It * 1e-8));
        EXPECT_EQ(p->GetFieldFloat(Ror::fldIw), 0.0f);
        // Half the area is the effective shear area of a thin ring, whose greatest shear stress is
        // twice the mean.
        EXPECT_FLOAT_EQ(p->GetFieldFloat(Ror::fldShearArea), p->GetFieldFloat(Ror::fldArea) / 2);
        // The surface per metre counts the outside only: pi * 0.1683 = 0.529 m2 for the first row.
        EXPECT_FLOAT_EQ(p->GetFieldFloat(Ror::fldFlate), float(kPi * row.d / 1000));
        EXPECT_EQ(p->GetBucklingCurve(CStlProfil::axisZ, 355), CStlProfil::curveA);
        // A tube has no torsional buckling to check, and the largest float stands for that instead
        // of an infinity.
        EXPECT_EQ(p->GetTorsionalCriticalTerm(210e6, 81e6, 3.0), double(FLT_MAX));
    }
}

TEST(StlProfil_RorTest, SolidBarIsTheLimitOfTheWall)
{
    CSteelTableDocument table(1, false, false);
    // The wall is half the diameter, so the bore vanishes and the formulas for a solid circle must
    // come out: area pi * r^2 and plastic modulus d^3 / 6.
    Ror* p = table.AddProfil<Ror>({{Ror::fldD, 0.1}, {Ror::fldT, 0.05}});
    EXPECT_FLOAT_EQ(p->GetFieldFloat(Ror::fldArea), float(kPi * 0.0025));
    EXPECT_FLOAT_EQ(p->GetFieldFloat(Ror::fldIy), float(kPi * std::pow(0.05, 4) / 4));
    EXPECT_FLOAT_EQ(p->GetFieldFloat(Ror::fldWpy), float(std::pow(0.1, 3) / 6));
    EXPECT_EQ(p->GetBucklingCurve(CStlProfil::axisY, 235), CStlProfil::curveB);
    // Both axes are equal, so there is no major axis to report. The 7 is a marker value that shows
    // the argument is left untouched.
    int nAxis = 7;
    EXPECT_FALSE(p->GetMajorAxis(nAxis));
    EXPECT_EQ(nAxis, 7);
}

TEST(StlProfil_RorTest, CornersLieOnTheOutsideCircleEveryEighthTurn)
{
    CSteelTableDocument table(1, false, false);
    Ror* p = table.AddProfil<Ror>({{Ror::fldD, 0.2}, {Ror::fldT, 0.01}});
    for (int i = 0; i < Ror::kCornerCount; ++i) {
        // The corners start at the top and go round by way of the left side: i = 1 is at 135
        // degrees, y = -0.0707 and z = +0.0707, and i = 2 is the leftmost point.
        const double a = kPi / 2 + i * kPi / 4;
        EXPECT_NEAR(p->GetCornerY(i), 0.1 * std::cos(a), 1e-8) << i;
        EXPECT_NEAR(p->GetCornerZ(i), 0.1 * std::sin(a), 1e-8) << i;
    }
    EXPECT_EQ(p->GetCornerY(8), 0.0);
}

TEST(StlProfil_RorTest, MomentUtilisationReducedForAxialForceAndShear)
{
    struct SCase {
        // The inputs are utilisations: n of the axial force, my of the moment and vy of the shear.
        // expectedMny is the value reduced for the axial force alone, without the shear factor.
        double n, my, vy, expected, expectedMny;
    };
    const double dHalf = std::cos(kPi / 4);
    // For n = 0.5 the factor is cos(45 degrees) = 0.707 and 0.4 becomes 0.566. With vy = 0.6 the
    // root is 0.8 and the result 0.707. At vy = 1 the root is zero, so a fixed 1000 is returned in
    // place of a division.
    const SCase cases[] = {
        {0.0, 0.4, 0.0, 0.4, FLT_MAX},                    // no axial force: unreduced
        {0.5, 0.4, 0.0, 0.4 / dHalf, 0.4 / dHalf},        // cos(n pi / 2)
        {0.5, 0.4, 0.6, 0.4 / dHalf / 0.8, 0.4 / dHalf},  // and sqrt(1 - vy^2)
        {0.0, 0.4, 1.0, 1000, FLT_MAX},                   // shear exhausts the section
        {0.0, 0.0, 0.3, FLT_MAX, FLT_MAX},                // no moment
    };
    CSteelTableDocument table(1, false, false);
    Ror* p = table.AddProfil<Ror>({{Ror::fldD, 0.2}, {Ror::fldT, 0.01}});
    for (const SCase& c : cases) {
        // Starts at 0 so that the cases expecting FLT_MAX show that the method really writes its
        // output argument.
        double dMny = 0;
        EXPECT_NEAR(p->ReducedMomentUtilisationY(nullptr, c.n, c.my, c.vy, 0.0, dMny), c.expected, 1e-9) << c.n << c.vy;
        EXPECT_NEAR(dMny, c.expectedMny, 1e-9);
    }
}

TEST(StlProfil_RorTest, ClassFollowsDiameterOverWallWhenCompressed)
{
    // d / t against 50, 70 and 90 eps^2 (fy 235); a 5 mm wall stored as a
    // float puts 250/5 a little above 50.
    struct SCase {
        double dRatio, n;
        int nClass;
        // The default wall is 1/128 m, exact in binary, so the diameters are exact too and each
        // row stands precisely at its ratio.
        double t = 0.0078125;
    };
    // The rows come in pairs, one at a limit and one just over it: 50 is still class 1 and 51 is
    // class 2. The ratio of 91 that gives class 4 in compression gives class 1 in tension.
    const SCase cases[] = {
        {50, -100, 1}, {51, -100, 2}, {70, -100, 2}, {71, -100, 3}, {90, -100, 3}, {91, -100, 4}, {91, 100, 1},
        {50, -100, 1, 0.005},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dRatio << " N " << c.n);
        CSteelTableDocument table(1, true, true);
        Ror* p = table.AddProfil<Ror>({{Ror::fldD, c.dRatio * c.t}, {Ror::fldT, c.t}});
        CSteelTestPoint point;
        point.SetForces({float(c.n)});
        EXPECT_EQ(point.Classify(*p), c.nClass);
        // A round tube has no flat web, so the result must not ask for a web buckling check.
        EXPECT_EQ(point.result.GetFieldInt(CStalKapTverrResult::fldWebBuckling), 0);
    }
}

TEST(StlProfil_RorTest, CornerStressesTakeTheResultantMomentAndShear)
{
    CSteelTableDocument table(1, true, true);
    Ror* p = table.AddProfil<Ror>({{Ror::fldD, 0.2}, {Ror::fldT, 0.01}});
    CSteelTestPoint point;
    // Both pairs are 3-4-5 triangles: the moments 30 and 40 combine to 50, and so do the shear
    // forces.
    point.SetForces({-100, 30, 40, 30, 40, 6});
    ASSERT_TRUE(p->WriteCornerStresses(&point.force, &point.result, point.Corners(), 3));
    const double A = p->GetFieldFloat(Ror::fldArea), I = p->GetFieldFloat(Ror::fldIy);
    const double tau = 50 / p->GetFieldFloat(Ror::fldShearArea) / 1000;
    // This is Bredt's formula for a closed thin wall, T / (2 * t * Am), with Am the area inside
    // the middle line of diameter 0.2 - 0.01 = 0.19. It gives about 10.6 N/mm2, the same at every
    // corner.
    const double tauT = 6 / (2 * 0.01 * kPi * 0.19 * 0.19 / 4) / 1000;
    // Corners 0 (top), 1 (upper left), 2 (left).
    const double z[] = {0.1, 0.1 / std::sqrt(2), 0};
    // The shear stress follows the sine of the angle from the top: zero at the top, where bending
    // is greatest, and full at the left, where bending is zero.
    const double shear[] = {0, tau / std::sqrt(2), tau};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(point.Component(i, CHjorneSpenning::fldSigmaN), -100 / A / 1000, 1e-3);
        EXPECT_NEAR(point.Component(i, CHjorneSpenning::fldSigmaMy), -50 * z[i] / I / 1000, 1e-3);
        // The resultants are stored whole in the My and Vy components. The other two must stay
        // zero, or the effect would be counted twice.
        EXPECT_EQ(point.Component(i, CHjorneSpenning::fldSigmaMz), 0);
        EXPECT_NEAR(point.Component(i, CHjorneSpenning::fldTauVy), shear[i], 1e-4);
        EXPECT_EQ(point.Component(i, CHjorneSpenning::fldTauVz), 0);
        EXPECT_NEAR(point.Component(i, CHjorneSpenning::fldTauT), tauT, 1e-4);
    }
}
