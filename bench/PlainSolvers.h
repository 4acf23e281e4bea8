#pragma once
// CPlainSolvers: the matrix solvers written plainly over the dense matrix,
// every row over every column, as their description gives them. The
// reference that the banded solvers of CQvMatrise must match bit for bit;
// used by the benchmark and the tests only.

#include "statics/matrix/QvMatrise.h"

class CPlainSolvers {
public:
    static int InvertGaussJordan(const CQvMatrise& a, CQvMatrise& result);
    static void CholeskyFactor(const CQvMatrise& a, CQvMatrise& u, int& nError);
    static BOOL CholeskySolve(const CQvMatrise& u, const CQvMatrise& b, CQvMatrise& x, CQvMatrise& y,
                              int& nError);
    static void InvertCholesky(const CQvMatrise& a, CQvMatrise& result, int& nError);
};
