// The rectangular hollow section: section values from the dimensions
// against catalogue values (EN 10210-2 hot-finished, EN 10219-2
// cold-formed), the default corner radius by how the tube was made, what a
// standard table keeps, and the refusal of impossible dimensions.
#include "steel/profiles/StlProfil_HUP.h"
#include "tests/steel/SteelTestSupport.h"

#include "framework/records/QvFieldFlags.h"
#include "platform/core/ValueScope.h"
#include "steel/checks/HjorneSpenning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Hup = CStlProfil_HUP;
using R = CStalKapTverrResult;
using C = CHjorneSpenning;

// Section values are computed from the dimensions in a table of this origin. Whether its tubes are
// rolled or welded, hot or cold, is set by the two flags that follow the origin in the table's
// constructor.
constexpr int kOwnTable = CProLibProfilKjoringRec::originWelded;
constexpr int kStandardTable = CProLibProfilKjoringRec::originStandard;

// Catalogue rows (mm, cm2, kg/m, cm4, cm3); the radius is left for the
// table to fill in.
struct SHupRow {
    const char* pszName;
    bool bHot;
    double h, b, t, ro;
    double A, G, Iy, Wy, Wpy, Iz, Wz, Wpz, It;
};

// The rows cover each default radius: 1.5 t for hot (12 = 1.5 x 8), and 2 t, 2.5 t and 3 t for
// cold walls of 5, 8 and 12.5 mm.
const SHupRow kHupRows[] = {
    {"RHS 200x100x8 hot", true, 200, 100, 8, 12, 44.8, 35.1, 2230, 223, 282, 739, 148, 172, 1800},
    {"RHS 200x100x5 cold", false, 200, 100, 5, 10, 28.4, 22.3, 1460, 146, 181, 497, 99.4, 112, 1210},
    {"SHS 100x100x8 cold", false, 100, 100, 8, 20, 27.2, 21.4, 366, 73.2, 91.1, 366, 73.2, 91.1, 645},
    {"SHS 200x200x12.5 cold", false, 200, 200, 12.5, 37.5, 87, 68.3, 4860, 486, 594, 4860, 486, 594, 8500},
};

// cm2, kg/m, cm4, cm3.
constexpr SCatalogueColumn kHupColumns[] = {
    {"A", Hup::fldArea, 1e-4},  {"G", Hup::fldWeight, 1}, {"Iy", Hup::fldIy, 1e-8},   {"Wy", Hup::fldWy, 1e-6},
    {"Wpy", Hup::fldWpy, 1e-6}, {"Iz", Hup::fldIz, 1e-8}, {"Wz", Hup::fldWz, 1e-6},   {"Wpz", Hup::fldWpz, 1e-6},
    {"It", Hup::fldIt, 1e-8}};

} // namespace

TEST(StlProfil_HUPTest, SectionValuesFromDimensionsMatchTheCatalogue)
{
    for (const SHupRow& row : kHupRows) {
        SCOPED_TRACE(row.pszName);
        // How the tube was made belongs to the table and not to the profile, so each row needs a
        // table of its own.
        CSteelTableDocument table(kOwnTable, true, row.bHot);
        Hup* p = table.AddProfil<Hup>({{Hup::fldH, row.h / 1000}, {Hup::fldB, row.b / 1000}, {Hup::fldT, row.t / 1000}});
        ExpectWithin(p->GetFieldFloat(Hup::fldRadius), row.ro / 1000, 0.01, "ro");
        ExpectCatalogue(*p, kHupColumns, {row.A, row.G, row.Iy, row.Wy, row.Wpy, row.Iz, row.Wz, row.Wpz, row.It}, 1);
        const double A = p->GetFieldFloat(Hup::fldArea);
        // The shear area is the share h / (b + h) of the area: two thirds for 200 x 100, half for
        // a square tube.
        ExpectWithin(p->GetFieldFloat(Hup::fldShearArea), A * row.h / (row.b + row.h), 1e-4, "Aliv");
        // Each rounded corner replaces 2 ro of straight edge by an arc of pi ro / 2, so four
        // corners take 2 ro (4 - pi) off the perimeter. For the first row that is 0.6 - 0.0206 =
        // 0.5794.
        ExpectWithin(p->GetFieldFloat(Hup::fldFlate),
                     2 * (row.b + row.h) / 1000 - 2 * row.ro / 1000 * (4 - 3.141592653589793), 1e-4, "Flate");
        EXPECT_EQ(p->GetBucklingCurve(CStlProfil::axisY, 235), row.bHot ? CStlProfil::curveA : CStlProfil::curveB);
    }
}

