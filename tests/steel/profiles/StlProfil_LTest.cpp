// The angle and the double angle: section values from the dimensions
// against catalogue rows, the principal axes, the effective section, the
// classification at its limits, the corner stresses, the table line and the
// guards against zero divisors.
#include "framework/undo/QvUndoList.h"
#include "steel/profiles/StlDobbel_L_Profil.h"
#include "steel/profiles/StlProfil_L.h"
#include "steel/tables/ProLibAsciiLine.h"
#include "tests/steel/SteelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

// A catalogue row (dimensions in mm, values in cm units as printed).
struct SAngleRow {
    const char* pszName;
    double h, b, t, r;
    // Wy belongs to the tip farther from the axis. For L 100x100x10 that is 177 / (10 - 2.82) =
    // 24.7, against 24.6 in the row.
    double A, G, cy, cz, Iy, Iz, Wy, Wz, Iu, Iv, tanA;
};

// Rows of the verified European tables (equal angles: cy = cz, Iy = Iz).
const SAngleRow kAngles[] = {
    {"L 100x100x10", 100, 100, 10, 12, 19.2, 15.0, 2.82, 2.82, 177, 177, 24.6, 24.6, 280, 73.0, 1.0},
    {"L 100x65x10", 100, 65, 10, 10, 15.6, 12.3, 3.36, 1.63, 154, 51.0, 23.2, 10.5, 175, 30.1, 0.410},
    {"L 150x75x10", 150, 75, 10, 12, 21.7, 17.0, 5.31, 1.61, 501, 85.6, 51.6, 14.5, 531, 55.1, 0.261},
};

class AngleCatalogueTest : public ::testing::TestWithParam<SAngleRow> {};

// Runs once for each catalogue row and compares the computed values after bringing them from
// metres to the printed cm units.
TEST_P(AngleCatalogueTest, ValuesFromDimensionsMatchTheCatalogueWithinOnePercent)
{
    const SAngleRow& row = GetParam();
    const CStlProfil_L::SValues v = CStlProfil_L::ComputeValues(row.h / 1000, row.b / 1000, row.t / 1000, row.r / 1000);
    ASSERT_TRUE(v.bValid);
    // The powers of ten follow the dimension: 1e4 for areas, 100 for lengths, 1e8 for second
    // moments and 1e6 for moduli. Weight and tangent need no factor.
    const struct {
        const char* pszWhat;
        double dComputed, dCatalogue;
    } checks[] = {
        {"A", v.dArea * 1e4, row.A},   {"G", v.dWeight, row.G},   {"cy", v.dCy * 100, row.cy},
        {"cz", v.dCz * 100, row.cz},   {"Iy", v.dIy * 1e8, row.Iy}, {"Iz", v.dIz * 1e8, row.Iz},
        {"Wy", v.dWy * 1e6, row.Wy},   {"Wz", v.dWz * 1e6, row.Wz}, {"Iu", v.dIu * 1e8, row.Iu},
        {"Iv", v.dIv * 1e8, row.Iv},   {"tan a", v.dTanAlpha, row.tanA},
    };
    // The tolerance is relative, so small values are held as tightly as large ones: cz = 1.61 may
    // differ by 0.016 cm and Iy = 501 by 5 cm4.
    for (const auto& c : checks)
        EXPECT_NEAR(c.dComputed, c.dCatalogue, 0.01 * c.dCatalogue) << row.pszName << " " << c.pszWhat;
}

INSTANTIATE_TEST_SUITE_P(Rows, AngleCatalogueTest, ::testing::ValuesIn(kAngles));

TEST(AngleAxesTest, EqualLegsSitAtFortyFiveDegreesExactly)
{
    const CStlProfil_L::SValues v = CStlProfil_L::ComputeValues(0.1, 0.1, 0.01, 0.012);
    // With Iy equal to Iz, the usual quotient for the tangent of the double angle has a zero
    // denominator. The result must still be exactly 1, not merely close to it.
    EXPECT_EQ(v.dTanAlpha, 1.0);
    // When Iy equals Iz the radius of Mohr's circle is the product of inertia itself, so the
    // principal values are the mean plus and minus that product.
    EXPECT_DOUBLE_EQ(v.dIu, (v.dIy + v.dIz) / 2 + v.dProduct);
    EXPECT_DOUBLE_EQ(v.dIv, (v.dIy + v.dIz) / 2 - v.dProduct);
}

