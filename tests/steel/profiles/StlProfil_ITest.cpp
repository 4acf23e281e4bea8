// The I section: section values from the dimensions against catalogue
// values of rolled sections, the buckling curves at their limits, the
// classification of web and flanges with the effective class 4 section,
// corner stresses, flange-induced web buckling and the reduced capacities
// of the interaction.
#include "framework/records/QvRecordList.h"
#include "steel/profiles/StlProfil_I.h"
#include "tests/steel/SteelTestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>

namespace {

// An I whose table is rolled or welded as the test says (outside a table an
// I counts as welded).
class CTestI : public CStlProfil_I {
public:
    BOOL IsRolled() override { return m_bRolled; }
    BOOL m_bRolled = FALSE;
};

// Dimensions in mm.
struct SDims {
    double h, b, tw, tf, r;
};

std::unique_ptr<CTestI> MakeI(const SDims& d, BOOL bRolled = FALSE)
{
    auto pProfil = std::make_unique<CTestI>();
    pProfil->m_bRolled = bRolled;
    pProfil->SetFieldFloat(float(d.h / 1000), CStlProfil_I::fldHeight);
    pProfil->SetFieldFloat(float(d.b / 1000), CStlProfil_I::fldWidth);
    pProfil->SetFieldFloat(float(d.tw / 1000), CStlProfil_I::fldWeb);
    pProfil->SetFieldFloat(float(d.tf / 1000), CStlProfil_I::fldFlange);
    pProfil->SetFieldFloat(float(d.r / 1000), CStlProfil_I::fldRadius);
    // Outside a computed table the profile keeps its values.
    StoreAsComputed(*pProfil);
    return pProfil;
}

// Catalogue rows (cm, cm2, cm3, cm4, dm6, kg/m).
struct SCatalogueRow {
    const char* pszName;
    SDims dims;
    double A, G, Iy, Wy, Wpy, Iz, Wz, Wpz, It, Iw;
};

constexpr SCatalogueRow kCatalogue[] = {
    {"IPE 300", {300, 150, 7.1, 10.7, 15}, 53.81, 42.2, 8356, 557.1, 628.4, 603.8, 80.5, 125.2, 20.12, 0.1259},
    {"HEA 200", {190, 200, 6.5, 10, 18}, 53.8, 42.3, 3692, 388.6, 429.5, 1336, 133.6, 203.8, 20.98, 0.108},
    {"HEB 400", {400, 300, 13.5, 24, 27}, 197.8, 155, 57680, 2884, 3232, 10820, 721.3, 1104, 355.7, 3.82},
    {"HEM 300", {340, 310, 21, 39, 27}, 303.1, 238, 59200, 3482, 4078, 19400, 1252, 1913, 1408, 4.39},
};

constexpr SCatalogueColumn kColumns[] = {
    {"A", CStlProfil_I::fldArea, 1e-4},  {"Iy", CStlProfil_I::fldIy, 1e-8},   {"Iz", CStlProfil_I::fldIz, 1e-8},
    {"Wy", CStlProfil_I::fldWy, 1e-6},   {"Wz", CStlProfil_I::fldWz, 1e-6},   {"Wpy", CStlProfil_I::fldWpy, 1e-6},
    {"Wpz", CStlProfil_I::fldWpz, 1e-6}, {"It", CStlProfil_I::fldIt, 1e-8},   {"Iw", CStlProfil_I::fldIw, 1e-6}};

} // namespace

TEST(StlProfil_ITest, SectionValuesFromDimensionsMatchTheCatalogue)
{
    // The fillet formulas reproduce the catalogues to 0.1 %; the mass
    // follows A x 7850 kg/m3, which the catalogues round.
    for (const SCatalogueRow& row : kCatalogue) {
        SCOPED_TRACE(row.pszName);
        auto pI = MakeI(row.dims);
        constexpr double kTol = 0.2;
        ExpectWithin(pI->GetFieldFloat(CStlProfil_I::fldMass), row.G, 0.5, "G");
        ExpectCatalogue(*pI, kColumns, {row.A, row.Iy, row.Iz, row.Wy, row.Wz, row.Wpy, row.Wpz, row.It, row.Iw}, kTol);
        // The queries answer the stored values.
        EXPECT_FLOAT_EQ(float(pI->GetArea(3, nullptr)), pI->GetFieldFloat(CStlProfil_I::fldArea));
        EXPECT_FLOAT_EQ(float(pI->GetSectionModulus(CStlProfil::axisY, 1, nullptr)),
                        pI->GetFieldFloat(CStlProfil_I::fldWpy));
        EXPECT_FLOAT_EQ(float(pI->GetSectionModulus(CStlProfil::axisZ, 3, nullptr)),
                        pI->GetFieldFloat(CStlProfil_I::fldWz));
        ExpectWithin(pI->GetRadiusOfGyration(CStlProfil::axisZ), std::sqrt(row.Iz / row.A) / 100, kTol, "iz");
    }
}

