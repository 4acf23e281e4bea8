#pragma once
// Stiffness systems of a continuous beam of equal elements, assembled from
// element matrices as the calculation assembles them, and random banded
// symmetric positive definite matrices: inputs of the solver benchmark and
// of the tests that hold the solvers to the plain reference.

#include "statics/matrix/QvMatrise.h"

class CBeamSystems {
public:
    // The bending system (2n x 2n: deflection and rotation per node) of n
    // nodes at 1000 mm with EI of a steel beam, on springs at every
    // nSupportEvery-th node and the last one.
    static CQvMatrise Bending(int nNodes, int nSupportEvery);
    // The axial system (n x n, tridiagonal), fixed at node 0.
    static CQvMatrise Axial(int nNodes);
    // Symmetric, diagonally dominant, with a skyline of random height up to
    // nHalfBand and about nZeroPercent of exact zeros under it.
    static CQvMatrise RandomBandedSpd(int n, int nHalfBand, unsigned nSeed, int nZeroPercent = 10);

private:
    static constexpr double kLength = 1000.0;      // mm
    static constexpr double kEI = 210000.0 * 1e8;  // N mm2: E of steel, I = 1e8 mm4
    static constexpr double kEA = 210000.0 * 5e3;  // N: A = 5000 mm2
    static constexpr double kSpringFactor = 1e6;   // a support as a stiff spring
};