// Swapping the legs mirrors the section about the diagonal. Iy and Iz change places, Iu and Iv
// stay, and alpha becomes 90 degrees minus alpha, which makes the tangent its own reciprocal:
// about 0.26 turns into about 3.8.
TEST(AngleAxesTest, SwappedLegsTurnTheStrongAxisBeyondFortyFiveDegrees)
{
    const CStlProfil_L::SValues tall = CStlProfil_L::ComputeValues(0.15, 0.075, 0.01, 0.012);
    const CStlProfil_L::SValues flat = CStlProfil_L::ComputeValues(0.075, 0.15, 0.01, 0.012);
    EXPECT_GT(flat.dTanAlpha, 1.0);
    EXPECT_NEAR(flat.dTanAlpha, 1.0 / tall.dTanAlpha, 1e-12);
    EXPECT_NEAR(flat.dIu, tall.dIu, 1e-12);
    EXPECT_NEAR(flat.dIv, tall.dIv, 1e-12);
    EXPECT_NEAR(flat.dIy, tall.dIz, 1e-12);
}

TEST(AngleEffectiveTest, FullLegsGiveTheGrossSectionWithTheHeelCountedOnce)
{
    const double h = 0.12, b = 0.08, t = 0.01;
    // The radius is zero because the effective section is formed from the legs as rectangles. With
    // fillets the two areas could not agree.
    const CStlProfil_L::SValues v = CStlProfil_L::ComputeValues(h, b, t, 0.0);
    // Both effective lengths equal the full legs. The square at the heel belongs to both of them,
    // so the area must be (0.12 + 0.08) * 0.01 - 0.01 * 0.01 = 0.0019 m2 and not 0.0020.
    const CStlProfil_L::SEffective e = CStlProfil_L::ComputeEffective(b, t, h, b);
    EXPECT_NEAR(e.dArea, v.dArea, 1e-15);
    EXPECT_NEAR(e.dZe, v.dCy, 1e-12);
    // dYe is measured from the toe of the horizontal leg and dCz from the heel, so the two add up
    // to the width.
    EXPECT_NEAR(b - e.dYe, v.dCz, 1e-12);
    EXPECT_NEAR(e.dIy, v.dIy, 1e-15);
    EXPECT_NEAR(e.dIz, v.dIz, 1e-15);
    EXPECT_NEAR(e.dProduct, v.dProduct, 1e-15);
}

TEST(AngleGuardsTest, NoDimensionsGiveNoValuesAndNoNonFiniteResult)
{
    EXPECT_FALSE(CStlProfil_L::ComputeValues(0, 0, 0, 0).bValid);
    // Without a wall or effective legs the area is zero, and a centroid found by dividing by it
    // would be NaN. The comparisons with 0.0 below also fail on NaN, so they cover that case.
    const CStlProfil_L::SEffective e = CStlProfil_L::ComputeEffective(0.1, 0.0, 0.0, 0.0);
    EXPECT_EQ(e.dArea, 0.0);
    EXPECT_EQ(e.dIy, 0.0);
}

// ---- Records in tables ----


template <class T>
void EnterDimensions(T* pProfil, double h, double b, double t, double r)
{
    // In a computed table the entry itself brings the section values up to date; the tests read
    // them afterwards without calling a compute method.
    EnterValues(*pProfil, {{CStlProfil_L::fldHeight, h}, {CStlProfil_L::fldWidth, b}, {CStlProfil_L::fldThickness, t},
                           {CStlProfil_L::fldRadius, r}});
}

