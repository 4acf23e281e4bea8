/*
 * Evaluates formulas for one load on one member and adds the outcome to the caller's arrays, so
 * repeated calls sum the loads of a member. End forces depend on the load kind and on which ends
 * the hinge code marks as supported. Section values depend on the load alone and are added to what
 * the start moment and shear already give at that section. A positive transverse load gives a
 * positive moment at a supported start and a negative one at a supported end; the solver relies on
 * these signs when it sums moments at a node.
 */
#include "statics/planar/PlanarLoadTerms.h"

#include "statics/matrix/FinitePositive.h"
#include "statics/model/loads/EnkLastQvRec.h"

#include <algorithm>
#include <cmath>

namespace {

using Load = CEnkLastQvRec;

// Below this loaded length a trapezoid carries nothing.
constexpr double kMinTrapezoidLength = 1e-19;

// Intensity of a trapezoid at p (linear from q1 at a to q2 at a + d).
double TrapezoidAt(const SPlanarLoad& load, double p)
{
    // Divides by the loaded length, so callers must first turn away lengths below
    // kMinTrapezoidLength.
    return load.value + (load.value2 - load.value) * (p - load.a) / load.d;
}

// The integral of f over [u, v] by three-point Gauss-Legendre: exact for
// polynomials up to degree five, so exact for a linear load times a cubic
// influence function.
template <class F>
double Integrate(double u, double v, F f)
{
    // The sample points lie at the middle and at sqrt(0.6) of the half length to either side,
    // weighted 5/9, 8/9 and 5/9.
    const double half = (v - u) / 2, mid = (u + v) / 2, g = half * std::sqrt(0.6);
    return half * (5 * f(mid - g) + 8 * f(mid) + 5 * f(mid + g)) / 9;
}

// Fixed-end values of a span clamped at both ends.
PlanarEndForces ClampedSpan(double mA, double rA, double mB, double rB)
{
    // Both moments come in as magnitudes; the end moment is negated here to fit the sign rule of
    // the rows.
    return {{{mA, rA, 0}, {-mB, rB, 0}}};
}

// For P = 1000, L = 8000 and a = 2000 between two supports, the moments are 1125000 and -375000
// and the shears 843.75 and 156.25, which sum to P. A cantilever hands the whole load to its one
// support, with the distance to that support as lever arm. The formulas assume that a lies within
// the member.
PlanarEndForces PointForces(const SPlanarLoad& load, const SPlanarHinges& h, double L)
{
    const double P = load.value, a = load.a, b = L - a, xi = a / L;
    if (h.StartSupported() && h.EndSupported())
        return ClampedSpan(P * a * b * b / (L * L), P * (1 - xi) * (1 - xi) * (1 + 2 * xi), P * a * a * b / (L * L),
                           P * xi * xi * (3 - 2 * xi));
    if (h.StartSupported())
        return {{{a * P, P, 0}, {0, 0, 0}}};
    return {{{0, 0, 0}, {-b * P, P, 0}}};
}

// The load covers the whole member, so position and loaded length are not read.
PlanarEndForces UniformForces(const SPlanarLoad& load, const SPlanarHinges& h, double L)
{
    const double q = load.value;
    if (h.StartSupported() && h.EndSupported())
        return ClampedSpan(q * L * L / 12, q * L / 2, q * L * L / 12, q * L / 2);
    if (h.StartSupported())
        return {{{q * L * L / 2, q * L, 0}, {0, 0, 0}}};
    return {{{0, 0, 0}, {-q * L * L / 2, q * L, 0}}};
}

// A moment has no net force, so the two shears form a couple: at midspan they are 1.5 M0 / L and
// -1.5 M0 / L, and both end moments are 0.25 M0.
PlanarEndForces MomentForces(const SPlanarLoad& load, const SPlanarHinges& h, double L)
{
    const double M0 = load.value, xi = load.a / L;
    if (h.StartSupported() && h.EndSupported())
        return {{{-(1 - 3 * xi) * (1 - xi) * M0, 6 * xi * (1 - xi) * M0 / L, 0},
                 {-xi * (3 * xi - 2) * M0, -6 * xi * (1 - xi) * M0 / L, 0}}};
    if (h.StartSupported())
        return {{{-M0, 0, 0}, {0, 0, 0}}};
    return {{{0, 0, 0}, {-M0, 0, 0}}};
}

// The trapezoid by its integrals over the loaded length.
PlanarEndForces TrapezoidForces(const SPlanarLoad& load, const SPlanarHinges& h, double L)
{
    const double u = load.a, v = load.a + load.d;
    const auto q = [&](double x) { return TrapezoidAt(load, x); };
    const double total = (load.value + load.value2) / 2 * load.d;
    if (h.StartSupported() && h.EndSupported()) {
        // The point-load moments serve as influence functions, q(x) dx taking the place of P.
        const double mA = Integrate(u, v, [&](double x) { return q(x) * x * (L - x) * (L - x); }) / (L * L);
        const double mB = Integrate(u, v, [&](double x) { return q(x) * x * x * (L - x); }) / (L * L);
        // Moment equilibrium about the start gives the end shear, and the rest of the total goes
        // to the start, so the two shears balance the load.
        const double rB = (Integrate(u, v, [&](double x) { return q(x) * x; }) - mA + mB) / L;
        return ClampedSpan(mA, total - rB, mB, rB);
    }
    if (h.StartSupported())
        return {{{Integrate(u, v, [&](double x) { return q(x) * x; }), total, 0}, {0, 0, 0}}};
    return {{{0, 0, 0}, {-Integrate(u, v, [&](double x) { return q(x) * (L - x); }), total, 0}}};
}

// The weighted load beyond the section within the reach of a face: the
// start side over [from, face + r] with weight 1 - (p - face) / r, the end
// side over [face - r, to] with weight 1 - (face - p) / r.
double TrapezoidNearStart(const SPlanarLoad& load, double from, double face, double r)
{
    // The lower limit also stops at the face, so load inside the support is left out and the
    // weight cannot exceed 1.
    const double u = std::max({from, face, load.a}), v = std::min(face + r, load.a + load.d);
    // The negated test returns 0 for an empty overlap and for a NaN limit alike.
    if (!(v > u))
        return 0;
    return Integrate(u, v, [&](double p) { return TrapezoidAt(load, p) * (1 - (p - face) / r); });
}

double TrapezoidNearEnd(const SPlanarLoad& load, double to, double face, double r)
{
    const double u = std::max(face - r, load.a), v = std::min({to, face, load.a + load.d});
    if (!(v > u))
        return 0;
    return Integrate(u, v, [&](double p) { return TrapezoidAt(load, p) * (1 - (face - p) / r); });
}

// The uniform load's weighted part beyond a distance l from a face.
double UniformBeyond(double q, double l, double r)
{
    // This is the integral of q (1 - p / r) from l to r, equal to q (r - l)^2 / (2 r): with r =
    // 400 and l = 100 it gives 112.5 q. It holds only for l from 0 to r, since beyond r the
    // expression grows again.
    const double h = r / 2;
    return q * (l * l / (4 * h) + h - l);
}

} // namespace

