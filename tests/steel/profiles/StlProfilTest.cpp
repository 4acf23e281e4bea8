// The shared machinery of the steel sections, driven through a rectangle
// whose section values the tests set: classification of plate parts and
// their effective widths, corner stresses, the utilisations per component
// and in interaction, and the helpers of the shapes' reduced capacities;
// then the rules every shape takes from the base: the gross and effective
// section values and the printed rows with their texts.
#include "framework/records/QvRecordList.h"
#include "platform/core/RuntimeClass.h"
#include "resources/framework_resourcesIds.h"
#include "steel/profiles/StlDobbel_L_Profil.h"
#include "steel/profiles/StlProfil_GEN.h"
#include "steel/profiles/StlProfil_HATT.h"
#include "steel/profiles/StlProfil_HUP.h"
#include "steel/profiles/StlProfil_Ror.h"
#include "steel/profiles/StlProfil_T.h"
#include "steel/profiles/StlUNPProfil.h"
#include "steel/profiles/StlUsymm_I_Profil.h"
#include "tests/steel/SteelTestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <set>
#include <span>
#include <vector>

namespace {

using R = CStalKapTverrResult;
using C = CHjorneSpenning;

// A b x h rectangle with its four corners (0 top right, then
// anticlockwise); its section values, plate parts and reduced
// utilisations are whatever the test puts in.
class CTestRectangle : public CStlProfil {
public:
    // Metres, as the forces are kN and kNm and the stresses MPa. The second moments are those of
    // the solid rectangle, b h^3 / 12 = 6.67e-5 and h b^3 / 12 = 1.67e-5, so a changed b or h
    // needs these and the plastic moduli changed with it.
    double b = 0.1, h = 0.2;
    double area = 0.02, iy = 0.1 * 0.008 / 12, iz = 0.2 * 0.001 / 12;
    // The plastic moduli are b h^2 / 4 and h b^2 / 4; the shear area is the full 0.1 x 0.2. With
    // these a shear of 50 kN gives 50 / 0.02 / 1000 = 2.5 MPa.
    double wply = 0.001, wplz = 0.0005, shearArea = 0.02;
    int corners = 4;
    bool usesCorners = true;
    // The stress in MPa for any torsion the shape sees as present, whatever its size, so the tests
    // can tell from a 7 or a 0 whether torsion was counted.
    double torsionStress = 7.0;
    // Plate parts: end stresses, length and offset.
    bool hasInternal = true;
    // Compression is negative. sa belongs to the end whose effective width comes back first (be1),
    // sb to the other. The offset is the strip at each end that lies outside the buckling width.
    double sa = 0, sb = 0, length = 1.0, offset = 0;
    bool hasOutstand = true;
    double root = 0, tip = 0;
    // Reduced utilisations and the biaxial exponents.
    double mnvy = kNotComputed, mnvz = kNotComputed, nv = kNotComputed;
    // While false the base class answers for the exponents, so a test has to switch this on before
    // alpha and beta have an effect.
    bool biaxial = false;
    double alpha = 2.0, beta = 1.0;

    using CStlProfil::SteelEpsilon;

    int GetCornerCount() override { return corners; }
    BOOL UsesCornerPoints() override { return usesCorners; }
    // With GetCornerZ this gives 0 (+,+), 1 (-,+), 2 (-,-), 3 (+,-). The expected stress arrays in
    // the tests are written in this order. An index above 3 falls on corner 2, which lets a test
    // ask for 20 corners without more geometry.
    double GetCornerY(int i) override { return (i == 0 || i == 3) ? b / 2 : -b / 2; }
    double GetCornerZ(int i) override { return i < 2 ? h / 2 : -h / 2; }
    double GetArea(int nClass, CStalKapTverrResult* pResult) override
    {
        // Class 4 reads the effective area from the point result without a null check, so a class
        // 4 call on this rectangle must bring a result record.
        return nClass == 4 ? pResult->Value(R::fldArea) : area;
    }
    double GetSecondMoment(int nAxis, int nClass, CStalKapTverrResult* pResult) override
    {
        if (nClass == 4)
            return pResult->Value(nAxis == axisY ? R::fldIy : R::fldIz);
        return nAxis == axisY ? iy : iz;
    }
    double GetSectionModulus(int nAxis, int nClass, CStalKapTverrResult*) override
    {
        // Classes 1 and 2 use the plastic modulus, the others the elastic one: about y 0.001
        // against 6.67e-5 / 0.1 = 6.67e-4. Class 4 also gets the gross elastic value here, as the
        // point result is not read.
        if (nClass <= 2)
            return nAxis == axisY ? wply : wplz;
        return nAxis == axisY ? iy / (h / 2) : iz / (b / 2);
    }
    double GetShearArea(int, int) override { return shearArea; }
    double GetTorsionStress(CQvRecord* pForce, CStalKapTverrResult*, int, int) override
    {
        // The threshold is on the torsion's size, so a negative moment counts too; the returned
        // stress keeps its sign and value in either case.
        return std::fabs(ForceValue(pForce, frcT)) > kZero ? torsionStress : 0.0;
    }
    double GetRadiusOfGyration(int nAxis) override
    {
        return std::sqrt((nAxis == axisY ? iy : iz) / area);
    }
    double GetTorsionConstant() override { return 2e-6; }
    double GetWarpingConstant() override { return 1e-9; }
    BOOL GetInternalPart(CQvRecordList*, int nPart, double& rA, double& rB, double& rLength, double& rOffset) override
    {
        // The outputs are written before the answer is known, also for a part that is refused. The
        // caller must therefore go by the return value and not by the numbers.
        rA = sa, rB = sb, rLength = length, rOffset = offset;
        return hasInternal && nPart <= lastInternalPart;
    }
    // The highest part index the shape admits to; 0 means a single internal part. The parts up to
    // it share the same stresses and length.
    int lastInternalPart = 0;
    BOOL GetOutstandPart(CQvRecordList*, int, double& rRoot, double& rTip, double& rLength) override
    {
        // The part index is ignored, so any index gets the same plate. That lets a test ask for
        // parts 0, 1, 2 and 3 in turn and change just the stresses or eps between them.
        rRoot = root, rTip = tip, rLength = length;
        return hasOutstand;
    }
    double ReducedMomentUtilisationY(CQvRecord*, double, double, double, double, double& rMny) override
    {
        // The value goes out both ways, as the reference and as the return value, so the
        // interaction sees one number whichever of the two it takes.
        rMny = mnvy;
        return mnvy;
    }
    double ReducedMomentUtilisationZ(CQvRecord*, double, double, double, double, double& rMnz) override
    {
        rMnz = mnvz;
        return mnvz;
    }
    double ReducedAxialUtilisation(CQvRecord*, double, double, double, int& rFlag) override
    {
        // Flag 0 marks a computed value, 1 none. A NaN fails the comparison and gets flag 1 as
        // well, while infinity does too, being above the largest float.
        rFlag = nv < kNotComputed ? 0 : 1;
        return nv;
    }
    BOOL GetBiaxialExponents(double n, double y, double z, double& rAlpha, double& rBeta, int& rCode) override
    {
        if (!biaxial)
            return CStlProfil::GetBiaxialExponents(n, y, z, rAlpha, rBeta, rCode);
        rAlpha = alpha, rBeta = beta, rCode = R::codeMyMz;
        return TRUE;
    }
};

// Runs the checks on one rectangle against the force, result and corner list of the base fixture.
// Check hides the base version to pass the shape along; its ASSERT ends just the helper, so the
// test body goes on after a failure there.
class StlProfilTest : public CSteelPointTest {
protected:
    // Writes the corners and both utilisations for the class.
    void Check(int nClass, double fd) { ASSERT_TRUE(CSteelPointTest::Check(shape, nClass, fd)); }

