/*
 * Stores a dense matrix of doubles row by row in one block, which a resize may enlarge but does
 * not shrink, and does its arithmetic, inversion and archiving. Operations resize their target to
 * suit the operands, uncleared where the whole of it is then written. Inversion goes three ways:
 * by cofactors with recursive minors, by row operations on CGaussJordanRows, or by a Cholesky
 * factor whose CCholeskyProfile then drives the substitutions. Failure shows as FALSE, an error
 * code or an empty result, while allocation and loading throw.
 */
#include "statics/matrix/QvMatrise.h"

#include "framework/document/QvDocument.h"

#include "statics/matrix/CholeskyProfile.h"
#include "statics/matrix/GaussJordanRows.h"

#include "platform/core/Archive.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

// Read chooses the stored layout by the document's format flags, not by this schema number.
IMPLEMENT_SERIAL(CQvMatrise, CObject, VERSIONABLE_SCHEMA | 0x1FE)

namespace {

bool IsValidSize(int n)
{
    return n >= 1 && n <= CQvMatrise::kMaxSize;
}

// Unlike IsValidSize this accepts 0, so that an empty matrix can be loaded again.
bool IsStoredSize(int n)
{
    return n >= 0 && n <= CQvMatrise::kMaxSize;
}

// The block comes from the C heap and must be released with free, not delete. Callers need no null
// test, since failure throws.
double* Allocate(std::size_t nCount, bool bCleared)
{
    void* p = bCleared ? std::calloc(nCount, sizeof(double)) : std::malloc(nCount * sizeof(double));
    if (!p)
        AfxThrowMemoryException();
    return static_cast<double*>(p);
}

// Minors below this magnitude in a whole row or column count as zero.
constexpr double kMinorFloor = 1e-30;

double Minor(const CQvMatrise& m, const std::vector<int>& rows, const std::vector<int>& cols);

// Expansion along the first remaining column, the signs counted over the
// remaining rows.
double Expand(const CQvMatrise& m, const std::vector<int>& rows, const std::vector<int>& cols)
{
    // Needs at least one row and as many columns as rows. For rows (4, 2) and (1, 3) the sum is 4
    // * 3 - 1 * 2 = 10.
    const std::vector<int> subCols(cols.begin() + 1, cols.end());
    std::vector<int> subRows(rows.size() - 1);
    double sum = 0;
    for (std::size_t t = 0; t < rows.size(); ++t) {
        // The two copies leave out rows[t]: from rows 0, 1, 2 with t = 1 they make 0, 2.
        std::copy(rows.begin(), rows.begin() + std::ptrdiff_t(t), subRows.begin());
        std::copy(rows.begin() + std::ptrdiff_t(t) + 1, rows.end(), subRows.begin() + std::ptrdiff_t(t));
        const double term = m.Element(rows[t], cols[0]) * Minor(m, subRows, subCols);
        sum += t % 2 ? -term : term;
    }
    return sum;
}

// The minor over the rows and columns not yet removed: 0 at once when a
// remaining row or column has nothing above the floor.
double Minor(const CQvMatrise& m, const std::vector<int>& rows, const std::vector<int>& cols)
{
    // The empty minor is 1, so that expanding a 1 x 1 matrix gives its single element.
    if (rows.empty())
        return 1.0;
    // Answered before the floor test, so a single element below the floor keeps its value.
    if (rows.size() == 1)
        return m.Element(rows[0], cols[0]);
    const auto counts = [&m](int r, int c) { return std::fabs(m.Element(r, c)) > kMinorFloor; };
    for (int r : rows)
        if (std::none_of(cols.begin(), cols.end(), [&](int c) { return counts(r, c); }))
            return 0.0;
    for (int c : cols)
        if (std::none_of(rows.begin(), rows.end(), [&](int r) { return counts(r, c); }))
            return 0.0;
    // Expand calls back with one row and one column fewer, which ends the recursion at a single
    // element.
    return Expand(m, rows, cols);
}

// With nLeftOut = -1 the list holds all n indexes.
std::vector<int> IndexesWithout(int n, int nLeftOut)
{
    std::vector<int> indexes;
    indexes.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i)
        if (i != nLeftOut)
            indexes.push_back(i);
    return indexes;
}

} // namespace

CQvMatrise::CQvMatrise(int nRows, int nCols)
{
    Resize(nRows, nCols);
}

