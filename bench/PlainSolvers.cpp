/*
 * Inverts square matrices in dense storage in two independent ways and reports failure by a code,
 * 0 meaning success. Gauss-Jordan sweeps down and up the augmented matrix, combining neighbouring
 * rows only, so it yields an inverse just for tridiagonal input. The Cholesky way factors the
 * matrix into transposed U times U, then solves for one unit column after another. Since results
 * are compared by their bits, the order of the floating-point operations matters: an algebraically
 * equal rewrite can change the last digits.
 */
#include "bench/PlainSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

int CPlainSolvers::InvertGaussJordan(const CQvMatrise& a, CQvMatrise& result)
{
    if (a.GetRows() != a.GetColumns())
        return CQvMatrise::errNotSquare;
    const int n = a.GetRows();
    const std::size_t nWidth = 2 * std::size_t(n);
    // The augmented matrix [A | I]; it may be wider than a matrix can be.
    std::vector<double> cells(nWidth * std::size_t(n), 0.0);
    const auto m = [&](int r, int c) -> double& { return cells[std::size_t(r) * nWidth + std::size_t(c)]; };
    // Adding to the zeros turns a -0.0 of the input into 0.0, which a comparison of bits can tell
    // apart.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            m(r, c) += a.Element(r, c);
    for (int i = 0; i < n; ++i)
        m(i, n + i) = 1.0;

    // Refuses, with the row unchanged, when the two diagonal terms differ too much in size: 1
    // against 1e-11 fails, while a zero term passes.
    const auto subtractRow = [&](int ra, int rb, double x) {
        const double d = std::fabs(m(ra, ra));
        const double e = std::fabs(x * m(rb, rb));
        const double lo = std::min(d, e);
        const double hi = std::max(d, e);
        if (lo != 0 && lo < 1e-10 * hi)
            return false;
        for (int c = 0; c < 2 * n; ++c)
            m(ra, c) -= x * m(rb, c);
        return true;
    };
    const auto isPivot = [](double p) { return std::fabs(p) >= 1e-150; };

    // Clears only the entry right below the pivot. For [2 1; 1 2] the factor is 0.5 and row 1
    // becomes [0 1.5 | -0.5 1].
    for (int i = 0; i <= n - 2; ++i) {
        const double p = m(i, i);
        if (!isPivot(p))
            return 1;
        if (!subtractRow(i + 1, i, m(i + 1, i) / p))
            return 2;
    }
    for (int i = n - 1; i >= 1; --i) {
        if (!isPivot(m(i, i)))
            return 1;
        if (!subtractRow(i - 1, i, m(i - 1, i) / m(i, i)))
            return 2;
    }
    for (int i = n - 1; i >= 0; --i) {
        // For n = 1 neither sweep runs, so this is the only pivot test.
        if (!isPivot(m(i, i)))
            return 1;
        const double f = 1 / m(i, i);
        for (int c = 0; c < 2 * n; ++c)
            m(i, c) *= f;
    }
    // The result is first touched here, so an error return leaves it as it was.
    if (n > 0 && (result.GetRows() != n || result.GetColumns() != n))
        result.Resize(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            result.Element(i, j) = m(i, n + j);
    return 0;
}

void CPlainSolvers::CholeskyFactor(const CQvMatrise& a, CQvMatrise& u, int& nError)
{
    nError = 0;
    if (a.GetRows() != a.GetColumns()) {
        nError = 6;
        u = CQvMatrise();
        return;
    }
    const int n = a.GetRows();
    if (n == 0) {
        u = CQvMatrise();
        return;
    }
    u.Resize(n, n);
    // Reads only the diagonal and upper triangle of a; symmetry is taken for granted.
    for (int i = 0; i < n; ++i) {
        const double aii = a.Element(i, i);
        if (aii == 0) {
            nError = 1;
            return;
        }
        if (!(aii > 0)) {
            nError = 3;
            return;
        }
        double q = aii;
        for (int k = 0; k < i; ++k)
            q -= u.Element(k, i) * u.Element(k, i);
        // What is left of the diagonal, relative to its start: [1 1; 1 1] leaves 0, code 1; [1 2;
        // 2 1] leaves -3, code 3. Tiny remainders between, and NaN, give 2.
        const double r = q / aii;
        if (!(r >= 1e-12)) {
            if (std::fabs(r) < 1e-150)
                nError = 1;
            else if (r <= -1e-12)
                nError = 3;
            else
                nError = 2;
            return;
        }
        const double d = std::sqrt(q);
        u.Element(i, i) = d;
        for (int j = i + 1; j < n; ++j) {
            double s = a.Element(i, j);
            for (int k = 0; k < i; ++k)
                s -= u.Element(k, i) * u.Element(k, j);
            u.Element(i, j) = s / d;
        }
    }
}

BOOL CPlainSolvers::CholeskySolve(const CQvMatrise& u, const CQvMatrise& b, CQvMatrise& x, CQvMatrise& y,
                                  int& nError)
{
    const int n = u.GetRows();
    if (u.GetColumns() != n || b.GetRows() != n || b.GetColumns() < 1) {
        nError = 6;
        return FALSE;
    }
    nError = 0;
    if (n == 0) {
        x = CQvMatrise();
        y = CQvMatrise();
        return TRUE;
    }
    if (x.GetRows() != n || x.GetColumns() != 1)
        x.Resize(n, 1);
    if (y.GetRows() != n || y.GetColumns() != 1)
        y.Resize(n, 1);
    // Leading negligible entries give zeros in y, so the forward pass starts at s; for unit column
    // 3 it skips rows 0 to 2.
    int s = 0;
    while (s < n && !(std::fabs(b.Element(s, 0)) > 1e-150))
        ++s;
    for (int i = 0; i < s; ++i)
        y.Element(i, 0) = 0;
    for (int i = s; i < n; ++i) {
        double t = b.Element(i, 0);
        for (int j = s; j < i; ++j)
            t -= u.Element(j, i) * y.Element(j, 0);
        y.Element(i, 0) = t / u.Element(i, i);
    }
    for (int i = n - 1; i >= 0; --i) {
        double t = y.Element(i, 0);
        for (int j = i + 1; j < n; ++j)
            t -= u.Element(i, j) * x.Element(j, 0);
        x.Element(i, 0) = t / u.Element(i, i);
    }
    return TRUE;
}

void CPlainSolvers::InvertCholesky(const CQvMatrise& a, CQvMatrise& result, int& nError)
{
    CQvMatrise u;
    CholeskyFactor(a, u, nError);
    const int n = u.GetRows();
    if (nError != 0 || n == 0) {
        result = CQvMatrise();
        return;
    }
    result.Resize(n, n);
    CQvMatrise b, x, y;
    for (int i = 0; i < n; ++i) {
        // Relies on Resize clearing the cells, or the 1 of the previous column would remain.
        b.Resize(n, 1);
        b.Element(i, 0) = 1;
        if (!CholeskySolve(u, b, x, y, nError)) {
            result = CQvMatrise();
            return;
        }
        for (int r = 0; r < n; ++r)
            result.Element(r, i) += x.Element(r, 0);
    }
}
