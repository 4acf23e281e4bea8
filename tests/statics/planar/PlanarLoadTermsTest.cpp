// The load terms of the vertical-plane solution against closed forms, and
// every case against the member's own equilibrium: the section values
// built from the start row must reach the end row at the member end.
#include "statics/planar/PlanarLoadTerms.h"
#include "statics/planar/PlanarSupportFaces.h"
#include "statics/model/loads/EnkLastQvRec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Load = CEnkLastQvRec;
// The closed forms below are written for this length only; a test with another span needs its own
// expected numbers.
constexpr double kMemberL = 6000;

enum EEnds { bothSupported, startFree, endFree };
const char* EndsName(EEnds e)
{
    return e == bothSupported ? "both" : e == startFree ? "startFree" : "endFree";
}
// A free end has kind 0. The supported end of a cantilever takes 5 or 6 instead of 1, so the terms
// may not depend on one particular nonzero kind.
int Code(EEnds e)
{
    return e == bothSupported ? PlanarHingeCode(1, 1) : e == startFree ? PlanarHingeCode(0, 5) : PlanarHingeCode(6, 0);
}

// Starts from the start row and lets the load add its part. For the uniform load of 7.5 on two
// supports the moment at 6000 is 22.5e6 - 135e6 + 135e6 = 22.5e6, the end row's -22.5e6 with its
// sign turned.
PlanarSectionValues SectionFromStart(const PlanarEndForces& f, const SPlanarLoad& load, double x)
{
    PlanarSectionValues s{f[0][planarMoment] - f[0][planarShear] * x, f[0][planarShear], 0};
    AddSectionValues(load, x, s);
    return s;
}

// Closed forms of the uniform part q1 over [a, a + d] (antiderivatives of
// x (L - x)^2 and x^2 (L - x)) and of the triangular part.
double UniformMA(double q, double a, double d)
{
    const auto F = [](double x) {
        return kMemberL * kMemberL * x * x / 2 - 2 * kMemberL * x * x * x / 3 + x * x * x * x / 4;
    };
    // Over the whole member the bracket is L^4 / 12, which gives the familiar q L^2 / 12.
    return q * (F(a + d) - F(a)) / (kMemberL * kMemberL);
}
// Returns the size of the end moment; the expected rows put the minus sign in front. The same
// holds for the triangular part.
double UniformMB(double q, double a, double d)
{
    const auto G = [](double x) { return kMemberL * x * x * x / 3 - x * x * x * x / 4; };
    return q * (G(a + d) - G(a)) / (kMemberL * kMemberL);
}
// The load rises from zero at a to dq at a + d. Over the whole member, with a and b zero, only the
// d^3 term is left and gives dq L^2 / 30.
double TriangleMA(double dq, double a, double d)
{
    const double b = kMemberL - a - d;
    return dq * d / (360 * kMemberL * kMemberL)
        * (60 * d * d * b + 12 * d * d * d + 30 * d * d * a + 120 * a * d * b + 60 * (2 * d + 3 * a) * b * b);
}
// Over the whole member this gives dq L^2 / 20, more than at the start because the load is
// heaviest near the end.
double TriangleMB(double dq, double a, double d)
{
    const double b = kMemberL - a - d;
    return dq * d / (360 * kMemberL * kMemberL)
        * (90 * d * d * b + 18 * d * d * d + 60 * d * d * a + 240 * a * d * b + 60 * (d + 3 * b) * a * a);
}

// The expected rows are the start and then the end, each with moment, shear and a third column
// that stays zero for these loads.
struct SCase {
    SPlanarLoad load;
    EEnds ends;
    PlanarEndForces expected;
};

