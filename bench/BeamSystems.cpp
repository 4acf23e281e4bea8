/*
 * Builds symmetric matrices for solvers: two methods step one element matrix down the diagonal and
 * then add support springs, the third draws random off-diagonal entries and derives the diagonal
 * from them.
 */
#include "bench/BeamSystems.h"

#include <algorithm>
#include <cmath>
#include <random>

CQvMatrise CBeamSystems::Bending(int nNodes, int nSupportEvery)
{
    const double l = kLength;
    const double k = kEI / (l * l * l);
    const double values[4][4] = {
        {12, 6 * l, -12, 6 * l},
        {6 * l, 4 * l * l, -6 * l, 2 * l * l},
        {-12, -6 * l, 12, -6 * l},
        {6 * l, 2 * l * l, -6 * l, 4 * l * l},
    };
    CQvMatrise element(4, 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            element.Element(r, c) = k * values[r][c];

    CQvMatrise system(2 * nNodes, 2 * nNodes);
    // Neighbours overlap in their shared node's two rows: element 0 covers rows 0 to 3, element 1
    // rows 2 to 5.
    for (int e = 0; e + 1 < nNodes; ++e)
        system.AddSubMatrix(2 * e, 2 * e, element);
    // Six nodes with nSupportEvery 4 get springs at 0, 4 and 5; nSupportEvery must not be 0.
    for (int i = 0; i < nNodes; ++i)
        if (i % nSupportEvery == 0 || i == nNodes - 1)
            system.Element(2 * i, 2 * i) += kSpringFactor * 12 * k;
    return system;
}

CQvMatrise CBeamSystems::Axial(int nNodes)
{
    const double k = kEA / kLength;
    CQvMatrise element(2, 2);
    element.Element(0, 0) = element.Element(1, 1) = k;
    element.Element(0, 1) = element.Element(1, 0) = -k;
    CQvMatrise system(nNodes, nNodes);
    for (int e = 0; e + 1 < nNodes; ++e)
        system.AddSubMatrix(e, e, element);
    // Without this spring every row sums to zero and the matrix is singular.
    system.Element(0, 0) += kSpringFactor * k;
    return system;
}

CQvMatrise CBeamSystems::RandomBandedSpd(int n, int nHalfBand, unsigned nSeed, int nZeroPercent)
{
    std::mt19937 random(nSeed);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    std::uniform_int_distribution<int> percent(0, 99);
    CQvMatrise m(n, n);
    for (int j = 0; j < n; ++j) {
        std::uniform_int_distribution<int> height(0, std::min(j, nHalfBand));
        // For j = 5 and nHalfBand = 3 the column starts at row 2 to 5; 5 leaves only the diagonal.
        const int nFirst = j - height(random);
        for (int i = nFirst; i < j; ++i) {
            const double v = percent(random) < nZeroPercent ? 0.0 : value(random);
            m.Element(i, j) = m.Element(j, i) = v;
        }
    }
    // Runs last because it sums the finished off-diagonals; exceeding them by at least 1 makes the
    // matrix positive definite.
    for (int i = 0; i < n; ++i) {
        double sum = 1.0 + std::fabs(value(random));
        for (int j = 0; j < n; ++j)
            if (j != i)
                sum += std::fabs(m.Element(i, j));
        m.Element(i, i) = sum;
    }
    return m;
}
