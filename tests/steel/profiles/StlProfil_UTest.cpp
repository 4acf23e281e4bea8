// The channel: section values from the dimensions against catalogue values
// of parallel-flange channels (UPE), the plastic modulus of a thick web,
// the sloped-flange channel that keeps its table's values, classes with
// the elastic limit under compression and weak-axis bending, corner
// stresses, the flexural-torsional term and the reduced capacities.
#include "framework/records/QvRecordList.h"
#include "steel/profiles/StlUNPProfil.h"
#include "tests/steel/SteelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

using U = CStlProfil_U;
using R = CStalKapTverrResult;
using C = CHjorneSpenning;

// Dimensions in mm.
struct SUDims {
    double h, b, tw, tf, r;
};

void SetDims(U& p, const SUDims& d)
{
    const std::pair<int, double> values[] = {{U::fldHeight, d.h}, {U::fldWidth, d.b}, {U::fldWeb, d.tw},
                                             {U::fldFlange, d.tf}, {U::fldRadius, d.r}};
    for (const auto& [nField, value] : values)
        p.SetFieldFloat(float(value / 1000), nField);
}

std::unique_ptr<U> MakeU(const SUDims& d)
{
    auto p = std::make_unique<U>();
    SetDims(*p, d);
    // Outside a computed table the profile keeps its values.
    StoreAsComputed(*p);
    return p;
}

// Catalogue rows (cm, cm2, cm3, cm4, kg/m).
struct SURow {
    const char* pszName;
    SUDims dims;
    double A, G, Iy, Wy, Wpy, Iz, Wz, cz, It;
};

constexpr SURow kUpe[] = {
    {"UPE 100", {100, 55, 4.5, 7.5, 10}, 12.5, 9.8, 207, 41.4, 48, 38.3, 10.7, 1.91, 2.01},
    {"UPE 200", {200, 80, 6, 11, 13}, 29, 22.8, 1910, 191, 220, 187, 34.4, 2.56, 8.89},
    {"UPE 400", {400, 115, 13.5, 18, 18}, 91.9, 72.2, 21000, 1050, 1260, 1040, 122, 2.98, 79.1},
};

// cm2, kg/m, cm4, cm3, cm.
constexpr SCatalogueColumn kUColumns[] = {{"A", U::fldArea, 1e-4}, {"G", U::fldMass, 1},    {"Iy", U::fldIy, 1e-8},
                                         {"Wy", U::fldWy, 1e-6},  {"Wpy", U::fldWpy, 1e-6}, {"Iz", U::fldIz, 1e-8},
                                         {"Wz", U::fldWz, 1e-6},  {"cz", U::fldCz, 1e-2}};

} // namespace

TEST(StlProfil_UTest, SectionValuesFromDimensionsMatchTheCatalogue)
{
    // Within the catalogue's three digits; Wz = Iz/(b - cz) to the tips.
    for (const SURow& row : kUpe) {
        SCOPED_TRACE(row.pszName);
        auto p = MakeU(row.dims);
        ExpectCatalogue(*p, kUColumns, {row.A, row.G, row.Iy, row.Wy, row.Wpy, row.Iz, row.Wz, row.cz}, 0.7);
        ExpectWithin(p->GetFieldFloat(U::fldIt), row.It * 1e-8, 1.0, "It");
        EXPECT_FLOAT_EQ(p->GetFieldFloat(U::fldWz2), p->GetFieldFloat(U::fldIz) / p->GetFieldFloat(U::fldCz));
    }
    auto p = MakeU(kUpe[1].dims);
    EXPECT_FLOAT_EQ(p->GetFieldFloat(U::fldShearArea), 0.2f * 0.006f);
    EXPECT_NEAR(p->GetFieldFloat(U::fldSurface), 2 * (0.2 + 0.16 - 0.006) - (4 - std::numbers::pi) * 0.013, 1e-6);
    EXPECT_NEAR(p->GetFieldFloat(U::fldCs), 3 * 0.011 * 0.0064 / (6 * 0.08 * 0.011 + 0.2 * 0.006), 1e-7);
    EXPECT_EQ(p->GetFieldCount(), U::kFieldCount);
    EXPECT_EQ(p->GetCornerCount(), 4);
}