TEST(StlProfil_ITest, DerivedSurfaceAndShearArea)
{
    // IPE 300: 1.160 m2/m painted surface in the catalogue; the shear area
    // of the welded web (h - 2 tf) tw.
    auto pI = MakeI(kCatalogue[0].dims);
    ExpectWithin(pI->GetFieldFloat(CStlProfil_I::fldSurface), 1.160, 0.1, "surface");
    ExpectWithin(pI->GetFieldFloat(CStlProfil_I::fldShearArea), (0.300 - 2 * 0.0107) * 0.0071, 0.01, "Aliv");
    EXPECT_EQ(pI->GetFieldCount(), CStlProfil_I::kFieldCount);
    EXPECT_EQ(pI->GetCornerCount(), 7);
}

TEST(StlProfil_ITest, IncompleteDimensionsComputeNothing)
{
    auto pI = MakeI({300, 150, 0, 0, 0});
    EXPECT_TRUE(pI->ComputedSectionValues().empty());
    EXPECT_EQ(pI->GetRadiusOfGyration(CStlProfil::axisY), 0.0);
}

TEST(StlProfil_ITest, TorsionConstantHasNoFilletTermWithoutThickerFlange)
{
    // tf = tw: only the thin-walled rectangles.
    auto pI = MakeI({300, 150, 10, 10, 15});
    const double dThin = (2 * (0.150 - 0.63 * 0.010) * 1e-6 + (0.300 - 0.020) * 1e-6) / 3;
    EXPECT_NEAR(pI->GetTorsionConstant(), dThin, dThin * 1e-5);
}

TEST(StlProfil_ITest, NonPositiveDimensionIsRefused)
{
    // Outer dimensions and thicknesses must be positive, a root radius may
    // be 0; outside a computed table a new dimension leaves the values.
    auto pI = MakeI(kCatalogue[0].dims);
    const float fArea = pI->GetFieldFloat(CStlProfil_I::fldArea);
    EXPECT_TRUE(pI->PutFieldFloat(0.400f, kTyped, nullptr, CStlProfil_I::fldHeight));
    EXPECT_EQ(pI->GetFieldFloat(CStlProfil_I::fldArea), fArea);
    EXPECT_FALSE(pI->PutFieldFloat(0.0f, kTyped, nullptr, CStlProfil_I::fldWeb));
    EXPECT_FALSE(pI->PutFieldFloat(-0.001f, kTyped, nullptr, CStlProfil_I::fldRadius));
    EXPECT_TRUE(pI->PutFieldFloat(0.0f, kTyped, nullptr, CStlProfil_I::fldRadius));
    EXPECT_FLOAT_EQ(pI->GetFieldFloat(CStlProfil_I::fldWeb), 0.0071f);
}

namespace {

struct SCurveCase {
    BOOL bRolled;
    SDims dims;
    double fy;
    int nCurveY, nCurveZ;
};

constexpr int a0 = CStlProfil::curveA0, a = CStlProfil::curveA, b = CStlProfil::curveB, c = CStlProfil::curveC,
              d = CStlProfil::curveD, none = CStlProfil::curveNone;

// Rolled h/b 1.2 exactly (twice, one pair of floats rounding above the
// ratio), tf at 40 and 100 mm exactly and just above, fy 420 and above;
// welded tf at 40 mm and above.
constexpr SCurveCase kCurves[] = {
    {TRUE, {240, 200, 10, 40, 0}, 355, b, c},
    {TRUE, {360, 300, 10, 40, 0}, 420, b, c},
    {TRUE, {360, 300, 10, 40, 0}, 460, a, a},
    {TRUE, {360, 300, 10, 100, 0}, 355, b, c},
    {TRUE, {360, 300, 10, 100.5, 0}, 355, d, d},
    {TRUE, {360, 300, 10, 100.5, 0}, 460, c, c},
    {TRUE, {400, 200, 10, 40, 0}, 420, a, b},
    {TRUE, {400, 200, 10, 40, 0}, 420.5, a0, a0},
    {TRUE, {400, 200, 10, 40.5, 0}, 355, b, c},
    {TRUE, {400, 200, 10, 40.5, 0}, 460, a, a},
    {TRUE, {400, 200, 10, 100, 0}, 355, none, none},
    {TRUE, {400, 200, 10, 100, 0}, 460, none, none},
    {FALSE, {400, 200, 10, 40, 0}, 460, b, c},
    {FALSE, {400, 200, 10, 40.5, 0}, 235, c, d},
};

} // namespace