CQvMatrise::CQvMatrise(const CQvMatrise& other)
    : CObject()
{
    // Only the elements in use are copied; spare capacity of the other block is not taken over.
    const std::size_t nCount = other.Size();
    if (nCount > 0) {
        m_pData.reset(Allocate(nCount, false));
        m_nAllocated = nCount;
        std::memcpy(m_pData.get(), other.m_pData.get(), nCount * sizeof(double));
    }
    m_nRows = other.m_nRows;
    m_nCols = other.m_nCols;
}

CQvMatrise::CQvMatrise(CQvMatrise&& other) noexcept
    : CObject()
{
    Swap(other);
}

CQvMatrise& CQvMatrise::operator=(const CQvMatrise& other)
{
    if (this != &other) {
        // The copy is made before anything changes here, so an allocation that throws leaves this
        // matrix as it was. The old block goes with the temporary.
        CQvMatrise copy(other);
        Swap(copy);
    }
    return *this;
}

CQvMatrise& CQvMatrise::operator=(CQvMatrise&& other) noexcept
{
    // The other matrix receives this one's old block and size, and is not emptied.
    Swap(other);
    return *this;
}

void CQvMatrise::Swap(CQvMatrise& other) noexcept
{
    std::swap(m_pData, other.m_pData);
    std::swap(m_nAllocated, other.m_nAllocated);
    std::swap(m_nRows, other.m_nRows);
    std::swap(m_nCols, other.m_nCols);
}

BOOL CQvMatrise::ResizeUncleared(int nRows, int nCols)
{
    if (!IsValidSize(nRows) || !IsValidSize(nCols))
        return FALSE;
    const std::size_t nCount = std::size_t(nRows) * std::size_t(nCols);
    // A block that is large enough is kept with its old values, while a new one has undefined
    // contents. Callers must therefore write every element before reading it.
    if (nCount > m_nAllocated) {
        m_pData.reset(Allocate(nCount, false));
        m_nAllocated = nCount;
    }
    m_nRows = nRows;
    m_nCols = nCols;
    return TRUE;
}

BOOL CQvMatrise::Resize(int nRows, int nCols)
{
    if (!IsValidSize(nRows) || !IsValidSize(nCols))
        return FALSE;
    const std::size_t nCount = std::size_t(nRows) * std::size_t(nCols);
    if (nCount > m_nAllocated) {
        // A fresh block comes cleared (large ones straight from the system).
        m_pData.reset(Allocate(nCount, true));
        m_nAllocated = nCount;
    } else {
        // A reused block still holds earlier values, so the part now in use is cleared.
        std::fill(m_pData.get(), m_pData.get() + nCount, 0.0);
    }
    m_nRows = nRows;
    m_nCols = nCols;
    return TRUE;
}

BOOL CQvMatrise::ResizeForBoth(const CQvMatrise& a, const CQvMatrise& b)
{
    return Resize(std::max(a.m_nRows, b.m_nRows), std::max(a.m_nCols, b.m_nCols));
}

BOOL CQvMatrise::ResizeLike(const CQvMatrise& m)
{
    return Resize(m.m_nRows, m.m_nCols);
}

void CQvMatrise::Zero()
{
    std::fill(m_pData.get(), m_pData.get() + Size(), 0.0);
}

void CQvMatrise::ZeroRow(int nRow)
{
    ASSERT(nRow >= 0 && nRow < m_nRows);
    std::fill(Row(nRow), Row(nRow) + m_nCols, 0.0);
}

void CQvMatrise::ZeroColumn(int nCol)
{
    ASSERT(nCol >= 0 && nCol < m_nCols);
    for (int r = 0; r < m_nRows; ++r)
        Row(r)[nCol] = 0.0;
}

BOOL CQvMatrise::Combine(const CQvMatrise& a, const CQvMatrise& b, bool bSubtract)
{
    // Matching sizes also mean that the resize below keeps the block when a or b is this matrix.
    // Two empty matrices pass this test but are refused by the resize.
    if (a.m_nRows != b.m_nRows || a.m_nCols != b.m_nCols)
        return FALSE;
    // Every element is written (element by element, so a or b may be this).
    if (!ResizeUncleared(a.m_nRows, a.m_nCols))
        return FALSE;
    const std::size_t nCount = Size();
    for (std::size_t i = 0; i < nCount; ++i)
        m_pData[i] = bSubtract ? a.m_pData[i] - b.m_pData[i] : a.m_pData[i] + b.m_pData[i];
    return TRUE;
}