TEST(StlProfil_UTest, ThickWebHoldsThePlasticAxis)
{
    // UPE 400: A/2 < tw h, so the plastic axis z' = A/(2h) lies in the web.
    auto p = MakeU(kUpe[2].dims);
    const double h = 0.4, b = 0.115, tw = 0.0135, tf = 0.018, r = 0.018, hw = h - 2 * tf;
    const double k = 1 - std::numbers::pi / 4;
    const double e = (10 - 3 * std::numbers::pi) / (12 - 3 * std::numbers::pi);
    const double A = p->GetFieldFloat(U::fldArea);
    ASSERT_LT(A / 2, tw * h);
    const double z = A / (2 * h);
    const double Wpz = ((b - z) * (b - z) + z * z) * tf + ((tw - z) * (tw - z) + z * z) * hw * 0.25
                       + 2 * k * r * r * (e * r + tw - z);
    EXPECT_NEAR(p->GetFieldFloat(U::fldWpz), Wpz, Wpz * 1e-6);
}

TEST(StlProfil_UTest, TableLineRoundTrip)
{
    auto p = MakeU(kUpe[1].dims);
    p->SetFieldString("UPE 200", CProLibProfil::fldName);
    U read;
    ExpectTableLineRoundTrip(*p, read, U::fldSurface, U::kFieldCount);
}

TEST(StlProfil_UTest, ZeroDimensionsAreGuarded)
{
    auto p = MakeU(kUpe[0].dims);
    EXPECT_FALSE(p->PutFieldFloat(0.0f, kTyped, nullptr, U::fldFlange));
    EXPECT_FALSE(p->PutFieldFloat(-0.001f, kTyped, nullptr, U::fldRadius));
    EXPECT_TRUE(p->PutFieldFloat(0.0f, kTyped, nullptr, U::fldRadius));
    // Values that arrive without validation divide by nothing.
    U noFlange;
    SetDims(noFlange, {200, 80, 6, 0, 0});
    for (const U::SSectionValue& value : noFlange.ComputedSectionValues())
        EXPECT_TRUE(std::isfinite(value.dValue)) << "field " << value.nFieldId;
    EXPECT_TRUE(U().ComputedSectionValues().empty());
    // No torsion constant nor warping constant: no torsional resistance.
    U bare;
    EXPECT_EQ(bare.GetTorsionalCriticalTerm(2.1e8, 8.1e7, 5.0), 0.0);
}

TEST(StlProfil_UTest, TorsionalCriticalTermCouplesBendingAboutY)
{
    auto p = MakeU(kUpe[1].dims);
    const double E = 2.1e8, G = 8.1e7, L = 4.0;
    const double Iy = p->GetFieldFloat(U::fldIy);
    const double z0 = double(p->GetFieldFloat(U::fldCz)) - p->GetFieldFloat(U::fldCs);
    const double expected =
        FlexuralTorsionalLoad(*p, {p->GetFieldFloat(U::fldArea), Iy, p->GetFieldFloat(U::fldIz), z0, Iy}, E, G, L);
    EXPECT_NEAR(p->GetTorsionalCriticalTerm(E, G, L), expected, expected * 1e-5);
}

// ---- In a profile table ----

