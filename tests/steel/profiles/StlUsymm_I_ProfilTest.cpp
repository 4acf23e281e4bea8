// The monosymmetric I against an independent calculation of its thin
// rectangles, its reduction to the I with equal flanges, its curves,
// classes, corner stresses and stability terms; the sloped-flange I that
// keeps its table's values and the wide-flange I under its own class.
#include "framework/records/QvRecordList.h"
#include "platform/core/RuntimeClass.h"
#include "steel/profiles/StlHEAProfil.h"
#include "steel/profiles/StlINPProfil.h"
#include "steel/profiles/StlUsymm_I_Profil.h"
#include "tests/steel/SteelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

using UsymmI = CStlUsymm_I_Profil;
using R = CStalKapTverrResult;
using C = CHjorneSpenning;

// Dimensions in mm.
struct SMono {
    double h, bo, tfo, bu, tfu, tw, r;
};

class CTestMono : public CStlUsymm_I_Profil {
public:
    BOOL IsRolled() override { return m_bRolled; }
    BOOL m_bRolled = FALSE;
};

std::unique_ptr<CTestMono> MakeMono(const SMono& d)
{
    auto p = std::make_unique<CTestMono>();
    const double values[] = {d.h, d.bo, d.tfo, d.r, d.tw};
    for (int i = 0; i < 5; ++i)
        p->SetFieldFloat(float(values[i] / 1000), UsymmI::fldHeight + i);
    p->SetFieldFloat(float(d.bu / 1000), UsymmI::fldLowerWidth);
    p->SetFieldFloat(float(d.tfu / 1000), UsymmI::fldLowerFlange);
    StoreAsComputed(*p);
    return p;
}

std::unique_ptr<CStlProfil_I> MakeI(double h, double b, double tf, double tw, double r)
{
    auto p = std::make_unique<CStlProfil_I>();
    const double values[] = {h, b, tf, r, tw};
    for (int i = 0; i < 5; ++i)
        p->SetFieldFloat(float(values[i] / 1000), CStlProfil_I::fldHeight + i);
    StoreAsComputed(*p);
    return p;
}

// 635 high, upper flange 300 x 20, lower 200 x 15, web 10.
const SMono kWelded{635, 300, 20, 200, 15, 10, 0};

} // namespace

TEST(StlUsymm_I_ProfilTest, SectionValuesOfAWeldedSection)
{
    // Reference values from the three rectangles: the plastic axis lies in
    // the web 170 mm below the upper edge, the shear centre at
    // tfo/2 + hs Iu/(Io + Iu) and Iw = hs^2 Io Iu/(Io + Iu).
    auto p = MakeMono(kWelded);
    struct SExpect {
        int nFieldId;
        double value;
    };
    const SExpect expected[] = {
        {UsymmI::fldArea, 0.015},           {UsymmI::fldMass, 117.75},           {UsymmI::fldCy, 0.2575},
        {UsymmI::fldIy, 9.8193125e-4},      {UsymmI::fldIz, 5.505e-5},           {UsymmI::fldWy, 2.6011424e-3},
        {UsymmI::fldWy2, 3.8133252e-3},     {UsymmI::fldWz, 3.67e-4},            {UsymmI::fldWpy, 3.4575e-3},
        {UsymmI::fldWpz, 6.15e-4},          {UsymmI::fldCs, 0.12227273},         {UsymmI::fldIw, 3.1197784e-6},
        {UsymmI::fldShearArea, 0.006},      {UsymmI::fldSurface, 2 * (0.635 + 0.5 - 0.01)},
    };
    for (const SExpect& e : expected)
        EXPECT_NEAR(p->GetFieldFloat(e.nFieldId), e.value, 1e-6 * e.value) << "field " << e.nFieldId;
    // Thin rectangles with the junction term of both flanges (thicker than
    // the web).
    double It = (0.3 - 0.63 * 0.02) * 8e-6 / 3 + (0.2 - 0.63 * 0.015) * 3.375e-6 / 3 + 1e-6 * 0.6 / 3;
    for (const double tf : {0.02, 0.015})
        It += 0.145 * (0.01 / tf) * std::pow((tf * tf + 0.01 * 0.01 / 4) / tf, 4);
    EXPECT_NEAR(p->GetTorsionConstant(), It, It * 1e-6);
    EXPECT_EQ(p->GetFieldCount(), UsymmI::kUsymmFieldCount);
    EXPECT_EQ(p->GetCornerCount(), 7);
}

