// The matrix of the statics: sizes and storage, arithmetic, cofactors, the
// solvers with their error codes, the archive form (also damaged), and the
// banded solvers held bit for bit to the plain dense reference.
#include "bench/BeamSystems.h"
#include "bench/PlainSolvers.h"
#include "statics/matrix/QvMatrise.h"

#include "framework/document/QvDocument.h"

#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using Rows = std::initializer_list<std::initializer_list<double>>;
using Bytes = std::vector<BYTE>;

// The column count comes from the first row, so the list needs at least one row, and a later row
// must not be longer than the first. A shorter row leaves its last elements as the constructor
// made them.
CQvMatrise Make(Rows rows)
{
    CQvMatrise m(int(rows.size()), int(rows.begin()->size()));
    int r = 0;
    for (const auto& row : rows) {
        int c = 0;
        for (double v : row)
            m.Element(r, c++) = v;
        ++r;
    }
    return m;
}

// Same size and the same bits in every element (NaN and -0 included).
bool SameBits(const CQvMatrise& a, const CQvMatrise& b)
{
    // Sizes are compared first because the byte count below is taken from a alone. A 2 x 3 and a 3
    // x 2 matrix have equally many elements but must still differ.
    if (a.GetRows() != b.GetRows() || a.GetColumns() != b.GetColumns())
        return false;
    const std::size_t n = std::size_t(a.GetRows()) * std::size_t(a.GetColumns());
    // Without elements memcmp is skipped, so nothing depends on what GetData returns for an empty
    // matrix. Comparing bytes lets a NaN match itself and tells -0 from +0, both of which == would
    // get the other way round.
    return n == 0 || std::memcmp(a.GetData(), b.GetData(), n * sizeof(double)) == 0;
}

// Tests the bits rather than the value, so an element of -0 counts as not cleared. An empty matrix
// passes, as there is nothing to visit; callers that care check the size as well.
bool AllZero(const CQvMatrise& m)
{
    for (int r = 0; r < m.GetRows(); ++r)
        for (int c = 0; c < m.GetColumns(); ++c)
            if (std::bit_cast<std::uint64_t>(m.Element(r, c)) != 0)
                return false;
    return true;
}

// Tolerance 0 demands equal values, though -0 still matches 0. The assertions on the size leave
// only this helper, so the calling test goes on after a mismatch.
void ExpectNear(const CQvMatrise& m, Rows expected, double tolerance = 1e-12)
{
    ASSERT_EQ(m.GetRows(), int(expected.size()));
    int r = 0;
    for (const auto& row : expected) {
        // Checked for each row before its elements are read, so that a wrong expectation ends here
        // and not in an access outside the matrix.
        ASSERT_EQ(m.GetColumns(), int(row.size()));
        int c = 0;
        for (double v : row) {
            EXPECT_NEAR(m.Element(r, c), v, tolerance) << "(" << r << ", " << c << ")";
            ++c;
        }
        ++r;
    }
}

// ---------------------------------------------------------------- sizes

TEST(QvMatriseSizeTest, ResizeAcceptsOneTo1023AndRefusesTheRestUnchanged)
{
    struct Case {
        int rows, cols;
        BOOL ok;
    } const cases[] = {
        {0, 5, FALSE}, {5, 0, FALSE}, {-1, 3, FALSE}, {1024, 1, FALSE}, {1, 1024, FALSE},
        {1023, 1, TRUE}, {1, 1023, TRUE}, {1, 1, TRUE}, {1023, 1023, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.cols));
        // Starts with six non-zero elements, so that both outcomes show: an accepted size must
        // clear them, a refused one must keep the size and every bit.
        CQvMatrise m = Make({{1, 2, 3}, {4, 5, 6}});
        const CQvMatrise before(m);
        EXPECT_EQ(m.Resize(c.rows, c.cols), c.ok);
        if (c.ok) {
            EXPECT_EQ(m.GetRows(), c.rows);
            EXPECT_EQ(m.GetColumns(), c.cols);
            EXPECT_TRUE(AllZero(m));
        } else {
            EXPECT_TRUE(SameBits(m, before));
        }
    }
}