TEST(StlProfil_UTest, OwnTableComputesAndSlopedFlangeKeepsTheTable)
{
    // A typed dimension recomputes a channel in the user's own table; a
    // UPN there keeps the catalogue's values (the parallel-flange formulas
    // give its Iz 16 % too large) and only fills the derived values.
    CSteelTableDocument doc(CProLibProfilKjoringRec::originWelded);
    auto* pUpe = doc.Add<U>();
    auto* pUpn = doc.Add<CStlUNPProfil>();
    ASSERT_TRUE(pUpe->IsComputedTable());
    SetDims(*pUpe, kUpe[1].dims);
    SetDims(*pUpn, {200, 75, 8.5, 11.5, 11.5});
    pUpn->SetFieldFloat(32.2e-4f, U::fldArea);
    pUpn->SetFieldFloat(148e-8f, U::fldIz);
    ASSERT_TRUE(pUpe->PutFieldFloat(0.2f, kTyped, nullptr, U::fldHeight));
    ASSERT_TRUE(pUpn->PutFieldFloat(0.2f, kTyped, nullptr, U::fldHeight));
    ExpectWithin(pUpe->GetFieldFloat(U::fldIz), kUpe[1].Iz * 1e-8, 0.7, "Iz");
    EXPECT_EQ(pUpn->GetFieldFloat(U::fldArea), 32.2e-4f);
    EXPECT_EQ(pUpn->GetFieldFloat(U::fldIz), 148e-8f);
    EXPECT_EQ(pUpn->GetFieldFloat(U::fldIy), 0.0f);
    EXPECT_FLOAT_EQ(pUpn->GetFieldFloat(U::fldShearArea), 0.2f * 0.0085f);
}

// ---- Classification, stresses and interaction ----

namespace {

using SForces = SSectionForces;
using StlProfil_UPointTest = CSteelPointTest;

} // namespace

TEST_F(StlProfil_UPointTest, ClassLimitsAndTheElasticLimitOfWeakAxisBending)
{
    // S235, welded limits in compression: flange b/tf class 2 up to 10,
    // class 3 up to 21 sqrt(0.578/1.34) = 13.79; web (h - 3 tf)/tw class 3
    // up to 42. Compression with Mz at the tips allows no plastic moduli.
    struct SCase {
        SUDims dims;
        SForces forces;
        int nClass;
    };
    const SCase cases[] = {
        {{200, 99.9, 10, 10, 0}, kCompression, 2},
        {{200, 100.1, 10, 10, 0}, kCompression, 3},
        {{200, 137.8, 10, 10, 0}, kCompression, 3},
        {{200, 138.1, 10, 10, 0}, kCompression, 4},
        {{464.5, 80, 10, 15, 0}, kCompression, 3},
        {{465.5, 80, 10, 15, 0}, kCompression, 4},
        {{200, 60, 10, 12, 0}, kCompression, 1},
        {{200, 60, 10, 12, 0}, SForces{-100.0f, 5.0f}, 3},
        {{200, 60, 10, 12, 0}, SForces{100.0f, 0.2f}, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "h " << c.dims.h << " b " << c.dims.b << " Mz " << c.forces.mz);
        auto p = MakeU(c.dims);
        EXPECT_EQ(Classify(*p, c.forces), c.nClass);
    }
}

TEST_F(StlProfil_UPointTest, SlenderFlangesShiftTheEffectiveCentroidToTheWeb)
{
    // In compression the flange tips lose width: the centroid moves to the
    // back of the web and stays on the axis of symmetry.
    auto p = MakeU({300, 200, 8, 8, 0});
    ASSERT_EQ(Classify(*p, kCompression), 4);
    const double Aeff = result.GetFieldFloat(R::fldArea);
    EXPECT_LT(Aeff, p->GetFieldFloat(U::fldArea));
    EXPECT_GT(Aeff, 0.5 * p->GetFieldFloat(U::fldArea));
    EXPECT_GT(result.GetFieldFloat(R::fldShiftY), 0.0f);
    EXPECT_NEAR(result.GetFieldFloat(R::fldShiftZ), 0.0, 1e-9);
    EXPECT_EQ(p->GetArea(4, &result), Aeff);
    const double c = p->GetFieldFloat(U::fldCz) - result.GetFieldFloat(R::fldShiftY);
    EXPECT_NEAR(p->GetSectionModulus(CStlProfil::axisZ, 4, &result),
                result.GetFieldFloat(R::fldIz) / std::max(0.2 - c, c), 1e-9);
}