TEST(StlProfil_ITest, BucklingCurvesAtTheirLimits)
{
    for (const SCurveCase& k : kCurves) {
        SCOPED_TRACE(testing::Message() << "rolled " << k.bRolled << " h " << k.dims.h << " b " << k.dims.b
                                        << " tf " << k.dims.tf << " fy " << k.fy);
        auto pI = MakeI(k.dims, k.bRolled);
        EXPECT_EQ(pI->GetBucklingCurve(CStlProfil::axisY, k.fy), k.nCurveY);
        EXPECT_EQ(pI->GetBucklingCurve(CStlProfil::axisZ, k.fy), k.nCurveZ);
    }
    EXPECT_EQ(MakeI(kCatalogue[0].dims)->GetBucklingCurve(CStlProfil::axisU, 235), CStlProfil::curveNone);
}

// ---- Classification, corner stresses and interaction ----

namespace {

using R = CStalKapTverrResult;
using C = CHjorneSpenning;
using SForces = SSectionForces;
using StlProfil_IPointTest = CSteelPointTest;

struct SClassCase {
    bool bWeb, bBending, bRolled;
    double ct;
    int nClass;
};

// Welded limits for eps = 1: web in compression 33/38/42, in bending
// 72/83/126; outstands 9/10/21 sqrt(0.431) = 13.79, rolled 23 sqrt(0.431).
constexpr SClassCase kClassCases[] = {
    {true, false, false, 32.95, 1}, {true, false, false, 33.05, 2}, {true, false, false, 37.95, 2},
    {true, false, false, 38.05, 3}, {true, false, false, 41.95, 3}, {true, false, false, 42.05, 4},
    {true, true, false, 71.9, 1},   {true, true, false, 72.1, 2},   {true, true, false, 82.9, 2},
    {true, true, false, 83.1, 3},   {true, true, false, 125.9, 3},  {true, true, false, 126.1, 4},
    {false, false, false, 8.99, 1}, {false, false, false, 9.01, 2}, {false, false, false, 9.99, 2},
    {false, false, false, 10.01, 3}, {false, false, false, 13.78, 3}, {false, false, false, 13.81, 4},
    {false, true, false, 8.99, 1},  {false, true, false, 13.81, 4}, {false, true, true, 15.09, 3},
    {false, true, true, 15.12, 4},  {false, false, false, 9.0, 1},  {true, false, false, 38.0, 2},
    {true, true, false, 126.0, 3},
};

} // namespace

TEST_F(StlProfil_IPointTest, WebAndFlangesMeetTheirClassLimits)
{
    for (const SClassCase& k : kClassCases) {
        SCOPED_TRACE(testing::Message() << (k.bWeb ? "web" : "flange") << (k.bBending ? " bending" : " compression")
                                        << (k.bRolled ? " rolled" : "") << " c/t " << k.ct);
        // The part under test is slender; the other one is stocky.
        const SDims dims = k.bWeb ? SDims{60 + 10 * k.ct, 200, 10, 20, 0} : SDims{300, 20 * k.ct, 20, 10, 0};
        auto pI = MakeI(dims, k.bRolled);
        EXPECT_EQ(Classify(*pI, k.bBending ? kBending : kCompression), k.nClass);
        if (k.nClass < 4) {
            // The gross section stands for the effective one.
            EXPECT_FLOAT_EQ(result.GetFieldFloat(R::fldArea), pI->GetFieldFloat(CStlProfil_I::fldArea));
            EXPECT_EQ(result.GetFieldFloat(R::fldShiftZ), 0.0f);
        }
    }
}