// The welded table computes its values as the dimensions are entered, whereas the standard table
// keeps what it was given and only has gaps in its derived values filled.
TEST(AngleTableTest, EnteredDimensionsComputeTheValuesOnlyInAComputedTable)
{
    CSteelTableDocument own(CProLibProfilKjoringRec::originWelded);
    auto* pOwn = own.Add<CStlProfil_L>("L 150x75x10");
    EXPECT_EQ(pOwn->GetFieldCount(), CStlProfil_L::kFieldCount);
    EnterDimensions(pOwn, 0.15, 0.075, 0.01, 0.012);
    const CStlProfil_L::SValues v = CStlProfil_L::ComputeValues(0.15, 0.075, 0.01, 0.012);
    EXPECT_FLOAT_EQ(pOwn->GetFieldFloat(CStlProfil_L::fldArea), float(v.dArea));
    EXPECT_FLOAT_EQ(pOwn->GetFieldFloat(CStlProfil_L::fldTanAlpha), float(v.dTanAlpha));
    // The shear area is the part of the area that falls to the vertical leg, A * h / (h + b). Here
    // that is two thirds of A.
    EXPECT_NEAR(pOwn->GetFieldFloat(CStlProfil_L::fldShearArea), v.dArea * 0.15 / 0.225, 1e-6 * v.dArea);
    // No plastic modulus is computed for an angle, so the field stays at zero.
    EXPECT_FLOAT_EQ(pOwn->GetFieldFloat(CStlProfil_L::fldWpy), 0.0f);

    CSteelTableDocument standard(CProLibProfilKjoringRec::originStandard);
    auto* pStandard = standard.Add<CStlProfil_L>("L 150x75x10");
    // The area is stored before the dimensions are entered, so that an entry which recomputed it
    // would show. The shear area expected at the end follows from this value: 2.17e-3 * 2 / 3 =
    // 1.447e-3 m2.
    pStandard->SetFieldFloat(2.17e-3f, CStlProfil_L::fldArea);
    EnterDimensions(pStandard, 0.15, 0.075, 0.01, 0.012);
    // Both methods are called directly as well, since neither may replace a standard table's area
    // or fill in its Iy.
    pStandard->ComputeDerivedValues();
    pStandard->ComputeSectionValues();
    EXPECT_FLOAT_EQ(pStandard->GetFieldFloat(CStlProfil_L::fldArea), 2.17e-3f);
    EXPECT_FLOAT_EQ(pStandard->GetFieldFloat(CStlProfil_L::fldIy), 0.0f);
    // Only the empty derived values are filled.
    EXPECT_NEAR(pStandard->GetFieldFloat(CStlProfil_L::fldShearArea), 2.17e-3 * 0.15 / 0.225, 1e-9);
}

TEST(AngleTableTest, DimensionsRefuseValuesThatAreNotPositive)
{
    CSteelTableDocument own(CProLibProfilKjoringRec::originWelded);
    auto* pAngle = own.Add<CStlProfil_L>("L");
    // Zero is refused for the thickness, while the radius may be zero, as for a welded angle with
    // no fillet. A negative radius is refused like the other negative dimensions.
    EXPECT_FALSE(pAngle->PutFieldFloat(0.0f, kTyped, nullptr, CStlProfil_L::fldThickness));
    EXPECT_FALSE(pAngle->PutFieldFloat(-0.1f, kTyped, nullptr, CStlProfil_L::fldHeight));
    EXPECT_FALSE(pAngle->PutFieldFloat(-0.001f, kTyped, nullptr, CStlProfil_L::fldRadius));
    EXPECT_TRUE(pAngle->PutFieldFloat(0.0f, kTyped, nullptr, CStlProfil_L::fldRadius));
}

// Every value field of the two profiles agrees to the digits of its format,
// or else within the relative tolerance.
void ExpectSameValues(CStlProfil_L* pRead, CStlProfil_L* pWritten, double dRelative = 0)
{
    // The comparison starts at field 3, so the fields before it, such as the name, are not part of
    // it. A relative tolerance of 0 leaves only the digits of the format as the measure.
    ExpectSameFields(*pRead, *pWritten, 3, CStlProfil_L::kFieldCount, dRelative);
}

TEST(AngleTableTest, TableLineKeepsTheValuesOfAStandardTable)
{
    CSteelTableDocument own(CProLibProfilKjoringRec::originWelded);
    auto* pSource = own.Add<CStlProfil_L>("L 100x65x10");
    EnterDimensions(pSource, 0.1, 0.065, 0.01, 0.01);
    // Written directly, because the dimensions do not produce this value. It shows that the line
    // carries the field itself and not something recomputed on reading.
    pSource->SetFieldFloat(2.5e-5f, CStlProfil_L::fldWy2); // a table value only
    const CString strLine = pSource->WriteTableLine();

    // A standard table does not compute section values from dimensions, so whatever agrees below
    // must have come from the line.
    CSteelTableDocument standard(CProLibProfilKjoringRec::originStandard);
    auto* pRead = standard.Add<CStlProfil_L>("L 100x65x10");
    EXPECT_TRUE(pRead->ReadTableLine(TableLineValues(strLine)));
    ExpectSameValues(pRead, pSource);
}