TEST(QvMatriseSizeTest, ShrinkingKeepsTheAllocationAndEveryResizeClears)
{
    // The values run from 1 to 16 so that no element is zero by chance; one that Resize forgot to
    // clear would be noticed.
    CQvMatrise m(4, 4);
    for (int i = 0; i < 16; ++i)
        m.Element(i / 4, i % 4) = i + 1;
    const double* pData = m.GetData();
    ASSERT_TRUE(m.Resize(2, 2));
    EXPECT_EQ(m.GetData(), pData);
    EXPECT_TRUE(AllZero(m));
    // In contiguous storage this is the fourth of 16 elements, so the 7 would surface again at 4 x
    // 4 if growing within the allocation did not clear. So would the old 5 to 16, had shrinking
    // cleared just the four elements in use.
    m.Element(1, 1) = 7;
    ASSERT_TRUE(m.Resize(4, 4)); // within the allocation again
    EXPECT_EQ(m.GetData(), pData);
    EXPECT_TRUE(AllZero(m));
    // 25 elements no longer fit the 16 allocated. The address is not compared here, since a new
    // block may lie anywhere.
    ASSERT_TRUE(m.Resize(5, 5));
    EXPECT_TRUE(AllZero(m));

    CQvMatrise both;
    // Rows and columns are maximised separately: max(2, 3) = 3 and max(5, 1) = 5, a size that
    // neither argument has.
    EXPECT_TRUE(both.ResizeForBoth(CQvMatrise(2, 5), CQvMatrise(3, 1)));
    EXPECT_EQ(both.GetRows(), 3);
    EXPECT_EQ(both.GetColumns(), 5);
    EXPECT_TRUE(both.ResizeLike(CQvMatrise(1, 2)));
    EXPECT_EQ(both.GetRows(), 1);
    EXPECT_EQ(both.GetColumns(), 2);
    EXPECT_FALSE(both.ResizeLike(CQvMatrise()));
}

