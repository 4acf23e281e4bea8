/*
 * Pure formulas for the stability of steel members; nothing is kept between calls. Lengths and
 * radii become a slenderness, that a relative slenderness, and that a reduction factor, which the
 * interaction factors then take as dChi. Many comparisons are written negated so that a value that
 * is not a number takes the guarded branch. Impossible input is reported in different ways: a
 * guard flag, a 0, a false or the largest float.
 */
#include "steel/checks/StalBuckling.h"

#include "steel/checks/SteelZero.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace {

constexpr double kFireFactor = 0.8333333;

} // namespace

double CStalBuckling::ImperfectionFactor(int nCurve)
{
    // From the lowest to the highest imperfection; an unknown curve gets 1.0, which reduces more
    // than any of these.
    constexpr double kAlpha[] = {0.13, 0.21, 0.34, 0.49, 0.76};
    return nCurve >= 0 && nCurve < 5 ? kAlpha[nCurve] : 1.0;
}

double CStalBuckling::Slenderness(double dRadius, double dLength)
{
    // A length in mm and a radius in metres give a plain ratio: 5000 and 0.05 give 100.
    return dLength / (1000.0 * dRadius);
}

double CStalBuckling::RelativeSlenderness(double dSlenderness, double dEps, double dBetaA)
{
    return std::sqrt(dBetaA) * dSlenderness / (93.9 * dEps);
}

// Up to 0.2 there is no reduction, and the curve starts from 1 there. A relative slenderness of
// 1.0 with alpha 0.34 gives phi 1.136 and chi 0.60.
double CStalBuckling::BucklingReduction(double dRelSlenderness, double dAlpha, bool bHotFire, bool& rGuard)
{
    rGuard = false;
    double chi = 1.0;
    if (!(dRelSlenderness < 0.2)) {
        const double l = dRelSlenderness;
        const double phi = (l * l + (l - 0.2) * dAlpha + 1.0) / 2.0;
        // Also true when phi is not a number, so such input sets the guard instead of reaching the
        // root.
        if (!(l < phi)) {
            rGuard = true;
            return 0.0;
        }
        chi = 1.0 / (phi + std::sqrt(phi * phi - l * l));
    }
    return bHotFire ? chi * kFireFactor : chi;
}

double CStalBuckling::LtbReduction(double dRelSlenderness, double dAlphaLT, bool bHotFire)
{
    double chi = 1.0;
    if (!(dRelSlenderness < 0.4)) {
        const double l = dRelSlenderness;
        const double phi = (1.0 + l * l + dAlphaLT * (l - 0.4)) / 2.0;
        chi = 1.0 / (phi + std::sqrt(phi * phi - l * l));
    }
    return bHotFire ? chi * kFireFactor : chi;
}

double CStalBuckling::CriticalMoment(const SCriticalMoment& m)
{
    if (!(m.L > kSteelZero) || !(m.E > kSteelZero) || !(m.Iz > kSteelZero))
        return 0.0;
    constexpr double pi = std::numbers::pi;
    // zg comes in mm and is brought to metres, as zj already is. With a positive C2, a load higher
    // above the shear centre raises K and so lowers the moment.
    const double K = m.C2 * m.zg / 1000.0 - m.C3 * m.zj;
    const double root = std::sqrt((m.L / pi) * (m.L / pi) * m.G * m.It / (m.E * m.Iz) + K * K + m.Iw / m.Iz);
    const double mcr = m.C1 * pi * pi * m.E * m.Iz / (m.L * m.L) * (root - K);
    return std::isfinite(mcr) ? mcr : 0.0;
}

double CStalBuckling::InteractionFactor(double f, double dRelSlenderness, double dBeta, double n, double dGammaM,
                                        double dChi, double& rMu)
{
    const double ratio = n / (dGammaM * dChi);
    double mu = std::min(f + dRelSlenderness * (2.0 * dBeta - 4.0), 0.9);
    // With the axial force beyond the buckling capacity, a positive mu could push the factor below
    // zero: 0.9 * 1.2 would give -0.08. With mu at 0 the factor is 1.
    if (mu > 0.0 && ratio > 1.0)
        mu = 0.0;
    rMu = mu;
    return std::min(1.0 - mu * ratio, 1.5);
}

double CStalBuckling::LtbInteractionFactor(double dRelSlenderness, double dBeta, double n, double dGammaM,
                                           double dChi, double& rMu)
{
    const double ratio = n / (dGammaM * dChi);
    double mu = std::min((dBeta * dRelSlenderness - 1.0) * 0.15, 0.9);
    if (mu > 0.0 && ratio > 1.0)
        mu = 0.0;
    rMu = mu;
    // A negative mu would lift the factor above 1, so it is cut there; InteractionFactor lets it
    // rise to 1.5.
    return std::min(1.0 - mu * ratio, 1.0);
}

bool CStalBuckling::ShearBuckling(double dWebSlenderness, double dEps, double dEta, double& rChiW, double& rLambdaW)
{
    if (!(dEta > 0.0) || !(dEps > 0.0) || !(dWebSlenderness > 72.0 * dEps / dEta))
        return false;
    rLambdaW = dWebSlenderness / (86.4 * dEps);
    rChiW = rLambdaW < 0.83 / dEta ? dEta : 0.83 / rLambdaW;
    return true;
}

double CStalBuckling::CriticalTemperature(double dMu0, int nClass)
{
    // Above 1 (or not a number) the member fails already at 20 C.
    if (!(dMu0 <= 1.0))
        return FLT_MAX;
    constexpr double kMaximum = 1200.0;
    double theta = kMaximum;
    const double inner = 1.0 / (0.9674 * std::pow(dMu0, 3.833)) - 1.0;
    // A utilisation of 0 or less keeps the maximum of 1200 C. A value of 0.6 gives inner 6.32 and
    // about 554 C, which class 4 cuts to 350 C.
    if (dMu0 > 0.0 && inner > 0.0)
        theta = std::min(39.19 * std::log(inner) + 482.0, kMaximum);
    return nClass == 4 ? std::min(theta, 350.0) : theta;
}
