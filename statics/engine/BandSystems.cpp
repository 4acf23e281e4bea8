/*
 * Stores a symmetric band matrix by its upper half and solves it with one of two direct methods.
 * The matrix is assembled, restrained and then given to Factor, which copies what it needs; Solve
 * can then run for any number of load vectors. Factor must have answered errNone before Solve is
 * called, since Solve divides by the pivots without testing them.
 */
#include "statics/engine/BandSystems.h"

#include "statics/matrix/GaussJordanRows.h"
#include "statics/matrix/QvMatrise.h"

#include <algorithm>
#include <cmath>

void CBandMatrix::Reset(int n, int w)
{
    m_n = n;
    m_w = w;
    // Each row has w + 1 slots, also where the band runs past the last column: n = 4 and w = 1
    // give 8 values, and the last one is not used.
    m_a.assign(std::size_t(n) * std::size_t(w + 1), 0.0);
}

double CBandMatrix::Get(int i, int j) const
{
    if (j < i)
        std::swap(i, j);
    return j - i <= m_w ? At(i, j) : 0.0;
}

void CBandMatrix::Restrain(int i)
{
    // Only the upper half is stored, so row i lies in two places: to the right of the diagonal and
    // in the column above it. With w = 3 and i = 5 these are (5, 5..8) and (2..4, 5).
    for (int j = i; j <= std::min(i + m_w, m_n - 1); ++j)
        At(i, j) = 0;
    for (int k = std::max(0, i - m_w); k < i; ++k)
        At(k, i) = 0;
    // With b[i] set to 0 by the caller, the unit row makes x[i] = 0 and keeps the matrix positive
    // definite.
    At(i, i) = 1;
}

int CBandCholesky::Factor(const CBandMatrix& a)
{
    m_n = a.GetSize();
    m_w = a.GetHalfBand();
    m_u.assign(std::size_t(m_n) * std::size_t(m_w + 1), 0.0);
    m_y.assign(std::size_t(m_n), 0.0);
    const auto u = [this](int i, int j) -> double& {
        return m_u[std::size_t(i) * std::size_t(m_w + 1) + std::size_t(j - i)];
    };
    for (int i = 0; i < m_n; ++i) {
        const double aii = a.At(i, i);
        if (aii == 0)
            return CQvMatrise::errZeroPivot;
        // Written as a negation so that a NaN on the diagonal is refused too.
        if (!(aii > 0))
            return CQvMatrise::errNegativePivot;
        const int k0 = std::max(0, i - m_w);
        double q = aii;
        for (int k = k0; k < i; ++k)
            q -= u(k, i) * u(k, i);
        // The share of the diagonal that elimination leaves, which does not depend on the units of
        // the matrix. A diagonal of 4 with squares summing to 3 gives q = 1 and r = 0.25.
        const double r = q / aii;
        if (!(r >= CQvMatrise::kPivotRatioMin)) {
            if (std::fabs(r) < CQvMatrise::kPivotFloor)
                return CQvMatrise::errZeroPivot;
            return r <= -CQvMatrise::kPivotRatioMin ? CQvMatrise::errNegativePivot : CQvMatrise::errNearlySingular;
        }
        const double d = std::sqrt(q);
        u(i, i) = d;
        for (int j = i + 1; j <= std::min(i + m_w, m_n - 1); ++j) {
            double s = a.At(i, j);
            // Rows above j - m_w hold nothing in column j, and U may not be indexed outside the
            // band.
            for (int k = std::max(k0, j - m_w); k < i; ++k)
                s -= u(k, i) * u(k, j);
            u(i, j) = s / d;
        }
    }
    return CQvMatrise::errNone;
}

void CBandCholesky::Solve(const double* b, double* x) const
{
    // The scratch vector belongs to the object, so two Solve calls on one solver must not overlap,
    // although the method is const.
    double* y = m_y.data();
    for (int i = 0; i < m_n; ++i) {
        double s = b[i];
        for (int k = std::max(0, i - m_w); k < i; ++k)
            s -= U(k, i) * y[k];
        y[i] = s / U(i, i);
    }
    for (int i = m_n - 1; i >= 0; --i) {
        double s = y[i];
        for (int j = i + 1; j <= std::min(i + m_w, m_n - 1); ++j)
            s -= U(i, j) * x[j];
        x[i] = s / U(i, i);
    }
}

int CTridiagonalSystem::Factor(const CBandMatrix& a)
{
    const int n = a.GetSize();
    m_d.assign(std::size_t(n), 0.0);
    m_upper.assign(std::size_t(n), 0.0);
    m_m.assign(std::size_t(n), 0.0);
    for (int i = 0; i < n; ++i) {
        m_d[std::size_t(i)] = a.At(i, i);
        if (i + 1 < n)
            m_upper[std::size_t(i)] = a.Get(i, i + 1);
    }
    const auto isPivot = [](double p) { return std::fabs(p) >= CQvMatrise::kPivotFloor; };
    for (int i = 0; i + 1 < n; ++i) {
        const std::size_t k = std::size_t(i);
        const double p = m_d[k];
        if (!isPivot(p))
            return CQvMatrise::errZeroPivot;
        const double x = m_upper[k] / p; // the matrix is symmetric
        if (CGaussJordanRows::IsRefused(std::fabs(m_d[k + 1]), std::fabs(x * p)))
            return CQvMatrise::errNearlySingular;
        m_m[k + 1] = x;
        // For the matrix (2, -1; -1, 2) the multiplier is -0.5 and the second pivot becomes 2 -
        // 0.5 = 1.5.
        m_d[k + 1] -= x * m_upper[k];
    }
    // The backward half of the inversion meets the pivots as they now are.
    for (int i = n - 1; i >= 1; --i) {
        const std::size_t k = std::size_t(i);
        if (!isPivot(m_d[k]))
            return CQvMatrise::errZeroPivot;
        // This half only tests; it stores nothing, because Solve does its own back substitution
        // with m_upper and m_d.
        const double x = m_upper[k - 1] / m_d[k];
        if (CGaussJordanRows::IsRefused(std::fabs(m_d[k - 1]), std::fabs(x * m_d[k])))
            return CQvMatrise::errNearlySingular;
    }
    // With a single node neither loop above runs, so this is the only test its pivot gets.
    for (int i = 0; i < n; ++i)
        if (!isPivot(m_d[std::size_t(i)]))
            return CQvMatrise::errZeroPivot;
    return CQvMatrise::errNone;
}

void CTridiagonalSystem::Solve(const double* b, double* x) const
{
    const int n = int(m_d.size());
    // The forward result is kept in x itself, which is why b and x must not be the same array. For
    // the matrix (2, -1; -1, 2) and b = (1, 0) it is (1, 0.5), and the backward pass gives (2/3,
    // 1/3).
    for (int i = 0; i < n; ++i)
        x[i] = i > 0 ? b[i] - m_m[std::size_t(i)] * x[i - 1] : b[i];
    for (int i = n - 1; i >= 0; --i) {
        const std::size_t k = std::size_t(i);
        x[i] = (i + 1 < n ? x[i] - m_upper[k] * x[i + 1] : x[i]) / m_d[k];
    }
}
