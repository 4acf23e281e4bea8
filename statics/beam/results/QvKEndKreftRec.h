#pragma once
// CQvKEndKreftRec: the end forces of a continuous-beam member or
// calculation element for one load set (list 132): a 2 x 7 matrix (row 0
// start, row 1 end; columns 0-2 vertical moment, shear, third component, 3
// axial force, 4-6 the horizontal ones), N and Nmm, and the concentrated
// axial force at the element start.

#include "statics/matrix/QvMatrise.h"
#include "statics/model/results/QvEndKreftRec.h"

class CQvKEndKreftRec : public CQvEndKreftRec {
    DECLARE_SERIAL(CQvKEndKreftRec)
public:
    static constexpr int kColumns = 7;
    // The columns of the vertical plane: moment, shear, third component.
    static constexpr int kPlanarColumns = 3;

    CQvKEndKreftRec();

    void ResetResult() override;
    // Adds a matrix of seven columns element by element; 0 otherwise.
    int AddEndForces(int nCount, const CQvMatrise& forces) override;
    // Normal forces standing on the element start add up.
    void AddStartAxialForce(double force) override { m_startAxial += force; }
    const CQvMatrise* GetEndForces() const override { return &m_forces; }
    // The axial force in the element beside its start.
    double GetStartAxialForce() const { return -(m_startAxial + m_forces.Element(0, 3)); }

    // The matrix. Dunmar's documents (written in Dunmar, or read here as a
    // sibling program's) hold the 2 x 3 matrix of the vertical plane, whose
    // columns go to columns 0-2 of both rows; Dunmar reads as well the whole
    // matrix that it once wrote.
    void Serialize(CArchive& ar) override;

private:
    CQvMatrise m_forces{2, kColumns};
    double m_startAxial = 0.0;
};
