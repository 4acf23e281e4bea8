// The hat profile: section values of the worked example against hand
// values (the plastic modulus about the axis that halves the area), the
// buckling curve, and the biaxial exponents up to and beyond the cap.
#include "steel/profiles/StlProfil_HATT.h"
#include "steel/checks/HjorneSpenning.h"
#include "tests/steel/SteelTestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

using Hatt = CStlProfil_HATT;
using R = CStalKapTverrResult;
using C = CHjorneSpenning;

Hatt* AddExample(CSteelTableDocument& table)
{
    return table.AddProfil<Hatt>({{Hatt::fldH, 0.5}, {Hatt::fldBo, 0.3}, {Hatt::fldBu, 0.4}, {Hatt::fldTfo, 0.02},
                                {Hatt::fldTfu, 0.02}, {Hatt::fldTw, 0.01}, {Hatt::fldRadius, 0.01}});
}

} // namespace

TEST(StlProfil_HATTTest, SectionValuesOfTheWorkedExample)
{
    CSteelTableDocument table(1, false, false);
    Hatt* p = AddExample(table);
    struct SValue {
        int nFieldId;
        double dExpected;
    };
    // cy from the upper edge; Wpy about the axis 0.3 m below the upper edge
    // that halves the area.
    const double cy = 0.27068966, Iy = 9.5916230e-4, Iz = 3.4517333e-4;
    const SValue values[] = {
        {Hatt::fldArea, 0.0232},     {Hatt::fldWeight, 182.12},  {Hatt::fldShearArea, 0.0092}, {Hatt::fldFlate, 1.7828318},
        {Hatt::fldCy, cy},           {Hatt::fldIy, Iy},          {Hatt::fldIz, Iz},            {Hatt::fldWy, Iy / (0.5 - cy)},
        {Hatt::fldWy2, Iy / cy},     {Hatt::fldWz, 2 * Iz / 0.4}, {Hatt::fldWpy, 0.004368},
        {Hatt::fldWpz, 0.25 * (0.09 * 0.02 + 0.16 * 0.02) + 0.0092 * 0.29 / 2},
    };
    for (const SValue& v : values)
        EXPECT_NEAR(p->GetFieldFloat(v.nFieldId), v.dExpected, std::fabs(v.dExpected) * 1e-6) << v.nFieldId;
    // The shear centre lies nearer the wider lower flange than the centroid.
    EXPECT_GT(p->GetFieldFloat(Hatt::fldCs), cy);
    EXPECT_GT(p->GetFieldFloat(Hatt::fldIt), 0.0f);
    EXPECT_GT(p->GetFieldFloat(Hatt::fldIw), 0.0f);
    EXPECT_EQ(p->GetFibreDistance(CStlProfil::axisY), p->GetFieldFloat(Hatt::fldCy));
    EXPECT_FLOAT_EQ(p->GetFibreDistance(CStlProfil::axisZ), 0.2f);
    EXPECT_FALSE(p->IsSymmetricForAxis(CStlProfil::axisY));
    // Welded; the largest of bo/tfo, h/tw, bu/tfu is 50.
    EXPECT_EQ(p->GetBucklingCurve(CStlProfil::axisY, 235), CStlProfil::curveB);
}

TEST(StlProfil_HATTTest, BiaxialExponentsAreCappedAtSix)
{
    struct SCase {
        double n, uy, uz;
        BOOL bApplies;
        double dExponent;
        int nCode;
    };
    const SCase cases[] = {
        {0.0, 0.5, 0.5, TRUE, 1.66, 4},          {0.5, 0.5, 0.5, TRUE, 1.66 / (1 - 1.13 * 0.25), 4},
        {0.80007, 0.5, 0.5, TRUE, 6.0, 4},       {0.9407, 0.5, 0.5, TRUE, 6.0, 4},
        {1.2, 0.5, 0.5, TRUE, 6.0, 4},           {0.5, FLT_MAX, FLT_MAX, FALSE, FLT_MAX, 1},
        {0.5, 0.5, FLT_MAX, FALSE, FLT_MAX, 2}, {0.5, FLT_MAX, 0.5, FALSE, FLT_MAX, 3},
    };
    CSteelTableDocument table(1, false, false);
    Hatt* p = AddExample(table);
    for (const SCase& c : cases) {
        double a = 0, b = 0;
        int nCode = 0;
        EXPECT_EQ(p->GetBiaxialExponents(c.n, c.uy, c.uz, a, b, nCode), c.bApplies) << c.n;
        EXPECT_NEAR(a, c.dExponent, 1e-4 * c.dExponent) << c.n;
        EXPECT_EQ(a, b);
        EXPECT_EQ(nCode, c.nCode);
    }
}