    CTestRectangle shape;
};

// For values that stay in double all the way. Values read back from record fields have been
// through float and are compared with wider tolerances, 1e-4 to 1e-7, according to their size.
constexpr double kTol = 1e-9;

// ---- Classification ----

TEST_F(StlProfilTest, InternalPartsMeetTheirClassLimits)
{
    // eps = sqrt(235 / fy), here 0.814. It scales the limits: the class 3 limit of 42 for full
    // compression becomes 34.2, so the S355 row is class 4 at a slenderness that is class 2 for
    // eps 1.
    const double eps355 = std::sqrt(235.0 / 355.0);
    struct SCase {
        double sa, sb, eps, ct;
        int nClass;
        double alpha;
    };
    // The rows come in pairs, one on a limit and one just above it, because a limit itself still
    // belongs to the better class. alpha is the compressed share of the width: 1 for uniform
    // compression, 0.5 when the ends are -100 and 100.
    const SCase cases[] = {
        {10, 20, 1.0, 500, 1, 0.0},         // in tension
        {-100, -100, 1.0, 33, 1, 1.0},      // fully compressed: 396/12
        {-100, -100, 1.0, 33.01, 2, 1.0},
        {-100, -100, 1.0, 38, 2, 1.0},      // 456/12
        {-100, -100, 1.0, 38.01, 3, 1.0},
        {-100, -100, 1.0, 42, 3, 1.0},      // 126/3
        {-100, -100, 1.0, 42.01, 4, 1.0},
        {-100, -100, eps355, 42 * eps355 + 0.01, 4, 1.0},
        {-100, 100, 1.0, 72, 1, 0.5},       // alpha 0.5: 36/alpha
        {-100, 100, 1.0, 72.01, 2, 0.5},
        {-100, 100, 1.0, 83, 2, 0.5},       // 41.5/alpha
        {-100, 100, 1.0, 83.01, 3, 0.5},
        {-100, 100, 1.0, 126.01, 4, 0.5},   // psi -1: 126/1
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sa << "/" << c.sb << " c/t " << c.ct);
        shape.sa = c.sa, shape.sb = c.sb;
        // Start values that no classification gives, so that an output left unwritten shows up in
        // the comparisons below.
        double be1 = -1, be2 = -1, alpha = -1;
        EXPECT_EQ(shape.ClassifyInternalPart(nullptr, c.eps, c.ct, be1, be2, alpha), c.nClass);
        EXPECT_NEAR(alpha, c.alpha, kTol);
        // Below class 4 nothing is lost to buckling and the length is handed out as two equal
        // halves. Class 4 widths depend on the stresses and are checked in a test of their own.
        if (c.nClass < 4) {
            EXPECT_EQ(be1, shape.length / 2);
            EXPECT_EQ(be2, shape.length / 2);
        }
    }

    // psi below -1 counts as -1.
    double alpha = 0, psi = 0;
    // The true ratio is 150 / -50 = -3. Held at -1, the factor is 7.81 + 6.29 + 9.78 = 23.88.
    // alpha is not held back with it: 50 / (50 + 150) = 0.25. The function returns the square
    // root, hence the squaring below.
    const double sqrtK = CStlProfil::InternalBucklingFactor(-50, 150, 1.0, 0.0, alpha, psi);
    EXPECT_EQ(psi, -1.0);
    EXPECT_NEAR(sqrtK * sqrtK, 23.88, 1e-12);
    EXPECT_NEAR(alpha, 0.25, kTol);

    // A part the shape does not have: class 4, the outputs untouched.
    double be1 = -1, be2 = -1;
    alpha = -1;
    // The last argument is the part index. Part 1 is refused because lastInternalPart is still 0.
    EXPECT_EQ(shape.ClassifyInternalPart(nullptr, 1.0, 10, be1, be2, alpha, 1), 4);
    EXPECT_EQ(be1, -1.0);
    EXPECT_EQ(alpha, -1.0);
    shape.lastInternalPart = 3;
    // The stresses are still those of the last row above, -100 and 100, so a slenderness of 10 is
    // far below the class 1 limit of 72.
    EXPECT_EQ(shape.ClassifyInternalPart(nullptr, 1.0, 10, be1, be2, alpha, 3), 1);
}

TEST_F(StlProfilTest, OutstandsMeetTheirClassLimits)
{
    struct SCase {
        double root, tip, ct;
        bool rolled;
        int nClass;
    };
    // Uniform compression: sqrt(k) = sqrt(0.578 / 1.34).
    const double sqrtK = std::sqrt(0.578 / 1.34);
    // With sqrt(k) = 0.657 the class 3 limit is 23 x 0.657 = 15.1 rolled and 21 x 0.657 = 13.8
    // welded. The 1e-9 keeps rounding from lifting a value over its limit. For alpha 0.5 the class
    // 1 limit is 20 with the tip compressed and 10 / 0.354 = 28.3 with the tip in tension.
    const SCase cases[] = {
        {0, 5, 100, true, 1},                       // no compression
        {-100, -100, 10, true, 1},
        {-100, -100, 11, true, 2},
        {-100, -100, 23 * sqrtK - 1e-9, true, 3},
        {-100, -100, 23 * sqrtK + 0.01, true, 4},
        {-100, -100, 9.01, false, 2},
        {-100, -100, 21 * sqrtK - 1e-9, false, 3},
        {-100, -100, 21 * sqrtK + 0.01, false, 4},
        {100, -100, 20, true, 1},                   // tip compressed: 10 / alpha
        {100, -100, 20.01, true, 2},
        {-100, 100, 10 / (0.5 * std::sqrt(0.5)), true, 1}, // tip in tension: alpha sqrt(alpha)
        {-100, 100, 10 / (0.5 * std::sqrt(0.5)) + 0.01, true, 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.root << "/" << c.tip << " c/t " << c.ct << " rolled " << c.rolled);
        double alpha = 0, psi = 0;
        int nTip = -1;
        // The two calls belong together: the first returns sqrt(k) and finds alpha and which end
        // is compressed (nTip), and the second needs the three to choose between the alpha and the
        // alpha sqrt(alpha) limits.
        const double k = CStlProfil::OutstandBucklingFactor(c.root, c.tip, alpha, psi, nTip);
        EXPECT_EQ(CStlProfil::OutstandClassLimits(c.ct, 1.0, alpha, k, nTip, c.rolled), c.nClass);
    }
    // A profile in no table is welded.
    shape.root = shape.tip = -100;
    double beff = 0, alpha = 0;
    // A slenderness of 13.8 lies above the welded class 3 limit but below the rolled one of 15.1,
    // so class 4 can come from the welded limits alone.
    EXPECT_EQ(shape.ClassifyOutstandPart(nullptr, 1.0, 21 * sqrtK + 0.01, 0, beff, alpha), 4);
    EXPECT_FALSE(shape.IsRolled());
    EXPECT_FALSE(shape.IsHotFinished());
}

TEST_F(StlProfilTest, TheTableDecidesBetweenRolledAndWeldedLimits)
{
    CSteelTestHolder holder;
    holder.OnInitNew();
    auto* pShape = new CTestRectangle;
    holder.GetTable()->AddTail(pShape);
    pShape->root = pShape->tip = -100;
    // Between 21 and 23 eps sqrt(k) of a uniformly compressed outstand.
    const double ct = 22 * std::sqrt(0.578 / 1.34);
    struct SCase {
        BOOL rolled, hot;
        int nClass;
        BOOL hotFinished;
    };
    // The third row sets hot-finished without rolled: the shape then answers no to both, as
    // hot-finished counts just for a rolled table.
    for (const SCase& c : {SCase{TRUE, TRUE, 3, TRUE}, SCase{TRUE, FALSE, 3, FALSE}, SCase{FALSE, TRUE, 4, FALSE}}) {
        SCOPED_TRACE(testing::Message() << c.rolled << c.hot);
        holder.SetFieldBool(c.rolled, CSteelTestHolder::fldRolled);
        holder.SetFieldBool(c.hot, CSteelTestHolder::fldHotFinished);
        double beff = 0, alpha = 0;
        EXPECT_EQ(pShape->IsRolled(), c.rolled);
        EXPECT_EQ(pShape->IsHotFinished(), c.hotFinished);
        EXPECT_EQ(pShape->ClassifyOutstandPart(nullptr, 1.0, ct, 0, beff, alpha), c.nClass);
    }
}

// A shape in a table whose holder says rolled.
struct SRolledTable {
    SRolledTable()
    {
        // pShape already exists here, since member initialisers run before the constructor body.
        // The list takes it over, so a test must not delete it or put it in a second table.
        holder.OnInitNew();
        holder.GetTable()->AddTail(pShape);
        holder.SetFieldBool(TRUE, CSteelTestHolder::fldRolled);
    }
    CSteelTestHolder holder;
    CTestRectangle* pShape = new CTestRectangle; // the table's
};