TEST_F(StlProfil_UPointTest, CornerStressesOfACombinedLoad)
{
    auto p = MakeU(kUpe[1].dims);
    ASSERT_TRUE(Load(*p, SForces{-100.0f, 4.0f, 30.0f, 80.0f, 10.0f, 0.5f}));
    ASSERT_EQ(result.GetCornerList()->GetCount(), 4);
    const double A = p->GetFieldFloat(U::fldArea), Iy = p->GetFieldFloat(U::fldIy), Iz = p->GetFieldFloat(U::fldIz);
    const double It = p->GetTorsionConstant(), cz = p->GetFieldFloat(U::fldCz), b = 0.08, h = 0.2;
    const double D = CStlProfil::IJunctionDiameter(0.011, 0.006, 0.013);
    const double tVy = 10 / (2 * b * 0.011) / 1000, tVz = 80 / p->GetShearArea(CStlProfil::axisZ, 3) / 1000;
    struct SExpect {
        double y, z, tVz, t;
    };
    const SExpect expected[] = {{cz, h / 2, tVz, D}, {cz - b, h / 2, 0, 0.011}, {cz, -h / 2, tVz, D},
                                {cz - b, -h / 2, 0, 0.011}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const SExpect& e = expected[i];
        EXPECT_NEAR(Corner(i)->Component(C::fldSigmaN), -100 / A / 1000, 1e-4);
        EXPECT_NEAR(Corner(i)->Component(C::fldSigmaMy), -30 * e.z / Iy / 1000, 1e-4);
        EXPECT_NEAR(Corner(i)->Component(C::fldSigmaMz), 4 * e.y / Iz / 1000, 1e-4);
        EXPECT_NEAR(Corner(i)->Component(C::fldTauVy), tVy, 1e-4);
        EXPECT_NEAR(Corner(i)->Component(C::fldTauVz), e.tVz, 1e-4);
        EXPECT_NEAR(Corner(i)->Component(C::fldTauT), 0.5 * e.t / It / 1000, 1e-3);
    }
    // The top flange is the compressed one under the positive My.
    EXPECT_EQ(p->GetCompressedFlange(result.GetCornerList()), 1);
}

TEST_F(StlProfil_UPointTest, ReducedCapacitiesOfTheInteraction)
{
    auto p = MakeU(kUpe[1].dims);
    const double A = p->GetFieldFloat(U::fldArea);
    const double a = std::min((A - 2 * 0.08 * 0.011) / A, 0.5);
    double dOut = 0;
    const double mny = 0.5 / ((1 - 0.3) / (1 - 0.5 * a));
    EXPECT_NEAR(p->ReducedMomentUtilisationY(&force, 0.3, 0.5, 0.2, 0.0, dOut), mny, 1e-6);
    EXPECT_NEAR(dOut, mny, 1e-6);
    EXPECT_EQ(p->ReducedMomentUtilisationY(&force, 0.3, 0.0, 0, 0, dOut), CStlProfil::kNotComputed);
    EXPECT_EQ(p->ReducedMomentUtilisationZ(&force, 0.3, 0.5, 0, 0, dOut), CStlProfil::kNotComputed);
    EXPECT_EQ(dOut, CStlProfil::kNotComputed);
    // Shear above half the capacity: the flanges' share tf (b - s) (h - tf)
    // remains, s = 0 outside a rolled table.
    force.SetFieldFloat(40.0f, CStlProfil::frcMy);
    const double Mpl = 80, Mf = Mpl * 0.011 * 0.08 * 0.189 / p->GetFieldFloat(U::fldWpy);
    const double MV = Mf + (1 - 0.4 * 0.4) * (Mpl - Mf);
    EXPECT_NEAR(p->ReducedMomentUtilisationY(&force, 0, 0.5, 0, 0.7, dOut), 40 / MV, 1e-6);
    int nFlag = 0;
    const double cap = std::sqrt(1 - 0.36) * (1 - a) + std::sqrt(1 - 0.64) * a;
    EXPECT_NEAR(p->ReducedAxialUtilisation(&force, 0.5, 0.6, 0.8, nFlag), 0.5 / cap, 1e-6);
}
