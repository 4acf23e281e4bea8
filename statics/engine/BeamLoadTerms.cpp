/*
 * Gives the effect of one load on one element: the fixed-end forces at its two ends, and the
 * moment, shear or axial terms at a section x from the load between the element start and x. Both
 * main functions check the input, determine the plane, evaluate a closed formula per load kind and
 * write it with the sign of that plane. Axial end forces come separately from NormalEndForces.
 * Unusable input leaves a matrix of the right size filled with zeros.
 */
#include "statics/engine/BeamLoadTerms.h"

#include "statics/engine/StoredThird.h"
#include "statics/matrix/FinitePositive.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/matrix/NearlyEqual.h"
#include "statics/matrix/QvMatrise.h"

#include <algorithm>
#include <cmath>

namespace {

using Load = CEnkLastQvRec;

// Tests the four numbers whatever the kind, so a NaN in a field the kind does not use also makes
// the load count as nothing.
bool IsUsableLoad(const SBeamLoad& load)
{
    return std::isfinite(load.position) && std::isfinite(load.extent) && std::isfinite(load.value)
        && std::isfinite(load.value2);
}

double HeldToElement(double position, double length)
{
    return std::clamp(position, 0.0, length);
}

// The part of a trapezoid that lies on the element: start, extent and the
// intensities at its two edges; false when nothing of it does.
bool TrapezoidOnElement(const SBeamLoad& load, double length, double& a, double& c, double& q1, double& q2)
{
    if (!(load.extent >= kMinTrapezoidExtent))
        return false;
    const double from = HeldToElement(load.position, length);
    const double to = HeldToElement(load.position + load.extent, length);
    c = to - from;
    if (!(c >= kMinTrapezoidExtent))
        return false;
    // The slope belongs to the whole load, before cutting. With position -1000, extent 4000,
    // values 2 to 6 and length 2000, the part on the element runs from 3 to 5.
    const double slope = (load.value2 - load.value) / load.extent;
    a = from;
    q1 = load.value + slope * (from - load.position);
    q2 = load.value + slope * (to - load.position);
    // An edge that was not cut keeps its given intensity, free of rounding.
    if (from == load.position)
        q1 = load.value;
    if (to == load.position + load.extent)
        q2 = load.value2;
    return true;
}

// Moments (start, end) and shears (start, end) of a plane.
struct SEndValues {
    double mA = 0, vA = 0, mB = 0, vB = 0;
};

SEndValues UniformEnd(double q, double L)
{
    // For q = 12 and L = 10 this gives moments 100 and -100 and shears 60 and 60.
    return {q * L * L / 12, q * L / 2, -q * L * L / 12, q * L / 2};
}

SEndValues PointEnd(double P, double a, double L)
{
    // b is the distance to the end. P = 8 in the middle of L = 10 gives moments 10 and -10 and
    // shears 4 and 4; the shears add up to P.
    const double b = L - a, alpha = a / L;
    return {P * a * b * b / (L * L), P * (1 - alpha) * (1 - alpha) * (1 + 2 * alpha), -P * a * a * b / (L * L),
        P * alpha * alpha * (3 - 2 * alpha)};
}

SEndValues MomentEnd(double M0, double a, double L)
{
    // The shears form a couple and cancel. At midspan both end moments are M0 / 4 and the shears
    // are 1.5 M0 / L and its opposite.
    const double alpha = a / L;
    return {-M0 * (1 - 3 * alpha) * (1 - alpha), 6 * M0 * alpha * (1 - alpha) / L,
        -M0 * alpha * (1 - 3 * (1 - alpha)), -6 * M0 * alpha * (1 - alpha) / L};
}

SEndValues TrapezoidEnd(double a, double c, double q1, double q2, double L)
{
    // The load is split into a constant part q1 (UA, UB) and a triangle rising by dq (T1, T2).
    // With a = b = 0 and dq = 0, UA becomes q1 * L * L / 12, as in UniformEnd.
    const double b = L - a - c, dq = q2 - q1, L2 = L * L;
    const double T1 = ((35 * b + 7 * c + 20 * a) * c * c + 80 * a * b * c + 10 * (3 * b + c) * a * a
                          + 20 * (2 * c + 3 * a) * b * b)
        * dq * c / (360 * L2);
    const double T2 = ((40 * b + 8 * c + 25 * a) * c * c + 100 * a * b * c + 20 * (3 * b + c) * a * a
                          + 10 * (2 * c + 3 * a) * b * b)
        * dq * c / (360 * L2);
    const double bc = b + c, ac = a + c;
    const double UA = ((bc * bc * bc - b * b * b) * L / 3 - (bc * bc * bc * bc - b * b * b * b) / 4) * q1 / L2;
    const double UB = ((ac * ac * ac - a * a * a) * L / 3 - (ac * ac * ac * ac - a * a * a * a) / 4) * q1 / L2;
    SEndValues e;
    e.mA = UA + 4 * T1 - 2 * T2;
    e.mB = 2 * T1 - UB - 4 * T2;
    // Follows from moment equilibrium about the element end, so both end moments must be known
    // first. The triangle's resultant lies two thirds of c behind its start.
    e.vA = ((L - a - 2 * c * kStoredThird) * dq * c / 2 + (L - a - c / 2) * c * q1 + e.mB + e.mA) / L;
    // The rest of the total load, which keeps the vertical equilibrium.
    e.vB = (dq * c / 2 + c * q1) - e.vA;
    return e;
}

// A force of the vertical plane keeps its shear sign, one of the
// horizontal plane turns it.
void PutEnd(CQvMatrise& E, const SEndValues& e, bool bVertical)
{
    const int m = bVertical ? beamColMomentV : beamColMomentH;
    const int v = bVertical ? beamColShearV : beamColShearH;
    const double sign = bVertical ? 1.0 : -1.0;
    E.Element(0, m) = e.mA;
    E.Element(0, v) = sign * e.vA;
    E.Element(1, m) = e.mB;
    E.Element(1, v) = sign * e.vB;
}

// Turns the horizontal shear just as PutEnd does, so that section terms and end forces can be
// added.
void PutSection(CQvMatrise& S, double moment, double shear, bool bVertical)
{
    if (bVertical) {
        S.Element(0, beamColMomentV) = moment;
        S.Element(0, beamColShearV) = shear;
    } else {
        S.Element(0, beamColMomentH) = moment;
        S.Element(0, beamColShearH) = -shear;
    }
}

// Forces act in the vertical plane in direction 2 and in the horizontal
// plane in direction 3; a moment about Y (direction 3) bends the vertical
// plane, one about Z (direction 2) the horizontal plane.
bool ActsInPlane(const SBeamLoad& load, bool& bVertical)
{
    if (load.kind == Load::kindMoment) {
        // bVertical means something only when the answer is true; for other directions the callers
        // return with zeros.
        bVertical = load.direction == 3;
        return load.direction == 2 || load.direction == 3;
    }
    bVertical = load.direction == 2;
    return load.direction == 2 || load.direction == 3;
}

// Finite input can still overflow in the formulas. One bad element clears the whole matrix, so a
// partly valid result is never handed on.
void ClearNonFinite(CQvMatrise& m)
{
    for (int r = 0; r < m.GetRows(); ++r)
        for (int k = 0; k < m.GetColumns(); ++k)
            if (!std::isfinite(m.Element(r, k))) {
                m.Zero();
                return;
            }
}

} // namespace

