#pragma once
// CGaussJordanRows: the augmented matrix [A | I] of the Gauss-Jordan
// inversion. Each row keeps, per half, the span of columns that may hold a
// non-zero; every element outside it is +0. A row operation works only on
// the span of the row it subtracts, so a tridiagonal system costs O(n^2)
// (the inverse is dense) instead of O(n) full passes over 2n columns.
//
// The results equal those of the dense rows bit for bit: no element is
// ever -0 (it starts as 0 + a, 1 or +0, and a - p gives -0 only from -0),
// so subtracting x * (+0) with a finite x leaves an element as it is. A
// factor that is not finite is applied over the whole row, as the dense
// rows do.

#include <cstddef>
#include <memory>
#include <vector>

class CQvMatrise;

class CGaussJordanRows {
public:
    // [a | I] for the square matrix a.
    explicit CGaussJordanRows(const CQvMatrise& a);

    // Element (r, c), c in 0 .. 2n - 1.
    double At(int r, int c) const;
    // Row a -= x * row b, guarded as CQvMatrise::SubtractRow.
    bool SubtractRow(int a, int b, double x);
    // Row r of the right half times f (as the dense row would be scaled)
    // into pDest (n elements).
    void ScaledRightHalf(int r, double f, double* pDest) const;

    // The refusal of a row operation: |(a, a)| = d and |x * (b, b)| = e are
    // both non-zero and differ by more than ten orders of magnitude.
    static bool IsRefused(double d, double e);

private:
    // Columns [lo, hi) of one half of a row; empty when lo >= hi.
    struct CSpan {
        int lo = 0;
        int hi = 0;
        bool IsEmpty() const { return lo >= hi; }
    };

    double* Cell(int r, int c) { return m_pCells.get() + std::size_t(r) * m_nStride + std::size_t(c); }
    const double* Cell(int r, int c) const { return m_pCells.get() + std::size_t(r) * m_nStride + std::size_t(c); }
    CSpan& Span(int r, int nHalf) { return m_spans[std::size_t(2 * r + nHalf)]; }
    const CSpan& Span(int r, int nHalf) const { return m_spans[std::size_t(2 * r + nHalf)]; }
    // Widens a span of row r to cover span s, clearing the cells it gains.
    void Cover(int r, int nHalf, CSpan s);
    // Row a -= x * row b over row b's span in one half.
    void SubtractSpan(int a, int b, int nHalf, double x);

    int m_n;
    std::size_t m_nStride;
    std::unique_ptr<double[]> m_pCells; // cells outside the spans are never read
    std::vector<CSpan> m_spans;         // per row: left half, right half
};
