#include "statics/matrix/GaussJordanRows.h"

#include "statics/matrix/QvMatrise.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int kScanBlock = 8;

// Zero (+0 or -0) tested a block at a time: the bits without the sign.
bool IsZeroBlock(const double* p)
{
    std::uint64_t bits = 0;
    for (int k = 0; k < kScanBlock; ++k)
        bits |= std::bit_cast<std::uint64_t>(p[k]) << 1;
    return bits == 0;
}

// The first index in [lo, hi) whose element is not zero; hi when none.
int FirstNonZero(const double* p, int lo, int hi)
{
    while (lo + kScanBlock <= hi && IsZeroBlock(p + lo))
        lo += kScanBlock;
    while (lo < hi && p[lo] == 0)
        ++lo;
    return lo;
}

// One past the last index in [lo, hi) whose element is not zero; lo when none.
int EndOfNonZero(const double* p, int lo, int hi)
{
    while (hi - kScanBlock >= lo && IsZeroBlock(p + hi - kScanBlock))
        hi -= kScanBlock;
    while (hi > lo && p[hi - 1] == 0)
        --hi;
    return hi;
}

} // namespace

CGaussJordanRows::CGaussJordanRows(const CQvMatrise& a)
    : m_n(a.GetRows()), m_nStride(2 * std::size_t(a.GetRows())),
      m_pCells(std::make_unique_for_overwrite<double[]>(m_nStride * std::size_t(m_n))),
      m_spans(2 * std::size_t(m_n))
{
    ASSERT(a.IsSquare());
#ifndef NDEBUG
    // Cells outside the spans are never read: poisoned, a stray read shows.
    std::fill(m_pCells.get(), m_pCells.get() + m_nStride * std::size_t(m_n), std::numeric_limits<double>::quiet_NaN());
#endif
    for (int r = 0; r < m_n; ++r) {
        const double* pA = a.GetData() + std::size_t(r) * std::size_t(m_n);
        const int lo = FirstNonZero(pA, 0, m_n);
        const int hi = EndOfNonZero(pA, lo, m_n);
        Span(r, 0) = {lo, hi};
        // 0 + a as the dense rows build it: -0 becomes +0.
        for (int c = lo; c < hi; ++c)
            *Cell(r, c) = 0.0 + pA[c];
        Span(r, 1) = {m_n + r, m_n + r + 1};
        *Cell(r, m_n + r) = 1.0;
    }
}

double CGaussJordanRows::At(int r, int c) const
{
    const CSpan& s = Span(r, c < m_n ? 0 : 1);
    return c >= s.lo && c < s.hi ? *Cell(r, c) : 0.0;
}

bool CGaussJordanRows::IsRefused(double d, double e)
{
    const double lo = std::min(d, e);
    const double hi = std::max(d, e);
    return lo != 0 && lo < CQvMatrise::kRowRatioMin * hi;
}

void CGaussJordanRows::Cover(int r, int nHalf, CSpan s)
{
    CSpan& span = Span(r, nHalf);
    if (span.IsEmpty()) {
        std::fill(Cell(r, s.lo), Cell(r, s.hi), 0.0);
        span = s;
        return;
    }
    if (s.lo < span.lo) {
        std::fill(Cell(r, s.lo), Cell(r, span.lo), 0.0);
        span.lo = s.lo;
    }
    if (s.hi > span.hi) {
        std::fill(Cell(r, span.hi), Cell(r, s.hi), 0.0);
        span.hi = s.hi;
    }
}

bool CGaussJordanRows::SubtractRow(int a, int b, double x)
{
    if (IsRefused(std::fabs(At(a, a)), std::fabs(x * At(b, b))))
        return false;
    if (!std::isfinite(x)) {
        // x * 0 is not 0: every column takes part.
        for (int nHalf = 0; nHalf < 2; ++nHalf) {
            const CSpan whole{nHalf * m_n, (nHalf + 1) * m_n};
            Cover(a, nHalf, whole);
            Cover(b, nHalf, whole);
        }
    }
    for (int nHalf = 0; nHalf < 2; ++nHalf)
        if (!Span(b, nHalf).IsEmpty())
            SubtractSpan(a, b, nHalf, x);
    return true;
}

void CGaussJordanRows::SubtractSpan(int a, int b, int nHalf, double x)
{
    const CSpan s = Span(b, nHalf);
    CSpan& span = Span(a, nHalf);
    double* pA = Cell(a, 0);
    const double* pB = Cell(b, 0);
    // Elements that row a gains start from +0, as the dense row holds them.
    const auto gain = [&](int lo, int hi) {
        for (int c = lo; c < hi; ++c)
            pA[c] = 0.0 - x * pB[c];
    };
    if (span.IsEmpty()) {
        gain(s.lo, s.hi);
        span = s;
    } else {
        const int lo = std::max(s.lo, span.lo);
        const int hi = std::min(s.hi, span.hi);
        for (int c = lo; c < hi; ++c)
            pA[c] -= x * pB[c];
        if (s.lo < span.lo) {
            gain(s.lo, std::min(s.hi, span.lo));
            std::fill(pA + std::min(s.hi, span.lo), pA + span.lo, 0.0); // a gap between the spans
            span.lo = s.lo;
        }
        if (s.hi > span.hi) {
            std::fill(pA + span.hi, pA + std::max(s.lo, span.hi), 0.0);
            gain(std::max(s.lo, span.hi), s.hi);
            span.hi = s.hi;
        }
    }
    // Eliminated elements often cancel to exactly 0: the span gives them
    // up, so that the left half stays a band.
    span.lo = FirstNonZero(pA, span.lo, span.hi);
    span.hi = EndOfNonZero(pA, span.lo, span.hi);
}

void CGaussJordanRows::ScaledRightHalf(int r, double f, double* pDest) const
{
    const CSpan& s = Span(r, 1);
    const int lo = s.IsEmpty() ? m_n : s.lo - m_n;
    const int hi = s.IsEmpty() ? m_n : s.hi - m_n;
    const double* pRow = Cell(r, m_n);
    const double zero = 0.0 * f; // a +0 element scaled: -0 for a negative f
    std::fill(pDest, pDest + lo, zero);
    for (int c = lo; c < hi; ++c)
        pDest[c] = pRow[c] * f;
    std::fill(pDest + hi, pDest + m_n, zero);
}