TEST(StlUsymm_I_ProfilTest, EqualFlangesGiveTheIValues)
{
    // Without fillets an I with equal flanges is the I profile; cy = cs =
    // h/2, Wy = Wy2 and the shear-centre term vanishes.
    auto pMono = MakeMono({400, 200, 16, 200, 16, 10, 0});
    auto pI = MakeI(400, 200, 16, 10, 0);
    for (const int nField : {UsymmI::fldArea, UsymmI::fldMass, UsymmI::fldIy, UsymmI::fldIz, UsymmI::fldWy, UsymmI::fldWz, UsymmI::fldWpy, UsymmI::fldWpz,
                             UsymmI::fldIt, UsymmI::fldIw, UsymmI::fldShearArea, UsymmI::fldSurface})
        EXPECT_NEAR(pMono->GetFieldFloat(nField), pI->GetFieldFloat(nField), 1e-5 * pI->GetFieldFloat(nField))
            << "field " << nField;
    EXPECT_FLOAT_EQ(pMono->GetFieldFloat(UsymmI::fldWy2), pMono->GetFieldFloat(UsymmI::fldWy));
    EXPECT_FLOAT_EQ(pMono->GetFieldFloat(UsymmI::fldCy), 0.2f);
    EXPECT_FLOAT_EQ(pMono->GetFieldFloat(UsymmI::fldCs), 0.2f);
    EXPECT_NEAR(pMono->GetSignedOffset(CStlProfil::axisY, TRUE), 0.0, 1e-12);
    EXPECT_NEAR(pMono->GetShearCentreDistance(CStlProfil::axisY, TRUE), 0.0, 1e-9);
}

TEST(StlUsymm_I_ProfilTest, PlasticAxisInAFlangeIsKeptAtItsFace)
{
    // The upper flange holds more than half the area: zp = tfo.
    auto p = MakeMono({300, 400, 30, 100, 10, 6, 0});
    const double h = 0.3, tfo = 0.03, tfu = 0.01, tw = 0.006;
    const double Ao = 0.4 * tfo, Au = 0.1 * tfu;
    const double Wpy = (h - tfu / 2 - tfo) * Au + tfo / 2 * Ao + (h - tfu - tfo) * (h - tfu - tfo) * tw / 2;
    EXPECT_NEAR(p->GetFieldFloat(UsymmI::fldWpy), Wpy, Wpy * 1e-6);
}

TEST(StlUsymm_I_ProfilTest, BucklingCurveByTheUpperFlange)
{
    struct SCase {
        double tfo;
        BOOL bRolled;
        int nY, nZ;
    };
    const SCase cases[] = {
        {40, FALSE, CStlProfil::curveB, CStlProfil::curveC},
        {45, FALSE, CStlProfil::curveC, CStlProfil::curveD},
        {45, TRUE, CStlProfil::curveNone, CStlProfil::curveNone},
    };
    for (const SCase& c : cases) {
        auto p = MakeMono({600, 300, c.tfo, 200, 20, 12, 0});
        p->m_bRolled = c.bRolled;
        EXPECT_EQ(p->GetBucklingCurve(CStlProfil::axisY, 355), c.nY) << c.tfo;
        EXPECT_EQ(p->GetBucklingCurve(CStlProfil::axisZ, 355), c.nZ) << c.tfo;
    }
}

TEST(StlUsymm_I_ProfilTest, SectionQueries)
{
    auto p = MakeMono(kWelded);
    EXPECT_FALSE(p->IsSymmetricForAxis(CStlProfil::axisY));
    EXPECT_TRUE(p->IsSymmetricForAxis(CStlProfil::axisZ));
    EXPECT_TRUE(p->IsIFamily());
    EXPECT_FLOAT_EQ(float(p->GetMaxThickness()), 0.02f);
    EXPECT_FLOAT_EQ(float(p->GetFibreDistance(CStlProfil::axisY)), 0.2575f);
    EXPECT_FLOAT_EQ(float(p->GetFibreDistance(CStlProfil::axisZ)), 0.15f);
    EXPECT_FLOAT_EQ(float(p->GetSectionModulus(CStlProfil::axisY, 3, nullptr)), p->GetFieldFloat(UsymmI::fldWy));
    EXPECT_FLOAT_EQ(float(p->GetShearArea(CStlProfil::axisY, 3)), 0.009f);
    EXPECT_FLOAT_EQ(float(p->GetShearArea(CStlProfil::axisZ, 3)), 0.006f);
    EXPECT_FLOAT_EQ(float(p->GetShearThickness(CStlProfil::axisY, 1)), 0.035f);
    double Aw = 0, slenderness = 0;
    EXPECT_TRUE(p->GetWebAreaAndSlenderness(Aw, slenderness));
    EXPECT_FLOAT_EQ(float(slenderness), 60.0f);
    // Psi of the compressed flange in Io + Iu, hs = h - (tfo + tfu)/2.
    const double Io = 0.02 * 0.027 / 12, Iu = 0.015 * 0.008 / 12, hs = 0.6175;
    const double psiTop = Io / (Io + Iu);
    EXPECT_NEAR(p->GetSignedOffset(CStlProfil::axisY, TRUE), 0.4 * hs * (2 * psiTop - 1), 1e-7);
    EXPECT_NEAR(p->GetSignedOffset(CStlProfil::axisY, FALSE), 0.5 * hs * (1 - 2 * psiTop), 1e-7);
    p->m_bRolled = TRUE;
    EXPECT_EQ(p->GetShearArea(CStlProfil::axisY, 3), 0.0);
}

