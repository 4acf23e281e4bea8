#pragma once
// The systems of the continuous-beam calculation: CBandMatrix holds a
// symmetric band matrix as assembled; a CBeamSystemSolver factors it once
// and solves it for every load vector. CBandCholesky (the bending systems:
// each element couples four neighbouring degrees of freedom) and
// CTridiagonalSystem (the axial system) do so in time linear in the number
// of nodes. They judge pivots as the dense inversions of CQvMatrise do and
// answer the same error codes (CQvMatrise::err...), so a system the dense
// inverse refuses is refused here with the same message.

#include <cstddef>
#include <vector>

class CBandMatrix {
public:
    // n x n, half bandwidth w (A(i, j) = 0 for |i - j| > w), all zero.
    void Reset(int n, int w);
    int GetSize() const { return m_n; }
    int GetHalfBand() const { return m_w; }
    // Element (i, j) of the upper band, j in i .. i + w.
    double& At(int i, int j) { return m_a[Index(i, j)]; }
    double At(int i, int j) const { return m_a[Index(i, j)]; }
    // Element (i, j) of the whole symmetric matrix.
    double Get(int i, int j) const;
    // Row and column i become the unit row and column.
    void Restrain(int i);

private:
    std::size_t Index(int i, int j) const { return std::size_t(i) * std::size_t(m_w + 1) + std::size_t(j - i); }

    int m_n = 0;
    int m_w = 0;
    std::vector<double> m_a; // upper band by rows
};

class CBeamSystemSolver {
public:
    virtual ~CBeamSystemSolver() = default;
    // Answers CQvMatrise::errNone or the error code of the system.
    virtual int Factor(const CBandMatrix& a) = 0;
    // x = A^-1 b after a successful Factor; b and x are distinct.
    virtual void Solve(const double* b, double* x) const = 0;
};

class CBandCholesky : public CBeamSystemSolver {
public:
    // U^T U = A; a zero or non-positive diagonal is judged first, then the
    // pivot relative to its diagonal (zero, negative, nearly singular).
    int Factor(const CBandMatrix& a) override;
    void Solve(const double* b, double* x) const override;

private:
    double U(int i, int j) const { return m_u[std::size_t(i) * std::size_t(m_w + 1) + std::size_t(j - i)]; }

    int m_n = 0;
    int m_w = 0;
    std::vector<double> m_u;         // the factor, upper band by rows
    mutable std::vector<double> m_y; // forward solution, scratch of Solve
};

class CTridiagonalSystem : public CBeamSystemSolver {
public:
    // Eliminates as the Gauss-Jordan inversion does: errZeroPivot for a
    // pivot below 1e-150, errNearlySingular when neighbouring rows differ
    // by more than ten orders of magnitude. Half bandwidth 1.
    int Factor(const CBandMatrix& a) override;
    void Solve(const double* b, double* x) const override;

private:
    std::vector<double> m_d;     // the pivots
    std::vector<double> m_upper; // A(i, i + 1)
    std::vector<double> m_m;     // multipliers of the forward elimination
};