TEST(QvMatriseSizeTest, ZeroRowAndColumnClearOnlyTheirElements)
{
    CQvMatrise m = Make({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    m.ZeroRow(1);
    m.ZeroColumn(2);
    ExpectNear(m, {{1, 2, 0}, {0, 0, 0}, {7, 8, 0}}, 0);
    m.Zero();
    EXPECT_TRUE(AllZero(m));
}

TEST(QvMatriseSizeDeathTest, ElementAssertsItsBounds)
{
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are compiled out";
#else
    // The threadsafe style runs the test binary anew for each death statement instead of going on
    // in a fork of a process that may have other threads. The empty pattern below matches any
    // message, so only the death itself counts.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CQvMatrise m(2, 2);
    EXPECT_DEATH(m.Element(2, 0) = 1, "");
    EXPECT_DEATH(m.Element(0, -1) = 1, "");
#endif
}

// ----------------------------------------------------------- arithmetic

TEST(QvMatriseArithmeticTest, AddSubtractMultiplyAndOperators)
{
    // All values and results here are exact in binary, which is why a tolerance of 0 holds. The
    // first product element is 1 * 1 + 2 * 0 + 3 * 2 = 7.
    const CQvMatrise a = Make({{1, 2, 3}, {4, 5, 6}});
    const CQvMatrise b = Make({{0.5, -1, 2}, {0, 1, -6}});
    CQvMatrise m;
    ASSERT_TRUE(m.Add(a, b));
    ExpectNear(m, {{1.5, 1, 5}, {4, 6, 0}}, 0);
    ASSERT_TRUE(m.Subtract(a, b));
    ExpectNear(m, {{0.5, 3, 1}, {4, 4, 12}}, 0);
    ExpectNear(a + b, {{1.5, 1, 5}, {4, 6, 0}}, 0);

    const CQvMatrise c = Make({{1, 0}, {0, 1}, {2, -1}});
    ExpectNear(a * c, {{7, -1}, {16, -1}}, 0);
    // A factor may be the product itself.
    CQvMatrise s = Make({{1, 2}, {3, 4}});
    // The product must not be written over a factor that is still being read: with 7 already
    // stored in (0, 0), the next element would become 7 * 2 + 2 * 4 = 22 instead of 10.
    ASSERT_TRUE(s.Multiply(s, s));
    ExpectNear(s, {{7, 10}, {15, 22}}, 0);

    // Sizes that do not match change nothing.
    const CQvMatrise before(m);
    EXPECT_FALSE(m.Add(a, c));
    EXPECT_FALSE(m.Multiply(a, b));
    EXPECT_TRUE(SameBits(m, before));
    // The operator has no return code, so an empty matrix is its only sign that the sizes did not
    // match.
    EXPECT_TRUE((a * b).IsEmpty());
}

TEST(QvMatriseArithmeticTest, MultiplyAccumulatesInExtendedPrecision)
{
    // In doubles 1e16 + 1 is 1e16, and (1 + e)^2 loses its e^2: both sums
    // would come out 0.
    const double e = std::ldexp(1.0, -30);
    // Near 1e16 doubles are 2 apart, so the 1 is lost unless the sum has at least 54 bits. In the
    // second case (1 + e)^2 - (1 + 2e) = e^2 = 2^-60, which needs 61 bits from the leading 1 down.
    // The results are compared exactly, so a sum kept in plain doubles fails both.
    struct Case {
        CQvMatrise row, column;
        double product;
    } const cases[] = {
        {Make({{1e16, 1, -1e16}}), Make({{1}, {1}, {1}}), 1.0},
        {Make({{1 + e, -1}}), Make({{1 + e}, {1 + 2 * e}}), e * e},
    };
    for (const Case& c : cases)
        EXPECT_EQ((c.row * c.column).Element(0, 0), c.product);
}

TEST(QvMatriseArithmeticTest, AssignCopiesAndRefusesAnEmptySource)
{
    const CQvMatrise a = Make({{1, 2}, {3, 4}, {5, 6}});
    // A size other than that of a, so Assign has to change the size as well as copy the elements.
    CQvMatrise m(7, 7);
    ASSERT_TRUE(m.Assign(a));
    EXPECT_TRUE(SameBits(m, a));
    EXPECT_FALSE(m.Assign(CQvMatrise()));
    EXPECT_TRUE(SameBits(m, a));

    CQvMatrise copy(a);
    EXPECT_TRUE(SameBits(copy, a));
    // Assignment takes over an empty source, whereas Assign refuses it and keeps the old contents.
    // The two are not interchangeable where a failed calculation may have left an empty matrix.
    copy = CQvMatrise();
    EXPECT_TRUE(copy.IsEmpty());
}

TEST(QvMatriseArithmeticTest, IsEqualHasARelativeToleranceAndAnAbsoluteFloor)
{
    // A pair is equal if either bound accepts it. 1.0 and 1.0000000002 differ by 2e-10, more than
    // 1e-10 relative, but lie under the floor; at 1e6 the relative bound of 1e-4 is the wider one.
    // Two infinities need a test of their own, as their difference is NaN.
    struct Case {
        double a, b;
        bool equal;
    } const cases[] = {
        {5e-7, 0, true},          // below the floor of 1e-6
        {2e-6, 0, false},
        {1.0, 1.0000000002, true},
        {1.0, 1.000002, false},
        {1e6, 1e6 + 5e-5, true},  // 1e-10 relative: 1e-4
        {1e6, 1e6 + 2e-4, false},
        {-3, 3, false},
        {INFINITY, INFINITY, true},
        {NAN, NAN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " vs " + std::to_string(c.b));
        // The leading 0 is equal in both matrices, so the verdict has to come from the second
        // element; a comparison that stopped after the first would fail here.
        EXPECT_EQ(Make({{0, c.a}}).IsEqual(Make({{0, c.b}})), c.equal);
    }
    // Both hold two elements, so it is the shape that has to tell them apart.
    EXPECT_FALSE(CQvMatrise(2, 1).IsEqual(CQvMatrise(1, 2)));
}

TEST(QvMatriseArithmeticTest, AddSubMatrixAddsWhereTheBlockFits)
{
    // With n = 3 the system is 6 x 6, and a 4 x 4 block fits up to row and column 2, where it
    // covers 2 to 5. Starting at 3 it would reach index 6, one past the end.
    const int n = 3; // nodes: a 2n x 2n system of 4 x 4 element blocks
    const CQvMatrise block = Make({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}});
    struct Case {
        int row, col;
        BOOL fits;
    } const cases[] = {
        {2 * n - 4, 2 * n - 4, TRUE}, {2 * n - 3, 2 * n - 4, FALSE}, {2 * n - 4, 2 * n - 3, FALSE},
        {-1, 0, FALSE}, {0, 2, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + ", " + std::to_string(c.col));
        CQvMatrise system(2 * n, 2 * n);
        system.Element(0, 0) = 0.5;
        const CQvMatrise before(system);
        EXPECT_EQ(system.AddSubMatrix(c.row, c.col, block), c.fits);
        if (!c.fits) {
            // Refusal is all or nothing: at row 3 the block rows 3 to 5 would still lie inside,
            // but not even those may be added. The element loop is then skipped, as it would index
            // outside the system.
            EXPECT_TRUE(SameBits(system, before));
            continue;
        }
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(system.Element(c.row + r, c.col + k),
                          before.Element(c.row + r, c.col + k) + block.Element(r, k));
    }
}

// ------------------------------------------------------------ cofactors

TEST(QvMatriseCofactorsTest, DeterminantAndInverse)
{
    // Expanded along the first row: 2 * (4 - 1) - 1 * 2 = 4. The first element of the inverse is
    // its cofactor over that, 3 / 4 = 0.75.
    const CQvMatrise a = Make({{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}});
    EXPECT_DOUBLE_EQ(a.Determinant(), 4);
    CQvMatrise inverse;
    a.InvertByCofactors(inverse);
    ExpectNear(inverse, {{0.75, 0.5, 0.25}, {0.5, 1, 0.5}, {0.25, 0.5, 0.75}});

    const CQvMatrise b = Make({{4, 7}, {2, 6}});
    // The result still holds the 3 x 3 inverse from above, so the method has to set the size
    // itself. The determinant is 4 * 6 - 7 * 2 = 10, hence 6 / 10 = 0.6 in the corner.
    b.InvertByCofactors(inverse);
    ExpectNear(inverse, {{0.6, -0.7}, {-0.2, 0.4}});
    Make({{4}}).InvertByCofactors(inverse);
    ExpectNear(inverse, {{0.25}});
}

TEST(QvMatriseCofactorsTest, ARowOfTinyElementsMakesItsMinorsZero)
{
    // The true determinant is -t; the minors holding the tiny row count as
    // 0, so only the term of that row remains: -t * (2 * 7 - 3 * 5) = t.
    const double t = 1e-31;
    // The expected value fits an expansion down the first column, where the terms of 1 and 4 use
    // minors containing the tiny row. The second column would leave t * (1 * 7 - 3 * 4) = -5t, so
    // a change of the expansion shows here.
    EXPECT_EQ(Make({{1, 2, 3}, {t, t, t}, {4, 5, 7}}).Determinant(), t);
}

TEST(QvMatriseCofactorsTest, SingularOrNotSquareGivesAnEmptyInverse)
{
    for (const CQvMatrise& m : {Make({{1, 2}, {2, 4}}), Make({{1, 2, 3}, {4, 5, 6}})}) {
        // Starts non-empty, so that the test sees the result being emptied and not merely left
        // alone.
        CQvMatrise inverse = Make({{9}});
        m.InvertByCofactors(inverse);
        EXPECT_TRUE(inverse.IsEmpty());
    }
    // A determinant of 0 therefore does not tell a singular matrix from one that is not square;
    // callers who need to know must compare the sizes.
    EXPECT_EQ(Make({{1, 2, 3}, {4, 5, 6}}).Determinant(), 0);
}

// -------------------------------------------------------- Gauss-Jordan

TEST(QvMatriseGaussJordanTest, InvertsATridiagonalMatrix)
{
    const CQvMatrise a = Make({{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}});
    // The result already has the size of the matrix, here and in the reference test. On failure
    // this method leaves it untouched, whereas the other two inverses empty theirs, so the return
    // code has to be checked before the result is used.
    CQvMatrise inverse(3, 3);
    ASSERT_EQ(a.InvertGaussJordan(inverse), CQvMatrise::errNone);
    ExpectNear(inverse, {{0.75, 0.5, 0.25}, {0.5, 1, 0.5}, {0.25, 0.5, 0.75}});
}

TEST(QvMatriseGaussJordanTest, FailuresLeaveTheResultAlone)
{
    // The first case has no zero on its diagonal: elimination makes it, 0.5 - (-1) * (-1) / 2 = 0.
    // The second matrix has an inverse but is still refused, so rows are not swapped to find a
    // pivot. The third is close to the identity; its code comes from the small off-diagonal
    // elements, not from real singularity.
    struct Case {
        const char* name;
        CQvMatrise a;
        int code;
    } const cases[] = {
        {"zero diagonal", Make({{2, -1, 0}, {-1, 0.5, -1}, {0, -1, 2}}), CQvMatrise::errZeroPivot},
        {"zero first pivot", Make({{0, 1}, {1, 1}}), CQvMatrise::errZeroPivot},
        {"coupling below 1e-10 of the diagonal", Make({{1, 1e-11}, {1e-11, 1}}), CQvMatrise::errNearlySingular},
        {"not square", Make({{1, 2, 3}, {4, 5, 6}}), CQvMatrise::errNotSquare},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQvMatrise result = Make({{9, 9}, {9, 9}});
        const CQvMatrise before(result);
        EXPECT_EQ(c.a.InvertGaussJordan(result), c.code);
        EXPECT_TRUE(SameBits(result, before));
    }
}

// ------------------------------------------------------------ Cholesky

TEST(QvMatriseCholeskyTest, FactorSolveAndInverse)
{
    // The factor is the upper one, with U^T * U = a: 2 = sqrt(4), 1 = 2 / 2, and sqrt(3 - 1 * 1) =
    // sqrt(2).
    const CQvMatrise a = Make({{4, 2}, {2, 3}});
    CQvMatrise u;
    int nError = -1;
    a.CholeskyFactor(u, nError);
    ASSERT_EQ(nError, CQvMatrise::errNone);
    ExpectNear(u, {{2, 1}, {0, std::sqrt(2.0)}});

    CQvMatrise inverse;
    a.InvertCholesky(inverse, nError);
    ASSERT_EQ(nError, CQvMatrise::errNone);
    ExpectNear(inverse, {{0.375, -0.25}, {-0.25, 0.5}});

    // A negative first element still starts the forward substitution.
    CQvMatrise x, y;
    // Called on the factor, not on a. Forward: y = (-1 / 2, 0.5 / sqrt(2)). Backward: x(1) = 0.5 /
    // 2 = 0.25 and x(0) = (-0.5 - 0.25) / 2 = -0.375.
    ASSERT_TRUE(u.CholeskySolve(Make({{-1}, {0}}), x, y, nError));
    EXPECT_EQ(nError, CQvMatrise::errNone);
    ExpectNear(x, {{-0.375}, {0.25}});
}

TEST(QvMatriseCholeskyTest, PivotsAreJudgedAgainstTheirDiagonal)
{
    // The pivot is what remains of the diagonal after elimination: 1 - 2 * 2 = -3 for the
    // indefinite case, 1 - 1 = 0 for the singular one. Remainders of 1e-13 beside a diagonal of 1
    // count as nearly singular whatever their sign, while 1e-11 passes. NaN fails every ordered
    // comparison, so a check has to be written such that it is still refused.
    struct Case {
        const char* name;
        CQvMatrise a;
        int code;
    } const cases[] = {
        {"indefinite", Make({{1, 2}, {2, 1}}), CQvMatrise::errNegativePivot},
        {"singular", Make({{1, 1}, {1, 1}}), CQvMatrise::errZeroPivot},
        {"zero diagonal", Make({{0, 0}, {0, 1}}), CQvMatrise::errZeroPivot},
        {"negative diagonal", Make({{-1, 0}, {0, 1}}), CQvMatrise::errNegativePivot},
        {"NaN diagonal", Make({{NAN, 0}, {0, 1}}), CQvMatrise::errNegativePivot},
        {"tiny relative pivot", Make({{1, 1}, {1, 1 + 1e-13}}), CQvMatrise::errNearlySingular},
        {"slightly negative pivot", Make({{1, 1}, {1, 1 - 1e-13}}), CQvMatrise::errNearlySingular},
        {"relative pivot 1e-11 passes", Make({{1, 1}, {1, 1 + 1e-11}}), CQvMatrise::errNone},
        {"not square", Make({{1, 2, 3}, {4, 5, 6}}), CQvMatrise::errNotSquare},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQvMatrise u;
        int nError = -1;
        c.a.CholeskyFactor(u, nError);
        EXPECT_EQ(nError, c.code);
        CQvMatrise inverse = Make({{9}});
        c.a.InvertCholesky(inverse, nError);
        EXPECT_EQ(nError, c.code);
        EXPECT_EQ(inverse.IsEmpty(), c.code != CQvMatrise::errNone);
    }
}

TEST(QvMatriseCholeskyTest, SolveRefusesMismatchedSizes)
{
    CQvMatrise x, y;
    int nError = -1;
    EXPECT_FALSE(Make({{1, 0}, {0, 1}}).CholeskySolve(Make({{1}, {2}, {3}}), x, y, nError));
    EXPECT_EQ(nError, CQvMatrise::errNotSquare);
    // Reset, so that the second call cannot pass on the code left by the first. A right-hand side
    // of the wrong length and a factor that is not square share one code.
    nError = -1;
    EXPECT_FALSE(Make({{1, 0, 0}, {0, 1, 0}}).CholeskySolve(Make({{1}, {2}}), x, y, nError));
    EXPECT_EQ(nError, CQvMatrise::errNotSquare);
}

// -------------------------------------------------------------- archive

Bytes Dword(std::uint32_t v)
{
    // Built by shifts, lowest byte first, so the expected bytes do not depend on the byte order of
    // the machine running the test.
    return {BYTE(v), BYTE(v >> 8), BYTE(v >> 16), BYTE(v >> 24)};
}

Bytes Word(std::uint16_t v)
{
    return {BYTE(v), BYTE(v >> 8)};
}

Bytes Qword(std::uint64_t v)
{
    Bytes b;
    for (int i = 0; i < 8; ++i)
        b.push_back(BYTE(v >> (8 * i)));
    return b;
}

Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A matrix of a document that answers the format flags itself.
class CTestDocMatrise : public CQvMatrise {
public:
    CTestDocMatrise(int nFlags, BOOL bAccept) : m_nFlags(nFlags), m_bAccept(bAccept) {}
    BOOL GetFormatFlags(CArchive&, int& nFlags) const override
    {
        // The flags are handed out even when the document refuses, so the caller has to heed the
        // return value and not the flags.
        nFlags = m_nFlags;
        return m_bAccept;
    }

private:
    int m_nFlags;
    BOOL m_bAccept;
};

Bytes StoreMatrix(const CQvMatrise& m)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    const_cast<CQvMatrise&>(m).Serialize(ar);
    // An archive buffers its writes, so it has to be closed before the bytes are taken from the
    // file; otherwise the end could be missing.
    ar.Close();
    const std::string_view bytes = file.Bytes();
    return Bytes(bytes.begin(), bytes.end());
}

