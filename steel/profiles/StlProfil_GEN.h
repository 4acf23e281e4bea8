#pragma once
// CStlProfil_GEN: the general steel section, known only by the section
// values the user types in: no dimensions, no drawing and no parts to
// classify. It is always treated as elastic (class 3), its stresses are
// evaluated at the two extreme fibres only (corner 0 the fibre where a
// positive moment gives tension, corner 1 the other), and its buckling
// curve is a field of the profile.

#include "steel/profiles/StlProfil.h"

class CStlProfil_GEN : public CStlProfil {
    DECLARE_SERIAL(CStlProfil_GEN)
public:
    enum : int {
        fldCurve = 3, fldFlate = 4, fldArea = 5, fldShearArea = 6, fldWeight = 7, fldIy = 8, fldIz = 9, fldWy = 10,
        fldWz = 11, fldWpy = 12, fldWpz = 13, fldIt = 14, fldIw = 15
    };
    enum : int { kTableType = 718, kCornerCount = 2 };

    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL HasGeometry() override { return FALSE; }

    int GetBucklingCurve(int nAxis, double dFy) override;
    int GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry) override;
    double GetShearArea(int nAxis, int nClass) override;
    double GetBendingStressY(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass) override;
    double GetBendingStressZ(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass) override;

protected:
    // The values as typed, whatever the class.
    const SShape& GetShape() override;
    // The bending stresses at the fibres (GetBendingStressY and Z), the
    // other components as the base forms them.
    void GetCornerStresses(CStressInputs& rInputs, int nFieldId, std::span<double> stresses) override;

    int m_nCurve = 0;
    float m_fFlate = 0, m_fArea = 0, m_fShearArea = 0, m_fWeight = 0, m_fIy = 0, m_fIz = 0, m_fWy = 0, m_fWz = 0,
          m_fWpy = 0, m_fWpz = 0, m_fIt = 0, m_fIw = 0;

private:
    // The moment's stress at the fibre of the corner.
    double FibreStress(double dMoment, int nAxis, int nCorner, int nClass);
};