BOOL CQvMatrise::Add(const CQvMatrise& a, const CQvMatrise& b)
{
    return Combine(a, b, false);
}

BOOL CQvMatrise::Subtract(const CQvMatrise& a, const CQvMatrise& b)
{
    return Combine(a, b, true);
}

BOOL CQvMatrise::Multiply(const CQvMatrise& a, const CQvMatrise& b)
{
    if (a.m_nCols != b.m_nRows)
        return FALSE;
    // Each factor element is read for several sums, so writing into a factor would spoil later
    // ones. The product is built aside and swapped in.
    if (this == &a || this == &b) {
        CQvMatrise product;
        if (!product.Multiply(a, b))
            return FALSE;
        Swap(product);
        return TRUE;
    }
    if (!ResizeUncleared(a.m_nRows, b.m_nCols))
        return FALSE;
    for (int i = 0; i < m_nRows; ++i) {
        for (int j = 0; j < m_nCols; ++j) {
            // Summed in long double and rounded to double once at the end; this gains precision
            // where the platform's long double is wider.
            long double sum = 0;
            for (int k = 0; k < a.m_nCols; ++k)
                sum += static_cast<long double>(a.Element(i, k)) * static_cast<long double>(b.Element(k, j));
            Element(i, j) = static_cast<double>(sum);
        }
    }
    return TRUE;
}

CQvMatrise CQvMatrise::operator+(const CQvMatrise& other) const
{
    // The answer of Add is not passed on: with unequal sizes the sum stays as default-constructed.
    CQvMatrise sum;
    sum.Add(*this, other);
    return sum;
}

CQvMatrise CQvMatrise::operator*(const CQvMatrise& other) const
{
    CQvMatrise product;
    product.Multiply(*this, other);
    return product;
}

BOOL CQvMatrise::Assign(const CQvMatrise& m)
{
    if (this == &m)
        return TRUE;
    // Reuses the present block when it is large enough, unlike operator=. An empty source is
    // refused and leaves this matrix unchanged.
    if (!ResizeUncleared(m.m_nRows, m.m_nCols))
        return FALSE;
    std::memcpy(m_pData.get(), m.m_pData.get(), Size() * sizeof(double));
    return TRUE;
}

bool CQvMatrise::IsEqual(const CQvMatrise& m) const
{
    if (m_nRows != m.m_nRows || m_nCols != m.m_nCols)
        return false;
    const std::size_t nCount = Size();
    for (std::size_t i = 0; i < nCount; ++i) {
        const double a = m_pData[i];
        const double b = m.m_pData[i];
        if (a == b)
            continue;
        // Relative for large values, an absolute floor for small ones.
        const double tolerance = std::max(1e-10 * std::max(std::fabs(a), std::fabs(b)), 1e-6);
        // The floor of 1e-6 governs up to a magnitude of 1e4; at 1e6 the tolerance is 1e-4. The
        // negated test makes a NaN unequal.
        if (!(std::fabs(a - b) <= tolerance))
            return false;
    }
    return true;
}

BOOL CQvMatrise::AddSubMatrix(int nRow, int nCol, const CQvMatrise& m)
{
    // The whole block must fit, and this is tested before the first write. A 4 x 4 block fits a 6
    // x 6 matrix at (2, 2) but not at (3, 3).
    if (nRow < 0 || nCol < 0 || nRow + m.m_nRows > m_nRows || nCol + m.m_nCols > m_nCols)
        return FALSE;
    for (int r = 0; r < m.m_nRows; ++r) {
        double* pDest = Row(nRow + r) + nCol;
        const double* pSource = m.Row(r);
        for (int c = 0; c < m.m_nCols; ++c)
            pDest[c] += pSource[c];
    }
    return TRUE;
}

double CQvMatrise::Determinant() const
{
    // InvertByCofactors relies on this 0 to give an empty result for a matrix that has no
    // determinant.
    if (!IsSquare() || m_nRows == 0)
        return 0.0;
    // Starts in Expand and not in Minor, so the floor test applies to the minors but not to the
    // full matrix.
    return Expand(*this, IndexesWithout(m_nRows, -1), IndexesWithout(m_nCols, -1));
}