// The code can be split again only while the start kind lies in 0 to 255; kinds 1 and 6 give 1537.
int PlanarHingeCode(int nStartKind, int nEndKind)
{
    return nStartKind + 256 * nEndKind;
}

SPlanarHinges SplitHingeCode(int nCode)
{
    int quotient = nCode / 256;
    // C++ division truncates toward zero, so a negative remainder needs one step down to reach the
    // floor: -1 splits into start 255 and end -1.
    if (nCode % 256 < 0)
        --quotient;
    return {nCode - 256 * quotient, quotient};
}

void AddFixedEndForces(const SPlanarLoad& load, int nHingeCode, double L, PlanarEndForces& forces)
{
    const SPlanarHinges h = SplitHingeCode(nHingeCode);
    // Without this guard a member with no support would fall through to the end-supported
    // cantilever formulas, and a zero length would be divided by.
    if (!IsFinitePositive(L) || (!h.StartSupported() && !h.EndSupported()))
        return;
    PlanarEndForces add{};
    switch (load.kind) {
    case Load::kindPoint:
        add = PointForces(load, h, L);
        break;
    case Load::kindUniform:
        add = UniformForces(load, h, L);
        break;
    case Load::kindMoment:
        add = MomentForces(load, h, L);
        break;
    case Load::kindTrapezoid:
        // Written as a negation so that a NaN length is refused too.
        if (!(load.d >= kMinTrapezoidLength))
            return;
        add = TrapezoidForces(load, h, L);
        break;
    default:
        return;
    }
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            forces[std::size_t(r)][std::size_t(c)] += add[std::size_t(r)][std::size_t(c)];
}