TEST_F(StlProfilTest, TheRolledFlagIsKeptForOneCheckOnly)
{
    SRolledTable table;
    CSteelTestHolder& holder = table.holder;
    CTestRectangle* pShape = table.pShape;
    {
        // The scope freezes the answer for its lifetime. The flag is read once before the table is
        // changed, so the second TRUE can come from the kept value alone; a check that changed
        // limits halfway would mix rolled and welded classes.
        const CStlProfil::CRolledFlagScope check(*pShape);
        EXPECT_TRUE(pShape->IsRolled());
        holder.SetFieldBool(FALSE, CSteelTestHolder::fldRolled);
        EXPECT_TRUE(pShape->IsRolled());
    }
    // After the check the table's flag again.
    EXPECT_FALSE(pShape->IsRolled());
    // Outside a scope the shape follows the table at each question, also when the flag changes
    // back.
    holder.SetFieldBool(TRUE, CSteelTestHolder::fldRolled);
    EXPECT_TRUE(pShape->IsRolled());
}

TEST_F(StlProfilTest, TheChecksOfACalculationShareTheFlagOfATable)
{
    SRolledTable table;
    CSteelTestHolder& holder = table.holder;
    CTestRectangle* pShape = table.pShape;
    // Starts empty. The first check that reads a table fills it, and later checks given the same
    // object take their answer from it without looking at the table.
    std::optional<BOOL> shared;
    {
        const CStlProfil::CRolledFlagScope check(*pShape, &shared);
        EXPECT_TRUE(pShape->IsRolled());
    }
    EXPECT_EQ(shared, std::optional<BOOL>(TRUE));
    // A later check of the calculation takes the shared flag; one of its
    // own looks at the table.
    holder.SetFieldBool(FALSE, CSteelTestHolder::fldRolled);
    {
        const CStlProfil::CRolledFlagScope check(*pShape, &shared);
        EXPECT_TRUE(pShape->IsRolled());
        // The inner scope has no shared value and reads the table anew, which now says FALSE. It
        // wins over the outer scope's TRUE as long as it lives.
        const CStlProfil::CRolledFlagScope own(*pShape);
        EXPECT_FALSE(pShape->IsRolled());
    }
    EXPECT_FALSE(pShape->IsRolled());

    // Without a table nothing is shared: each check looks again.
    std::optional<BOOL> none;
    {
        // The shape of the fixture stands in no table. It answers welded, but that answer must not
        // be stored, or a later shape that does have a table would inherit it.
        const CStlProfil::CRolledFlagScope check(shape, &none);
        EXPECT_FALSE(shape.IsRolled());
        EXPECT_FALSE(shape.IsRolled());
    }
    EXPECT_FALSE(none.has_value());
}

TEST_F(StlProfilTest, TheKeptValuesHoldForTheirSteelTemperatureAndStresses)
{
    CStaalMatQvRec steel, stronger;
    steel.ApplyFieldDefaults();
    stronger.ApplyFieldDefaults();
    stronger.SetFieldInt(3, CStaalMatQvRec::fldGrade);
    // The expected value is made straight from the steel, past anything the shape keeps. It uses
    // the shape's own largest thickness, as eps can depend on it through the yield stress.
    const auto epsOf = [this](const CStaalMatQvRec& rSteel) { return rSteel.Epsilon(shape.GetMaxThickness(), true); };
    // Must be declared before the scope: the scope works on this object through a pointer, and
    // locals are destroyed in reverse order.
    CStlProfil::SKeptValues kept;
    const CStlProfil::CKeptValuesScope check(shape, &kept);

    // eps is made anew for another temperature or another steel.
    const double eps20 = shape.SteelEpsilon(steel, true);
    EXPECT_EQ(eps20, epsOf(steel));
    steel.SetFireMode(500.0);
    // Without a real difference between the cold and the hot eps the next comparison would also
    // pass with a stale value.
    ASSERT_NE(epsOf(steel), eps20);
    EXPECT_EQ(shape.SteelEpsilon(steel, true), epsOf(steel));
    // The steel has changed here and the stronger one is not in fire mode, so a kept value found
    // without regard to the steel would be wrong.
    EXPECT_EQ(shape.SteelEpsilon(stronger, true), epsOf(stronger));
    steel.ClearFireMode();
    EXPECT_EQ(shape.SteelEpsilon(steel, true), eps20);

    // An outstand part takes the answer of the one before only for the same
    // stresses and eps.
    const double ct = 21 * std::sqrt(0.578 / 1.34) + 0.01;
    // The slenderness is 13.8, just above the welded class 3 limit for eps 1. With lambda_p = 13.8
    // / (28.4 x 0.657) = 0.74 the reduction is (0.74 - 0.22) / 0.74^2 = 0.95, so the effective
    // width differs clearly from the full length of 1.
    double beff = 0, alpha = 0;
    shape.root = shape.tip = -100;
    EXPECT_EQ(shape.ClassifyOutstandPart(nullptr, 1.0, ct, 0, beff, alpha), 4);
    const double beff4 = beff;
    EXPECT_LT(beff4, shape.length);
    // Another part index with the same stresses and eps. The answer may be taken over and has to
    // be equal to the last bit.
    EXPECT_EQ(shape.ClassifyOutstandPart(nullptr, 1.0, ct, 1, beff, alpha), 4);
    EXPECT_EQ(beff, beff4);
    // Doubling eps doubles the limits, and 13.8 falls below the class 1 limit of 2 x 9 = 18. The
    // stresses are unchanged, so this fails if eps is left out of the comparison.
    EXPECT_EQ(shape.ClassifyOutstandPart(nullptr, 2.0, ct, 1, beff, alpha), 1);
    EXPECT_EQ(beff, shape.length);
    // Now eps is back at 1 and the stresses change instead. Without compression there is nothing
    // to buckle: class 1 and alpha 0, not the kept class 4.
    shape.root = shape.tip = 0;
    EXPECT_EQ(shape.ClassifyOutstandPart(nullptr, 1.0, ct, 2, beff, alpha), 1);
    EXPECT_EQ(alpha, 0.0);
    // Back to the first stresses: the answers in between must not have left anything behind.
    shape.root = shape.tip = -100;
    EXPECT_EQ(shape.ClassifyOutstandPart(nullptr, 1.0, ct, 3, beff, alpha), 4);
    EXPECT_EQ(beff, beff4);
}

TEST_F(StlProfilTest, ReductionFactorStartsAboveTheLimitSlenderness)
{
    // lambda_p = c/t / (28.4 eps sqrt(k)); sqrt(k) = 2 here.
    const double denominator = 28.4 * 2.0;
    // 0.673 x 56.8 divided by 56.8 may round to just above 0.673. The loop steps down one
    // representable number at a time until the quotient is not above the limit, so that exactly
    // 1.0 can be expected.
    double ct = 0.673 * denominator;
    while (ct / denominator > 0.673)
        ct = std::nextafter(ct, 0.0);
    EXPECT_EQ(CStlProfil::ReductionRho(ct, 1.0, 2.0), 1.0);
    // At lambda_p = 1 the formula (lambda_p - 0.22) / lambda_p^2 gives 0.78. At 0.673 it gives
    // 1.0, so the curve joins the unreduced range without a jump.
    EXPECT_NEAR(CStlProfil::ReductionRho(denominator, 1.0, 2.0), 0.78, kTol);
    // Both calls would divide by zero. A zero buckling factor leaves the part unreduced, while a
    // zero eps leaves no effective width at all.
    EXPECT_EQ(CStlProfil::ReductionRho(100, 1.0, 0.0), 1.0);
    EXPECT_EQ(CStlProfil::ReductionRho(100, 0.0, 2.0), 0.0);
}

