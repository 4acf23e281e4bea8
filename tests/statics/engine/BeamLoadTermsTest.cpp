// The closed-form terms of the beam's single loads against their integrals and
// influence functions, known values, and finite results for bad input.
#include "statics/engine/BeamLoadTerms.h"
#include "statics/matrix/QvMatrise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Independent reference: the fixed-fixed beam's influence functions of a
// unit downward force at xi, integrated against the load.
struct SRef {
    // A downward force gives a positive mA, a negative mB and two positive shears that add up to
    // the force.
    double mA = 0, vA = 0, mB = 0, vB = 0; // fixed-end values
    double m = 0, v = 0;                   // section terms at x
};

// Adds to r instead of setting it, so that calls superpose. With F = 1000 at xi = 2500 of L =
// 5000, mA grows by 625000, mB falls by as much, and vA and vB grow by 500 each.
void AddForce(SRef& r, double F, double xi, double L, double x)
{
    const double u = L - xi;
    r.mA += F * xi * u * u / (L * L);
    r.vA += F * u * u * (L + 2 * xi) / (L * L * L);
    r.mB -= F * xi * xi * u / (L * L);
    r.vB += F * xi * xi * (3 * L - 2 * xi) / (L * L * L);
    // Strictly after the force: a section exactly at xi gets no shear from it, which fixes the
    // side of the jump the tests expect when x lies on the load.
    if (x > xi) {
        r.m += F * (x - xi);
        r.v -= F;
    }
}

// Midpoint rule over n pieces of each side of x of a linear load from q1
// at a to q2 at a + c.
SRef Distributed(double a, double c, double q1, double q2, double L, double x, int n = 20000)
{
    SRef r;
    // Cutting at x keeps the step in shear on the border of two pieces, so no strip of the
    // midpoint rule straddles it. For x outside the load one piece takes the whole load and the
    // other has no width.
    const double cut = std::clamp(x, a, a + c);
    for (auto [from, to] : {std::pair(a, cut), std::pair(cut, a + c)}) {
        const double h = (to - from) / n;
        // A piece without width has h = 0 and is passed over; with c = 0 both are, and the
        // division by c is not reached.
        for (int i = 0; i < n && h > 0; ++i) {
            const double xi = from + (i + 0.5) * h;
            AddForce(r, (q1 + (q2 - q1) * (xi - a) / c) * h, xi, L, x);
        }
    }
    return r;
}

// An anticlockwise moment as the limit of a couple: down at a, up at a + h.
SRef Couple(double M0, double a, double L, double x)
{
    // The arm is short but not zero, so the end values differ from those of a true moment by a
    // share in the order of h / L, here 2e-7. Past both forces m is M0 / h * h = M0 and v cancels.
    // a + h must not pass L.
    const double h = 1e-3;
    SRef r;
    AddForce(r, M0 / h, a, L, x);
    AddForce(r, -M0 / h, a + h, L, x);
    return r;
}

// The relative part follows the size of the load, the fixed part leaves room where the scale is
// near zero. A moment scale of 12000 * 5000 = 6e7 allows about 6.
double Tol(double scale)
{
    return 1e-7 * std::fabs(scale) + 1e-6;
}

// The load's fixed-end values and section terms in the plane it acts in.
SRef Computed(const SBeamLoad& load, double L, double x, bool bVertical)
{
    CQvMatrise E, S;
    BeamLoadEndForces(load, L, E);
    BeamLoadSectionTerms(load, L, x, S);
    const int m = bVertical ? beamColMomentV : beamColMomentH;
    const int v = bVertical ? beamColShearV : beamColShearH;
    // Shear in the horizontal plane comes with the opposite sign; turning it here lets one
    // reference serve both planes. The moments need no turning.
    const double sign = bVertical ? 1 : -1;
    // The other plane and the axial column stay empty.
    const int mo = bVertical ? beamColMomentH : beamColMomentV;
    const int vo = bVertical ? beamColShearH : beamColShearV;
    for (int r = 0; r < 2; ++r)
        for (int k : std::initializer_list<int>{2, beamColAxial, mo, vo, 6})
            EXPECT_EQ(E.Element(r, k), 0.0);
    for (int k : std::initializer_list<int>{2, beamColAxial, mo, vo, 6, 7})
        EXPECT_EQ(S.Element(0, k), 0.0);
    // Follows the member order of SRef; row 0 of E is the start of the element and row 1 its end.
    return {E.Element(0, m), sign * E.Element(0, v), E.Element(1, m), sign * E.Element(1, v), S.Element(0, m),
        sign * S.Element(0, v)};
}