std::vector<SCase> Cases()
{
    // With xi = 1/3 the point load gives shears of 12000 * 20/27 = 8888.9 and 12000 * 7/27 =
    // 3111.1, which add up to the load.
    const double P = 12000, a = 2000, b = kMemberL - a, xi = a / kMemberL;
    const double q = 7.5, M0 = 3e6;
    const double q1 = 4, q2 = 10, ta = 1300, td = 2100, dq = q2 - q1;
    const SPlanarLoad point{Load::kindPoint, a, 0, P, 0};
    const SPlanarLoad uniform{Load::kindUniform, 0, 0, q, 0};
    const SPlanarLoad moment{Load::kindMoment, a, 0, M0, 0};
    const SPlanarLoad trapezoid{Load::kindTrapezoid, ta, td, q1, q2};
    const double total = (q1 + q2) / 2 * td;
    // The load is split into a uniform part of 8400 acting at 2350 and a triangle of 6300 acting
    // at 2700, two thirds along its length. Together they give 36.75e6 about the start.
    const double aboutStart = q1 * td * (ta + td / 2) + dq * td / 2 * (ta + 2 * td / 3);
    const double aboutEnd = q1 * td * (kMemberL - ta - td / 2) + dq * td / 2 * (kMemberL - ta - 2 * td / 3);
    const double mA = UniformMA(q1, ta, td) + TriangleMA(dq, ta, td);
    const double mB = UniformMB(q1, ta, td) + TriangleMB(dq, ta, td);
    // Moment equilibrium about the start gives the end shear; the start shear in the table is what
    // remains of the total.
    const double rB = (aboutStart - mA + mB) / kMemberL;
    // A start moment from a transverse load is positive and an end moment negative. With one end
    // free its row is zero, and the other row carries the whole load and its full moment.
    return {
        {point, bothSupported,
         {{{P * a * b * b / (kMemberL * kMemberL), P * (1 - xi) * (1 - xi) * (1 + 2 * xi), 0},
           {-P * a * a * b / (kMemberL * kMemberL), P * xi * xi * (3 - 2 * xi), 0}}}},
        {point, endFree, {{{a * P, P, 0}, {0, 0, 0}}}},
        {point, startFree, {{{0, 0, 0}, {-b * P, P, 0}}}},
        {uniform, bothSupported,
         {{{q * kMemberL * kMemberL / 12, q * kMemberL / 2, 0}, {-q * kMemberL * kMemberL / 12, q * kMemberL / 2, 0}}}},
        {uniform, endFree, {{{q * kMemberL * kMemberL / 2, q * kMemberL, 0}, {0, 0, 0}}}},
        {uniform, startFree, {{{0, 0, 0}, {-q * kMemberL * kMemberL / 2, q * kMemberL, 0}}}},
        {moment, bothSupported,
         {{{-(1 - 3 * xi) * (1 - xi) * M0, 6 * xi * (1 - xi) * M0 / kMemberL, 0},
           {-xi * (3 * xi - 2) * M0, -6 * xi * (1 - xi) * M0 / kMemberL, 0}}}},
        {moment, endFree, {{{-M0, 0, 0}, {0, 0, 0}}}},
        {moment, startFree, {{{0, 0, 0}, {-M0, 0, 0}}}},
        {trapezoid, bothSupported, {{{mA, total - rB, 0}, {-mB, rB, 0}}}},
        {trapezoid, endFree, {{{aboutStart, total, 0}, {0, 0, 0}}}},
        {trapezoid, startFree, {{{0, 0, 0}, {-aboutEnd, total, 0}}}},
    };
}

// The tolerance is relative for large values, while the added 1 keeps it usable where zero is
// expected.
void ExpectRow(const PlanarRow& actual, const PlanarRow& expected, const std::string& what)
{
    for (std::size_t c = 0; c < 3; ++c)
        EXPECT_NEAR(actual[c], expected[c], 1e-9 * (1 + std::fabs(expected[c]))) << what << " column " << c;
}

TEST(PlanarLoadTerms, EndForcesOfEveryLoadKindAndEndCondition)
{
    for (const SCase& c : Cases()) {
        const std::string what = "kind " + std::to_string(c.load.kind) + " " + EndsName(c.ends);
        PlanarEndForces f{};
        AddFixedEndForces(c.load, Code(c.ends), kMemberL, f);
        ExpectRow(f[0], c.expected[0], what + " start");
        ExpectRow(f[1], c.expected[1], what + " end");
        // The member's equilibrium: the moment and shear built from the
        // start row reach the negated end row at the member end.
        const PlanarSectionValues atEnd = SectionFromStart(f, c.load, kMemberL);
        // Looser than the row check, because the moment at the far end is what is left when much
        // larger terms cancel.
        EXPECT_NEAR(atEnd[planarMoment], -f[1][planarMoment], 1e-6 * (1 + std::fabs(f[1][planarMoment]))) << what;
        EXPECT_NEAR(atEnd[planarShear], -f[1][planarShear], 1e-9 * (1 + std::fabs(f[1][planarShear]))) << what;
    }
}

