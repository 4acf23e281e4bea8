#pragma once
// CCholeskyProfile: the skyline of the upper triangle of a square matrix,
// and the Cholesky factorisation and substitutions that run on it.
//
// First(j) is the first row of column j (at or above the diagonal) holding
// a non-zero, Last(i) the last column of row i (at or right of the
// diagonal) holding one; everything outside is an exact zero. A banded
// system then costs O(n b^2) to factor and O(n b) per solve instead of
// O(n^3) and O(n^2).
//
// Every sum runs in the order of the dense algorithm and leaves out only
// products with an exactly zero factor, which changes nothing as long as
// the other factor is finite and the running sum never is -0. The full
// profile (First 0, Last n - 1) is the dense algorithm itself: a matrix
// holding a value that is not finite, or -0, gets it from the start, and a
// result that turns out not finite is computed again on it.

#include <cstddef>
#include <vector>

class CCholeskyProfile {
public:
    // The skyline of the n x n row-major matrix pData; the full profile when
    // the upper triangle holds a value that is not finite or is -0.
    CCholeskyProfile(const double* pData, int n);
    static CCholeskyProfile Full(int n);

    bool IsFull() const { return m_bFull; }
    int First(int j) const { return m_first[std::size_t(j)]; }
    int Last(int i) const { return m_last[std::size_t(i)]; }

    // Turns the skyline of a matrix into that of its Cholesky factor, which
    // shares its columns' first rows (rows fill in up to the skyline).
    void ExtendToFactor();

    // Factors a into u (both n x n, u zero-filled) with the skyline of a;
    // answers the error code (CQvMatrise::err...). bFinite is false when an
    // element written to u is not finite.
    int Factor(const double* a, double* u, bool& bFinite) const;

    // Keeps the elements of u inside the skyline packed (columns for the
    // forward, rows for the backward substitution), so that the solves of
    // a whole inverse run in cache.
    void Pack(const double* u);
    // Solves U^T U x = b with the packed u (y the forward solution).
    // Answers false when the shortcuts may have changed the result; the
    // full profile always answers true.
    bool Solve(const double* b, double* x, double* y) const;

    // Right-hand sides solved side by side: independent sums keep the
    // processor busy where a single back substitution waits on each row.
    static constexpr int kLanes = 8;
    // Solves kLanes systems at once, element (i, c) of b, x and y at
    // i * kLanes + c; as Solve for each lane. Not on the full profile.
    bool SolveLanes(const double* b, double* x, double* y) const;

private:
    explicit CCholeskyProfile(int n);

    template <int K>
    bool SolveInterleaved(const double* b, double* x, double* y) const;

    double Above(int j, int i) const { return m_columns[m_columnStart[std::size_t(i)] + std::size_t(j - First(i))]; }
    double Right(int i, int j) const { return m_rows[m_rowStart[std::size_t(i)] + std::size_t(j - i - 1)]; }

    int m_n;
    bool m_bFull = true;
    std::vector<int> m_first;
    std::vector<int> m_last;
    // Packed: U(j, i) for First(i) <= j < i, U(i, j) for i < j <= Last(i),
    // and the diagonal.
    std::vector<std::size_t> m_columnStart;
    std::vector<double> m_columns;
    std::vector<std::size_t> m_rowStart;
    std::vector<double> m_rows;
    std::vector<double> m_diagonal;
};