void ExpectNear(const SRef& got, const SRef& want, double scaleM, double scaleV)
{
    EXPECT_NEAR(got.mA, want.mA, Tol(scaleM));
    EXPECT_NEAR(got.vA, want.vA, Tol(scaleV));
    EXPECT_NEAR(got.mB, want.mB, Tol(scaleM));
    EXPECT_NEAR(got.vB, want.vB, Tol(scaleV));
    EXPECT_NEAR(got.m, want.m, Tol(scaleM));
    EXPECT_NEAR(got.v, want.v, Tol(scaleV));
}

constexpr double kBeamL = 5000;
// Positions along the element, its ends included.
const std::vector<double> kPositions = {0, 1, 1300, 2500, 3700, 4999, 5000};

TEST(BeamLoadTermsTest, UniformAndTrapezoidEqualTheIntegrals)
{
    struct SCase {
        int kind;
        double a, c, q1, q2;
    };
    const SCase cases[] = {
        {0, 0, kBeamL, 2.5, 2.5},
        {3, 0, kBeamL, 0, 3},     // triangle over the span
        {3, 1300, 2100, 0.7, 2.3},
        {3, 0, 1000, -4, 1},
        {3, 4000, 1000, 2, 0},
        {3, 1000, 3000, 1.5, 1.5},
    };
    for (const SCase& k : cases)
        for (int dir : {2, 3})
            for (double x : kPositions) {
                SCOPED_TRACE(testing::Message() << "kind " << k.kind << " a " << k.a << " dir " << dir << " x " << x);
                const SBeamLoad load{k.kind, dir, k.a, k.c, k.q1, k.q2};
                // The larger magnitude sets the tolerance, so the load from -4 to 1 is judged by
                // 4.
                const double q = std::max(std::fabs(k.q1), std::fabs(k.q2));
                ExpectNear(Computed(load, kBeamL, x, dir == 2), Distributed(k.a, k.c, k.q1, k.q2, kBeamL, x),
                           q * kBeamL * kBeamL, q * kBeamL);
            }
}

TEST(BeamLoadTermsTest, PointAndMomentEqualTheInfluenceFunctions)
{
    const double P = 12000, M0 = 3e7;
    for (double a : kPositions)
        for (double x : kPositions) {
            SCOPED_TRACE(testing::Message() << "a " << a << " x " << x);
            for (int dir : {2, 3}) {
                SRef point;
                AddForce(point, P, a, kBeamL, x);
                ExpectNear(Computed({1, dir, a, 0, P, 0}, kBeamL, x, dir == 2), point, P * kBeamL, P);
            }
            if (a == kBeamL)
                continue; // the couple needs room after the position
            SRef couple = Couple(M0, a, kBeamL, x);
            if (x == a + 1e-3 || x == a)
                couple.m = 0;
            // For a moment the direction pairs with the other plane than for a force: 3 is checked
            // in the vertical plane and 2 in the horizontal.
            for (int dir : {3, 2}) {
                const SRef got = Computed({2, dir, a, 0, M0, 0}, kBeamL, x, dir == 3);
                EXPECT_NEAR(got.mA, couple.mA, 1e-5 * M0);
                EXPECT_NEAR(got.vA, couple.vA, 1e-5 * M0 / kBeamL);
                EXPECT_NEAR(got.mB, couple.mB, 1e-5 * M0);
                EXPECT_NEAR(got.vB, couple.vB, 1e-5 * M0 / kBeamL);
                // Exact, without the couple: the section moment jumps by M0 just after the load,
                // and a pure moment adds no shear term.
                EXPECT_EQ(got.m, x > a ? M0 : 0.0);
                EXPECT_EQ(got.v, 0.0);
            }
        }
}