TEST_F(StlProfil_IPointTest, SlenderWeldedSectionHasItsEffectiveSection)
{
    // 1000 x 400 x 6 x 12 welded: web c/t 160.7 and outstands c/t 16.7 are
    // class 4. In compression every part loses width symmetrically; in
    // bending the compressed top loses, so the centroid moves down.
    struct SCase {
        SForces forces;
        double A, Iy, Iz, shiftZ;
    };
    const SCase cases[] = {
        {kCompression, 0.010031977547, 0.0023015714146, 7.6849147849e-05, 0.0},
        {kBending, 0.013831198323, 0.0025290375904, 1.0243661955e-04, -0.044283182169},
    };
    auto pI = MakeI({1000, 400, 6, 12, 0});
    for (const SCase& c : cases) {
        EXPECT_EQ(Classify(*pI, c.forces), 4);
        EXPECT_NEAR(result.GetFieldFloat(R::fldArea), c.A, c.A * 1e-4);
        EXPECT_NEAR(result.GetFieldFloat(R::fldIy), c.Iy, c.Iy * 1e-4);
        EXPECT_NEAR(result.GetFieldFloat(R::fldIz), c.Iz, c.Iz * 1e-4);
        EXPECT_NEAR(result.GetFieldFloat(R::fldShiftY), 0.0, 1e-6);
        EXPECT_NEAR(result.GetFieldFloat(R::fldShiftZ), c.shiftZ, 1e-5);
        // The class 4 queries read the effective section.
        EXPECT_EQ(pI->GetArea(4, &result), result.GetFieldFloat(R::fldArea));
        EXPECT_NEAR(pI->GetSectionModulus(CStlProfil::axisY, 4, &result),
                    c.Iy / (0.5 + std::fabs(c.shiftZ)), c.Iy * 1e-3);
    }
}

TEST_F(StlProfil_IPointTest, FlangeInducedWebBuckling)
{
    // Field 26 is 1 when 0.3 (E/fy) sqrt(Aw/Afc) >= (h - 3 tf)/tw with the
    // class 1 compression flange: 212 < 352 for tw 4 mm, 300 > 176 for
    // tw 8 mm; a section without a compressed flange is always OK.
    struct SCase {
        double tw;
        SForces forces;
        int nFlag;
    };
    const SCase cases[] = {
        {4, kBending, 2},
        {8, kBending, 1},
        {4, SForces{100.0f}, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "tw " << c.tw);
        auto pI = MakeI({1500, 300, c.tw, 30, 0});
        result.SetFieldInt(0, R::fldWebBuckling);
        Classify(*pI, c.forces);
        EXPECT_EQ(result.GetFieldInt(R::fldWebBuckling), c.nFlag);
    }
}