TEST_F(StlProfilTest, Class4PartsGetTheirEffectiveWidths)
{
    shape.length = 1.0;
    shape.offset = 0.01;
    // Far above the class 3 limit of each stress pair below, so the effective widths are really
    // formed; the ASSERT on class 4 guards this.
    const double ct = 200;
    struct SInternal {
        double sa, sb;
    };
    for (const SInternal& c : {SInternal{-100, -100}, SInternal{-100, -60}, SInternal{-100, 50}, SInternal{50, -100}}) {
        SCOPED_TRACE(testing::Message() << c.sa << "/" << c.sb);
        shape.sa = c.sa, shape.sb = c.sb;
        double be1 = 0, be2 = 0, alpha = 0, psi = 0;
        ASSERT_EQ(shape.ClassifyInternalPart(nullptr, 1.0, ct, be1, be2, alpha), 4);
        const double sqrtK = CStlProfil::InternalBucklingFactor(c.sa, c.sb, 1.0, 0.01, alpha, psi);
        const double rho = CStlProfil::ReductionRho(ct, 1.0, sqrtK);
        // The less compressed end over the most compressed one. The denominator is negative in
        // each case, so there is no division by zero: -60 / -100 = 0.6, 50 / -100 = -0.5.
        const double ratio = std::max(c.sa, c.sb) / std::min(c.sa, c.sb);
        // The offset is taken off at both ends, 1.0 - 2 x 0.01 = 0.98. The reduction acts on this
        // width, and each effective part gets its 0.01 back at the end.
        const double b = 1.0 - 0.02;
        double e1 = 0, e2 = 0;
        if (ratio >= 0) {
            // For a ratio of 1 each end gets rho b / 2. For 0.6 the more compressed end gets 2 /
            // 4.4 = 0.455 of rho b and the other end the remaining 0.545.
            e1 = 2 * rho * b / (5 - ratio);
            e2 = rho * b - e1;
        } else {
            // For -0.5 the compressed width is 0.98 / 1.5 = 0.653. Its effective width is split
            // 0.4 to 0.6, and the tension width of 0.327 counts in full, joined to the second
            // part.
            const double bc = b / (1 - ratio);
            e1 = 0.4 * rho * bc;
            e2 = 0.6 * rho * bc + (b - bc);
        }
        // The part next to the more compressed end comes first.
        if (c.sa > c.sb)
            std::swap(e1, e2);
        EXPECT_NEAR(be1, e1 + 0.01, kTol);
        EXPECT_NEAR(be2, e2 + 0.01, kTol);
        EXPECT_LT(be1 + be2, 1.0);
    }

    struct SOutstand {
        double root, tip;
    };
    for (const SOutstand& c : {SOutstand{-100, -100}, SOutstand{100, -100}, SOutstand{-100, 100}}) {
        SCOPED_TRACE(testing::Message() << c.root << "/" << c.tip);
        shape.root = c.root, shape.tip = c.tip;
        double beff = 0, alpha = 0, psi = 0;
        int nTip = 0;
        ASSERT_EQ(shape.ClassifyOutstandPart(nullptr, 1.0, ct, 0, beff, alpha), 4);
        const double sqrtK = CStlProfil::OutstandBucklingFactor(c.root, c.tip, alpha, psi, nTip);
        const double rho = CStlProfil::ReductionRho(ct, 1.0, sqrtK);
        // The length is 1, so under uniform compression the effective width is rho itself.
        double expected = rho;
        if (c.root * c.tip < 0) // psi -1: half of it is compressed
            expected = c.root > c.tip ? rho * 0.5 + 0.5 : rho * 0.5;
        EXPECT_NEAR(beff, expected, kTol);
    }
}

TEST_F(StlProfilTest, WebBucklingFactorFollowsTheFlangeClass)
{
    // The index is the class, and 0 and 5 stand for classes that do not exist: they give 0.
    // Classes 3 and 4 share one value.
    const double expected[] = {0.0, 0.3, 0.4, 0.55, 0.55, 0.0};
    for (int nClass = 0; nClass <= 5; ++nClass)
        EXPECT_EQ(CStlProfil::WebBucklingFactor(nClass), expected[nClass]) << nClass;
}

// ---- Corner stresses ----

TEST_F(StlProfilTest, ACornerIndexFindsWhatTheListHolds)
{
    SetForces({.n = -100, .mz = 5, .my = 20, .vz = 50, .vy = 10});
    ASSERT_TRUE(shape.WriteCornerStresses(&force, &result, Corners(), 3));
    // What the walk of the list answers, for places inside and outside it.
    const auto answers = [](CQvRecordList* pCorners) {
        std::vector<double> values;
        // Runs from one place before the list to one after it, so the index and the walk must also
        // agree on the answer for a corner that is not there.
        for (int i = -1; i <= pCorners->GetCount(); ++i) {
            values.push_back(CStlProfil::CornerNormalStress(pCorners, i));
            for (const int nFieldId : {C::fldSigmaN, C::fldSigmaMy, C::fldTauVz})
                values.push_back(CStlProfil::CornerFieldValue(pCorners, i, nFieldId));
        }
        return values;
    };
    // Taken before any scope exists; this is the reference for the answers with the index.
    const std::vector<double> walked = answers(Corners());

    // Another point's list, longer than an index holds.
    CTestRectangle longer;
    longer.corners = 20;
    CSteelTestPoint other;
    other.SetForces({.n = -50, .my = 10});
    ASSERT_TRUE(longer.WriteCornerStresses(&other.force, &other.result, other.Corners(), 3));
    const std::vector<double> walkedLonger = answers(other.Corners());
    {
        // The index is tied to one list. Questions about another list must not be answered from
        // it, which the inner scope and its different forces bring out.
        const CStlProfil::CCornerIndexScope index(Corners());
        EXPECT_EQ(answers(Corners()), walked);
        {
            // An inner scope on another list leaves the outer one's.
            const CStlProfil::CCornerIndexScope inner(other.Corners());
            EXPECT_EQ(answers(other.Corners()), walkedLonger);
            EXPECT_EQ(answers(Corners()), walked);
        }
        // A field written under the scope is read as it is now.
        Corner(3)->SetFieldFloat(1.0f, C::fldSigmaN);
        // 1 + 30 + 15 = 46 at corner 3. The index may remember where a corner stands but not its
        // stresses, or the old -5 would still be in the sum and give 40.
        EXPECT_NEAR(CStlProfil::CornerNormalStress(Corners(), 3), 46, 1e-4);
        EXPECT_EQ(CStlProfil::CornerFieldValue(Corners(), 3, C::fldSigmaN), 1.0);
    }
    // Without a scope the list is walked again.
    Corner(3)->SetFieldFloat(2.0f, C::fldSigmaN);
    // 2 + 30 + 15 = 47.
    EXPECT_NEAR(CStlProfil::CornerNormalStress(Corners(), 3), 47, 1e-4);
    EXPECT_EQ(CStlProfil::CornerNormalStress(nullptr, 0), 0.0);
}