TEST(BeamLoadTermsTest, TrapezoidWithEqualIntensitiesIsTheUniformLoad)
{
    CQvMatrise Eu, Et, Su, St;
    for (int dir : {2, 3}) {
        // The uniform load leaves a, c and q2 at zero and still covers the whole element, so it
        // must match a trapezoid that spells out its extent and both intensities.
        BeamLoadEndForces({0, dir, 0, 0, 3.5, 0}, kBeamL, Eu);
        BeamLoadEndForces({3, dir, 0, kBeamL, 3.5, 3.5}, kBeamL, Et);
        EXPECT_TRUE(Et.IsEqual(Eu));
        for (double x : kPositions) {
            BeamLoadSectionTerms({0, dir, 0, 0, 3.5, 0}, kBeamL, x, Su);
            BeamLoadSectionTerms({3, dir, 0, kBeamL, 3.5, 3.5}, kBeamL, x, St);
            EXPECT_TRUE(St.IsEqual(Su)) << x;
        }
    }
}

TEST(BeamLoadTermsTest, KnownValues)
{
    CQvMatrise E;
    // Triangle 0..q over the span: q L^2 / 30 and q L^2 / 20.
    BeamLoadEndForces({3, 2, 0, kBeamL, 0, 2}, kBeamL, E);
    EXPECT_NEAR(E.Element(0, 0), 2 * kBeamL * kBeamL / 30, 1e-6 * kBeamL * kBeamL);
    EXPECT_NEAR(E.Element(1, 0), -2 * kBeamL * kBeamL / 20, 1e-6 * kBeamL * kBeamL);
    // Point load on an end: everything on that end.
    BeamLoadEndForces({1, 2, 0, 0, 1000, 0}, kBeamL, E);
    EXPECT_EQ(E.Element(0, 0), 0.0);
    EXPECT_EQ(E.Element(0, 1), 1000.0);
    EXPECT_EQ(E.Element(1, 0), 0.0);
    EXPECT_EQ(E.Element(1, 1), 0.0);
    // Moment at midspan.
    BeamLoadEndForces({2, 3, kBeamL / 2, 0, 4e6, 0}, kBeamL, E);
    // At midspan each end takes M0 / 4 with the same sign, while the shears of 3 * M0 / (2 * L) =
    // 1200 are opposite.
    EXPECT_DOUBLE_EQ(E.Element(0, 0), 1e6);
    EXPECT_DOUBLE_EQ(E.Element(1, 0), 1e6);
    EXPECT_DOUBLE_EQ(E.Element(0, 1), 3 * 4e6 / (2 * kBeamL));
    EXPECT_DOUBLE_EQ(E.Element(1, 1), -3 * 4e6 / (2 * kBeamL));
}