TEST(StlUsymm_I_ProfilTest, TorsionalCriticalTermCouplesTheOffsetShearCentre)
{
    auto p = MakeMono(kWelded);
    const double E = 2.1e8, G = 8.1e7, L = 6.0;
    const double Iz = p->GetFieldFloat(UsymmI::fldIz);
    const double zs = 0.2575 - 0.12227273;
    const double expected = FlexuralTorsionalLoad(*p, {0.015, p->GetFieldFloat(UsymmI::fldIy), Iz, zs, Iz}, E, G, L);
    EXPECT_NEAR(p->GetTorsionalCriticalTerm(E, G, L), expected, expected * 1e-5);
    EXPECT_LT(expected, std::numbers::pi * std::numbers::pi * E * Iz / (L * L));
    EXPECT_EQ(p->GetTorsionalCriticalTerm(E, G, 0.0), 0.0);
}

TEST(StlUsymm_I_ProfilTest, TableLineRoundTrip)
{
    // Every field from 3 on, the lower flange and the values of the
    // monosymmetric section included.
    auto p = MakeMono(kWelded);
    p->SetFieldString("SV 635", CProLibProfil::fldName);
    UsymmI read;
    ExpectTableLineRoundTrip(*p, read, UsymmI::fldSurface, UsymmI::kUsymmFieldCount);
}

TEST(StlUsymm_I_ProfilTest, ZeroDimensionsAreGuarded)
{
    auto p = MakeMono(kWelded);
    EXPECT_FALSE(p->PutFieldFloat(0.0f, kTyped, nullptr, UsymmI::fldLowerWidth));
    EXPECT_FALSE(p->PutFieldFloat(-0.01f, kTyped, nullptr, UsymmI::fldLowerFlange));
    EXPECT_TRUE(p->PutFieldFloat(0.25f, kTyped, nullptr, UsymmI::fldLowerWidth));
    // Values that arrive without validation (a file) divide by nothing.
    UsymmI empty;
    EXPECT_TRUE(empty.ComputedSectionValues().empty());
    UsymmI noWeb;
    noWeb.SetFieldFloat(0.6f, UsymmI::fldHeight);
    noWeb.SetFieldFloat(0.3f, UsymmI::fldWidth);
    noWeb.SetFieldFloat(0.02f, UsymmI::fldFlange);
    for (const auto& value : noWeb.ComputedSectionValues())
        EXPECT_TRUE(std::isfinite(value.dValue)) << "field " << value.nFieldId;
    EXPECT_EQ(empty.GetSignedOffset(CStlProfil::axisY, TRUE), 0.0);
}

// ---- Classification and stresses ----

namespace {

using SForces = SSectionForces;
using StlUsymm_I_PointTest = CSteelPointTest;

} // namespace

TEST_F(StlUsymm_I_PointTest, WebAndLowerFlangeMeetTheirClassLimits)
{
    // S235 in compression: web c/t = (hw - tw)/tw class 3 up to 42; the
    // welded outstand bu/2/tfu class 2 up to 10, class 3 up to
    // 21 sqrt(0.578/1.34) = 13.79.
    struct SCase {
        bool bWeb;
        double ct;
        int nClass;
    };
    const SCase cases[] = {
        {true, 41.95, 3}, {true, 42.05, 4}, {false, 9.99, 2}, {false, 10.01, 3}, {false, 13.78, 3}, {false, 13.81, 4},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.bWeb ? "web " : "flange ") << c.ct);
        const SMono d = c.bWeb ? SMono{10 * c.ct + 10 + 40, 200, 20, 160, 20, 10, 0}
                               : SMono{300, 200, 20, 20 * c.ct, 10, 20, 0};
        auto p = MakeMono(d);
        EXPECT_EQ(Classify(*p, kCompression), c.nClass);
    }
}

