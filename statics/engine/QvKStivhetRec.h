#pragma once
// CQvKStivhetRec: the element stiffness of a continuous-beam member or
// calculation element (list 131): the axial matrix (2 x 2) and the bending
// matrices of the vertical plane 2 and the horizontal plane 3 (4 x 4), as
// last computed for the assembly of a system. The formulas live in
// CBeamColumn; this record keeps their results.

#include "statics/model/QvStivhetRec.h"
#include "statics/matrix/QvMatrise.h"

class CQvKStivhetRec : public CQvStivhetRec {
    DECLARE_SERIAL(CQvKStivhetRec)
public:
    CQvKStivhetRec();

    void Serialize(CArchive& ar) override;

    // The matrix of plane 2 or 3; none for other planes.
    CQvMatrise* GetBendingMatrix(int nPlane);
    const CQvMatrise& GetAxialMatrix() const { return m_axial; }
    // k = A E / L on the diagonal, -k off it; answers the matrix.
    const CQvMatrise& ComputeAxialMatrix(double L, double A, double E);
    // FALSE (matrix unchanged) when the element is at or beyond its Euler
    // load or the plane is neither 2 nor 3.
    BOOL ComputeBendingMatrix(double L, double E, double I, double rho, int nPlane);
    // The same with the end rotation condensed out (a moment release at
    // the element's end).
    BOOL ComputeBendingMatrixHinged(double L, double E, double I, double rho, int nPlane);
    // c2, c4, c6, c12 of the beam column; FALSE when buckled.
    static BOOL BeamColumnTerms(double L, double E, double I, double rho, double& c2, double& c4, double& c6,
                                double& c12);
    static double StabilityA(double rho);
    static double StabilityB(double rho);

private:
    BOOL Compute(double L, double E, double I, double rho, int nPlane, bool bHinged);

    CQvMatrise m_axial;
    CQvMatrise m_bending2;
    CQvMatrise m_bending3;
};