void CQvMatrise::InvertByCofactors(CQvMatrise& result) const
{
    const double det = Determinant();
    if (!IsSquare() || det == 0) {
        result.SetEmpty();
        return;
    }
    const int n = m_nRows;
    // Built aside because the minors keep reading this matrix, which may also be the result.
    CQvMatrise inverse;
    VERIFY(inverse.ResizeUncleared(n, n));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // The adjugate is the transposed cofactor matrix.
            const double minor = Minor(*this, IndexesWithout(n, j), IndexesWithout(n, i));
            // For rows (4, 2) and (1, 3) the determinant is 10. Element (0, 1) leaves out row 1
            // and column 0, so the minor is 2 and the odd sign gives -0.2.
            inverse.Element(i, j) = ((i + j) % 2 ? -minor : minor) / det;
        }
    }
    result.Swap(inverse);
}

void CQvMatrise::ScaleRow(int nRow, double f)
{
    ASSERT(nRow >= 0 && nRow < m_nRows);
    double* p = Row(nRow);
    for (int c = 0; c < m_nCols; ++c)
        p[c] *= f;
}

BOOL CQvMatrise::SubtractRow(int a, int b, double x)
{
    ASSERT(a >= 0 && a < m_nRows && a < m_nCols && b >= 0 && b < m_nRows && b < m_nCols);
    // Tested before the row is touched, so a refused operation leaves row a unchanged.
    if (CGaussJordanRows::IsRefused(std::fabs(Element(a, a)), std::fabs(x * Element(b, b))))
        return FALSE;
    double* pA = Row(a);
    const double* pB = Row(b);
    for (int c = 0; c < m_nCols; ++c)
        pA[c] -= x * pB[c];
    return TRUE;
}

int CQvMatrise::InvertGaussJordan(CQvMatrise& result) const
{
    if (!IsSquare())
        return errNotSquare;
    // The passes clear only the elements next to the diagonal, and rows are not exchanged. The
    // matrix must therefore have no non-zero further out than the first diagonal on either side.
    const int n = m_nRows;
    const auto isPivot = [](double p) { return std::fabs(p) >= kPivotFloor; };
    // All work is done on this copy, so the result may be this matrix and stays untouched when an
    // error is answered.
    CGaussJordanRows m(*this);
    // Forward: each row clears the element below its pivot.
    for (int i = 0; i + 1 < n; ++i) {
        const double p = m.At(i, i);
        if (!isPivot(p))
            return errZeroPivot;
        // The factor times the pivot is about the element being cleared, so the guard weighs that
        // element against the diagonal of its own row. For rows (4, 2) and (2, 3) the factor is
        // 0.5 and the second row becomes (0, 2 | -0.5, 1).
        if (!m.SubtractRow(i + 1, i, m.At(i + 1, i) / p))
            return errNearlySingular;
    }
    // Backward: each row clears the element above its pivot.
    for (int i = n - 1; i >= 1; --i) {
        const double p = m.At(i, i);
        if (!isPivot(p))
            return errZeroPivot;
        if (!m.SubtractRow(i - 1, i, m.At(i - 1, i) / p))
            return errNearlySingular;
    }
    // With n = 1 neither pass runs, so this is then the only pivot test before the division.
    for (int i = n - 1; i >= 0; --i)
        if (!isPivot(m.At(i, i)))
            return errZeroPivot;
    if (n == 0)
        return errNone;
    // Scaling each row by its pivot leaves the inverse in the right half.
    if (result.m_nRows != n || result.m_nCols != n)
        VERIFY(result.ResizeUncleared(n, n));
    for (int i = 0; i < n; ++i)
        m.ScaledRightHalf(i, 1.0 / m.At(i, i), result.Row(i));
    return errNone;
}

void CQvMatrise::CholeskyFactor(CQvMatrise& u, int& nError) const
{
    // Factor clears its target before reading the matrix, so factoring in place needs a separate
    // target.
    if (&u == this) {
        CQvMatrise factor;
        Factor(factor, nError);
        u.Swap(factor);
        return;
    }
    Factor(u, nError);
}

