#pragma once
// CBeamColumn: the stiffness of a straight beam element with an axial force
// (second-order theory): the stability functions, the beam-column terms
// and the 4 x 4 bending matrix of one plane, with or without a moment
// release at the element's end, and the 2 x 2 axial matrix.
//
// rho = N L^2 / (pi^2 E I) is the axial-force ratio, negative in
// compression; |rho| >= 1 in compression is at or beyond the Euler load.
// Degrees of freedom of a bending matrix: 0 displacement at the start,
// 1 rotation at the start, 2 displacement at the end, 3 rotation at the end.

#include <array>

class CBeamColumn {
public:
    static constexpr double kPiSquared = 9.869604401089358;
    // Below this magnitude rho counts as 0.
    static constexpr double kTiny = 1e-19;
    // Below this eps = pi sqrt|rho| the closed forms lose digits: series.
    static constexpr double kSeriesLimit = 0.01;

    // The four terms of the bending matrix.
    struct STerms {
        double c2 = 0;  // carry-over
        double c4 = 0;  // rotation
        double c6 = 0;  // rotation-displacement
        double c12 = 0; // displacement
    };
    using Matrix4 = std::array<double, 16>; // row-major
    using Matrix2 = std::array<double, 4>;

    // 1 at rho = 0; -1 when buckled (compression with |rho| >= 1).
    static double StabilityA(double rho);
    static double StabilityB(double rho);
    // rho = N L^2 / (pi^2 E I).
    static double AxialRatio(double N, double L, double E, double I);
    // FALSE when a stability function is negative (buckled) or the input
    // gives no finite stiffness.
    static bool Terms(double L, double E, double I, double rho, STerms& t);
    // The matrix of plane 2 (vertical) or 3 (horizontal: c6 negated); with
    // bHinged the end rotation condensed out (row and column 3 zero).
    // FALSE as Terms.
    static bool BendingMatrix(double L, double E, double I, double rho, int nPlane, bool bHinged, Matrix4& k);
    // k = A E / L on the diagonal, -k off it.
    static Matrix2 AxialMatrix(double L, double A, double E);
    // The carry-over factor of an element end: b / (2 a), or -1 when a
    // stability function is negative.
    static double CarryOverFactor(double rho);
};