TEST_F(StlProfilTest, CornerStressesOfACombinedLoad)
{
    SetForces({.n = -100, .mz = 5, .my = 20, .vz = 50, .vy = 10});
    ASSERT_TRUE(shape.WriteCornerStresses(&force, &result, Corners(), 3));
    ASSERT_EQ(Corners()->GetCount(), 4);
    // N/A = -5; My: -30 at the top; Mz: +15 on the right; Vz 2.5, Vy 0.5.
    const double sigmaMy[] = {-30, -30, 30, 30};
    const double sigmaMz[] = {15, -15, -15, 15};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        C* pCorner = Corner(i);
        EXPECT_EQ(pCorner->GetCorner(), i);
        EXPECT_NEAR(pCorner->Component(C::fldSigmaN), -5, 1e-5);
        EXPECT_NEAR(pCorner->Component(C::fldSigmaMy), sigmaMy[i], 1e-4);
        EXPECT_NEAR(pCorner->Component(C::fldSigmaMz), sigmaMz[i], 1e-4);
        EXPECT_NEAR(pCorner->Component(C::fldTauVz), 2.5, 1e-5);
        EXPECT_NEAR(pCorner->Component(C::fldTauVy), 0.5, 1e-5);
        EXPECT_EQ(pCorner->Component(C::fldTauT), 0.0);
        const double sigma = -5 + sigmaMy[i] + sigmaMz[i];
        // The two shear stresses act at right angles and are added as squares: 0.5^2 + 2.5^2 =
        // 6.5. The torsion stress is zero in this load.
        EXPECT_NEAR(pCorner->VonMises(), std::sqrt(sigma * sigma + 3 * (0.25 + 6.25)), 1e-4);
    }
    // Corner 1 governs, where the three parts have the same sign: -5 - 30 - 15 = -50. The two
    // functions after the next one leave out one moment each: -5 - 30 = -35 with My and -5 - 15 =
    // -20 with Mz.
    EXPECT_NEAR(CStlProfil::MaxVonMises(Corners()), std::sqrt(50.0 * 50.0 + 3 * 6.5), 1e-4);
    EXPECT_NEAR(CStlProfil::MinCornerNormalStress(Corners()), -50, 1e-4);
    EXPECT_NEAR(CStlProfil::MinCornerStressNy(Corners()), -35, 1e-4);
    EXPECT_NEAR(CStlProfil::MinCornerStressNz(Corners()), -20, 1e-4);
    EXPECT_NEAR(CStlProfil::CornerNormalStress(Corners(), 3), 40, 1e-4);
    // Corner 4 is one past the end and answers 0 instead of reading outside the list.
    EXPECT_EQ(CStlProfil::CornerNormalStress(Corners(), 4), 0.0);
    EXPECT_NEAR(shape.GetMaxAbsValue(Corners(), -1), 2.5, 1e-5);

    // Torsion counts only above 1e-19.
    for (const float t : {1e-20f, 1.0f}) {
        SetForces({.n = -100, .t = t});
        ASSERT_TRUE(shape.WriteCornerStresses(&force, &result, Corners(), 3));
        EXPECT_EQ(Corner(2)->Component(C::fldTauT), t > 1e-19f ? 7.0 : 0.0);
        // Still four after repeated writing: a new check must not add its corners behind those of
        // the last one.
        EXPECT_EQ(Corners()->GetCount(), 4);
    }

    // Below class 4 the point result holds the gross section.
    result.SetFieldFloat(0.3f, R::fldShiftZ);
    // The shift set above has to disappear, since the gross section has its centroid at the
    // origin. The comparisons are made in float, as the fields hold floats.
    shape.FillSectionFields(&result);
    EXPECT_EQ(result.Value(R::fldArea), 0.02f);
    EXPECT_EQ(result.Value(R::fldIy), float(shape.iy));
    EXPECT_EQ(result.Value(R::fldIz), float(shape.iz));
    EXPECT_EQ(result.Value(R::fldShiftZ), 0.0f);

    // Class 4: the effective values and the shifted centroid.
    result.SetFieldFloat(0.015f, R::fldArea);
    result.SetFieldFloat(5e-5f, R::fldIy);
    result.SetFieldFloat(1.2e-5f, R::fldIz);
    result.SetFieldFloat(0.005f, R::fldShiftY);
    result.SetFieldFloat(0.01f, R::fldShiftZ);
    SetForces({.n = -100, .mz = 5, .my = 20});
    ASSERT_TRUE(shape.WriteCornerStresses(&force, &result, Corners(), 4));
    // The axial force acts at the old centroid and so adds a moment over the shift: 20 - 1 = 19
    // and 5 + 0.5 = 5.5. The signs differ between the two axes.
    const double my = 20 + -100 * 0.01f;
    const double mz = 5 - -100 * 0.005f;
    EXPECT_NEAR(Corner(0)->Component(C::fldSigmaN), -100 / 0.015f / 1000, 1e-5);
    // The distance to the corner is measured from the shifted centroid: 0.09 instead of 0.1, so
    // -19 x 0.09 / 5e-5 / 1000 = -34.2 MPa. About z it is 5.5 x 0.045 / 1.2e-5 / 1000 = 20.6 MPa.
    EXPECT_NEAR(Corner(0)->Component(C::fldSigmaMy), -my * (0.1 - 0.01f) / 5e-5f / 1000, 1e-4);
    EXPECT_NEAR(Corner(0)->Component(C::fldSigmaMz), mz * (0.05 - 0.005f) / 1.2e-5f / 1000, 1e-4);
}

TEST_F(StlProfilTest, CornerStressesThatCannotBeFormedLeaveThePointUnchecked)
{
    // A force over a zero section value.
    shape.area = 0;
    SetForces({.n = -100});
    EXPECT_FALSE(shape.WriteCornerStresses(&force, &result, Corners(), 3));
    // No force, no stress.
    SetForces({.my = 10});
    // The area is still zero, but with no axial force nothing has to be divided by it, and the
    // check of the remaining components goes on.
    EXPECT_TRUE(shape.WriteCornerStresses(&force, &result, Corners(), 3));
    EXPECT_EQ(Corner(0)->Component(C::fldSigmaN), 0.0);
    // A profile without corners.
    shape.corners = 0;
    EXPECT_FALSE(shape.WriteCornerStresses(&force, &result, Corners(), 3));
    EXPECT_EQ(Corners()->GetCount(), 0);
    // Empty corner lists.
    EXPECT_EQ(CStlProfil::MaxVonMises(Corners()), -FLT_MAX);
    // The searches start from the opposite end of the float range and return that start value for
    // an empty or absent list. A caller has to look for it before using the number as a stress.
    EXPECT_EQ(CStlProfil::MaxAbsCornerField(Corners(), C::fldTauVy), -FLT_MAX);
    EXPECT_EQ(CStlProfil::MinCornerNormalStress(Corners()), FLT_MAX);
    EXPECT_EQ(CStlProfil::MinCornerStressNz(nullptr), FLT_MAX);
    // A point whose stresses could not be formed gets 1000 as its utilisation, so it shows up as
    // failed and not as a zero that would look fine.
    EXPECT_FALSE(shape.ComponentUtilisations(&force, &result, 235, 3));
    EXPECT_EQ(result.Value(R::fldMy), 1000.0);
    EXPECT_FALSE(shape.InteractionUtilisation(&force, &result, 235, 3));
    EXPECT_EQ(result.Value(R::fldUtnS), 1000.0);
}

// The rectangle with a torsion stress that cannot be formed at one corner
// and a shear area along y of its own.
class CFailingCornerRectangle : public CTestRectangle {
public:
    // -1 matches no corner, so a fresh object behaves like the plain rectangle until a case sets
    // it.
    int failingCorner = -1;
    double shearAreaY = 0.02;

    double GetShearArea(int nAxis, int nClass) override
    {
        return nAxis == axisY ? shearAreaY : CTestRectangle::GetShearArea(nAxis, nClass);
    }
    double GetTorsionStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass) override
    {
        // Infinity stands for a division that went wrong; the writer must notice it and return
        // FALSE.
        if (nCorner == failingCorner)
            return std::numeric_limits<double>::infinity();
        return CTestRectangle::GetTorsionStress(pForce, pResult, nCorner, nClass);
    }
};

