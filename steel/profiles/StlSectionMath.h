#pragma once
// Guarded arithmetic of the section shapes: a zero or non-finite divisor
// never yields a NaN, and a stress that cannot be formed is an infinity
// that leaves the point unchecked.

#include "framework/records/QvFieldFlags.h"
#include "statics/matrix/NearlyEqual.h"
#include "steel/checks/SteelZero.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace StlSectionMath {

constexpr double kZero = kSteelZero;
constexpr double kPi = std::numbers::pi;
// A stress that cannot be formed: a force over a zero section value. The
// corner stress writers refuse it, so it never reaches a record.
constexpr double kNoStress = std::numeric_limits<double>::infinity();

// Dimensions are stored as floats, so a value formed from them stands a
// little off the exact number: 6 mm is stored as 0.006f, a little above
// 0.006, and 120/4 may come out a little below 30. A value is above (below)
// a limit only when it is more than the float rounding away from it; "at
// most" is !IsAbove and "at least" is !IsBelow. A value that is not a
// number is both: it is never within a limit.
inline bool IsAbove(double dValue, double dLimit)
{
    return !(dValue <= dLimit) && !IsNearlyEqual(float(dValue), float(dLimit));
}

inline bool IsBelow(double dValue, double dLimit)
{
    return !(dValue >= dLimit) && !IsNearlyEqual(float(dValue), float(dLimit));
}

// num / den, or 0 when the divisor is zero or the result not finite.
inline double Ratio(double dNum, double dDen)
{
    if (!(std::fabs(dDen) > kZero))
        return 0.0;
    const double d = dNum / dDen;
    return std::isfinite(d) ? d : 0.0;
}

// force / section value / 1000 (kN or kNm over m2, m3 or m4 per m gives
// MPa): 0 for a zero force, kNoStress when the section value is zero.
inline double Stress(double dForce, double dSection)
{
    if (!(std::fabs(dForce) > kZero))
        return 0.0;
    if (!(std::fabs(dSection) > kZero) || !std::isfinite(dSection))
        return kNoStress;
    const double d = dForce / dSection / 1000.0;
    return std::isfinite(d) ? d : kNoStress;
}

// sqrt(I / A), 0 when the area is zero or the ratio negative.
inline double Gyration(double dI, double dA)
{
    const double d = Ratio(dI, dA);
    return d > 0 ? std::sqrt(d) : 0.0;
}

// Which of two flanges is the (more) compressed one, from the normal
// stresses at a corner of each: 1 the first, 2 the second, 0 none.
inline int CompressedOf(double dFirst, double dSecond)
{
    if (dFirst < std::fmin(dSecond, 0.0))
        return 1;
    if (dSecond < std::fmin(dFirst, 0.0))
        return 2;
    return 0;
}

// The flange-induced web buckling check: 1 ("OK") when
// k (E/fy) sqrt(Aw/Af) reaches the web slenderness, else 2 ("Ikke OK").
inline int WebBucklingFlag(double k, double dEoverFy, double dWebArea, double dFlangeArea, double dSlenderness)
{
    const double dRatio = Ratio(dWebArea, dFlangeArea);
    return k * dEoverFy * std::sqrt(dRatio > 0 ? dRatio : 0.0) >= dSlenderness ? 1 : 2;
}

// Whether a validated change of a dimension may go on: an outer dimension or
// a wall thickness must be positive, a radius must not be negative.
inline bool IsDimensionAccepted(const void* pValue, DWORD dwFlags, bool bRadius)
{
    if (!(dwFlags & QVP_VALIDATEBEFORE) || !(dwFlags & QVV_FLOAT) || !pValue)
        return true;
    const float f = *static_cast<const float*>(pValue);
    return std::isfinite(f) && (bRadius ? f >= 0 : f > 0);
}

} // namespace StlSectionMath