TEST_F(StlUsymm_I_PointTest, EqualFlangesHaveTheEffectiveSectionOfTheI)
{
    // tf = tw makes the web c/t and end offsets of both shapes agree.
    auto pMono = MakeMono({1000, 400, 8, 400, 8, 8, 0});
    auto pI = MakeI(1000, 400, 8, 8, 0);
    for (const SForces& f : {kCompression, kBending}) {
        ASSERT_EQ(Classify(*pI, f), 4);
        const float expected[] = {result.GetFieldFloat(R::fldArea), result.GetFieldFloat(R::fldIy),
                                  result.GetFieldFloat(R::fldIz), result.GetFieldFloat(R::fldShiftY),
                                  result.GetFieldFloat(R::fldShiftZ)};
        const double W = pI->GetSectionModulus(CStlProfil::axisY, 4, &result);
        ASSERT_EQ(Classify(*pMono, f), 4);
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(result.GetFieldFloat(R::fldArea + i), expected[i], 1e-6 * expected[0] + 1e-9) << i;
        EXPECT_NEAR(pMono->GetSectionModulus(CStlProfil::axisY, 4, &result), W, W * 1e-5);
    }
    EXPECT_LT(result.GetFieldFloat(R::fldShiftZ), 0.0f);
}

TEST_F(StlUsymm_I_PointTest, WebBucklingByTheCompressedFlange)
{
    // Web c/t 241.5: the large upper flange (Afc 15000 mm2) gives the limit
    // 0.3 (E/fy) sqrt(Aw/Afc) = 204, the small lower one (3000 mm2) 456.
    auto p = MakeMono({1500, 500, 30, 200, 15, 6, 0});
    Classify(*p, kBending);
    EXPECT_EQ(result.GetFieldInt(R::fldWebBuckling), 2);
    Classify(*p, SForces{0, 0, -100.0f});
    EXPECT_EQ(result.GetFieldInt(R::fldWebBuckling), 1);
}

TEST_F(StlUsymm_I_PointTest, CornerStressesOfACombinedLoad)
{
    auto p = MakeMono({635, 300, 20, 200, 15, 10, 12});
    ASSERT_TRUE(Load(*p, SForces{-200.0f, 10.0f, 50.0f, 100.0f, 20.0f, 1.0f}));
    const double A = p->GetFieldFloat(UsymmI::fldArea), Iy = p->GetFieldFloat(UsymmI::fldIy), Iz = p->GetFieldFloat(UsymmI::fldIz);
    const double It = p->GetTorsionConstant(), cy = p->GetFieldFloat(UsymmI::fldCy);
    const double Dtop = CStlProfil::IJunctionDiameter(0.02, 0.01, 0.012);
    const double Dbottom = CStlProfil::IJunctionDiameter(0.015, 0.01, 0.012);
    const double sN = -200 / A / 1000, tVy = 20 / 0.009 / 1000, tVz = 100 / (A - 0.009) / 1000;
    struct SExpect {
        int i;
        double y, z, tVy, tVz, t;
    };
    const SExpect expected[] = {
        {0, 0.15, cy, tVy, 0, 0.02},      {1, 0, cy, tVy, tVz, Dtop},          {3, 0, 0, 0, tVz, 0.01},
        {5, 0, cy - 0.635, tVy, tVz, Dbottom}, {6, -0.1, cy - 0.635, tVy, 0, 0.015},
    };
    for (const SExpect& e : expected) {
        SCOPED_TRACE(e.i);
        C* pCorner = Corner(e.i);
        EXPECT_NEAR(pCorner->Component(C::fldSigmaN), sN, 1e-4);
        EXPECT_NEAR(pCorner->Component(C::fldSigmaMy), -50 * e.z / Iy / 1000, 1e-4);
        EXPECT_NEAR(pCorner->Component(C::fldSigmaMz), 10 * e.y / Iz / 1000, 1e-4);
        EXPECT_NEAR(pCorner->Component(C::fldTauVy), e.tVy, 1e-4);
        EXPECT_NEAR(pCorner->Component(C::fldTauVz), e.tVz, 1e-4);
        EXPECT_NEAR(pCorner->Component(C::fldTauT), e.t / It / 1000, 1e-3);
    }
    // The thicker upper flange governs the torsion.
    EXPECT_NEAR(p->GetTorsionStress(&force, &result, -1, 1), Dtop / It / 1000, 1e-3);
    // No torsion constant: the stress cannot be formed, the point fails.
    p->SetFieldFloat(0.0f, UsymmI::fldIt);
    EXPECT_FALSE(Load(*p, SForces{0, 0, 0, 0, 0, 1.0f}));
}