TEST_F(StlProfilTest, AStressThatCannotBeFormedLeavesTheComponentsFormedBeforeIt)
{
    // The components in the order they are formed: N, My, Mz, Vz, Vy, T,
    // each at every corner.
    CFailingCornerRectangle failing;
    SetForces({.n = -100, .mz = 5, .my = 20, .vz = 50, .vy = 10, .t = 1});
    // A full successful write comes first, so the corner records hold real values (Vy 0.5, torsion
    // 7) that the failing writes below either replace, clear or leave.
    ASSERT_TRUE(failing.WriteCornerStresses(&force, &result, Corners(), 3));
    const double sigmaMy[] = {-30, -30, 30, 30};
    const double sigmaMz[] = {15, -15, -15, 15};

    struct SCase {
        const char* pszWhat;
        double factor;    // of the forces above
        int failingCorner;
        double shearAreaY;
        double tauVy[4], tauT[4];
    };
    // The order of the rows matters. The first doubles the forces and writes Vy as 2 x 0.5 = 1.
    // The second goes back to factor 1, where a freshly formed Vy would be 0.5, so the expected 1
    // proves the value was left from the row before. The torsion is cleared even where 7 stood
    // before.
    const SCase cases[] = {
        // Every other component is written; the torsion at the corners
        // before the failing one, none from it on.
        {"torsion fails at corner 2", 2, 2, 0.02, {1, 1, 1, 1}, {7, 7, 0, 0}},
        // N, My, Mz and Vz are written; Vy stays as the last check left it,
        // the torsion cleared.
        {"shear along y fails", 1, -1, 0.0, {1, 1, 1, 1}, {0, 0, 0, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        failing.failingCorner = c.failingCorner;
        failing.shearAreaY = c.shearAreaY;
        const double f = c.factor;
        // The torsion is not scaled, because the rectangle answers 7 for any torsion that is
        // present.
        SetForces({.n = -100 * f, .mz = 5 * f, .my = 20 * f, .vz = 50 * f, .vy = 10 * f, .t = 1});
        EXPECT_FALSE(failing.WriteCornerStresses(&force, &result, Corners(), 3));
        ASSERT_EQ(Corners()->GetCount(), 4);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(Corner(i)->Component(C::fldSigmaN), -5 * f, 1e-5);
            EXPECT_NEAR(Corner(i)->Component(C::fldSigmaMy), sigmaMy[i] * f, 1e-4);
            EXPECT_NEAR(Corner(i)->Component(C::fldSigmaMz), sigmaMz[i] * f, 1e-4);
            EXPECT_NEAR(Corner(i)->Component(C::fldTauVz), 2.5 * f, 1e-5);
            EXPECT_NEAR(Corner(i)->Component(C::fldTauVy), c.tauVy[i], 1e-5);
            EXPECT_EQ(Corner(i)->Component(C::fldTauT), c.tauT[i]);
        }
    }
}

// ---- Utilisations ----

TEST_F(StlProfilTest, ElasticUtilisationsComeFromTheCorners)
{
    SetForces({.n = -100, .mz = 5, .my = 20, .vz = 50, .vy = 10, .t = 1});
    // An arbitrary earlier code, to show that the check overwrites it.
    result.SetFieldInt(7, R::fldCode);
    Check(3, 200);
    // The shear stresses are measured against fd / sqrt(3) = 115.5 MPa, the normal stresses
    // against the full 200.
    const double fv = 200 / std::sqrt(3.0);
    EXPECT_NEAR(result.Value(R::fldN), 5 / 200.0, 1e-6);
    EXPECT_NEAR(result.Value(R::fldMy), 30 / 200.0, 1e-6);
    EXPECT_NEAR(result.Value(R::fldMz), 15 / 200.0, 1e-6);
    EXPECT_NEAR(result.Value(R::fldVy), 0.5 / fv, 1e-6);
    EXPECT_NEAR(result.Value(R::fldVz), 2.5 / fv, 1e-6);
    EXPECT_NEAR(result.Value(R::fldTorsion), 7 / fv, 1e-6);
    const double vonMises = CStlProfil::MaxVonMises(Corners());
    EXPECT_NEAR(result.Value(R::fldVonMises), vonMises, 1e-4);
    EXPECT_NEAR(result.Value(R::fldUtnS), vonMises / 200, 1e-6);
    EXPECT_EQ(result.GetFieldInt(R::fldCode), R::codeSingle);
    // The reduced and plastic values belong to the interaction of classes 1 and 2. In an elastic
    // check they must read as not computed, so that no number from an earlier class is printed.
    for (const int nFieldId :
         {R::fldUtn, R::fldNv, R::fldMny, R::fldMnvy, R::fldMnz, R::fldMnvz, R::fldAlpha, R::fldBeta})
        EXPECT_EQ(result.Value(nFieldId), FLT_MAX) << nFieldId;

    // Class 4 of a shape without corner points: only the von Mises stress.
    shape.usesCorners = false;
    result.SetFieldFloat(0.25f, R::fldN);
    result.SetFieldFloat(0.0f, R::fldVonMises);
    // The corner records from the check above are still there, and the von Mises stress is written
    // again from them in place of the 0. The components stay untouched, which the 0.25 shows, and
    // FALSE tells the caller that they were not formed.
    EXPECT_FALSE(shape.ComponentUtilisations(&force, &result, 200, 4));
    EXPECT_FALSE(shape.InteractionUtilisation(&force, &result, 200, 4));
    EXPECT_EQ(result.Value(R::fldN), 0.25f);
    EXPECT_NEAR(result.Value(R::fldVonMises), vonMises, 1e-4);
}

TEST_F(StlProfilTest, PlasticComponentsBelowTheThresholdCountAsAbsent)
{
    // A = 1 m2 and fd = 100 MPa: n = N / 100000.
    shape.area = 1.0;
    struct SCase {
        float n, my;
        double expectedN;
        int nCode;
    };
    // 490 / 1 / 1000 / 100 = 0.0049 is set to zero. A moment of 1 gives 1 / 0.001 / 1000 / 100 =
    // 0.01 and also counts, so in the last row the code is left open for the interaction to
    // decide.
    const SCase cases[] = {
        {490, 0, 0.0, R::codeSingle},   // 0.0049 is absent
        {500, 0, 0.005, R::codeSingle}, // 0.005 counts
        {500, 1, 0.005, R::codeNotSet}, // two components
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.n);
        SetForces({.n = c.n, .my = c.my});
        EXPECT_TRUE(shape.ComponentUtilisations(&force, &result, 100, 1));
        EXPECT_EQ(result.Value(R::fldN), float(c.expectedN));
        EXPECT_EQ(result.GetFieldInt(R::fldCode), c.nCode);
    }
}

TEST_F(StlProfilTest, AnAxialForceAloneIsASingleComponentCheck)
{
    SetForces({.n = -100});
    Check(2, 235);
    const double n = 5 / 235.0;
    EXPECT_NEAR(result.Value(R::fldN), n, 1e-7);
    EXPECT_EQ(result.GetFieldInt(R::fldCode), R::codeSingle);
    // The reduced utilisation is 0 and not "not computed": the interaction was looked at and had
    // nothing to add, so the total is the axial utilisation itself.
    EXPECT_EQ(result.Value(R::fldUtn), 0.0);
    EXPECT_NEAR(result.Value(R::fldUtnS), n, 1e-7);
    EXPECT_NEAR(result.Value(R::fldVonMises), 5, 1e-5);
}

TEST_F(StlProfilTest, InteractionTakesTheGoverningReducedUtilisation)
{
    struct SCase {
        double mnvy, mnvz, nv;
        bool biaxial;
        double utn;
        int nCode;
    };
    constexpr double kNone = FLT_MAX;
    // With exponents 2 and 1 the biaxial rows give 0.6^2 + 0.3 = 0.66, which is below the 0.8 of
    // the axial check, and 0.9^2 + 0.3 = 1.11, which governs. The code stays My-Mz in both.
    // Infinity and NaN become 1000.
    const SCase cases[] = {
        {kNone, kNone, 0.8, false, 0.8, R::codeN},
        {0.6, kNone, 0.5, false, 0.6, R::codeMy},
        {kNone, 0.7, 0.5, false, 0.7, R::codeMz},
        {kNone, kNone, kNone, false, 0.0, R::codeSingle},
        {0.6, 0.3, 0.8, true, 0.8, R::codeMyMz},         // B = 0.36 + 0.3
        {0.9, 0.3, 0.5, true, 0.81 + 0.3, R::codeMyMz},
        {INFINITY, kNone, 0.5, false, 1000, R::codeMy}, // never passes
        {kNone, kNone, NAN, false, 1000, R::codeN},
    };
    // Two components, both above the 0.005 threshold: 100 / 235 = 0.43 and 40 / 235 = 0.17. With
    // just one of them the single-component path would be taken and the reduced values ignored.
    SetForces({.n = -2000, .my = 40});
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mnvy << " " << c.mnvz << " " << c.nv);
        shape.mnvy = c.mnvy, shape.mnvz = c.mnvz, shape.nv = c.nv, shape.biaxial = c.biaxial;
        Check(1, 235);
        const double n = 100 / 235.0;
        const double my = 40 / 0.001 / 1000 / 235.0;
        EXPECT_NEAR(result.Value(R::fldUtn), c.utn, 1e-6);
        EXPECT_EQ(result.GetFieldInt(R::fldCode), c.nCode);
        // The total is never below a plain component. Where no reduced value exists, the axial
        // 0.43 remains.
        EXPECT_NEAR(result.Value(R::fldUtnS), std::max({n, my, c.utn}), 1e-6);
        // NaN fails the comparison and is expected as 1000, while the largest float passes it and
        // is kept as "not computed".
        EXPECT_EQ(result.Value(R::fldNv), c.nv <= kNone ? float(c.nv) : 1000.0f);
        EXPECT_EQ(result.Value(R::fldAlpha), c.biaxial ? 2.0f : FLT_MAX);
    }
}

// ---- Helpers of the reduced capacities ----

