#include "statics/matrix/CholeskyProfile.h"

#include "statics/matrix/QvMatrise.h"

#include "platform/core/Debug.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstddef>

namespace {

// Safe as a start of a sum whose zero terms are skipped: x - (+-0) == x
// holds for every x but -0.
bool IsExactStart(double v)
{
    return std::isfinite(v) && !(v == 0 && std::signbit(v));
}

} // namespace

CCholeskyProfile::CCholeskyProfile(int n)
    : m_n(n), m_first(std::size_t(n), 0), m_last(std::size_t(n), n - 1)
{
}

CCholeskyProfile CCholeskyProfile::Full(int n)
{
    return CCholeskyProfile(n);
}

CCholeskyProfile::CCholeskyProfile(const double* pData, int n)
    : m_n(n), m_bFull(false), m_first(std::size_t(n), n), m_last(std::size_t(n), 0)
{
    // Row by row, so the scan reads memory in order; +0 (all bits clear)
    // is by far the most common value and is passed over first.
    for (int i = 0; i < n; ++i) {
        const double* pRow = pData + std::size_t(i) * std::size_t(n);
        int nLast = i;
        for (int j = i; j < n; ++j) {
            const double v = pRow[j];
            if (std::bit_cast<std::uint64_t>(v) == 0)
                continue;
            if (!IsExactStart(v)) {
                *this = Full(n);
                return;
            }
            nLast = j;
            m_first[std::size_t(j)] = std::min(m_first[std::size_t(j)], i);
        }
        m_last[std::size_t(i)] = nLast;
        m_first[std::size_t(i)] = std::min(m_first[std::size_t(i)], i);
    }
}

void CCholeskyProfile::ExtendToFactor()
{
    if (m_bFull)
        return;
    // U(i, j) may be non-zero wherever column j's skyline reaches row i:
    // the last such column of row i is the largest j with First(j) <= i.
    std::vector<int> last(std::size_t(m_n), 0);
    for (int j = 0; j < m_n; ++j)
        last[std::size_t(First(j))] = j;
    int nLast = 0;
    for (int i = 0; i < m_n; ++i) {
        nLast = std::max({nLast, last[std::size_t(i)], i});
        m_last[std::size_t(i)] = nLast;
    }
}

int CCholeskyProfile::Factor(const double* a, double* u, bool& bFinite) const
{
    const std::size_t n = std::size_t(m_n);
    bFinite = true;
    for (int i = 0; i < m_n; ++i) {
        const double* pA = a + std::size_t(i) * n;
        double* pU = u + std::size_t(i) * n;
        const double aii = pA[i];
        // The diagonal first: a zero or non-positive one has no meaningful
        // relative pivot.
        if (aii == 0)
            return CQvMatrise::errZeroPivot;
        if (!(aii > 0))
            return CQvMatrise::errNegativePivot;

        double q = aii;
        for (int k = First(i); k < i; ++k) {
            const double uki = u[std::size_t(k) * n + std::size_t(i)];
            q -= uki * uki;
        }
        const double r = q / aii;
        if (!(r >= CQvMatrise::kPivotRatioMin)) {
            if (std::fabs(r) < CQvMatrise::kPivotFloor)
                return CQvMatrise::errZeroPivot;
            return r <= -CQvMatrise::kPivotRatioMin ? CQvMatrise::errNegativePivot
                                                    : CQvMatrise::errNearlySingular;
        }

        const double d = std::sqrt(q);
        pU[i] = d;
        bFinite = bFinite && std::isfinite(d);
        for (int j = i + 1; j < m_n; ++j) {
            // Above the skyline of column j, U holds the zero it was given.
            if (First(j) > i)
                continue;
            double s = pA[j];
            for (int k = std::max(First(i), First(j)); k < i; ++k)
                s -= u[std::size_t(k) * n + std::size_t(i)] * u[std::size_t(k) * n + std::size_t(j)];
            pU[j] = s / d;
            bFinite = bFinite && std::isfinite(pU[j]);
        }
    }
    return CQvMatrise::errNone;
}

void CCholeskyProfile::Pack(const double* u)
{
    const std::size_t n = std::size_t(m_n);
    m_columnStart.assign(n, 0);
    m_rowStart.assign(n, 0);
    m_diagonal.assign(n, 0.0);
    m_columns.clear();
    m_rows.clear();
    for (int i = 0; i < m_n; ++i) {
        m_columnStart[std::size_t(i)] = m_columns.size();
        for (int j = First(i); j < i; ++j)
            m_columns.push_back(u[std::size_t(j) * n + std::size_t(i)]);
        const double* pRow = u + std::size_t(i) * n;
        m_diagonal[std::size_t(i)] = pRow[i];
        m_rowStart[std::size_t(i)] = m_rows.size();
        m_rows.insert(m_rows.end(), pRow + i + 1, pRow + Last(i) + 1);
    }
}

bool CCholeskyProfile::Solve(const double* b, double* x, double* y) const
{
    return SolveInterleaved<1>(b, x, y);
}

bool CCholeskyProfile::SolveLanes(const double* b, double* x, double* y) const
{
    ASSERT(!m_bFull);
    return SolveInterleaved<kLanes>(b, x, y);
}

template <int K>
bool CCholeskyProfile::SolveInterleaved(const double* b, double* x, double* y) const
{
    ASSERT(m_diagonal.size() == std::size_t(m_n));
    const auto at = [](int i, int c) { return std::size_t(i) * K + std::size_t(c); };
    // The right-hand sides are unit vectors: each lane starts at its first
    // element that counts. Lanes that start later see extra terms U(j, i)
    // times a zero y(j), which change nothing off the full profile (U is
    // finite there and a sum never starts at -0).
    int s[K];
    int sMin = m_n;
    for (int c = 0; c < K; ++c) {
        s[c] = 0;
        while (s[c] < m_n && !(std::fabs(b[at(s[c], c)]) > CQvMatrise::kPivotFloor))
            ++s[c];
        sMin = std::min(sMin, s[c]);
        for (int i = 0; i < s[c]; ++i)
            y[at(i, c)] = 0.0;
    }

    bool bExact = true;
    for (int i = sMin; i < m_n; ++i) {
        double t[K];
        for (int c = 0; c < K; ++c)
            t[c] = b[at(i, c)];
        for (int j = std::max(sMin, First(i)); j < i; ++j) {
            const double u = Above(j, i);
            const double* pY = y + at(j, 0);
            for (int c = 0; c < K; ++c)
                t[c] -= u * pY[c];
        }
        const double d = m_diagonal[std::size_t(i)];
        for (int c = 0; c < K; ++c) {
            if (i < s[c])
                continue;
            y[at(i, c)] = t[c] / d;
            // b starts each forward sum and y each backward one.
            bExact &= IsExactStart(b[at(i, c)]) & IsExactStart(y[at(i, c)]);
        }
    }
    for (int i = m_n - 1; i >= 0; --i) {
        double t[K];
        for (int c = 0; c < K; ++c)
            t[c] = y[at(i, c)];
        for (int j = i + 1; j <= Last(i); ++j) {
            const double u = Right(i, j);
            const double* pX = x + at(j, 0);
            for (int c = 0; c < K; ++c)
                t[c] -= u * pX[c];
        }
        const double d = m_diagonal[std::size_t(i)];
        for (int c = 0; c < K; ++c) {
            x[at(i, c)] = t[c] / d;
            bExact &= std::isfinite(x[at(i, c)]);
        }
    }
    return bExact || m_bFull;
}