TEST(StlProfil_HUPTest, RolledTableFillsTheCornerRadiusByHowTheTubeWasMade)
{
    struct SCase {
        bool bRolled, bHot;
        double t, r, A;
    };
    // 200 x 100 tubes; the first two rows are the worked example. A cold
    // tube takes 2 t up to 6 mm, 2.5 t up to 10 mm and 3 t above; a wall
    // stored at a limit is at it, not above it.
    const SCase cases[] = {
        {true, false, 0.005, 0.01, 0.0028356},
        {true, true, 0.005, 0.0075, 0.0028732},
        {true, false, 0.006, 0.012, 0.0},
        {true, false, 0.0063, 0.01575, 0.0},
        {true, false, 0.008, 0.02, 0.0},
        {true, false, 0.010, 0.025, 0.0},
        {true, false, 0.012, 0.036, 0.0},
        {true, false, 0.0125, 0.0375, 0.0},
        {true, true, 0.006, 0.009, 0.0},
        {true, true, 0.0125, 0.01875, 0.0},
        {false, false, 0.005, 0.0, 0.0029},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "t " << c.t << " rolled " << c.bRolled << " hot " << c.bHot);
        CSteelTableDocument table(kOwnTable, c.bRolled, c.bHot);
        Hup* p = table.AddProfil<Hup>({{Hup::fldH, 0.2}, {Hup::fldB, 0.1}, {Hup::fldT, c.t}});
        EXPECT_NEAR(p->GetFieldFloat(Hup::fldRadius), c.r, 1e-7);
        // A zero area in a row means that only the radius is checked. The sharp tube has 2 x 0.005
        // x 0.29 = 0.0029. The cold one loses (4 - pi)(0.01^2 - 0.005^2) = 0.0000644 at its
        // corners, which leaves 0.0028356.
        if (c.A > 0) {
            EXPECT_NEAR(p->GetFieldFloat(Hup::fldArea), c.A, 1e-7);
        }
    }
}

TEST(StlProfil_HUPTest, SixMillimetreColdTubeMatchesTheCatalogue)
{
    // SHS 60x60x6 cold-formed (EN 10219-2): r = 2 t.
    CSteelTableDocument table(kOwnTable, true, false);
    // 6 mm is the last wall that takes 2 t. If rounding in the float pushed it into the next band,
    // the radius would be 15 mm and the area about 11.7 cm2 instead of 12.03.
    Hup* p = table.AddProfil<Hup>({{Hup::fldH, 0.06}, {Hup::fldB, 0.06}, {Hup::fldT, 0.006}});
    ExpectWithin(p->GetFieldFloat(Hup::fldRadius), 0.012, 0.01, "r");
    ExpectWithin(p->GetFieldFloat(Hup::fldArea), 12.03e-4, 0.2, "A");
    ExpectWithin(p->GetFieldFloat(Hup::fldIy), 56.07e-8, 0.2, "Iy");
    ExpectWithin(p->GetFieldFloat(Hup::fldWpy), 23.68e-6, 0.2, "Wpy");
}

TEST(StlProfil_HUPTest, TypedZeroRadiusStaysUntilTheNextDimensionChange)
{
    CSteelTableDocument table(kOwnTable, true, false);
    Hup* p = table.AddProfil<Hup>({{Hup::fldH, 0.2}, {Hup::fldB, 0.1}, {Hup::fldT, 0.005}});
    ASSERT_FLOAT_EQ(p->GetFieldFloat(Hup::fldRadius), 0.01f);
    // The area with square corners, 2 t (h + b - 2 t), where 0.29 is 0.2 + 0.1 - 2 x 0.005.
    const float fSharpArea = 2 * 0.005f * 0.29f;

    // A zero radius is otherwise filled in when the values are derived, as the line above shows.
    // Typed into the radius field itself, it has to survive that same derivation.
    EXPECT_TRUE(p->PutFieldFloat(0.0f, kTyped, nullptr, Hup::fldRadius));
    EXPECT_EQ(p->GetFieldFloat(Hup::fldRadius), 0.0f);
    EXPECT_NEAR(p->GetFieldFloat(Hup::fldArea), fSharpArea, 1e-8);

    // An edit of another dimension ends the exception: the 8 mm wall falls in the 2.5 t band, so
    // the radius becomes 0.02.
    EXPECT_TRUE(p->PutFieldFloat(0.008f, kTyped, nullptr, Hup::fldT));
    EXPECT_FLOAT_EQ(p->GetFieldFloat(Hup::fldRadius), 0.02f);
}

