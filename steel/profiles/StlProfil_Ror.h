#pragma once
// CStlProfil_Ror: the circular hollow section, given by its outside
// diameter d and wall thickness t. Being rotationally symmetric it has one
// second moment, one elastic and one plastic modulus, and it treats bending
// and shear as resultants: My and Mz, and Vy and Vz, are combined into one
// vector each. Its eight corner points lie on the outside circle every 45
// degrees, starting at the top and turning to the left.

#include "steel/profiles/StlProfil.h"

class CStlProfil_Ror : public CStlProfil {
    DECLARE_SERIAL(CStlProfil_Ror)
public:
    enum : int {
        fldFlate = 3, fldArea = 4, fldWeight = 5, fldD = 6, fldT = 7, fldIy = 8, fldWy = 9, fldWpy = 10, fldIt = 11,
        fldIw = 12, fldShearArea = 13
    };
    enum : int { kTableType = 712, kCornerCount = 8 };

    BOOL HasGeometry() override { return TRUE; }
    // The sketch in millimetres with the lower left corner of the circle's
    // square at the origin; m, a tenth of d, leaves room for the dimensions
    // left of and above the section.
    void SetDrawingExtents(CQvDrawing* pDrawing, int nFlag) override;
    void DrawSection(CQvDrawing* pDrawing, int nFlag) override;
    // No strong axis: no lateral-torsional buckling.
    BOOL GetMajorAxis(int& rAxis) override { return FALSE; }

    void ComputeDerivedValues() override;
    std::vector<SSectionValue> ComputedSectionValues() override;
    // Curve a hot-finished, else b.
    int GetBucklingCurve(int nAxis, double dFy) override;
    // By d/t against 50, 70 and 90 eps^2; no effective section.
    int GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry) override;
    double GetShearArea(int nAxis, int nClass) override;

    // ---- Stresses of the resultant moment and shear ----
    double GetAxialStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass) override;
    double GetBendingStressY(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass) override;
    double GetBendingStressZ(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass) override
    {
        return 0.0;
    }
    double GetShearStressY(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass) override;
    double GetShearStressZ(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass) override
    {
        return 0.0;
    }
    SPoint GetCorner(int nCorner) override;
    double GetTorsionStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass) override;
    double ReducedMomentUtilisationY(CQvRecord* pForce, double n, double my, double vy, double vz,
                                     double& rMny) override;

protected:
    // One second moment for every axis, the gross values in every class.
    const SShape& GetShape() override;
    // Every component the tube's own way, corner by corner.
    void GetCornerStresses(CStressInputs& rInputs, int nFieldId, std::span<double> stresses) override
    {
        EachCornerStress(rInputs, nFieldId, stresses);
    }
    // The tube's axial force is not reduced for shear by a web.
    double AxialShearShare() override { return 0.0; }

    float m_fFlate = 0, m_fArea = 0, m_fWeight = 0, m_fD = 0, m_fT = 0, m_fIy = 0, m_fWy = 0, m_fWpy = 0, m_fIt = 0,
          m_fIw = 0, m_fShearArea = 0;
};