TEST_F(StlProfil_IPointTest, CornerStressesOfACombinedLoad)
{
    // Welded HEA 200 dimensions: Vz in the web, Vy in the flanges, torsion
    // by the wall thickness at the corner (D1 at the web junctions).
    auto pI = MakeI(kCatalogue[1].dims);
    const SForces f{-200.0f, 10.0f, 50.0f, 100.0f, 20.0f, 1.0f};
    ASSERT_TRUE(Load(*pI, f));
    ASSERT_EQ(result.GetCornerList()->GetCount(), 7);
    const double A = pI->GetFieldFloat(CStlProfil_I::fldArea);
    const double Iy = pI->GetFieldFloat(CStlProfil_I::fldIy), Iz = pI->GetFieldFloat(CStlProfil_I::fldIz);
    const double It = pI->GetFieldFloat(CStlProfil_I::fldIt);
    const double h = 0.190, b = 0.200, tf = 0.010, tw = 0.0065, r = 0.018;
    const double D1 = ((r + tf) * (r + tf) + (tw / 2 + r) * (tw / 2 + r) - r * r) / (2 * r + tf);
    const double sN = -200 / A / 1000, sMy = 50 * (h / 2) / Iy / 1000, sMz = 10 * (b / 2) / Iz / 1000;
    const double tVy = 20 / (2 * b * tf) / 1000, tVz = 100 / ((h - 2 * tf) * tw) / 1000;
    struct SExpect {
        int i;
        double sMy, sMz, tVy, tVz, tT;
    };
    const SExpect expected[] = {
        {0, -sMy, sMz, tVy, 0, tf / It / 1000},
        {1, -sMy, 0, tVy, tVz, D1 / It / 1000},
        {3, 0, 0, 0, tVz, tw / It / 1000},
        {5, sMy, 0, tVy, tVz, D1 / It / 1000},
        {6, sMy, -sMz, tVy, 0, tf / It / 1000},
    };
    for (const SExpect& e : expected) {
        SCOPED_TRACE(testing::Message() << "corner " << e.i);
        C* pCorner = Corner(e.i);
        const double tol = 1e-5 * std::fabs(sMy);
        EXPECT_NEAR(pCorner->Component(C::fldSigmaN), sN, tol);
        EXPECT_NEAR(pCorner->Component(C::fldSigmaMy), e.sMy, tol);
        EXPECT_NEAR(pCorner->Component(C::fldSigmaMz), e.sMz, tol);
        EXPECT_NEAR(pCorner->Component(C::fldTauVy), e.tVy, tol);
        EXPECT_NEAR(pCorner->Component(C::fldTauVz), e.tVz, tol);
        EXPECT_NEAR(pCorner->Component(C::fldTauT), e.tT, tol);
        const double sigma = sN + e.sMy + e.sMz;
        const double tau = std::hypot(e.tVy, e.tVz) + e.tT;
        EXPECT_NEAR(pCorner->VonMises(), std::sqrt(sigma * sigma + 3 * tau * tau), 1e-4 * std::fabs(sMy));
    }
    // Top flange in compression from N and My.
    EXPECT_EQ(pI->GetCompressedFlange(result.GetCornerList()), 1);
    ASSERT_TRUE(Load(*pI, SForces{0, 0, -50.0f}));
    EXPECT_EQ(pI->GetCompressedFlange(result.GetCornerList()), 2);
    ASSERT_TRUE(Load(*pI, SForces{50.0f}));
    EXPECT_EQ(pI->GetCompressedFlange(result.GetCornerList()), 0);
}

TEST_F(StlProfil_IPointTest, ReducedCapacitiesOfTheInteraction)
{
    // Welded HEA 200 dimensions: web share a = (A - 2 b tf)/A.
    auto pI = MakeI(kCatalogue[1].dims);
    const double A = pI->GetFieldFloat(CStlProfil_I::fldArea);
    const double a = (A - 2 * 0.2 * 0.01) / A;
    double dOut = 0;

    // Weak axis: no reduction while n <= a, then 1 - ((n - a)/(1 - a))^2.
    EXPECT_NEAR(pI->ReducedMomentUtilisationZ(&force, 0.999 * a, 0.5, 0, 0, dOut), 0.5, 1e-9);
    EXPECT_NEAR(dOut, 0.5, 1e-9);
    const double f = 1 - std::pow((0.6 - a) / (1 - a), 2);
    EXPECT_NEAR(pI->ReducedMomentUtilisationZ(&force, 0.6, 0.5, 0, 0, dOut), 0.5 / f, 1e-6);
    EXPECT_EQ(pI->ReducedMomentUtilisationZ(&force, 0.6, 0, 0, 0, dOut), CStlProfil::kNotComputed);
    EXPECT_EQ(dOut, CStlProfil::kNotComputed);

    // Strong axis: vz exactly 0.5 leaves the moment alone; above it the
    // flanges' share Af hm = tf (b - tw - 2r)(h - tf) stays.
    force.SetFieldFloat(60.0f, CStlProfil::frcMy);
    EXPECT_NEAR(pI->ReducedMomentUtilisationY(&force, 0, 0.6, 0, 0.5, dOut), 0.6, 1e-9);
    EXPECT_EQ(dOut, CStlProfil::kNotComputed);
    const double Wpy = pI->GetFieldFloat(CStlProfil_I::fldWpy);
    const double Mpl = 60 / 0.6;
    const double Mf = Mpl * 0.01 * (0.2 - 0.0065 - 0.036) * (0.19 - 0.01) / Wpy;
    const double MV = Mf + (1 - 0.2 * 0.2) * (Mpl - Mf);
    EXPECT_NEAR(pI->ReducedMomentUtilisationY(&force, 0, 0.6, 0, 0.6, dOut), 60 / MV, 1e-6);
    // With an axial force, then shear along y.
    const double mny = 0.6 / ((1 - 0.2) / (1 - 0.5 * a));
    EXPECT_NEAR(pI->ReducedMomentUtilisationY(&force, 0.2, 0.6, 0.5, 0, dOut), mny / std::sqrt(0.75), 1e-6);
    EXPECT_NEAR(dOut, mny, 1e-6);

    // Axial force under shear: the flanges carry Vy, the rest Vz.
    int nFlag = 0;
    const double cap = std::sqrt(1 - 0.36) * (1 - a) + std::sqrt(1 - 0.64) * a;
    EXPECT_NEAR(pI->ReducedAxialUtilisation(&force, 0.5, 0.6, 0.8, nFlag), 0.5 / cap, 1e-6);

    double alpha = 0, beta = 0;
    int nCode = 0;
    EXPECT_TRUE(pI->GetBiaxialExponents(0.3, 0.5, 0.4, alpha, beta, nCode));
    EXPECT_EQ(alpha, 2.0);
    EXPECT_NEAR(beta, 1.5, 1e-12);
    EXPECT_EQ(nCode, R::codeMyMz);
    EXPECT_TRUE(pI->GetBiaxialExponents(0.1, 0.5, 0.4, alpha, beta, nCode));
    EXPECT_EQ(beta, 1.0);
    EXPECT_FALSE(pI->GetBiaxialExponents(0.1, 0.5, CStlProfil::kNotComputed, alpha, beta, nCode));
    EXPECT_EQ(nCode, R::codeMy);
}