TEST(PlanarLoadTerms, EndForcesAreAddedAndNeedASupportedEnd)
{
    const SPlanarLoad uniform{Load::kindUniform, 0, 0, 2, 0};
    PlanarEndForces f{};
    AddFixedEndForces(uniform, Code(bothSupported), kMemberL, f);
    AddFixedEndForces(uniform, Code(bothSupported), kMemberL, f);
    // One call gives 2 * L^2 / 12 = 6e6, so two calls into the same rows must give 12e6.
    EXPECT_DOUBLE_EQ(f[0][planarMoment], 2 * 2 * kMemberL * kMemberL / 12);
    // All five calls share these rows, and each must add nothing: no supported end, no length, a
    // length that is not a number, a loaded part of practically no length, and a kind without
    // terms here. A NaN that got in would fail the comparison too, as it equals nothing.
    PlanarEndForces none{};
    AddFixedEndForces(uniform, PlanarHingeCode(0, 0), kMemberL, none);
    AddFixedEndForces(uniform, Code(bothSupported), 0.0, none);
    AddFixedEndForces(uniform, Code(bothSupported), std::nan(""), none);
    AddFixedEndForces({Load::kindTrapezoid, 100, 1e-20, 5, 5}, Code(bothSupported), kMemberL, none);
    AddFixedEndForces({Load::kindNormalForce, 0, 0, 1000, 0}, Code(bothSupported), kMemberL, none);
    EXPECT_EQ(none, PlanarEndForces{});
}

TEST(PlanarLoadTerms, TrapezoidWithEqualEdgesIsTheUniformLoad)
{
    for (EEnds ends : {bothSupported, startFree, endFree}) {
        PlanarEndForces trapezoid{}, uniform{};
        AddFixedEndForces({Load::kindTrapezoid, 0, kMemberL, 6.5, 6.5}, Code(ends), kMemberL, trapezoid);
        // The uniform kind has its position and length left at zero and still covers the whole
        // member, so the trapezoid has to be given the full length to match it.
        AddFixedEndForces({Load::kindUniform, 0, 0, 6.5, 0}, Code(ends), kMemberL, uniform);
        ExpectRow(trapezoid[0], uniform[0], EndsName(ends));
        ExpectRow(trapezoid[1], uniform[1], EndsName(ends));
        for (double x : {0.0, 1234.0, kMemberL}) {
            PlanarSectionValues t{}, u{};
            AddSectionValues({Load::kindTrapezoid, 0, kMemberL, 6.5, 6.5}, x, t);
            AddSectionValues({Load::kindUniform, 0, 0, 6.5, 0}, x, u);
            ExpectRow(t, u, "section");
        }
    }
}

TEST(PlanarLoadTerms, TriangleFollowsTheIntegrals)
{
    const double dq = 3;
    PlanarEndForces f{};
    AddFixedEndForces({Load::kindTrapezoid, 0, kMemberL, 0, dq}, Code(bothSupported), kMemberL, f);
    EXPECT_NEAR(f[0][planarMoment], dq * kMemberL * kMemberL / 30, 1e-6);
    EXPECT_NEAR(f[1][planarMoment], -dq * kMemberL * kMemberL / 20, 1e-6);
    // The shears are 2700 and 6300, together the whole load of 3 * 6000 / 2 = 9000.
    EXPECT_NEAR(f[0][planarShear], 3 * dq * kMemberL / 20, 1e-9);
    EXPECT_NEAR(f[1][planarShear], 7 * dq * kMemberL / 20, 1e-9);
    // A rising part over a = 1300, d = 2100 of a 5000 span.
    const double L5 = 5000;
    PlanarEndForces g{};
    AddFixedEndForces({Load::kindTrapezoid, 1300, 2100, 0, 1}, Code(bothSupported), L5, g);
    // The helpers above are tied to the 6000 member, so the results for this span stand as
    // numbers, compared to within 1.
    EXPECT_NEAR(g[0][planarMoment], 577454, 1);
    EXPECT_NEAR(g[1][planarMoment], -675196, 1);
}