TEST(BeamLoadTermsTest, NormalForce)
{
    CQvMatrise E, S;
    const SBeamLoad atStart{6, 1, 0, 0, 5000, 0};
    EXPECT_TRUE(NormalEndForces(atStart, kBeamL, E));
    EXPECT_EQ(E.Element(0, beamColAxial), -5000.0);
    EXPECT_EQ(E.Element(1, beamColAxial), 0.0);
    EXPECT_FALSE(NormalEndForces({6, 1, kBeamL, 0, 5000, 0}, kBeamL, E));
    // E still held the force at the start from the call before, so the zero here also shows that
    // old entries are cleared.
    EXPECT_EQ(E.Element(0, beamColAxial), 0.0);
    EXPECT_EQ(E.Element(1, beamColAxial), -5000.0);
    // Between the ends neither row gets anything; such a force needs an element border at its
    // position, which the mesh makes by cutting there.
    EXPECT_FALSE(NormalEndForces({6, 1, 2000, 0, 5000, 0}, kBeamL, E));
    EXPECT_TRUE(E.IsEqual(CQvMatrise(2, 7)));
    // The axial end force comes from NormalEndForces alone, so a caller needs both functions to
    // cover all kinds of load.
    BeamLoadEndForces(atStart, kBeamL, E);
    EXPECT_TRUE(E.IsEqual(CQvMatrise(2, 7)));
    for (double x : kPositions) {
        BeamLoadSectionTerms({6, 1, 2000, 0, 5000, 0}, kBeamL, x, S);
        EXPECT_EQ(S.Element(0, beamColAxial), x > 2000 ? -5000.0 : 0.0) << x;
    }
}

TEST(BeamLoadTermsTest, LoadsWithoutAPlaneAddNothing)
{
    CQvMatrise E, S;
    // Four loads act along the axis, and the last is a trapezoid of no length. The section is
    // taken at the element end, behind all of them, where a term would show if one were added.
    for (const SBeamLoad& load : {SBeamLoad{0, 1, 0, 0, 3, 0}, SBeamLoad{1, 1, 100, 0, 3, 0},
             SBeamLoad{2, 1, 100, 0, 3, 0}, SBeamLoad{3, 1, 100, 200, 3, 4}, SBeamLoad{3, 2, 100, 0, 3, 4}}) {
        BeamLoadEndForces(load, kBeamL, E);
        BeamLoadSectionTerms(load, kBeamL, kBeamL, S);
        EXPECT_TRUE(E.IsEqual(CQvMatrise(2, 7))) << load.kind;
        EXPECT_TRUE(S.IsEqual(CQvMatrise(1, 8))) << load.kind;
    }
}

bool AllFinite(const CQvMatrise& m)
{
    for (int r = 0; r < m.GetRows(); ++r)
        for (int k = 0; k < m.GetColumns(); ++k)
            if (!std::isfinite(m.GetData()[k + r * m.GetColumns()]))
                return false;
    return true;
}

TEST(BeamLoadTermsTest, BadInputStaysFinite)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    const double big = std::numeric_limits<float>::max();
    // Zero, negative, tiny, infinite and NaN lengths strain the divisions by powers of L. Even 3 /
    // 1e-45 = 3e45 fits a double but is beyond the float range.
    const double lengths[] = {0, -100, 1e-45, kBeamL, inf, nan, big};
    const double positions[] = {-1000, 0, 2000, 6000, inf, -inf, nan, big, -big};
    const double values[] = {3, inf, nan, big};
    CQvMatrise E, S;
    for (int kind : {0, 1, 2, 3, 6})
        for (double L : lengths)
            for (double a : positions)
                for (double v : values) {
                    // Each kind gets a direction in which it contributes; otherwise the terms
                    // would be zero and the check would prove nothing.
                    const SBeamLoad load{kind, kind == 2 ? 3 : (kind == 6 ? 1 : 2), a, 3000, v, 1};
                    BeamLoadEndForces(load, L, E);
                    NormalEndForces(load, L, E);
                    EXPECT_TRUE(AllFinite(E)) << kind << " " << L << " " << a << " " << v;
                    for (double x : {0.0, 2500.0, a, inf}) {
                        BeamLoadSectionTerms(load, L, x, S);
                        EXPECT_TRUE(AllFinite(S));
                    }
                }
    // A point load beyond the element end is held to it.
    CQvMatrise atEnd;
    BeamLoadEndForces({1, 2, 6000, 0, 1000, 0}, kBeamL, E);
    BeamLoadEndForces({1, 2, kBeamL, 0, 1000, 0}, kBeamL, atEnd);
    EXPECT_TRUE(E.IsEqual(atEnd));
}

} // namespace