CCholeskyProfile CQvMatrise::Factor(CQvMatrise& u, int& nError) const
{
    // Finds the upper triangular U with U^T U equal to this matrix. Only the upper triangle is
    // read, so symmetry is assumed and not tested. Rows (4, 2) and (2, 5) give U with rows (2, 1)
    // and (0, 2).
    nError = errNone;
    if (!IsSquare()) {
        nError = errNotSquare;
        u.SetEmpty();
        return CCholeskyProfile::Full(0);
    }
    const int n = m_nRows;
    if (n == 0) {
        u.SetEmpty();
        return CCholeskyProfile::Full(0);
    }
    // The factorisation writes only inside the skyline and relies on zeros everywhere else, so a
    // cleared target is required.
    VERIFY(u.Resize(n, n));
    CCholeskyProfile profile(GetData(), n);
    bool bFinite = true;
    nError = profile.Factor(GetData(), u.m_pData.get(), bFinite);
    // Skipping a zero factor is exact only while the other factor is finite. Otherwise the factor
    // is cleared and computed again densely, and the second error code replaces the first.
    if (!bFinite && !profile.IsFull()) {
        u.Zero();
        profile = CCholeskyProfile::Full(n);
        nError = profile.Factor(GetData(), u.m_pData.get(), bFinite);
    }
    // The factor can be non-zero where the matrix is zero. In a 3 x 3 matrix with (0, 2) set and
    // (1, 2) zero, U(1, 2) can fill in, so row 1 must reach column 2 before the profile is packed.
    profile.ExtendToFactor();
    return profile;
}

BOOL CQvMatrise::CholeskySolve(const CQvMatrise& b, CQvMatrise& x, CQvMatrise& y, int& nError) const
{
    // This matrix must already be the factor U, as CholeskyFactor leaves it. Only the first column
    // of b is solved, and unsuitable sizes are answered as errNotSquare.
    if (!IsSquare() || b.m_nRows != m_nRows || b.m_nCols < 1) {
        nError = errNotSquare;
        return FALSE;
    }
    nError = errNone;
    const int n = m_nRows;
    if (n == 0) {
        x.SetEmpty();
        y.SetEmpty();
        return TRUE;
    }
    const std::size_t nCount = std::size_t(n);
    // Working on separate vectors lets x or y be the same matrix as b or as the factor.
    std::vector<double> vb(nCount), vx(nCount), vy(nCount);
    for (int i = 0; i < n; ++i)
        vb[std::size_t(i)] = b.Element(i, 0);
    // The skyline is scanned from U itself, fill-in included, so it needs no ExtendToFactor.
    CCholeskyProfile profile(GetData(), n);
    profile.Pack(GetData());
    // Forward U^T y = b, then backward U x = y. For U with rows (2, 1) and (0, 2) and b = (8, 12),
    // y is (4, 4) and x is (1, 2).
    if (!profile.Solve(vb.data(), vx.data(), vy.data())) {
        CCholeskyProfile full = CCholeskyProfile::Full(n);
        full.Pack(GetData());
        full.Solve(vb.data(), vx.data(), vy.data());
    }
    for (CQvMatrise* pOut : {&x, &y})
        if (pOut->m_nRows != n || pOut->m_nCols != 1)
            VERIFY(pOut->ResizeUncleared(n, 1));
    std::copy(vx.begin(), vx.end(), x.m_pData.get());
    std::copy(vy.begin(), vy.end(), y.m_pData.get());
    return TRUE;
}