TEST(PlanarLoadTerms, SectionValues)
{
    // A point load at the section adds nothing there; just right of it all.
    PlanarSectionValues at{}, right{};
    AddSectionValues({Load::kindPoint, 2500, 0, 1000, 0}, 2500, at);
    EXPECT_EQ(at, PlanarSectionValues{});
    AddSectionValues({Load::kindPoint, 2500, 0, 1000, 0}, 3500, right);
    // The arm is 3500 - 2500 = 1000, so the load of 1000 gives a moment of 1e6 and takes its full
    // size off the shear.
    EXPECT_EQ(right, (PlanarSectionValues{1e6, -1000, 0}));
    PlanarSectionValues moment{};
    AddSectionValues({Load::kindMoment, 2500, 0, 5e6, 0}, 2500, moment);
    EXPECT_EQ(moment, PlanarSectionValues{});
    // Past its position the moment counts in full whatever the distance, and it leaves the shear
    // alone. The call before added nothing, so the same values can be used again.
    AddSectionValues({Load::kindMoment, 2500, 0, 5e6, 0}, 2600, moment);
    EXPECT_EQ(moment, (PlanarSectionValues{5e6, 0, 0}));
    // The trapezoid against a midpoint sum of its load left of x.
    const SPlanarLoad trapezoid{Load::kindTrapezoid, 1000, 3000, 2, 8};
    // Left of the load, at its start, inside it, at its end and beyond it.
    for (double x : {500.0, 1000.0, 2200.0, 4000.0, 5500.0}) {
        double M = 0, V = 0;
        const int n = 20000;
        // Only load between 1000 and x counts. For the first two sections h is zero, the loop does
        // not run and the expected values stay zero; beyond 4000 the whole load of 15000 counts
        // and only its arm still grows.
        const double to = std::clamp(x, 1000.0, 4000.0), h = (to - 1000) / n;
        for (int i = 0; i < n && h > 0; ++i) {
            const double p = 1000 + (i + 0.5) * h, F = (2 + 6 * (p - 1000) / 3000) * h;
            M += F * (x - p);
            V -= F;
        }
        PlanarSectionValues s{};
        AddSectionValues(trapezoid, x, s);
        EXPECT_NEAR(s[planarMoment], M, 1e-6 * (1 + std::fabs(M))) << x;
        EXPECT_NEAR(s[planarShear], V, 1e-6 * (1 + std::fabs(V))) << x;
    }
}

TEST(PlanarLoadTerms, MomentAtAThirdGivesNoStartMoment)
{
    PlanarEndForces f{};
    AddFixedEndForces({Load::kindMoment, kMemberL / 3, 0, 4e6, 0}, Code(bothSupported), kMemberL, f);
    // The start moment has the factor 1 - 3 xi, which vanishes at a third of the length, while the
    // end gets a third of the applied moment.
    EXPECT_NEAR(f[0][planarMoment], 0, 1e-9);
    EXPECT_NEAR(f[1][planarMoment], 4e6 / 3, 1e-6);
}

