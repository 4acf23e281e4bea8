// The band solvers of the calculation against the dense inverses of the
// matrix: the same solutions to round-off and the same error codes.
#include "bench/BeamSystems.h"
#include "statics/engine/BandSystems.h"
#include "statics/matrix/QvMatrise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Solves the same systems in two ways: Band copies the upper half of a dense matrix into band
// storage, a band solver factors it, and ExpectSameSolution compares its x with the dense inverse
// times the same load. The matrix must be symmetric with its nonzero elements within w of the
// diagonal, because nothing below the diagonal or beyond column i + w is read. Solve needs a
// successful Factor, so the solution tests assert its code first.
CBandMatrix Band(const CQvMatrise& a, int w)
{
    CBandMatrix band;
    band.Reset(a.GetRows(), w);
    for (int i = 0; i < a.GetRows(); ++i)
        for (int j = i; j <= std::min(i + w, a.GetRows() - 1); ++j)
            band.At(i, j) = a.Element(i, j);
    return band;
}

// An n x n matrix from its elements in row-major order.
CQvMatrise Square(int n, const std::vector<double>& elements)
{
    CQvMatrise m(n, n);
    for (std::size_t i = 0; i < elements.size(); ++i)
        m.Element(int(i) / n, int(i) % n) = elements[i];
    return m;
}

// x from the solver against the dense inverse times b.
void ExpectSameSolution(CBeamSystemSolver& solver, const CQvMatrise& a, const CQvMatrise& inverse)
{
    const int n = a.GetRows();
    std::vector<double> b(static_cast<std::size_t>(n)), x(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        b[std::size_t(i)] = std::sin(0.37 * i) * 1e4;
    solver.Solve(b.data(), x.data());
    // The largest expected value so far sets the tolerance, so a small x after large ones is not
    // held to its own size. The 1e-300 keeps the tolerance above zero while the expected values
    // are still zero.
    double scale = 0;
    for (int i = 0; i < n; ++i) {
        double expected = 0;
        for (int k = 0; k < n; ++k)
            expected += inverse.Element(i, k) * b[std::size_t(k)];
        scale = std::max(scale, std::fabs(expected));
        EXPECT_NEAR(x[std::size_t(i)], expected, 1e-9 * scale + 1e-300) << i;
    }
}

TEST(BandSystemsTest, CholeskyMatchesTheDenseInverse)
{
    const CQvMatrise a = CBeamSystems::Bending(60, 7);
    int nError = -1;
    CQvMatrise inverse;
    a.InvertCholesky(inverse, nError);
    ASSERT_EQ(nError, CQvMatrise::errNone);
    CBandCholesky solver;
    ASSERT_EQ(solver.Factor(Band(a, 3)), CQvMatrise::errNone);
    ExpectSameSolution(solver, a, inverse);
}

TEST(BandSystemsTest, TridiagonalMatchesTheGaussJordanInverse)
{
    const CQvMatrise a = CBeamSystems::Axial(80);
    CQvMatrise inverse(80, 80);
    ASSERT_EQ(a.InvertGaussJordan(inverse), CQvMatrise::errNone);
    CTridiagonalSystem solver;
    ASSERT_EQ(solver.Factor(Band(a, 1)), CQvMatrise::errNone);
    ExpectSameSolution(solver, a, inverse);
}

TEST(BandSystemsTest, ErrorCodesOfTheDenseSolvers)
{
    struct SCase {
        CQvMatrise a;
        int w;
    };
    // The pivots by hand: 0 at once; -1 at once; 1 then 1 - 1 = 0; 1 then 1 - 4 = -3; 1 then about
    // 1e-11 with almost nothing left for the third; and 2, 3/2, 4/3, which is sound. Width 1 loses
    // no element, as the corners of the 3 x 3 matrices are zero.
    const std::vector<SCase> cases{
        {Square(2, {0, 0, 0, 1}), 1},
        {Square(2, {-1, 0, 0, 1}), 1},
        {Square(2, {1, 1, 1, 1}), 1},
        {Square(2, {1, 2, 2, 1}), 1},
        {Square(3, {1, -1, 0, -1, 1 + 1e-11, -1e-11, 0, -1e-11, 1e-11}), 1},
        {Square(3, {2, -1, 0, -1, 2, -1, 0, -1, 2}), 1},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const SCase& c = cases[i];
        int nDense = -1;
        CQvMatrise inverse;
        c.a.InvertCholesky(inverse, nDense);
        CBandCholesky cholesky;
        EXPECT_EQ(cholesky.Factor(Band(c.a, c.w)), nDense) << "Cholesky, case " << i;
        CQvMatrise gj(c.a.GetRows(), c.a.GetRows());
        CTridiagonalSystem tridiagonal;
        EXPECT_EQ(tridiagonal.Factor(Band(c.a, c.w)), c.a.InvertGaussJordan(gj)) << "Gauss-Jordan, case " << i;
    }
}

} // namespace