void CQvMatrise::InvertCholesky(CQvMatrise& result, int& nError) const
{
    CQvMatrise u;
    CCholeskyProfile profile = Factor(u, nError);
    // Taken from u, which Factor leaves empty for a matrix that is empty or not square.
    const int n = u.m_nRows;
    if (nError != errNone || n == 0) {
        result.SetEmpty();
        return;
    }
    // One skyline serves every column, a block of unit vectors at a time;
    // a block whose shortcuts fail is solved again on the full profile.
    profile.Pack(u.GetData());
    std::unique_ptr<CCholeskyProfile> pFull;
    const auto plain = [&]() -> const CCholeskyProfile& {
        if (profile.IsFull())
            return profile;
        // The dense profile is packed at the first block that needs it and then kept for later
        // blocks.
        if (!pFull) {
            pFull = std::make_unique<CCholeskyProfile>(CCholeskyProfile::Full(n));
            pFull->Pack(u.GetData());
        }
        return *pFull;
    };
    constexpr int K = CCholeskyProfile::kLanes;
    const std::size_t nCount = std::size_t(n);
    std::vector<double> b(nCount * K), x(nCount * K), y(nCount * K);
    std::vector<double> bLane(nCount), xLane(nCount), yLane(nCount);
    VERIFY(result.ResizeUncleared(n, n));
    for (int i0 = 0; i0 < n; i0 += K) {
        // With n = 10 the blocks hold 8 and 2 columns. The unused lanes of the last block solve a
        // zero right-hand side and are not copied out.
        const int nLanes = std::min(K, n - i0);
        std::fill(b.begin(), b.end(), 0.0);
        for (int c = 0; c < nLanes; ++c)
            b[std::size_t(i0 + c) * K + std::size_t(c)] = 1.0;
        // The full profile is tested first because SolveLanes does not accept it.
        if (profile.IsFull() || !profile.SolveLanes(b.data(), x.data(), y.data())) {
            for (int c = 0; c < nLanes; ++c) {
                std::fill(bLane.begin(), bLane.end(), 0.0);
                bLane[std::size_t(i0 + c)] = 1.0;
                plain().Solve(bLane.data(), xLane.data(), yLane.data());
                // Put back in the interleaved layout, so that one loop below writes out either
                // kind of solution.
                for (std::size_t r = 0; r < nCount; ++r)
                    x[r * K + std::size_t(c)] = xLane[r];
            }
        }
        // Added into a cleared result as columns i0...: -0 becomes +0.
        for (int r = 0; r < n; ++r) {
            double* pDest = result.Row(r) + i0;
            const double* pX = x.data() + std::size_t(r) * K;
            for (int c = 0; c < nLanes; ++c)
                pDest[c] = 0.0 + pX[c];
        }
    }
}

BOOL CQvMatrise::GetFormatFlags(CArchive& ar, int& nFlags) const
{
    nFlags = 0;
    CDocument* pDocument = ar.m_pDocument;
    if (!pDocument || !pDocument->IsKindOf(RUNTIME_CLASS(CQvDocument)))
        return TRUE; // no document of ours: the current format
    // Read turns a refusal by the document into a badSchema exception.
    DWORD dwFlags = 0;
    const BOOL bAccepted = static_cast<CQvDocument*>(pDocument)->GetFormatFlags(dwFlags);
    nFlags = int(dwFlags);
    return bAccepted;
}

void CQvMatrise::Serialize(CArchive& ar)
{
    if (ar.IsLoading()) {
        Read(ar);
        return;
    }
    // Sizes are written as 32-bit numbers whatever the flags say; the 16-bit form is only read.
    // Read must follow the same order: rows, columns, elements.
    ar << std::int32_t(m_nRows) << std::int32_t(m_nCols);
    const std::size_t nCount = Size();
    for (std::size_t i = 0; i < nCount; ++i)
        ar << m_pData[i];
}

void CQvMatrise::Read(CArchive& ar)
{
    const CString fileName = ar.GetFile() ? ar.GetFile()->GetFilePath() : CString();
    int nFlags = 0;
    if (!GetFormatFlags(ar, nFlags))
        AfxThrowArchiveException(CArchiveException::badSchema, fileName);
    int nRows = 0;
    int nCols = 0;
    if (nFlags & kFormatShortSizes) {
        std::int16_t r = 0, c = 0;
        ar >> r >> c;
        nRows = r;
        nCols = c;
    } else {
        std::int32_t r = 0, c = 0;
        ar >> r >> c;
        nRows = r;
        nCols = c;
    }
    // Negative or too large sizes must be stopped before they are converted to unsigned and
    // multiplied.
    if (!IsStoredSize(nRows) || !IsStoredSize(nCols))
        AfxThrowArchiveException(CArchiveException::badIndex, fileName);
    const std::size_t nCount = std::size_t(nRows) * std::size_t(nCols);
    // Tested before allocating, so a wrong size in the file does not lead to a large block being
    // requested first.
    if (nCount * sizeof(double) > ar.GetBytesLeft())
        AfxThrowArchiveException(CArchiveException::endOfFile, fileName);

    // Read aside, so that a failure leaves this matrix as it was.
    CQvMatrise loaded;
    if (nCount > 0) {
        loaded.m_pData.reset(Allocate(nCount, false));
        loaded.m_nAllocated = nCount;
    }
    loaded.m_nRows = nRows;
    loaded.m_nCols = nCols;
    for (std::size_t i = 0; i < nCount; ++i)
        ar >> loaded.m_pData[i];
    // The previous block passes to the temporary and is released with it.
    Swap(loaded);
}