TEST(StlProfil_HATTTest, RolledHatHasNoCurveAndNoShearArea)
{
    CSteelTableDocument table(1, true, false);
    Hatt* p = AddExample(table);
    EXPECT_EQ(p->GetBucklingCurve(CStlProfil::axisY, 235), CStlProfil::curveNone);
    EXPECT_EQ(p->GetShearArea(CStlProfil::axisZ, 3), 0.0);
}

TEST(StlProfil_HATTTest, CompressedBoxIsClassThreeAtTheFlangeLimitAndEffectiveAbove)
{
    // Equal flanges, all plates t: the flanges between the webs have
    // c/t = b/t - 2 against 42 eps; the webs (28) stay class 1.
    const double t = 0.0078125;
    for (const auto& [dWidth, nClass] : {std::pair{44 * t, 3}, std::pair{45 * t, 4}}) {
        SCOPED_TRACE(dWidth / t);
        CSteelTableDocument table(1, false, false);
        Hatt* p = table.AddProfil<Hatt>({{Hatt::fldH, 30 * t}, {Hatt::fldBo, dWidth}, {Hatt::fldBu, dWidth}, {Hatt::fldTfo, t},
                                    {Hatt::fldTfu, t}, {Hatt::fldTw, t}});
        CSteelTestPoint point;
        point.SetForces({-100});
        ASSERT_EQ(point.Classify(*p), nClass);
        EXPECT_EQ(point.result.GetFieldInt(R::fldWebBuckling), 1);
        if (nClass == 4) {
            const double lp = 43.0 / (28.4 * 2.0);
            const double rho = (lp - 0.22) / (lp * lp);
            EXPECT_NEAR(point.result.Value(R::fldArea), t * t * (60 + 86 * rho), 1e-9);
            EXPECT_NEAR(point.result.Value(R::fldShiftZ), 0.0, 1e-9);
            EXPECT_NEAR(point.result.Value(R::fldShiftY), 0.0, 1e-9);
        }
    }
}

TEST(StlProfil_HATTTest, CornerStressesUnderCombinedForces)
{
    CSteelTableDocument table(1, false, false);
    Hatt* p = table.AddProfil<Hatt>({{Hatt::fldH, 0.5}, {Hatt::fldBo, 0.3}, {Hatt::fldBu, 0.4}, {Hatt::fldTfo, 0.02},
                                {Hatt::fldTfu, 0.03}, {Hatt::fldTw, 0.01}});
    CSteelTestPoint point;
    point.SetForces({-300, 40, 120, 200, 60, 10});
    ASSERT_TRUE(p->WriteCornerStresses(&point.force, &point.result, point.Corners(), 3));
    const double A = p->GetFieldFloat(Hatt::fldArea), Iy = p->GetFieldFloat(Hatt::fldIy), Iz = p->GetFieldFloat(Hatt::fldIz);
    const double cy = p->GetFieldFloat(Hatt::fldCy), It = p->GetFieldFloat(Hatt::fldIt);
    const double tauY = 60 / p->GetShearArea(CStlProfil::axisY, 3) / 1000;
    const double tauZ = 200 / p->GetShearArea(CStlProfil::axisZ, 3) / 1000;
    // The closed cell: Am = (bmin - tw) hm over the wall at the corner; the
    // tips of the overhanging lower flange are open plates.
    const double cell = 10 / (2 * 0.29 * 0.475) / 1000;
    struct SCorner {
        int i;
        double y, z;
        bool bShearY, bShearZ;
        double tauT;
    };
    const SCorner corners[] = {
        {0, 0.15, cy, true, false, cell / 0.02},       {1, 0.15, cy, true, true, cell / 0.01},
        {5, 0.15, 0, false, true, cell / 0.01},        {7, 0.2, cy - 0.5, true, false, 10 * 0.03 / It / 1000},
        {9, 0, cy - 0.5, true, false, cell / 0.03},    {10, -0.15, cy - 0.5, true, true, cell / 0.01},
    };
    for (const SCorner& c : corners) {
        SCOPED_TRACE(c.i);
        const double expected[] = {-300 / A / 1000, -120 * c.z / Iy / 1000, 40 * c.y / Iz / 1000,
                                   c.bShearY ? tauY : 0.0, c.bShearZ ? tauZ : 0.0, c.tauT};
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(point.Component(c.i, C::fldSigmaN + k), expected[k], 1e-3 + std::fabs(expected[k]) * 1e-5) << k;
    }
    // The governing torsion stress takes the thinnest wall.
    EXPECT_NEAR(p->GetTorsionStress(&point.force, &point.result, -1, 3), cell / 0.01, 1e-6);
}