void BeamLoadEndForces(const SBeamLoad& load, double length, CQvMatrise& E)
{
    E.Resize(2, beamEndForceColumns);
    E.Zero();
    bool bVertical = true;
    if (!IsFinitePositive(length) || !IsUsableLoad(load) || !ActsInPlane(load, bVertical))
        return;
    const double L = length;
    // A position outside the element is moved to its nearer end.
    const double a = HeldToElement(load.position, L);
    switch (load.kind) {
    case Load::kindPoint:
        PutEnd(E, PointEnd(load.value, a, L), bVertical);
        break;
    case Load::kindMoment:
        PutEnd(E, MomentEnd(load.value, a, L), bVertical);
        break;
    case Load::kindTrapezoid: {
        double ta = 0, tc = 0, q1 = 0, q2 = 0;
        if (TrapezoidOnElement(load, L, ta, tc, q1, q2))
            PutEnd(E, TrapezoidEnd(ta, tc, q1, q2, L), bVertical);
        break;
    }
    case Load::kindNormalForce:
        break;
    // Kinds not named above count as uniform over the full length; position and extent are
    // ignored.
    default:
        PutEnd(E, UniformEnd(load.value, L), bVertical);
        break;
    }
    ClearNonFinite(E);
}

// Treats the element as free at its start: a load counts once x has passed it, and the end forces
// are not included.
void BeamLoadSectionTerms(const SBeamLoad& load, double length, double x, CQvMatrise& S)
{
    S.Resize(1, beamSectionColumns);
    S.Zero();
    if (!IsFinitePositive(length) || !IsUsableLoad(load) || !std::isfinite(x))
        return;
    const double L = length;
    const double a = HeldToElement(load.position, L);
    if (load.kind == Load::kindNormalForce) {
        // Strictly greater: a section exactly at the load does not yet have it, here and in the
        // cases below.
        if (x > a)
            S.Element(0, beamColAxial) = -load.value;
        return;
    }
    bool bVertical = true;
    if (!ActsInPlane(load, bVertical))
        return;
    switch (load.kind) {
    case Load::kindPoint:
        // P = 5 at a = 2 gives moment 20 and shear -5 at x = 6.
        if (x > a)
            PutSection(S, (x - a) * load.value, -load.value, bVertical);
        break;
    case Load::kindMoment:
        if (x > a)
            PutSection(S, load.value, 0, bVertical);
        break;
    case Load::kindTrapezoid: {
        double ta = 0, c = 0, q1 = 0, q2 = 0;
        if (!TrapezoidOnElement(load, L, ta, c, q1, q2) || x <= ta)
            break;
        const double dq = q2 - q1;
        // The loaded length up to x; behind the load it stays at c while the lever arm keeps
        // growing.
        const double d = std::min(x - ta, c);
        const double qd = dq * d / c;
        // Distance of the triangle's resultant from the load start. Once the load is fully passed
        // it uses the same constant as TrapezoidEnd.
        const double third = d < c ? 2 * d / 3 : 2 * c * kStoredThird;
        // Triangle plus constant part: with ta = 0, c = 6, intensities 1 to 4 and x = 4, qd is 2,
        // the moment 5.33 + 8 = 13.33 and the shear -8.
        PutSection(S, (x - ta - third) * qd * d / 2 + (x - ta - d / 2) * d * q1, -d * q1 - qd * d / 2, bVertical);
        break;
    }
    default:
        PutSection(S, load.value * x * x / 2, -load.value * x, bVertical);
        break;
    }
    ClearNonFinite(S);
}

// Answers true only for a force on the element start. A force inside the element leaves E at zero
// and shows up in the section terms alone.
bool NormalEndForces(const SBeamLoad& load, double length, CQvMatrise& E)
{
    E.Resize(2, beamEndForceColumns);
    E.Zero();
    if (!IsUsableLoad(load) || !std::isfinite(length))
        return false;
    if (std::fabs(load.position) < 1e-19) {
        E.Element(0, beamColAxial) = -load.value;
        return true;
    }
    // Compared in float, so a position that differs from the length only beyond float precision
    // still counts as the end.
    if (IsNearlyEqual(float(load.position), float(length)))
        E.Element(1, beamColAxial) = -load.value;
    return false;
}