void LoadMatrix(CQvMatrise& m, const Bytes& bytes)
{
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    m.Serialize(ar);
}

// Eight bytes of sizes, then 1, 2, 3, -0.5, 5, 6 as IEEE doubles: 56 bytes in all. Other tests cut
// off the first 8 bytes to get the bare elements.
const Bytes kGolden2x3 = Join({Dword(2), Dword(3), Qword(0x3FF0000000000000), Qword(0x4000000000000000),
                               Qword(0x4008000000000000), Qword(0xBFE0000000000000), Qword(0x4014000000000000),
                               Qword(0x4018000000000000)});

TEST(QvMatriseArchiveTest, WritesSizesAndRowMajorDoubles)
{
    const CQvMatrise m = Make({{1, 2, 3}, {-0.5, 5, 6}});
    EXPECT_EQ(StoreMatrix(m), kGolden2x3);

    for (const CQvMatrise& original : {m, CQvMatrise(), Make({{NAN, -0.0, 1e308}})}) {
        // Starts as 1 x 2, so loading the stored empty matrix has to empty it too.
        CQvMatrise loaded = Make({{9, 9}});
        LoadMatrix(loaded, StoreMatrix(original));
        EXPECT_TRUE(SameBits(loaded, original));
    }

    // As an object: a creatable class with its schema.
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar << &m;
    ar.Close();
    const Bytes bytes(file.Bytes().begin(), file.Bytes().end());
    // The tag of a class not yet seen in the archive, the schema number 510, and the class name
    // preceded by its length of 10. Renaming the class or changing its schema alters these bytes
    // and with them the stored files.
    const Bytes head = Join({Word(0xFFFF), Word(0x01FE), Word(10), {'C', 'Q', 'v', 'M', 'a', 't', 'r', 'i', 's', 'e'}});
    ASSERT_GT(bytes.size(), head.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
    CMemFile in(bytes.data(), bytes.size());
    CArchive arIn(&in, CArchive::load);
    CQvMatrise* pLoaded = nullptr;
    arIn >> pLoaded;
    ASSERT_NE(pLoaded, nullptr);
    EXPECT_TRUE(SameBits(*pLoaded, m));
    // Reading through a pointer creates the object on the heap, and it belongs to the caller.
    delete pLoaded;
}

TEST(QvMatriseArchiveTest, OldFilesStoreShortSizes)
{
    CTestDocMatrise m(CQvMatrise::kFormatShortSizes, TRUE);
    LoadMatrix(m, Join({Word(2), Word(3), Bytes(kGolden2x3.begin() + 8, kGolden2x3.end())}));
    EXPECT_TRUE(SameBits(m, Make({{1, 2, 3}, {-0.5, 5, 6}})));
}

TEST(QvMatriseArchiveTest, DamagedDataIsRefusedWithoutChange)
{
    const Bytes data = Bytes(kGolden2x3.begin() + 8, kGolden2x3.end());
    // The size cases carry a single double, so sizes have to be judged before any element is read,
    // or the cause would be endOfFile. 0xFFFB is -5 as a signed 16-bit number. The largest allowed
    // size asks for 1023 * 1023 * 8 = 8372232 bytes and gets 48, yet the old contents must
    // survive.
    struct Case {
        const char* name;
        int nFlags;
        BOOL bAccept;
        Bytes bytes;
        int cause;
    } const cases[] = {
        {"refused by the document", 0, FALSE, kGolden2x3, CArchiveException::badSchema},
        {"1024 rows", 0, TRUE, Join({Dword(1024), Dword(1), Qword(0)}), CArchiveException::badIndex},
        {"negative rows", 0, TRUE, Join({Dword(0xFFFFFFFF), Dword(1), Qword(0)}), CArchiveException::badIndex},
        {"huge columns", 0, TRUE, Join({Dword(1), Dword(0x7FFFFFFF), Qword(0)}), CArchiveException::badIndex},
        {"negative short size", 1, TRUE, Join({Word(0xFFFB), Word(1), Qword(0)}), CArchiveException::badIndex},
        {"a double short", 0, TRUE, Bytes(kGolden2x3.begin(), kGolden2x3.end() - 8), CArchiveException::endOfFile},
        {"one byte short", 0, TRUE, Bytes(kGolden2x3.begin(), kGolden2x3.end() - 1), CArchiveException::endOfFile},
        {"sizes cut off", 0, TRUE, Bytes(kGolden2x3.begin(), kGolden2x3.begin() + 6), CArchiveException::endOfFile},
        {"largest size, no data", 0, TRUE, Join({Dword(1023), Dword(1023), data}), CArchiveException::endOfFile},
        {"short sizes cut off", 1, TRUE, Word(2), CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestDocMatrise m(c.nFlags, c.bAccept);
        m.Resize(2, 2);
        m.Element(1, 0) = 42;
        const CQvMatrise before(m);
        try {
            LoadMatrix(m, c.bytes);
            ADD_FAILURE() << "read";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, c.cause);
        }
        EXPECT_TRUE(SameBits(m, before));
    }
}

TEST(QvMatriseArchiveTest, TheDocumentOfTheArchiveGivesTheFormat)
{
    CQvMatrise m;
    CMemFile file;
    CArchive ar(&file, CArchive::load);
    // Starts at -1, so that the 0 expected below has to be written by the call.
    int nFlags = -1;
    EXPECT_TRUE(m.GetFormatFlags(ar, nFlags)); // no document: the current format
    EXPECT_EQ(nFlags, 0);

    CQvDocument oldFile; // file version 0: 16-bit sizes
    ar.m_pDocument = &oldFile;
    EXPECT_TRUE(m.GetFormatFlags(ar, nFlags));
    EXPECT_EQ(nFlags, 1);
    oldFile.SetFileVersion(622);
    EXPECT_TRUE(m.GetFormatFlags(ar, nFlags));
    EXPECT_EQ(nFlags, 0);
}

// ------------------------------------------- banded against the plain

struct ReferenceCase {
    // Becomes part of the test name through CaseName, so it may hold only letters, digits and
    // underscores and has to be unique. The matrix itself is built by make when its test runs.
    std::string name;
    std::function<CQvMatrise()> make;
};

// Writes just the positions given; to keep the matrix symmetric, the caller lists both (r, c) and
// (c, r).
CQvMatrise WithValues(CQvMatrise m, std::initializer_list<std::pair<std::pair<int, int>, double>> values)
{
    for (const auto& [at, v] : values)
        m.Element(at.first, at.second) = v;
    return m;
}

// off(i) couples rows i and i + 1, so it needs one element fewer than the diagonal. A 0 in it
// splits the matrix into separate blocks.
CQvMatrise Tridiagonal(std::vector<double> diagonal, std::vector<double> off)
{
    const int n = int(diagonal.size());
    CQvMatrise m(n, n);
    for (int i = 0; i < n; ++i) {
        m.Element(i, i) = diagonal[std::size_t(i)];
        if (i + 1 < n)
            m.Element(i, i + 1) = m.Element(i + 1, i) = off[std::size_t(i)];
    }
    return m;
}

const double kInf = std::numeric_limits<double>::infinity();

std::vector<ReferenceCase> ReferenceCases()
{
    using B = CBeamSystems;
    // The special cases aim at places where skipping zeros could change a result. In
    // overflow_in_factor sqrt(1e-200) = 1e-100, and 1e300 / 1e-100 = 1e400 exceeds the range of a
    // double; infinite_elimination_factor does the same with 1e300 / 1e-149.
    return {
        {"bending_50_nodes", [] { return B::Bending(50, 10); }},
        {"bending_50_nodes_few_supports", [] { return B::Bending(50, 49); }},
        {"axial_50_nodes", [] { return B::Axial(50); }},
        {"banded_3", [] { return B::RandomBandedSpd(80, 3, 1); }},
        {"banded_8_many_zeros", [] { return B::RandomBandedSpd(90, 8, 2, 50); }},
        {"banded_1", [] { return B::RandomBandedSpd(60, 1, 3); }},
        {"dense", [] { return B::RandomBandedSpd(40, 39, 4, 0); }},
        {"dense_with_zeros", [] { return B::RandomBandedSpd(40, 39, 5, 30); }},
        {"negative_zeros_off_band", [] { return WithValues(B::RandomBandedSpd(30, 2, 6), {{{0, 20}, -0.0}, {{20, 0}, -0.0}, {{3, 9}, -0.0}}); }},
        {"NaN_in_band", [] { return WithValues(B::RandomBandedSpd(30, 3, 7), {{{10, 11}, NAN}, {{11, 10}, NAN}}); }},
        {"infinity_off_band", [] { return WithValues(B::RandomBandedSpd(30, 2, 8), {{{2, 25}, kInf}, {{25, 2}, kInf}}); }},
        // U(5, 8) overflows; the plain factor then meets 0 * inf in row 6.
        {"overflow_in_factor", [] { return WithValues(Tridiagonal(std::vector<double>(10, 4.0), std::vector<double>(9, 0.0)),
                                                      {{{5, 5}, 1e-200}, {{5, 8}, 1e300}, {{8, 5}, 1e300}, {{6, 8}, 1}, {{8, 6}, 1}}); }},
        {"indefinite_midway", [] { return WithValues(B::RandomBandedSpd(30, 3, 10), {{{20, 20}, -5}}); }},
        {"nearly_singular_midway", [] { return Tridiagonal({1, 2, 1, 1 + 1e-13, 3}, {1, 1, 1, 1}); }},
        {"tridiagonal_with_a_gap", [] { return Tridiagonal({4, 4, 4, 4, 4, 4}, {1, 1, 0, 1, 1}); }},
        // Separate blocks leave zeros in the inverse; negative pivots sign them.
        {"tridiagonal_negative_blocks", [] { return Tridiagonal({-4, 3, -2, 5, -1}, {1, 0, 1, 0.5}); }},
        {"infinite_elimination_factor", [] { return Tridiagonal({1e-149, 0, 2}, {1e300, 1}); }},
        {"zero_row", [] { return Tridiagonal({4, 0, 4}, {0, 0}); }},
    };
}

void PrintTo(const ReferenceCase& c, std::ostream* os)
{
    *os << c.name;
}

class QvMatriseReferenceTest : public testing::TestWithParam<ReferenceCase> {};

TEST_P(QvMatriseReferenceTest, BandedSolversGiveThePlainResultsBitForBit)
{
    const CQvMatrise a = GetParam().make();
    const int n = a.GetRows();

    CQvMatrise u, plainU;
    // Different start values, so that two solvers that both forgot to set their code would not
    // agree.
    int nError = -1, nPlainError = -2;
    a.CholeskyFactor(u, nError);
    CPlainSolvers::CholeskyFactor(a, plainU, nPlainError);
    EXPECT_EQ(nError, nPlainError);
    EXPECT_TRUE(SameBits(u, plainU)) << "factor";

    CQvMatrise inverse = Make({{9}}), plainInverse = Make({{9}});
    a.InvertCholesky(inverse, nError);
    CPlainSolvers::InvertCholesky(a, plainInverse, nPlainError);
    EXPECT_EQ(nError, nPlainError);
    EXPECT_TRUE(SameBits(inverse, plainInverse)) << "Cholesky inverse";

    CQvMatrise gj(n, n), plainGj(n, n);
    // A failure leaves the result alone, so both start with the same mark; after a failure the 9
    // has to be found in both.
    gj.Element(0, 0) = plainGj.Element(0, 0) = 9;
    EXPECT_EQ(a.InvertGaussJordan(gj), CPlainSolvers::InvertGaussJordan(a, plainGj));
    EXPECT_TRUE(SameBits(gj, plainGj)) << "Gauss-Jordan inverse";

    // Solves with the factor (also a partial one with zeros on its
    // diagonal): a dense right-hand side, one that starts with elements
    // too small to count, and one with -0 in it.
    std::mt19937 random(17);
    // The seed is fixed, but the numbers may still differ between standard libraries. That does no
    // harm, as both solvers get the same right-hand side and no value is written down as expected.
    std::uniform_real_distribution<double> value(-2.0, 2.0);
    CQvMatrise b(n, 1), tiny(n, 1), signedZeros(n, 1);
    for (int i = 0; i < n; ++i) {
        b.Element(i, 0) = value(random);
        tiny.Element(i, 0) = i < n / 3 ? 1e-151 : value(random);
        signedZeros.Element(i, 0) = i % 3 == 0 ? -0.0 : value(random);
    }
    for (const CQvMatrise* pB : {&b, &tiny, &signedZeros}) {
        CQvMatrise x, y, plainX, plainY;
        // Both sides solve with plainU, so a difference in the factor, already reported above,
        // does not show up again as one in the solution.
        EXPECT_EQ(plainU.CholeskySolve(*pB, x, y, nError),
                  CPlainSolvers::CholeskySolve(plainU, *pB, plainX, plainY, nPlainError));
        EXPECT_EQ(nError, nPlainError);
        EXPECT_TRUE(SameBits(x, plainX)) << "solve x";
        EXPECT_TRUE(SameBits(y, plainY)) << "solve y";
    }
}

std::string CaseName(const testing::TestParamInfo<ReferenceCase>& caseInfo)
{
    return caseInfo.param.name;
}

INSTANTIATE_TEST_SUITE_P(Systems, QvMatriseReferenceTest, testing::ValuesIn(ReferenceCases()), CaseName);

TEST(QvMatriseReferenceSolveTest, ShortcutsNeverChangeASolution)
{
    struct Case {
        const char* name;
        CQvMatrise u;
        CQvMatrise b;
    } const cases[] = {
        // x(3) overflows while y stays finite; row 2 skips 0 * inf.
        {"overflowing x", Make({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1e-300}}), Make({{1}, {1}, {1}, {1}})},
        // y(1) = +0 / -1 = -0 starts a backward sum that skips -0.
        {"negative zero in y", Make({{1, 0, 1}, {0, -1, 0}, {0, 0, 1}}), Make({{1}, {0}, {-1}})},
        {"zero diagonal", Make({{2, 1, 0}, {0, 0, 0}, {0, 0, 3}}), Make({{1}, {2}, {3}})},
    };
    // In the first case y(3) = 1 / 1e-300 = 1e300 and x(3) = 1e600 overflows; 0 * inf in row 2
    // would then give NaN. In the second x(2) = -2, and subtracting 0 * -2 = -0 from -0 would give
    // +0, so leaving the term out changes a sign bit. The zero diagonal still counts as solved.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQvMatrise x, y, plainX, plainY;
        int nError = -1, nPlainError = -2;
        ASSERT_TRUE(c.u.CholeskySolve(c.b, x, y, nError));
        ASSERT_TRUE(CPlainSolvers::CholeskySolve(c.u, c.b, plainX, plainY, nPlainError));
        EXPECT_TRUE(SameBits(x, plainX)) << "x";
        EXPECT_TRUE(SameBits(y, plainY)) << "y";
    }
}

} // namespace
