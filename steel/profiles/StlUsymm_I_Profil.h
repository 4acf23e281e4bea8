#pragma once
// CStlUsymm_I_Profil: the welded monosymmetric I. An upper flange bo x tfo
// (the I's b and tf), a lower flange bu x tfu of its own, a web tw and the
// root radius r. It adds the lower flange, the centroid and shear-centre
// distances cy and cs (measured down from the upper edge) and the elastic
// modulus to the upper edge, and answers the section queries of a section
// that is symmetric about the vertical axis only.
//
// Corner points, (y, z) from the centroid: 0 (bo/2, cy), 1 (0, cy),
// 2 (-bo/2, cy), 3 (0, 0), 4 (bu/2, cy - h), 5 (0, cy - h), 6 (-bu/2, cy - h).

#include "steel/profiles/StlProfil_I.h"

#include <algorithm>

class CStlUsymm_I_Profil : public CStlProfil_I {
    DECLARE_SERIAL(CStlUsymm_I_Profil)
public:
    enum : int { fldLowerWidth = 20, fldLowerFlange = 21, fldCy = 22, fldWy2 = 23, fldCs = 24, kUsymmFieldCount = 25 };

    // The name row and every field, in the order the profile prints them.
    std::span<const SCaption> GetCaptions() override;
    // The shear centre is stored, never compared.
    std::vector<SSectionValue> ComputedSectionValues() override;

    // ---- Record ----
    void DoFieldExchange(CQvDataExchange* pDX) override;

    // ---- Section interface ----
    void ComputeDerivedValues() override;
    int GetBucklingCurve(int nAxis, double dFy) override;
    int GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry) override;
    BOOL GetInternalPart(CQvRecordList* pCorners, int nPart, double& rStressA, double& rStressB, double& rLength,
                         double& rEndOffset) override;
    BOOL GetOutstandPart(CQvRecordList* pCorners, int nPart, double& rRootStress, double& rTipStress,
                         double& rLength) override;
    BOOL HasPlasticModuli(CQvRecord* pForce) override;
    double GetSectionModulus(int nAxis, int nClass, CStalKapTverrResult* pResult) override;
    double GetShearArea(int nAxis, int nClass) override;
    double GetShearThickness(int nAxis, int nClass) override;
    BOOL GetWebAreaAndSlenderness(double& rWebArea, double& rSlenderness) override;
    BOOL IsSymmetricForAxis(int nAxis) override { return nAxis != axisY; }
    double GetFibreDistance(int nAxis) override;
    double GetShearCentreDistance(int nAxis, BOOL bOffset) override;
    double GetMonosymmetryTerm(int nAxis) override { return 0.0; }
    // About y: the shear-centre term of the lateral-torsional buckling,
    // from the share of the compressed flange in Io + Iu.
    double GetSignedOffset(int nAxis, BOOL bUpperCompressed) override;
    double GetCornerY(int nCorner) override;
    double GetCornerZ(int nCorner) override;
    double GetTorsionStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass) override;
    double GetTorsionalCriticalTerm(double dE, double dG, double dLength) override;
    double ReducedMomentUtilisationY(CQvRecord* pForce, double n, double my, double vy, double vz,
                                     double& rMny) override;

protected:
    const SShapeFields& GetShapeFields() override;

    float m_fBu = 0;
    float m_fTfu = 0;
    float m_fCy = 0;
    float m_fWy2 = 0;
    float m_fCs = 0;

private:
    // Clear web height h - tfo - tfu and the wider flange.
    double WebHeight() const { return double(m_fH) - m_fTf - m_fTfu; }
    double MaxWidth() const { return std::max(m_fB, m_fBu); }
    // The class 4 section from the web's effective lengths (from the lower
    // and the upper end) and the outstands' effective widths.
    void WriteEffectiveSection(CStalKapTverrResult* pResult, double dBe1, double dBe2, const double adBeff[4]);
};