// A tube whose derived values, while a typed radius is processed, take a
// typed radius of their own first (as a linked view might): the inner
// change must leave the outer one still marked as a radius edit.
class CNestedRadiusTube : public CStlProfil_HUP {
public:
    // Runs inside the outer PutFieldFloat, before the base class has decided whether to fill in
    // the radius.
    void ComputeDerivedValues() override
    {
        if (m_bNest) {
            // The flag must be down before the inner edit, because that edit derives the values
            // again and would otherwise enter this branch without end.
            const CFlagScope once(m_bNest, false);
            PutFieldFloat(0.0f, kTyped, nullptr, fldRadius);
        }
        // By now the inner edit is over. If it had cleared the radius mark instead of putting back
        // the outer state, this call would replace the typed zero by the default.
        CStlProfil_HUP::ComputeDerivedValues();
    }
    // Off at first, so that the dimensions can be set and the default radius filled in without a
    // nested edit.
    bool m_bNest = false;
};

TEST(StlProfil_HUPTest, NestedRadiusEditKeepsTheTypedZero)
{
    CSteelTableDocument table(kOwnTable, true, false);
    auto* p = table.AddProfil<CNestedRadiusTube>({{Hup::fldH, 0.2}, {Hup::fldB, 0.1}, {Hup::fldT, 0.005}});
    ASSERT_FLOAT_EQ(p->GetFieldFloat(Hup::fldRadius), 0.01f);
    // Armed only after the radius has its default of 0.01. A zero at the end can then only come
    // from the typed edits.
    p->m_bNest = true;
    EXPECT_TRUE(p->PutFieldFloat(0.0f, kTyped, nullptr, Hup::fldRadius));
    EXPECT_EQ(p->GetFieldFloat(Hup::fldRadius), 0.0f);
}

TEST(StlProfil_HUPTest, StandardTableKeepsItsValuesAndFillsOnlyMissingDerivedOnes)
{
    CSteelTableDocument table(kStandardTable, true, true);
    Hup* p = table.Add<Hup>();
    // Area, Iy and perimeter differ on purpose from what the dimensions give (about 4.48e-3,
    // 2.23e-5 and 0.579), so a recomputed value would show.
    for (auto [nFieldId, fValue] : {std::pair{Hup::fldH, 0.2f}, {Hup::fldB, 0.1f}, {Hup::fldT, 0.008f}, {Hup::fldArea, 5e-3f},
                                    {Hup::fldIy, 1e-5f}, {Hup::fldFlate, 0.5f}})
        p->SetFieldFloat(fValue, nFieldId);
    p->ComputeDerivedValues();
    EXPECT_EQ(p->GetFieldFloat(Hup::fldArea), 5e-3f);
    EXPECT_EQ(p->GetFieldFloat(Hup::fldIy), 1e-5f);
    EXPECT_EQ(p->GetFieldFloat(Hup::fldFlate), 0.5f);
    EXPECT_FLOAT_EQ(p->GetFieldFloat(Hup::fldRadius), 0.012f);
    // The missing shear area is derived from the stored area of 5e-3 and not from the dimensions:
    // 5e-3 x 0.2 / 0.3.
    EXPECT_NEAR(p->GetFieldFloat(Hup::fldShearArea), 5e-3 * 2 / 3, 1e-9);
    // This is t b^2 h^2 (h - b)^2 / (h + b) / 24, about 4.4e-9.
    EXPECT_NEAR(p->GetFieldFloat(Hup::fldIw), 0.008 * 0.01 * 0.04 * 0.01 / 0.3 / 24, 1e-12);
    // Section values are never computed outside an own table.
    EXPECT_EQ(p->GetFieldFloat(Hup::fldWpy), 0.0f);
}