TEST(DoubleAngleTableTest, TableLineCarriesTheSingleAngleAndRestoresThePair)
{
    CSteelTableDocument own(CProLibProfilKjoringRec::originWelded);
    auto* pAngle = own.Add<CStlProfil_L>("L 100x65x10");
    EnterDimensions(pAngle, 0.1, 0.065, 0.01, 0.01);
    auto* pPair = own.Add<CStlDobbel_L_Profil>("");
    EXPECT_EQ(pPair->GetFieldCount(), CStlDobbel_L_Profil::kFieldCount);
    // Taking the angle fills the pair's name, dimensions and values in one call. The assertions
    // below read the result directly.
    pPair->TakeAngle(pAngle);
    EXPECT_EQ(pPair->GetFieldString(CStlProfil_L::fldName), "2 * L 100x65x10");
    const float fArea = pAngle->GetFieldFloat(CStlProfil_L::fldArea);
    EXPECT_FLOAT_EQ(pPair->GetFieldFloat(CStlProfil_L::fldArea), 2 * fArea);
    // Both angles lie at the same height and share the y axis, so the second moment simply
    // doubles.
    EXPECT_FLOAT_EQ(pPair->GetFieldFloat(CStlProfil_L::fldIy), 2 * pAngle->GetFieldFloat(CStlProfil_L::fldIy));
    // The pair has no principal values of its own, so the angle's Iu must not be copied or doubled
    // into it.
    EXPECT_FLOAT_EQ(pPair->GetFieldFloat(CStlProfil_L::fldIu), 0.0f);
    // The area doubles, but the share carried by the vertical legs keeps the proportions of one
    // angle: 0.1 / (0.1 + 0.065) = 0.606.
    EXPECT_NEAR(pPair->GetFieldFloat(CStlProfil_L::fldShearArea), 2 * fArea * 0.1 / 0.165, 1e-6 * fArea);
    // Running it again changes nothing.
    pPair->ComputeDerivedValues();
    EXPECT_FLOAT_EQ(pPair->GetFieldFloat(CStlProfil_L::fldArea), 2 * fArea);

    // The line holds the values of one angle, so writing halves the pair's values and reading
    // doubles them again.
    const CString strLine = pPair->WriteTableLine();
    CSteelTableDocument standard(CProLibProfilKjoringRec::originStandard);
    auto* pRead = standard.Add<CStlDobbel_L_Profil>("2 * L 100x65x10");
    EXPECT_TRUE(pRead->ReadTableLine(TableLineValues(strLine)));
    // Halving before the format's four digits costs up to one unit in them.
    ExpectSameValues(pRead, pPair, 1e-3);
    EXPECT_EQ(pRead->IsRolled(), pPair->IsRolled());
    // Computing again on a pair read from a line must not double the values a second time. The
    // comparison is therefore repeated afterwards.
    pRead->ComputeDerivedValues();
    pRead->ComputeSectionValues();
    ExpectSameValues(pRead, pPair, 1e-3);
}

// A pair whose section values cannot be computed: taking an angle fails
// half-way, after the name and the dimensions were written.
class CFailingPair : public CStlDobbel_L_Profil {
public:
    // The exception leaves through TakeAngle, which must take back what it has already written.
    void ComputeSectionValues() override { throw std::runtime_error("no section values"); }
};

TEST(DoubleAngleTableTest, TakingAnAngleIsOneUndoStepOrNothing)
{
    CSteelTableDocument own(CProLibProfilKjoringRec::originWelded);
    CQvUndoList* pUndo = own.GetUndoList();
    ASSERT_TRUE(pUndo);
    auto* pAngle = own.Add<CStlProfil_L>("L 100x65x10");
    EnterDimensions(pAngle, 0.1, 0.065, 0.01, 0.01);
    // Entering the angle's dimensions may have left steps in the list. They are cleared so that
    // the count below concerns the pair alone.
    pUndo->Clear();

    auto* pPair = own.Add<CStlDobbel_L_Profil>("");
    pPair->TakeAngle(pAngle);
    // Name, dimensions and section values together make up one step, so a single Undo brings back
    // the empty pair. Adding the profile must not count as a step either.
    EXPECT_EQ(pUndo->GetUndoCount(), 1);
    pUndo->Undo();
    EXPECT_EQ(pPair->GetFieldString(CStlProfil_L::fldName), "");
    EXPECT_EQ(pPair->GetFieldFloat(CStlProfil_L::fldHeight), 0.0f);
    // The list is emptied before the failing attempt, so that a count of 0 afterwards means the
    // attempt itself left nothing behind.
    pUndo->Clear();

    auto* pFailing = own.Add<CFailingPair>("");
    EXPECT_THROW(pFailing->TakeAngle(pAngle), std::runtime_error);
    EXPECT_EQ(pUndo->GetUndoCount(), 0);
    // The action must also be closed when an exception passes through it, not only when the taking
    // succeeds.
    EXPECT_EQ(pUndo->GetOpenAction(), nullptr);
    EXPECT_EQ(pFailing->GetFieldString(CStlProfil_L::fldName), "");
    for (const int nFieldId : {CStlProfil_L::fldHeight, CStlProfil_L::fldWidth, CStlProfil_L::fldThickness})
        EXPECT_EQ(pFailing->GetFieldFloat(nFieldId), 0.0f) << nFieldId;
}