TEST_F(StlProfilTest, ReducedCapacityHelpersNeverPassOnZeroDivisors)
{
    // A factor above 1 does not improve the utilisation: 0.5 stays 0.5 and is not halved. Below 1
    // it divides, 0.5 / 0.25 = 2, and zero or NaN gives 1000.
    EXPECT_EQ(CStlProfil::UtilisationRatio(0.5, 2.0), 0.5);
    EXPECT_EQ(CStlProfil::UtilisationRatio(0.5, 0.25), 2.0);
    EXPECT_EQ(CStlProfil::UtilisationRatio(0.5, 0.0), 1000.0);
    EXPECT_EQ(CStlProfil::UtilisationRatio(0.5, NAN), 1000.0);

    EXPECT_EQ(CStlProfil::ShearReducedUtilisation(0.4, 0.0), 0.4);
    // 0.4 / sqrt(1 - 0.6^2) = 0.4 / 0.8 = 0.5. At full shear the root is zero and the result is
    // 1000.
    EXPECT_NEAR(CStlProfil::ShearReducedUtilisation(0.4, 0.6), 0.5, kTol);
    EXPECT_EQ(CStlProfil::ShearReducedUtilisation(0.4, 1.0), 1000.0);

    int nFlag = -1;
    // Without an axial force, or without shear as in the next call, there is no reduced value to
    // form: the largest float comes back and the flag is 1.
    EXPECT_EQ(CStlProfil::ReducedAxialWithShear(0.0, 0.5, 0.5, 0.5, nFlag), FLT_MAX);
    EXPECT_EQ(nFlag, 1);
    EXPECT_EQ(CStlProfil::ReducedAxialWithShear(0.5, 0.0, 0.0, 0.5, nFlag), FLT_MAX);
    EXPECT_EQ(CStlProfil::ReducedAxialWithShear(0.5, 1.0, 0.0, 0.5, nFlag), 1000.0);
    // The fourth argument shares the section between the two shear forces. At 0 the first one
    // reduces the whole capacity and at 1, in the next line, the second one does; both give the
    // factor sqrt(1 - 0.36) = 0.8.
    EXPECT_NEAR(CStlProfil::ReducedAxialWithShear(0.5, 0.6, 0.0, 0.0, nFlag), 0.5 / 0.8, kTol);
    EXPECT_NEAR(CStlProfil::ReducedAxialWithShear(0.5, 0.0, 0.6, 1.0, nFlag), 0.5 / 0.8, kTol);

    // v at most 0.5 keeps u; above, the flanges keep their share.
    EXPECT_EQ(CStlProfil::ReducedMomentWithShear(0.7, 0.2, 0.5, 0.5, 1e-3, 2e-3, 0.2, 100), 0.7);
    const double u = 0.7, n = 0.2, m = 0.5, v = 0.75, wpl = 1e-3, af = 2e-3, hm = 0.2, moment = 100;
    // moment / m is the full capacity, 100 / 0.5 = 200. The flanges hold 0.8 x 200 x 2e-3 x 0.2 /
    // 1e-3 = 64 of it, untouched by the shear. Of the remaining 142.9 - 64 = 78.9, the factor 1 -
    // (2v - 1)^2 = 0.75 is left, so the result is 100 / 123.1 = 0.81.
    const double mf = (1 - n) * (moment / m) * af * hm / wpl;
    const double mn = moment / u;
    EXPECT_NEAR(CStlProfil::ReducedMomentWithShear(u, n, m, v, wpl, af, hm, moment),
                moment / (mf + (1 - 0.25) * (mn - mf)), kTol);
    EXPECT_EQ(CStlProfil::ReducedMomentWithShear(u, n, m, v, 0.0, af, hm, moment), 1000.0);
    // No moment means no utilisation. u and m are both zero here, so the divisions for the
    // capacities would be 0 / 0.
    EXPECT_EQ(CStlProfil::ReducedMomentWithShear(0.0, n, 0.0, v, wpl, af, hm, 0.0), 0.0);
}

TEST_F(StlProfilTest, QuadraticRootsAndJunctions)
{
    double x1 = 0, x2 = 0;
    // The smaller root comes first even though the leading coefficient is negative, which would
    // turn the order round in the plain formula.
    ASSERT_TRUE(CStlProfil::SolveQuadratic(-1, 5, -6, x1, x2));
    EXPECT_NEAR(x1, 2, kTol);
    EXPECT_NEAR(x2, 3, kTol);
    // Without a square term the equation is linear, and its one root is given twice, so a caller
    // need not tell the cases apart.
    ASSERT_TRUE(CStlProfil::SolveQuadratic(0, 2, -4, x1, x2));
    EXPECT_EQ(x1, 2.0);
    EXPECT_EQ(x2, 2.0);
    // No real root here, and no unknown left in the next call: both report FALSE.
    EXPECT_FALSE(CStlProfil::SolveQuadratic(1, 0, 1, x1, x2));
    EXPECT_FALSE(CStlProfil::SolveQuadratic(0, 0, 1, x1, x2));

    // Two walls of 10 without radius: the larger root of x^2 + 40x - 200.
    EXPECT_NEAR(CStlProfil::JunctionDiameter(10, 10, 0), -20 + std::sqrt(600.0), 1e-9);
    // The I family: ((r + tf)^2 + (r + tw/2)^2 - r^2) / (tf + 2r).
    EXPECT_NEAR(CStlProfil::IJunctionDiameter(10, 6, 12), (22.0 * 22 + 15 * 15 - 144) / 34, 1e-9);
    // tf + 2r is zero for a profile without flange thickness and radius; the answer is 0 and not a
    // division by zero.
    EXPECT_EQ(CStlProfil::IJunctionDiameter(0, 6, 0), 0.0);
}

TEST_F(StlProfilTest, AxesAndTorsionalTerms)
{
    int nAxis = -1;
    ASSERT_TRUE(shape.GetMajorAxis(nAxis));
    EXPECT_EQ(nAxis, CStlProfil::axisY);
    std::swap(shape.iy, shape.iz);
    ASSERT_TRUE(shape.GetMajorAxis(nAxis));
    EXPECT_EQ(nAxis, CStlProfil::axisZ);
    shape.iy = shape.iz;
    nAxis = -1;
    // With equal second moments there is no major axis. The output keeps its old value, so the
    // caller must look at the return value first.
    EXPECT_FALSE(shape.GetMajorAxis(nAxis));
    EXPECT_EQ(nAxis, -1);

    // Chosen for a round polar radius: (4e-5 + 1e-5) / 0.01 = 5e-3 m2.
    shape.iy = 4e-5, shape.iz = 1e-5, shape.area = 0.01;
    const double e = 2.1e8, g = 8.1e7, l = 3.0;
    const double k = std::numbers::pi / l;
    // G It = 162 and (pi / 3)^2 E Iw = 0.23, so the term is 162.23 / 5e-3 = 32446 kN. A length of
    // 0 would make the second part infinite and gives 0 instead.
    EXPECT_NEAR(shape.GetTorsionalCriticalTerm(e, g, l), (g * 2e-6 + k * k * e * 1e-9) / 5e-3, 1e-6);
    EXPECT_EQ(shape.GetTorsionalCriticalTerm(e, g, 0.0), 0.0);

    // The base section is symmetric: the shear centre lies at the centroid.
    EXPECT_EQ(shape.GetShearCentreDistance(CStlProfil::axisZ, TRUE), 0.0);
    EXPECT_EQ(shape.GetSignedOffset(CStlProfil::axisZ, FALSE), 0.0);
}

// ---- Every shape ----

// A shape with the fields of its gross area and second moments; whether
// class 4 reads an effective section from the point result; how many rows
// it prints; whether it is a closed tube (no torsional buckling).
struct SShapeCase {
    const char* pszClass;
    int nArea, nIy, nIz;
    bool bEffectiveSection;
    int nRows;
    bool bClosed = false;
};

const SShapeCase kShapes[] = {
    {"CStlProfil_I", CStlProfil_I::fldArea, CStlProfil_I::fldIy, CStlProfil_I::fldIz, true, 18},
    {"CStlHEAProfil", CStlProfil_I::fldArea, CStlProfil_I::fldIy, CStlProfil_I::fldIz, true, 18},
    {"CStlINPProfil", CStlProfil_I::fldArea, CStlProfil_I::fldIy, CStlProfil_I::fldIz, true, 18},
    {"CStlUsymm_I_Profil", CStlProfil_I::fldArea, CStlProfil_I::fldIy, CStlProfil_I::fldIz, true, 23},
    {"CStlProfil_U", CStlProfil_U::fldArea, CStlProfil_U::fldIy, CStlProfil_U::fldIz, true, 21},
    {"CStlUNPProfil", CStlProfil_U::fldArea, CStlProfil_U::fldIy, CStlProfil_U::fldIz, true, 21},
    {"CStlProfil_HATT", CStlProfil_HATT::fldArea, CStlProfil_HATT::fldIy, CStlProfil_HATT::fldIz, true, 23},
    {"CStlProfil_HUP", CStlProfil_HUP::fldArea, CStlProfil_HUP::fldIy, CStlProfil_HUP::fldIz, true, 17, true},
    {"CStlProfil_L", CStlProfil_L::fldArea, CStlProfil_L::fldIy, CStlProfil_L::fldIz, true, 26},
    {"CStlDobbel_L_Profil", CStlProfil_L::fldArea, CStlProfil_L::fldIy, CStlProfil_L::fldIz, true, 18},
    {"CStlProfil_T", CStlProfil_T::fldArea, CStlProfil_T::fldIy, CStlProfil_T::fldIz, true, 20},
    // A tube and a general section have no effective section: the gross
    // values hold in every class.
    {"CStlProfil_Ror", CStlProfil_Ror::fldArea, CStlProfil_Ror::fldIy, CStlProfil_Ror::fldIy, false, 12, true},
    {"CStlProfil_GEN", CStlProfil_GEN::fldArea, CStlProfil_GEN::fldIy, CStlProfil_GEN::fldIz, false, 14},
};

