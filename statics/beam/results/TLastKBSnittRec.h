#pragma once
// CTLastKBSnittRec: the section forces of a continuous-beam section for one
// load case (list 133), N and Nmm: 1 vertical moment, 2 vertical shear, 3
// third vertical component, 4 axial force, 5 horizontal moment, 6
// horizontal shear, 7 third horizontal component, 8 torsional moment; and
// the second-order moments of the deflection iteration (not in the file).
// Dunmar's record holds 1 moment, 2 shear and 3 near-support shear; its
// vectors are 1 x 3 and its end forces 2 x 3.

#include "statics/model/results/TLastSnittRec.h"

class CTLastKBSnittRec : public CTLastSnittRec {
    DECLARE_SERIAL(CTLastKBSnittRec)
public:
    static constexpr int kValues = 8;

    void ResetResult() override;
    int AddStartEndForces(CQvEndKreftRec* pEndForces, float x) override;
    int AddSectionVector(const CQvMatrise& vector) override;
    // A term never turns a value's sign: it stops at 0.
    int AddLimitedVector(const CQvMatrise& vector) override;

    // N times the deflection x, stored per plane (2 vertical, 3
    // horizontal); FALSE when it moved more than a fiftieth of its size
    // (the iteration has not converged).
    BOOL SetSecondOrderMoment(double x, int nPlane);
    void AddSecondOrderMoment(int nPlane);
    double GetSecondOrderMoment(int nPlane) const;

    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;

protected:
    float m_f1 = 0, m_f2 = 0, m_f3 = 0, m_f4 = 0, m_f5 = 0, m_f6 = 0, m_f7 = 0, m_f8 = 0;

private:
    double m_secondOrder[2] = {};
};

// CTilhLastKBSnittRec: the simultaneous section forces of one extreme of a
// combination or extreme record (list 1266), kN and kNm.
class CTilhLastKBSnittRec : public CTLastKBSnittRec {
    DECLARE_SERIAL(CTilhLastKBSnittRec)
public:
    void DoFieldExchange(CQvDataExchange* pDX) override;

private:
    float m_f9 = 0, m_f10 = 0;
};
