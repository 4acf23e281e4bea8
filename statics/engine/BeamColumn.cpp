#include "statics/engine/BeamColumn.h"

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

} // namespace

double CBeamColumn::StabilityA(double rho)
{
    if (std::fabs(rho) <= kTiny)
        return 1;
    if (rho < 0 && std::sqrt(-rho) >= 1 - kTiny)
        return -1;
    const double eps = Eps(rho);
    if (eps < kSeriesLimit) {
        const double z = SignedSquare(rho, eps);
        return 1 + z / 15 + 2 * z * z / 315 + z * z * z / 1575;
    }
    if (rho < 0) {
        const double t = std::tan(eps);
        return std::fabs(eps - t) <= kTiny ? 1 : 3 * (1 / eps - 1 / t) / eps;
    }
    const double t = std::tanh(eps);
    return std::fabs(eps - t) <= kTiny ? 1 : -3 * (1 / eps - 1 / t) / eps;
}

double CBeamColumn::StabilityB(double rho)
{
    if (std::fabs(rho) <= kTiny)
        return 1;
    if (rho < 0 && std::sqrt(-rho) >= 1 - kTiny)
        return -1;
    const double eps = Eps(rho);
    if (eps < kSeriesLimit) {
        const double z = SignedSquare(rho, eps);
        return 1 + 7 * z / 60 + 31 * z * z / 2520 + 127 * z * z * z / 100800;
    }
    if (rho < 0) {
        const double s = std::sin(eps);
        return std::fabs(eps - s) <= kTiny ? 1 : 6 * (1 / s - 1 / eps) / eps;
    }
    const double s = std::sinh(eps);
    return std::fabs(eps - s) <= kTiny ? 1 : -6 * (1 / s - 1 / eps) / eps;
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
    const double u = 4 * a * a - b * b;
    const double EI = E * I;
    t.c2 = (3 * b / u) * 2 * EI / L;
    t.c4 = (3 * a / u) * 4 * EI / L;
    t.c6 = ((b + 2 * a) / u) * 6 * EI / (L * L);
    t.c12 = ((b + 2 * a) / u) * 12 * EI / (L * L * L) + kPiSquared * rho * EI / (L * L * L);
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