TEST(PlanarLoadTerms, NearSupportShear)
{
    // The faces lie 150 inside each member end, and the last value is the depth. In the expected
    // values a load's weight falls in a straight line from 1 at the face to 0 at one depth, 400,
    // from it.
    const SPlanarFaces faces{150, kMemberL - 150, 400};
    const int both = Code(bothSupported);
    struct SNear {
        SPlanarLoad load;
        int code;
        double x;
        double expected;
    };
    // Half the depth, which is the area under the falling weight. For a section 100 from the start
    // face the uniform load gives 10000 / 800 + 200 - 100 = 112.5, times 5 is 562.5.
    const double q = 5, h = 200;
    // Only load between the section and midspan counts, and only near a supported end. The result
    // is negative at the start and positive at the end: the point load 100 from the end face has
    // the weight 0.75 and gives 750.
    const SNear cases[] = {
        // A point load beyond a section near the start face, weighted by
        // its distance from the face; one inside the support counts fully.
        {{Load::kindPoint, 350, 0, 1000, 0}, both, 300, -(1 - 200.0 / 400) * 1000},
        {{Load::kindPoint, 100, 0, 1000, 0}, both, 50, -1000},
        {{Load::kindPoint, 350, 0, 1000, 0}, Code(startFree), 300, 0},
        {{Load::kindPoint, kMemberL - 250, 0, 1000, 0}, both, kMemberL - 200, (1 - 100.0 / 400) * 1000},
        {{Load::kindPoint, 3000, 0, 1000, 0}, both, 3100, 0},
        // Uniform: the part beyond the section within the reach.
        {{Load::kindUniform, 0, 0, q, 0}, both, 250, -q * (100.0 * 100 / (4 * h) + h - 100)},
        {{Load::kindUniform, 0, 0, q, 0}, both, 0, -q * h},
        {{Load::kindUniform, 0, 0, q, 0}, both, kMemberL - 300, q * (150.0 * 150 / (4 * h) + h - 150)},
        {{Load::kindUniform, 0, 0, q, 0}, Code(startFree), 250, 0},
        {{Load::kindUniform, 0, 0, q, 0}, Code(startFree), kMemberL - 300, q * (150.0 * 150 / (4 * h) + h - 150)},
        {{Load::kindUniform, 0, 0, q, 0}, Code(endFree), kMemberL - 300, 0},
        {{Load::kindUniform, 0, 0, q, 0}, both, 3000, 0},
        // A trapezoid over the whole member equals the uniform load.
        {{Load::kindTrapezoid, 0, kMemberL, q, q}, both, 250, -q * (100.0 * 100 / (4 * h) + h - 100)},
        {{Load::kindTrapezoid, 0, kMemberL, q, q}, both, kMemberL - 300, q * (150.0 * 150 / (4 * h) + h - 150)},
        // Rising from 0 at the start face: q(p) = (p - 150) / 100 over the reach.
        {{Load::kindTrapezoid, 150, 1000, 0, 10}, both, 150, -(400.0 * 400 / 2 - 400.0 * 400 / 3) / 100},
        {{Load::kindMoment, 300, 0, 1e6, 0}, both, 200, 0},
    };
    for (const SNear& c : cases) {
        PlanarSectionValues s{};
        AddNearSupportShear(c.load, c.code, c.x, faces, s);
        EXPECT_NEAR(s[planarReaction], c.expected, 1e-9 * (1 + std::fabs(c.expected)))
            << "kind " << c.load.kind << " x " << c.x;
        // The contribution goes to the reaction column and must leave the moment as it was.
        EXPECT_EQ(s[planarMoment], 0);
    }
    // Steel sections report no depth: no near-support shear.
    PlanarSectionValues s{};
    AddNearSupportShear({Load::kindUniform, 0, 0, q, 0}, both, 0, {150, kMemberL - 150, 0}, s);
    EXPECT_EQ(s, PlanarSectionValues{});
}

TEST(PlanarLoadTerms, SupportFacesAndHingeCodes)
{
    const SPlanarFaceNode start{1000, 40, 300}, end{7000, -20, 200};
    EXPECT_EQ(StartFaceOffset(start, 0), 0);
    // With the eccentricity flag set, faceSpan adds no half width: the result is 40. Without it,
    // faceSpan gives the same 150 as faceNearSupport, seen below as 1150 once the node's own
    // position of 1000 is added.
    EXPECT_EQ(StartFaceOffset(start, faceEccentricity | faceSpan), 40);
    EXPECT_EQ(StartFaceOffset(start, faceFar), -150);
    EXPECT_EQ(StartFaceOffset(start, faceNearSupport), 150);
    EXPECT_EQ(StartFaceOffset(start, faceSpan | faceAbsolute), 1150);
    EXPECT_EQ(EndFaceOffset(start, end, 0), 6000);
    // Offsets at the end are measured from the start node unless asked for as absolute. Half the
    // width of 200 is taken off towards the span and added on the far side: 5900 and 6100 around
    // 6000.
    EXPECT_EQ(EndFaceOffset(start, end, faceNearSupport), 5900);
    EXPECT_EQ(EndFaceOffset(start, end, faceFar), 6100);
    EXPECT_EQ(EndFaceOffset(start, end, faceEccentricity | faceAbsolute), 6980);

    const SPlanarHinges h = SplitHingeCode(PlanarHingeCode(6, 3));
    EXPECT_EQ(h.startKind, 6);
    EXPECT_EQ(h.endKind, 3);
    // Each end is judged by its own kind; a nonzero kind at the other end does not make it
    // supported.
    EXPECT_FALSE(SplitHingeCode(PlanarHingeCode(0, 2)).StartSupported());
    EXPECT_FALSE(SplitHingeCode(PlanarHingeCode(4, 0)).EndSupported());
}

} // namespace
