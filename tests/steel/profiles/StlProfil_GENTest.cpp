// The general profile: its buckling curve field, the two extreme fibres, the
// class it always has and its shear areas.
#include "steel/profiles/StlProfil_GEN.h"
#include "steel/checks/HjorneSpenning.h"
#include "tests/steel/SteelTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Gen = CStlProfil_GEN;

} // namespace

TEST(StlProfil_GENTest, BucklingCurveIsTheProfilesField)
{
    CSteelTableDocument table(1, false, false);
    Gen* p = table.Add<Gen>();
    // This first read comes before the field is set, so it pins the curve a new profile starts
    // with. The loop then stores curve numbers and expects them back unchanged for axis Y at 235
    // and axis Z at 460.
    EXPECT_EQ(p->GetBucklingCurve(CStlProfil::axisY, 235), CStlProfil::curveA0);
    for (int nCurve : {0, 2, 4}) {
        p->SetFieldInt(nCurve, Gen::fldCurve);
        EXPECT_EQ(p->GetBucklingCurve(CStlProfil::axisY, 235), nCurve);
        EXPECT_EQ(p->GetBucklingCurve(CStlProfil::axisZ, 460), nCurve);
    }
    // A value outside the curves (from a text table) is no curve.
    p->SetFieldInt(7, Gen::fldCurve);
    EXPECT_EQ(p->GetBucklingCurve(CStlProfil::axisY, 235), CStlProfil::curveNone);
}

TEST(StlProfil_GENTest, ShearAreasSplitTheAreaAtTheWeb)
{
    CSteelTableDocument table(1, false, false);
    Gen* p = table.Add<Gen>();
    p->SetFieldFloat(5e-3f, Gen::fldArea);
    // With no shear area set, z gets nothing and y the whole area. Once fldShearArea is 2e-3, z
    // takes that and y the rest: 5e-3 - 2e-3 = 3e-3.
    EXPECT_EQ(p->GetShearArea(CStlProfil::axisZ, 3), 0.0);
    EXPECT_FLOAT_EQ(float(p->GetShearArea(CStlProfil::axisY, 3)), 5e-3f);
    p->SetFieldFloat(2e-3f, Gen::fldShearArea);
    EXPECT_FLOAT_EQ(float(p->GetShearArea(CStlProfil::axisZ, 1)), 2e-3f);
    EXPECT_FLOAT_EQ(float(p->GetShearArea(CStlProfil::axisY, 1)), 3e-3f);
    EXPECT_FALSE(p->HasGeometry());
    EXPECT_FALSE(p->UsesCornerPoints());
    EXPECT_EQ(p->GetCornerCount(), 2);
    EXPECT_EQ(p->GetFieldCount(), 16);
}

TEST(StlProfil_GENTest, IsElasticWithStressesAtTheTwoExtremeFibres)
{
    CSteelTableDocument table(1, false, false);
    Gen* p = table.Add<Gen>();
    for (auto [nFieldId, fValue] : {std::pair{Gen::fldArea, 5e-3f}, {Gen::fldShearArea, 2e-3f}, {Gen::fldWy, 1e-4f},
                                    {Gen::fldWz, 5e-5f}, {Gen::fldWpy, 1.2e-4f}, {Gen::fldWpz, 6e-5f}})
        p->SetFieldFloat(fValue, nFieldId);
    CSteelTestPoint point;
    // The expected stresses below show the order of the forces: N, Mz, My, Vz, Vy, T.
    point.SetForces({-50, 5, 10, 40, 30, 2});
    EXPECT_EQ(point.Classify(*p), 3);
    EXPECT_EQ(point.result.GetFieldInt(CStalKapTverrResult::fldWebBuckling), 0);
    struct SCorner {
        int i;
        double sign;
    };
    for (const SCorner& c : {SCorner{0, 1.0}, SCorner{1, -1.0}}) {
        SCOPED_TRACE(c.i);
        // In order: -50 / 5e-3, 10 / Wy, 5 / Wz, 30 / (5e-3 - 2e-3) and 40 / 2e-3, each divided by
        // 1000. The torsion moment of 2 gives no stress here, and only the bending parts change
        // sign between the two fibres.
        const double expected[] = {-10.0, c.sign * 100, c.sign * 100, 10.0, 20.0, 0.0};
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(point.Component(c.i, CHjorneSpenning::fldSigmaN + k), expected[k], 1e-4) << k;
    }
    // The governing magnitudes, plastic moduli in class 1.
    EXPECT_NEAR(p->GetBendingStressY(&point.force, &point.result, -1, 1), 10 / 1.2e-4 / 1000, 1e-3);
    // The point was classified as 3, and asking for the class 4 modulus with that result gives 0,
    // not the elastic 1e-4.
    EXPECT_EQ(p->GetSectionModulus(CStlProfil::axisY, 4, &point.result), 0.0);
}

TEST(StlProfil_GENTest, TableLineCarriesEveryValueAndTheCurve)
{
    CSteelTableDocument table(1, false, false);
    Gen* p = table.Add<Gen>();
    p->SetFieldInt(3, Gen::fldCurve);
    // Values that the fields' formats keep to four digits.
    const float values[] = {0.5432f, 5.123e-3f, 2.5e-3f, 40.22f, 1.2e-4f, 3.4e-5f, 9.8e-4f, 3.1e-4f,
                            1.1e-3f, 4.7e-4f, 5.6e-7f, 2.3e-9f};
    // The id offset indexes the array, so the ids from fldFlate to fldIw must keep the order of
    // the values and number at most twelve.
    for (int nFieldId = Gen::fldFlate; nFieldId <= Gen::fldIw; ++nFieldId)
        p->SetFieldFloat(values[nFieldId - Gen::fldFlate], nFieldId);
    const CString strLine = p->WriteTableLine();
    Gen* q = table.Add<Gen>();
    ExpectTableLineRoundTrip(*p, *q, Gen::fldFlate, Gen::fldIw + 1);
    // The curve is checked apart from the range above. A new profile starts at A0, so a 3 here
    // must have come from the line.
    EXPECT_EQ(q->GetFieldInt(Gen::fldCurve), 3);
    EXPECT_EQ(q->GetBucklingCurve(CStlProfil::axisY, 235), CStlProfil::curveC);
    EXPECT_EQ(q->WriteTableLine(), strLine);
}