TEST(DoubleAngleTableTest, ThePairOfAnAngleWithTheLongestNameHasANameOfThatLength)
{
    CSteelTableDocument own(CProLibProfilKjoringRec::originWelded);
    // The last two bytes are the UTF-8 form of one letter, Æ, so the name has 101 bytes but 100
    // characters. The length limit counts characters.
    const std::string name = std::string(99, 'L') + "\xC3\x86";
    auto* pAngle = own.Add<CStlProfil_L>(name.c_str());
    ASSERT_EQ(pAngle->GetFieldString(CStlProfil_L::fldName).GetCharCount(), CProLibAsciiLine::kMaxNameLength);
    auto* pPair = own.Add<CStlDobbel_L_Profil>("");
    pPair->TakeAngle(pAngle);
    // The prefix "2 * " takes four of the 100 characters and leaves room for 96. The last three
    // L's and the two-byte letter are dropped whole, so no half letter remains.
    EXPECT_EQ(pPair->GetFieldString(CStlProfil_L::fldName), "2 * " + std::string(96, 'L'));
}

// ---- Classification and stresses ----

// Dimensions exact in binary: h/t = 15 and (h + b)/(2t) = 11.5 exactly.
constexpr double kT = 1.0 / 128, kH = 15 * kT, kB = 8 * kT;

TEST(AngleClassTest, ClassLimitsOfTheLegsInCompression)
{
    // An eighth of a wall thickness more gives h/t = 15.125 and (h + b)/(2t) = 11.5625, both just
    // over. In the last row 150/10 = 15 and 230/20 = 11.5 are at the limits on paper, so the check
    // needs a small allowance for float rounding to answer class 3.
    const struct {
        double h;
        double N;
        int nClass;
    } cases[] = {
        {kH, -100.0, 3},               // both limits reached exactly
        {kH + kT / 8, -100.0, 4},       // just beyond
        {kH + kT / 8, 100.0, 1},        // in tension, whatever its slenderness
        {0.15, -100.0, 3},             // L 150x80x10: at both limits, as floats a little above
    };
    for (const auto& c : cases) {
        CSteelTableDocument own(CProLibProfilKjoringRec::originWelded);
        auto* pAngle = own.Add<CStlProfil_L>("L");
        // The exact comparison holds because both sides are the same literal. Only this row needs
        // its own width and thickness.
        if (c.h == 0.15)
            EnterDimensions(pAngle, 0.15, 0.08, 0.01, 0.0);
        else
            EnterDimensions(pAngle, c.h, kB, kT, 0.0);
        CSteelTestPoint point;
        point.SetForces({c.N, 0, 0, 0, 0, 0});
        // The corner stresses are written before the class is asked for, because without corners
        // the class is 0.
        ASSERT_TRUE(pAngle->WriteCornerStresses(&point.force, &point.result, point.Corners(), 3));
        EXPECT_EQ(pAngle->GetSectionClass(&point.force, &point.material, nullptr), c.nClass) << c.h;
        const double dArea = pAngle->GetFieldFloat(CStlProfil_L::fldArea);
        // In class 4 the result holds the reduced, effective area; in the other classes it holds
        // the full area.
        if (c.nClass == 4) {
            EXPECT_LT(point.Result(CStalKapTverrResult::fldArea), dArea);
        } else {
            EXPECT_FLOAT_EQ(point.Result(CStalKapTverrResult::fldArea), float(dArea));
        }
    }
}

