/*
 * Turns the axial-force ratio of an element into two stability factors, then into four stiffness
 * terms and finally into the element matrix. The functions keep no state. Buckling is passed up as
 * a negative factor, which Terms and BendingMatrix turn into false and CarryOverFactor into -1.
 */
#include "statics/engine/BeamColumn.h"

#include <array>
#include <cmath>

namespace {

// eps = pi sqrt|rho|; z = eps^2 in compression, -eps^2 in tension.
double Eps(double rho)
{
    return std::sqrt(CBeamColumn::kPiSquared * std::fabs(rho));
}

double SignedSquare(double rho, double eps)
{
    return rho < 0 ? eps * eps : -eps * eps;
}

// The common form of both functions: 1 in the band around 0, -1 when
// buckled, the series below eps = 0.01 (coefficients of z, z^2, z^3), and
// the closed forms of compression and tension above it, each 1 when its
// guard says the difference vanishes.
template <class Compression, class Tension>
double Stability(double rho, const std::array<double, 3>& series, Compression compression, Tension tension)
{
    if (std::fabs(rho) <= CBeamColumn::kTiny)
        return 1;
    // In double precision 1 - 1e-19 is 1, so the buckled range starts at rho = -1.
    if (rho < 0 && std::sqrt(-rho) >= 1 - CBeamColumn::kTiny)
        return -1;
    const double eps = Eps(rho);
    if (eps < CBeamColumn::kSeriesLimit) {
        // The sign carried by z lets one series serve both compression and tension.
        const double z = SignedSquare(rho, eps);
        return 1 + series[0] * z + series[1] * z * z + series[2] * z * z * z;
    }
    return rho < 0 ? compression(eps) : tension(eps);
}

double Guarded(double eps, double f, double value)
{
    // The caller has already computed value, so this guard discards a meaningless quotient rather
    // than preventing the division.
    return std::fabs(eps - f) <= CBeamColumn::kTiny ? 1 : value;
}

} // namespace

double CBeamColumn::StabilityA(double rho)
{
    return Stability(
        rho, {1.0 / 15, 2.0 / 315, 1.0 / 1575},
        [](double eps) {
            // At rho = -0.25, eps is pi / 2 and 1 / t is practically 0, so the factor is 3 /
            // eps^2, about 1.216.
            const double t = std::tan(eps);
            return Guarded(eps, t, 3 * (1 / eps - 1 / t) / eps);
        },
        [](double eps) {
            const double t = std::tanh(eps);
            return Guarded(eps, t, -3 * (1 / eps - 1 / t) / eps);
        });
}

double CBeamColumn::StabilityB(double rho)
{
    return Stability(
        rho, {7.0 / 60, 31.0 / 2520, 127.0 / 100800},
        [](double eps) {
            const double s = std::sin(eps);
            return Guarded(eps, s, 6 * (1 / s - 1 / eps) / eps);
        },
        [](double eps) {
            const double s = std::sinh(eps);
            return Guarded(eps, s, -6 * (1 / s - 1 / eps) / eps);
        });
}

double CBeamColumn::AxialRatio(double N, double L, double E, double I)
{
    const double d = kPiSquared * E * I;
    return d != 0 ? N * L * L / d : 0;
}

bool CBeamColumn::Terms(double L, double E, double I, double rho, STerms& t)
{
    const double a = StabilityA(rho);
    const double b = StabilityB(rho);
    if (a < 0 || b < 0)
        return false;
    // Without axial force a = b = 1 and u = 3, so the terms become the familiar 2EI/L, 4EI/L,
    // 6EI/L^2 and 12EI/L^3.
    const double u = 4 * a * a - b * b;
    const double EI = E * I;
    t.c2 = (3 * b / u) * 2 * EI / L;
    t.c4 = (3 * a / u) * 4 * EI / L;
    t.c6 = ((b + 2 * a) / u) * 6 * EI / (L * L);
    // The last part equals N / L: compression lowers the displacement stiffness and tension raises
    // it.
    t.c12 = ((b + 2 * a) / u) * 12 * EI / (L * L * L) + kPiSquared * rho * EI / (L * L * L);
    // The finite tests catch a zero length, and c4 must not be 0 because the hinged matrix divides
    // by it.
    return std::isfinite(t.c2) && std::isfinite(t.c4) && std::isfinite(t.c6) && std::isfinite(t.c12) && t.c4 != 0;
}

bool CBeamColumn::BendingMatrix(double L, double E, double I, double rho, int nPlane, bool bHinged, Matrix4& k)
{
    STerms t;
    if (!Terms(L, E, I, rho, t))
        return false;
    const double c6 = nPlane == 3 ? -t.c6 : t.c6;
    double k12 = t.c12, k6 = c6, k4 = t.c4, k2 = t.c2, k3 = c6, k44 = t.c4;
    if (bHinged) {
        // The end rotation is eliminated by static condensation. Without axial force the factors
        // become 12 - 36/4 = 3, 6 - 6*2/4 = 3 and 4 - 4/4 = 3, the stiffness of a beam fixed at
        // the start and pinned at the end.
        k12 = t.c12 - c6 * c6 / t.c4;
        k6 = c6 - c6 * t.c2 / t.c4;
        k4 = t.c4 - t.c2 * t.c2 / t.c4;
        k2 = k3 = k44 = 0;
    }
    // Rows by the degrees of freedom; symmetric.
    k = {k12, k6, -k12, k3,
         k6, k4, -k6, k2,
         -k12, -k6, k12, -k3,
         k3, k2, -k3, k44};
    return true;
}

CBeamColumn::Matrix2 CBeamColumn::AxialMatrix(double L, double A, double E)
{
    const double k = A * E / L;
    return {k, -k, -k, k};
}

double CBeamColumn::CarryOverFactor(double rho)
{
    const double a = StabilityA(rho);
    const double b = StabilityB(rho);
    return a >= 0 && b >= 0 ? b / (2 * a) : -1;
}