void AddSectionValues(const SPlanarLoad& load, double x, PlanarSectionValues& values)
{
    double M = 0, V = 0;
    const double a = load.a;
    switch (load.kind) {
    case Load::kindPoint:
        // The comparison is strict: a section exactly at the load gets the values just left of it.
        if (x > a) {
            M = (x - a) * load.value;
            V = -load.value;
        }
        break;
    case Load::kindUniform:
        M = load.value * x * x / 2;
        V = -load.value * x;
        break;
    case Load::kindMoment:
        if (x > a)
            M = load.value;
        break;
    case Load::kindTrapezoid: {
        const double d = load.d, q1 = load.value, dq = load.value2 - load.value;
        if (!(d >= kMinTrapezoidLength) || x <= a)
            break;
        if (x < a + d) {
            // Only the part up to x counts, split into a rectangle q1 and a triangle that has
            // risen to dq t / d. With q1 = 2, q2 = 6, d = 4, a = 0 and x = 2 the rise is 2 and V
            // is -6.
            const double t = x - a, rise = dq * t / d;
            M = t * rise * (x - a - 2 * t / 3) / 2 + q1 * t * (x - a - t / 2);
            V = -q1 * t - rise * t / 2;
        } else {
            // Past the loaded length the whole load acts through its resultants, at d / 2 for the
            // rectangle and 2 d / 3 for the triangle. Both branches agree at x = a + d.
            M = d * dq * (x - a - 2 * d / 3) / 2 + q1 * d * (x - a - d / 2);
            V = -q1 * d - dq * d / 2;
        }
        break;
    }
    default:
        break;
    }
    values[planarMoment] += M;
    values[planarShear] += V;
}

// Start-side parts are negative and end-side parts positive for a positive load. A load's weight
// falls linearly from 1 at the face to 0 at the reach, and moment loads add nothing.
void AddNearSupportShear(const SPlanarLoad& load, int nHingeCode, double x, const SPlanarFaces& faces,
                         PlanarSectionValues& values)
{
    const double r = faces.reach;
    if (!(r > 0) || !std::isfinite(r))
        return;
    const SPlanarHinges h = SplitHingeCode(nHingeCode);
    const bool bStartSide = h.StartSupported();
    // False only for a cantilever supported at its start.
    const bool bEndSide = h.EndSupported() || !h.StartSupported();
    double R = 0;
    switch (load.kind) {
    case Load::kindPoint: {
        const double P = load.value, a = load.a;
        if (x > a) {
            const double m = faces.end - a;
            // With r = 400 and a load 100 before the end face, R is 0.75 P. A load past the face
            // has negative m, which is clamped so that its weight stays at 1.
            if (bEndSide && r > m)
                R = (1 - std::max(m, 0.0) / r) * P;
        } else if (bStartSide && a < faces.start + r) {
            R = -(1 - std::max(a - faces.start, 0.0) / r) * P;
        }
        break;
    }
    case Load::kindUniform:
        // The start zone is tested first, so a section within reach of both faces is treated as a
        // start-side section. Inside the support the distance is clamped to 0, which gives q r /
        // 2.
        if (x < faces.start + r) {
            if (bStartSide)
                R = -UniformBeyond(load.value, std::max(x - faces.start, 0.0), r);
        } else if (const double m = faces.end - x; bEndSide && r > m) {
            R = UniformBeyond(load.value, std::max(m, 0.0), r);
        }
        break;
    case Load::kindTrapezoid:
        if (!(load.d >= kMinTrapezoidLength))
            break;
        if (x < faces.start + r) {
            if (bStartSide)
                R = -TrapezoidNearStart(load, x, faces.start, r);
        } else if (bEndSide && r > faces.end - x) {
            R = TrapezoidNearEnd(load, x, faces.end, r);
        }
        break;
    default:
        break;
    }
    values[planarReaction] += R;
}