TEST(AngleClassTest, ThePairIsTwiceTheAngleInClassFour)
{
    CSteelTableDocument own(CProLibProfilKjoringRec::originWelded);
    auto* pAngle = own.Add<CStlProfil_L>("L");
    // Twice the limiting height gives h/t = 30, far inside class 4, so a clear part of the leg is
    // lost.
    EnterDimensions(pAngle, 2 * kH, kB, kT, 0.0);
    auto* pPair = own.Add<CStlDobbel_L_Profil>("");
    pPair->TakeAngle(pAngle);
    CSteelTestPoint single, pair;
    single.SetForces({-100, 0, 0, 0, 0, 0});
    // The pair gets twice the force, so each of its angles carries the same stress as the single
    // one and loses the same part of its legs.
    pair.SetForces({-200, 0, 0, 0, 0, 0});
    ASSERT_TRUE(pAngle->WriteCornerStresses(&single.force, &single.result, single.Corners(), 3));
    ASSERT_TRUE(pPair->WriteCornerStresses(&pair.force, &pair.result, pair.Corners(), 3));
    ASSERT_EQ(pAngle->GetSectionClass(&single.force, &single.material, nullptr), 4);
    ASSERT_EQ(pPair->GetSectionClass(&pair.force, &pair.material, nullptr), 4);
    EXPECT_FLOAT_EQ(pair.Result(CStalKapTverrResult::fldArea), 2 * single.Result(CStalKapTverrResult::fldArea));
    // The two angles shift their centroids by the same distance in the same direction. The shift
    // of the pair is therefore that of one angle, not double.
    EXPECT_FLOAT_EQ(pair.Result(CStalKapTverrResult::fldShiftZ), single.Result(CStalKapTverrResult::fldShiftZ));
}

TEST(AngleStressTest, CornerStressesUnderCombinedForces)
{
    CSteelTableDocument own(CProLibProfilKjoringRec::originWelded);
    auto* pAngle = own.Add<CStlProfil_L>("L 150x75x10");
    const double h = 0.15, b = 0.075, t = 0.01, r = 0.012;
    EnterDimensions(pAngle, h, b, t, r);
    const CStlProfil_L::SValues v = CStlProfil_L::ComputeValues(h, b, t, r);
    CSteelTestPoint point;
    const double N = -50, Mz = 1.5, My = 4, Vz = 20, Vy = 10, T = 0.05;
    // The order is N, Mz, My, Vz, Vy, T: the moment about z comes before the one about y, and
    // likewise Vz before Vy.
    point.SetForces({N, Mz, My, Vz, Vy, T});
    ASSERT_TRUE(pAngle->WriteCornerStresses(&point.force, &point.result, point.Corners(), 3));
    // The corners from the heel; y is measured towards the heel, z up.
    const double heel[6][2] = {{0, h}, {t, h}, {t, t}, {b, t}, {0, 0}, {b, 0}};
    // Vz is spread over the vertical leg's share of the area, the same share that is stored as the
    // shear area.
    const double dAliv = v.dArea * h / (h + b);
    const double dRoot = 2 * CStlProfil::JunctionDiameter(t, t, r);
    for (int i = 0; i < 6; ++i) {
        // With cy = 53 mm and cz = 16 mm, y runs from +16 at the heel to -59 at the toe, and z
        // from -53 at the bottom to +97 at the top.
        const double y = v.dCz - heel[i][0], z = heel[i][1] - v.dCy;
        // Forces in kN over metres give kN/m2, and the division by 1000 gives N/mm2: N alone is
        // about -50 / 0.00217 / 1000 = -23. A positive My compresses the upper side, and a
        // positive Mz puts the heel side in tension.
        const double dSigma = (N / v.dArea - My * z / v.dIy + Mz * y / v.dIz) / 1000;
        const double dSigmaRead = point.Component(i, CHjorneSpenning::fldSigmaN)
                                  + point.Component(i, CHjorneSpenning::fldSigmaMy)
                                  + point.Component(i, CHjorneSpenning::fldSigmaMz);
        EXPECT_NEAR(dSigmaRead, dSigma, 1e-4 * std::fabs(dSigma) + 1e-3) << "corner " << i;
        // Each shear force acts in one leg. Vz gives nothing at the toe of the horizontal leg and
        // Vy nothing at the top of the vertical one, while the corners at the root and the heel, 2
        // and 4, get both.
        const bool bVertical = i == 0 || i == 1, bHorizontalTip = i == 3 || i == 5;
        EXPECT_NEAR(point.Component(i, CHjorneSpenning::fldTauVz), bHorizontalTip ? 0.0 : Vz / dAliv / 1000, 1e-3);
        EXPECT_NEAR(point.Component(i, CHjorneSpenning::fldTauVy), bVertical ? 0.0 : Vy / (b * t) / 1000, 1e-3);
        // The torsional stress grows with the local thickness. Where the legs meet, the junction
        // measure with its fillet takes the place of t.
        const double dWall = (i == 2 || i == 4) ? dRoot : t;
        EXPECT_NEAR(point.Component(i, CHjorneSpenning::fldTauT), T * dWall / v.dIt / 1000, 1e-2) << "corner " << i;
    }
}