TEST(StlProfil_HUPTest, SquareTubeIsSymmetricWithoutWarping)
{
    CSteelTableDocument table(kOwnTable, false, false);
    Hup* p = table.AddProfil<Hup>({{Hup::fldH, 0.15}, {Hup::fldB, 0.15}, {Hup::fldT, 0.005}, {Hup::fldRadius, 0.01}});
    // Compared exactly, not within a tolerance: with h = b the values about both axes must come
    // out as the same float. The warping constant vanishes with the factor (h - b)^2.
    EXPECT_EQ(p->GetFieldFloat(Hup::fldIy), p->GetFieldFloat(Hup::fldIz));
    EXPECT_EQ(p->GetFieldFloat(Hup::fldWpy), p->GetFieldFloat(Hup::fldWpz));
    EXPECT_EQ(p->GetFieldFloat(Hup::fldIw), 0.0f);
}

TEST(StlProfil_HUPTest, WeldedTubeIsCurveBFromWidthOverWallThirty)
{
    // 120/4 in floats is a little below 30, 150/5 a little above.
    struct SCase {
        double b, t;
        int nCurve;
    };
    // A ratio of 30 must give curve B on whichever side the floats fall, so the limit needs a
    // small tolerance. 0.15 / 0.0051 is about 29.4, clearly below it, and gives curve C.
    const SCase cases[] = {
        {0.15, 0.005, CStlProfil::curveB}, {0.12, 0.004, CStlProfil::curveB}, {0.15, 0.0051, CStlProfil::curveC}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b << " / " << c.t);
        CSteelTableDocument table(kOwnTable, false, false);
        Hup* p = table.AddProfil<Hup>({{Hup::fldH, c.b}, {Hup::fldB, c.b}, {Hup::fldT, c.t}, {Hup::fldRadius, 0.01}});
        EXPECT_EQ(p->GetBucklingCurve(CStlProfil::axisZ, 355), c.nCurve);
    }
}

TEST(StlProfil_HUPTest, DimensionsMustBePositiveWhileTheRadiusMayBeZero)
{
    CSteelTableDocument table(kOwnTable, false, false);
    Hup* p = table.AddProfil<Hup>({{Hup::fldH, 0.2}, {Hup::fldB, 0.1}, {Hup::fldT, 0.005}, {Hup::fldRadius, 0.01}});
    for (int nFieldId : {Hup::fldH, Hup::fldB, Hup::fldT})
        for (float fBad : {0.0f, -0.01f, std::numeric_limits<float>::infinity()}) {
            // Read before each attempt, since a refused value must leave the field as it was.
            // Infinity is tried as well because it would pass a plain test for a positive number.
            const float fOld = p->GetFieldFloat(nFieldId);
            EXPECT_FALSE(p->PutFieldFloat(fBad, kTyped, nullptr, nFieldId)) << nFieldId << " " << fBad;
            EXPECT_EQ(p->GetFieldFloat(nFieldId), fOld);
        }
    // The radius has a different lower bound: negative is refused, but zero is a valid sharp
    // corner.
    EXPECT_FALSE(p->PutFieldFloat(-0.001f, kTyped, nullptr, Hup::fldRadius));
    EXPECT_TRUE(p->PutFieldFloat(0.0f, kTyped, nullptr, Hup::fldRadius));
}

TEST(StlProfil_HUPTest, CompressedTubeIsClassThreeAtTheLimitAndEffectiveAbove)
{
    // Rolled: clear widths h - 3t; pure compression gives the limit 42 eps.
    const double t = 0.0078125;
    // The wall is a power of two, so these widths are exact in floats and the first case sits
    // right on the limit: 45 - 3 = 42 is still class 3, while 46 - 3 = 43 is class 4.
    for (const auto& [dWidth, nClass] : {std::pair{45 * t, 3}, std::pair{46 * t, 4}}) {
        SCOPED_TRACE(dWidth / t);
        CSteelTableDocument table(kOwnTable, true, true);
        Hup* p = table.AddProfil<Hup>({{Hup::fldH, dWidth}, {Hup::fldB, dWidth}, {Hup::fldT, t}});
        CSteelTestPoint point;
        point.SetForces({-100});
        ASSERT_EQ(point.Classify(*p), nClass);
        EXPECT_EQ(point.result.GetFieldInt(R::fldWebBuckling), 1);
        if (nClass == 3) {
            // In class 3 nothing is taken away, so the result holds the full area and the checks
            // of the effective section are skipped.
            EXPECT_EQ(point.result.Value(R::fldArea), p->GetFieldFloat(Hup::fldArea));
            continue;
        }
        // Each wall keeps rho of its plate between the offsets 1.5 t.
        const double lp = 43.0 / (28.4 * 2.0);
        // Here lp is about 0.757 and rho about 0.937. Along its centre line a wall is 45 t long;
        // 43 t of that is reduced and t at each end is kept, which gives about 169.2 t^2 for the
        // four walls.
        const double rho = (lp - 0.22) / (lp * lp);
        EXPECT_NEAR(point.result.Value(R::fldArea), 4 * t * t * (43 * rho + 2), 1e-9);
        // The four walls lose the same amount, so the centroid stays in place and the axial force
        // gets no eccentricity.
        EXPECT_NEAR(point.result.Value(R::fldShiftY), 0.0, 1e-9);
        EXPECT_NEAR(point.result.Value(R::fldShiftZ), 0.0, 1e-9);
        EXPECT_LT(point.result.Value(R::fldIy), p->GetFieldFloat(Hup::fldIy));
        // Asked for axis Z but compared with the effective Iy: the tube is square and evenly
        // compressed, so the two are equal. Class 4 must read the reduced value from the result,
        // not the table's.
        EXPECT_FLOAT_EQ(float(p->GetSecondMoment(CStlProfil::axisZ, 4, &point.result)),
                        float(point.result.Value(R::fldIy)));
    }
}