TEST_F(StlUsymm_I_PointTest, ReducedMomentByTheFlanges)
{
    auto p = MakeMono(kWelded);
    double mny = 0;
    // aw = (A - 1.5 x 6000 - 0.5 x 3000 mm2)/A = 0.3.
    const double expected = 0.6 / ((1 - 0.2) / (1 - 0.5 * 0.3));
    EXPECT_NEAR(p->ReducedMomentUtilisationY(&force, 0.2, 0.6, 0, 0, mny), expected, 1e-6);
    EXPECT_NEAR(mny, expected, 1e-6);
    EXPECT_EQ(p->ReducedMomentUtilisationY(&force, 0.2, 0, 0, 0, mny), CStlProfil::kNotComputed);
    // Shear above half the capacity leaves the smaller flange's share.
    force.SetFieldFloat(60.0f, CStlProfil::frcMy);
    const double Mpl = 100, Mf = Mpl * 0.003 * 0.6175 / p->GetFieldFloat(UsymmI::fldWpy);
    const double MV = Mf + (1 - 0.2 * 0.2) * (Mpl - Mf);
    EXPECT_NEAR(p->ReducedMomentUtilisationY(&force, 0, 0.6, 0, 0.6, mny), 60 / MV, 1e-6);
}

// ---- The sloped-flange and wide-flange I in a table ----

TEST(StlINPProfilTest, KeepsTheTableValuesInAComputedTable)
{
    // IPN 200: the parallel-flange formulas would give Iz 18 % too large.
    CSteelTableDocument doc(CProLibProfilKjoringRec::originWelded);
    auto* p = doc.Add<CStlINPProfil>();
    ASSERT_TRUE(p->IsComputedTable());
    const float dims[] = {0.200f, 0.090f, 0.0113f, 0.0075f, 0.0075f};
    for (int i = 0; i < 5; ++i)
        p->SetFieldFloat(dims[i], CStlProfil_I::fldHeight + i);
    p->SetFieldFloat(33.4e-4f, CStlProfil_I::fldArea);
    p->SetFieldFloat(117e-8f, CStlProfil_I::fldIz);
    ASSERT_TRUE(p->PutFieldFloat(0.200f, kTyped, nullptr, CStlProfil_I::fldHeight));
    EXPECT_EQ(p->GetFieldFloat(CStlProfil_I::fldArea), 33.4e-4f);
    EXPECT_EQ(p->GetFieldFloat(CStlProfil_I::fldIz), 117e-8f);
    EXPECT_EQ(p->GetFieldFloat(CStlProfil_I::fldIy), 0.0f);
    // The derived values come from the dimensions.
    EXPECT_FLOAT_EQ(p->GetFieldFloat(CStlProfil_I::fldShearArea), float((0.2 - 2 * 0.0113) * 0.0075));
}

TEST(StlHEAProfilTest, IsTheIUnderItsOwnClass)
{
    // HEA 200 from the catalogue: 53.8 cm2, Iy 3692 cm4, Iz 1336 cm4.
    std::unique_ptr<CObject> pObject(CRuntimeClass::CreateObject("CStlHEAProfil"));
    auto* p = dynamic_cast<CStlHEAProfil*>(pObject.get());
    ASSERT_NE(p, nullptr);
    const float dims[] = {0.190f, 0.200f, 0.010f, 0.018f, 0.0065f};
    for (int i = 0; i < 5; ++i)
        p->SetFieldFloat(dims[i], CStlProfil_I::fldHeight + i);
    StoreAsComputed(*p);
    EXPECT_NEAR(p->GetFieldFloat(CStlProfil_I::fldArea), 53.8e-4, 53.8e-4 * 2e-3);
    EXPECT_NEAR(p->GetFieldFloat(CStlProfil_I::fldIy), 3692e-8, 3692e-8 * 2e-3);
    EXPECT_NEAR(p->GetFieldFloat(CStlProfil_I::fldIz), 1336e-8, 1336e-8 * 2e-3);
    EXPECT_TRUE(p->IsIFamily());
    EXPECT_STREQ(p->GetRuntimeClass()->m_lpszClassName, "CStlHEAProfil");
}