TEST(AngleStressTest, PrincipalCornersAreTheCornersTurnedByAlpha)
{
    CSteelTableDocument own(CProLibProfilKjoringRec::originWelded);
    auto* pAngle = own.Add<CStlProfil_L>("L 100x65x10");
    EnterDimensions(pAngle, 0.1, 0.065, 0.01, 0.01);
    // The angle is in radians, as sin and cos take it.
    const double a = pAngle->GetPrincipalAngle(), s = std::sin(a), c = std::cos(a);
    for (int i = 0; i < CStlProfil_L::kCornerCount; ++i) {
        const double y = pAngle->GetCornerY(i), z = pAngle->GetCornerZ(i);
        // The corner distances along the principal axes are those in y and z turned by alpha.
        // Checking every corner catches a wrong sign that a single one might hide.
        EXPECT_NEAR(pAngle->GetCornerV(i), y * s + z * c, 1e-7) << i;
        EXPECT_NEAR(pAngle->GetCornerMinusU(i), y * c - z * s, 1e-7) << i;
    }
    CSteelTestPoint point;
    const double My = 2.0, Mz = -0.5;
    point.SetForces({0, Mz, My, 0, 0, 0});
    // The moments are taken as already acting about the principal axes: My goes with Iu and the
    // distance V, Mz with Iv and the distance -U. Nothing is resolved from y and z on the way.
    ASSERT_TRUE(pAngle->WritePrincipalCornerStresses(&point.force, &point.result, point.Corners(), 3));
    const double Iu = pAngle->GetFieldFloat(CStlProfil_L::fldIu), Iv = pAngle->GetFieldFloat(CStlProfil_L::fldIv);
    for (int i = 0; i < CStlProfil_L::kCornerCount; ++i) {
        EXPECT_NEAR(point.Component(i, CHjorneSpenning::fldSigmaMy), -My * pAngle->GetCornerV(i) / Iu / 1000, 1e-3);
        EXPECT_NEAR(point.Component(i, CHjorneSpenning::fldSigmaMz), Mz * pAngle->GetCornerMinusU(i) / Iv / 1000,
                    1e-3);
    }
}

TEST(AngleGuardsTest, AnEmptyProfileAnswersZeroAndRefusesStresses)
{
    CStlProfil_L angle;
    // The radius of gyration is a root of I / A, here 0 / 0, and a modulus divides by a corner
    // distance that is also zero. Each must answer 0 and not NaN.
    EXPECT_EQ(angle.GetRadiusOfGyration(CStlProfil::axisU), 0.0);
    EXPECT_EQ(angle.GetSectionModulus(CStlProfil::axisV, 4, nullptr), 0.0);
    EXPECT_EQ(angle.GetSectionModulus(CStlProfil::axisU, 3, nullptr), 0.0);
    CSteelTestPoint point;
    EXPECT_EQ(angle.GetSectionClass(&point.force, &point.material, nullptr), 0); // no corners yet
    point.SetForces({-10, 0, 1, 0, 0, 0.1});
    // With forces but no area there is no finite stress, so both writers report failure instead of
    // storing infinities.
    EXPECT_FALSE(angle.WriteCornerStresses(&point.force, &point.result, point.Corners(), 3));
    EXPECT_FALSE(angle.WritePrincipalCornerStresses(&point.force, &point.result, point.Corners(), 3));
    // A zero force on a zero section is no stress at all.
    point.SetForces({0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(angle.WritePrincipalCornerStresses(&point.force, &point.result, point.Corners(), 3));
}

} // namespace