TEST(StlProfil_ITest, TableLineCarriesTheFieldsInOrder)
{
    // The dimensions in field order with their formats; read back, every
    // field returns.
    auto pI = MakeI(kCatalogue[0].dims);
    pI->SetFieldString("IPE 300", CProLibProfil::fldName);
    const CString strLine = pI->WriteTableLine();
    EXPECT_NE(strLine.Find("\t0.300;\t0.150;\t0.0107;\t0.0150;\t0.0071;\t"), -1) << strLine.c_str();
    CTestI read;
    ExpectTableLineRoundTrip(*pI, read, CStlProfil_I::fldSurface, CStlProfil_I::kFieldCount);
}

// ---- In a profile table ----

TEST(StlProfil_ITest, OwnTableComputesAndStandardTableKeepsItsValues)
{
    // A typed dimension recomputes every value in the user's own table; a
    // standard table keeps the catalogue's values.
    for (int nOrigin : {CProLibProfilKjoringRec::originWelded, CProLibProfilKjoringRec::originStandard}) {
        SCOPED_TRACE(nOrigin);
        CSteelTableDocument doc(nOrigin);
        const SDims& d = kCatalogue[0].dims;
        auto* pI = doc.Add<CStlProfil_I>();
        for (const auto& [nFieldId, dValue] : {std::pair{CStlProfil_I::fldHeight, d.h}, {CStlProfil_I::fldWidth, d.b},
                                               {CStlProfil_I::fldFlange, d.tf}, {CStlProfil_I::fldRadius, d.r},
                                               {CStlProfil_I::fldWeb, d.tw}})
            pI->SetFieldFloat(float(dValue / 1000), nFieldId);
        ASSERT_EQ(pI->IsComputedTable(), nOrigin == CProLibProfilKjoringRec::originWelded);
        pI->SetFieldFloat(1.0f, CStlProfil_I::fldArea);
        ASSERT_TRUE(pI->PutFieldFloat(0.300f, kTyped, nullptr, CStlProfil_I::fldHeight));
        if (pI->IsComputedTable()) {
            ExpectWithin(pI->GetFieldFloat(CStlProfil_I::fldArea), kCatalogue[0].A * 1e-4, 0.2, "A");
            ExpectWithin(pI->GetFieldFloat(CStlProfil_I::fldIw), kCatalogue[0].Iw * 1e-6, 0.2, "Iw");
            ExpectWithin(pI->GetFieldFloat(CStlProfil_I::fldSurface), 1.160, 0.1, "surface");
        } else {
            EXPECT_EQ(pI->GetFieldFloat(CStlProfil_I::fldArea), 1.0f);
            EXPECT_EQ(pI->GetFieldFloat(CStlProfil_I::fldIw), 0.0f);
        }
    }
}