std::unique_ptr<CStlProfil> MakeShape(const char* pszClass)
{
    // The object is held as a CObject first, so one that turns out not to be a steel profile is
    // still deleted. Ownership passes over just when the cast succeeds; otherwise the caller gets
    // an empty pointer and has to test it.
    std::unique_ptr<CObject> pObject(CRuntimeClass::CreateObject(pszClass));
    auto* pProfil = dynamic_cast<CStlProfil*>(pObject.get());
    if (pProfil)
        pObject.release();
    return std::unique_ptr<CStlProfil>(pProfil);
}

TEST(StlProfilShapesTest, ClassFourTakesThePointResultOrNothing)
{
    // Without a point result no effective section is known: class 4 gives
    // 0 (no stress can be formed, the point stays unchecked) in every
    // shape that has one.
    for (const SShapeCase& c : kShapes) {
        SCOPED_TRACE(c.pszClass);
        std::unique_ptr<CStlProfil> pShape = MakeShape(c.pszClass);
        ASSERT_TRUE(pShape);
        pShape->SetFieldFloat(0.01f, c.nArea);
        pShape->SetFieldFloat(4e-4f, c.nIy);
        // The tube has one field for both axes. Writing Iz there would overwrite the Iy set just
        // above, so the expected Iz follows the same rule.
        if (c.nIz != c.nIy)
            pShape->SetFieldFloat(1e-4f, c.nIz);
        const double dIz = c.nIz != c.nIy ? 1e-4f : 4e-4f;
        CStalKapTverrResult result;
        result.OnInitNew();
        // The effective values differ from the gross ones in each field, so a comparison shows
        // which of the two the shape has read.
        result.SetFieldFloat(0.008f, R::fldArea);
        result.SetFieldFloat(3e-4f, R::fldIy);
        result.SetFieldFloat(0.5e-4f, R::fldIz);

        EXPECT_FLOAT_EQ(float(pShape->GetArea(3, nullptr)), 0.01f);
        EXPECT_FLOAT_EQ(float(pShape->GetSecondMoment(CStlProfil::axisY, 3, nullptr)), 4e-4f);
        // A point result is at hand here, but below class 4 the gross value must still be used.
        EXPECT_FLOAT_EQ(float(pShape->GetSecondMoment(CStlProfil::axisZ, 1, &result)), float(dIz));
        // sqrt(4e-4 / 0.01) = 0.2 m, taken from the gross section.
        EXPECT_FLOAT_EQ(float(pShape->GetRadiusOfGyration(CStlProfil::axisY)), float(std::sqrt(4e-4f / 0.01f)));

        const double dNone = c.bEffectiveSection ? 0.0 : 0.01f;
        EXPECT_FLOAT_EQ(float(pShape->GetArea(4, nullptr)), float(dNone));
        EXPECT_FLOAT_EQ(float(pShape->GetSecondMoment(CStlProfil::axisY, 4, nullptr)),
                        c.bEffectiveSection ? 0.0f : 4e-4f);
        EXPECT_FLOAT_EQ(float(pShape->GetArea(4, &result)), c.bEffectiveSection ? 0.008f : 0.01f);
        EXPECT_FLOAT_EQ(float(pShape->GetSecondMoment(CStlProfil::axisZ, 4, &result)),
                        c.bEffectiveSection ? 0.5e-4f : float(dIz));
    }
}

TEST(StlProfilShapesTest, EveryPrintedRowHasItsTexts)
{
    // A profile prints its name, then its fields, each with a description,
    // a symbol and (but for the name, the curve and the angle's Tan(a)) a
    // unit.
    CResourceModuleScope strings{QvFrameworkResources()};
    for (const SShapeCase& c : kShapes) {
        SCOPED_TRACE(c.pszClass);
        std::unique_ptr<CStlProfil> pShape = MakeShape(c.pszClass);
        ASSERT_TRUE(pShape);
        const std::vector<CStlProfil::SCaption> captions = pShape->GetCaptions();
        // The row counts in kShapes are exact: adding or dropping a printed field of a shape means
        // changing its count there as well.
        ASSERT_EQ(int(captions.size()), c.nRows);
        if (captions.empty())
            continue;
        EXPECT_EQ(captions.front().nFieldId, CProLibProfil::fldName);
        std::set<int> fields;
        for (const CStlProfil::SCaption& caption : captions) {
            SCOPED_TRACE(caption.nFieldId);
            // insert reports false for a field that is already in the set, so a row printed twice
            // is caught.
            EXPECT_TRUE(fields.insert(caption.nFieldId).second);
            EXPECT_LT(caption.nFieldId, pShape->GetFieldCount());
            // The long text's id is the key to the other two texts of the row, the symbol and the
            // unit.
            const CStlProfil::SCaptionIds ids = CStlProfil::CaptionIds(caption.nLong);
            EXPECT_NE(CStringTable::Lookup(ids.nLong), nullptr);
            EXPECT_NE(CStringTable::Lookup(ids.nShort), nullptr);
            // The rows without a unit are listed one by one. Any other row that lacks its unit
            // text fails, and so does one of these three if it has one.
            const bool bUnit = caption.nFieldId != CProLibProfil::fldName && ids.nLong != IDS_PROFIL_CURVE_LONG &&
                               ids.nLong != IDS_PROFIL_TAN_ALPHA_LONG;
            EXPECT_EQ(CStringTable::Lookup(ids.nUnit) != nullptr, bUnit);
            // The symbol can be asked for in two ways, through the row or by the field; they must
            // not drift apart.
            EXPECT_EQ(pShape->GetSymbolId(caption.nFieldId), ids.nShort);
        }
    }
    EXPECT_STREQ(CStringTable::Lookup(IDS_PROFIL_AREA_SHORT), "Atot");
    EXPECT_STREQ(CStringTable::Lookup(IDS_PROFIL_RADIUS_SHORT), "Rd");
    EXPECT_STREQ(CStringTable::Lookup(IDS_PROFIL_SURFACE_UNIT), "m2/m");
    EXPECT_STREQ(CStringTable::Lookup(IDS_PROFIL_WZ2_SHORT), "Wz2");
    EXPECT_STREQ(CStringTable::Lookup(IDS_PROFIL_CZ_SHORT), "cz");
    EXPECT_STREQ(CStringTable::Lookup(IDS_PROFIL_THICKNESS_LONG), "Tykkelse");
}

TEST(StlProfilShapesTest, AnEmptyProfileAnswersZero)
{
    // Nothing divides by a missing value; a closed tube does not buckle in
    // torsion at all.
    for (const SShapeCase& c : kShapes) {
        SCOPED_TRACE(c.pszClass);
        std::unique_ptr<CStlProfil> pShape = MakeShape(c.pszClass);
        ASSERT_TRUE(pShape);
        for (const int nAxis : {CStlProfil::axisY, CStlProfil::axisZ}) {
            SCOPED_TRACE(nAxis);
            EXPECT_EQ(pShape->GetRadiusOfGyration(nAxis), 0.0);
            EXPECT_EQ(pShape->GetSectionModulus(nAxis, 3, nullptr), 0.0);
            EXPECT_EQ(pShape->GetSectionModulus(nAxis, 4, nullptr), 0.0);
            EXPECT_EQ(pShape->GetMonosymmetryTerm(nAxis), 0.0);
        }
        // The largest float means that torsional buckling never governs a closed tube, while the
        // open shapes give 0 for a section without values. The same answers are expected with and
        // without a length.
        const double dNoLength = c.bClosed ? double(FLT_MAX) : 0.0;
        EXPECT_EQ(pShape->GetTorsionalCriticalTerm(2.1e8, 8.1e7, 0.0), dNoLength);
        EXPECT_EQ(pShape->GetTorsionalCriticalTerm(2.1e8, 8.1e7, 5.0), dNoLength);
    }
}

} // namespace