TEST(StlProfil_HUPTest, CornerStressesUnderCombinedForces)
{
    CSteelTableDocument table(kOwnTable, true, true);
    Hup* p = table.AddProfil<Hup>({{Hup::fldH, 0.2}, {Hup::fldB, 0.1}, {Hup::fldT, 0.008}});
    CSteelTestPoint point;
    point.SetForces({-200, 10, 30, 50, 20, 5});
    // Called without Classify, with class 3 given directly, so the expected stresses use the
    // table's full section values.
    ASSERT_TRUE(p->WriteCornerStresses(&point.force, &point.result, point.Corners(), 3));
    const double A = p->GetFieldFloat(Hup::fldArea), Iy = p->GetFieldFloat(Hup::fldIy), Iz = p->GetFieldFloat(Hup::fldIz);
    // Each shear force gets its share of the area, b / (b + h) for y and h / (b + h) for z.
    const double tauY = 20 / (A * 0.1 / 0.3) / 1000, tauZ = 50 / (A * 0.2 / 0.3) / 1000;
    // Torsion in a closed cell: T / (2 t Am), where Am = (h - t)(b - t) is enclosed by the wall
    // centre lines. The wall is equally thick all round, so the same 17.7 is expected at each
    // point.
    const double tauT = 5 / (2 * 0.008 * 0.192 * 0.092) / 1000;
    struct SCorner {
        int i;
        double y, z;
        bool bShearY, bShearZ;
    };
    // Points in the middle of a horizontal wall carry only the y shear, those in the middle of a
    // vertical wall only the z shear. Point 7, where two walls meet, carries both.
    const SCorner corners[] = {
        {0, 0, 0.1, true, false}, {2, -0.05, 0, false, true}, {4, 0, -0.1, true, false}, {7, 0.05, 0.1, true, true},
    };
    for (const SCorner& c : corners) {
        SCOPED_TRACE(c.i);
        // With these signs a positive My compresses the side where z is positive, and a positive
        // Mz puts tension where y is positive.
        const double expected[] = {-200 / A / 1000, -30 * c.z / Iy / 1000, 10 * c.y / Iz / 1000,
                                   c.bShearY ? tauY : 0.0, c.bShearZ ? tauZ : 0.0, tauT};
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(point.Component(c.i, C::fldSigmaN + k), expected[k], 1e-3 + std::fabs(expected[k]) * 1e-5) << k;
    }
}

TEST(StlProfil_HUPTest, TableLineKeepsTheValues)
{
    // The own table supplies computed values, among them the 0.01 radius, so the line carries more
    // than the three dimensions typed.
    CSteelTableDocument own(kOwnTable, true, false);
    Hup* p = own.AddProfil<Hup>({{Hup::fldH, 0.2}, {Hup::fldB, 0.1}, {Hup::fldT, 0.005}});
    const CString strLine = p->WriteTableLine();
    // A standard table keeps what the line says.
    CSteelTableDocument standard(kStandardTable, true, false);
    Hup* q = standard.Add<Hup>();
    ExpectTableLineRoundTrip(*p, *q, Hup::fldFlate, Hup::fldIw + 1);
    // Writing the copy again must give the same text, so formatting and reading lose nothing
    // further on a second pass.
    EXPECT_EQ(q->WriteTableLine(), strLine);
}
