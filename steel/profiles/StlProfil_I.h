#pragma once
// CStlProfil_I: the doubly symmetric I section (rolled IPE, HEA, HEB, HEM and
// welded I sections). The record holds the dimensions h, b, tf, tw and the
// root radius r, the derived surface and shear area, and the section values
// that a table states or that the profile computes from the dimensions.
//
// Corner points, (y, z) from the centroid: 0 (b/2, h/2), 1 (0, h/2),
// 2 (-b/2, h/2), 3 (0, 0), 4 (b/2, -h/2), 5 (0, -h/2), 6 (-b/2, -h/2).

#include "steel/profiles/StlProfil.h"

#include <vector>

class CStlProfil_I : public CStlProfil {
    DECLARE_SERIAL(CStlProfil_I)
public:
    enum : int {
        fldSurface = 3, fldArea = 4, fldShearArea = 5, fldMass = 6,
        fldHeight = 7, fldWidth = 8, fldFlange = 9, fldRadius = 10, fldWeb = 11,
        fldIy = 12, fldIz = 13, fldWy = 14, fldWz = 15, fldWpy = 16, fldWpz = 17, fldIt = 18, fldIw = 19,
        kFieldCount = 20
    };
    // Record type of an I table.
    static constexpr int kTableType = 711;
    static constexpr int kCornerCount = 7;

    std::vector<SSectionValue> ComputedSectionValues() override;

    BOOL HasGeometry() override { return TRUE; }
    // ---- Profile ----
    // The sketch in millimetres with the lower left corner at the origin;
    // e, a tenth of the larger outer dimension, leaves room for the
    // dimensions left of and above the section.
    void SetDrawingExtents(CQvDrawing* pDrawing, int nFlag) override;
    void DrawSection(CQvDrawing* pDrawing, int nFlag) override;

    // ---- Section interface ----
    // The I family's answers hold for the monosymmetric I too, with the
    // flanges it describes (GetFlange).
    void ComputeDerivedValues() override;
    int GetBucklingCurve(int nAxis, double dFy) override;
    // The web and the four flange halves; the effective section of the
    // slender ones; the flange-induced web buckling of the compressed flange.
    int GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry) override;
    BOOL GetInternalPart(CQvRecordList* pCorners, int nPart, double& rStressA, double& rStressB, double& rLength,
                         double& rEndOffset) override;
    BOOL GetOutstandPart(CQvRecordList* pCorners, int nPart, double& rRootStress, double& rTipStress,
                         double& rLength) override;
    double GetShearArea(int nAxis, int nClass) override;
    double GetShearThickness(int nAxis, int nClass) override;
    // The upper flange (0-2) at the top fibre, the web's centre (3), the
    // lower flange (4-6); the tips at half the flange's width. Each
    // coordinate on its own: the corner stresses ask for one at a time.
    SPoint GetCorner(int nCorner) override { return {GetCornerY(nCorner), GetCornerZ(nCorner)}; }
    double GetCornerY(int nCorner) override;
    double GetCornerZ(int nCorner) override;
    // By the wall at the corner: a flange at its tips, D1 at the web's
    // junctions (the thicker flange's for the governing value), the web at
    // its centre.
    double GetTorsionStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass) override;
    double ReducedMomentUtilisationZ(CQvRecord* pForce, double n, double mz, double vy, double vz,
                                     double& rMnz) override;
    BOOL GetBiaxialExponents(double n, double mnvy, double mnvz, double& rAlpha, double& rBeta,
                             int& rCode) override;
    BOOL IsIFamily() override { return TRUE; }

protected:
    const SShape& GetShape() override { return ShapeOfI(); }
    // About y the flanges less the web and the fillets carry what the shear
    // leaves; about z the I has a rule of its own.
    BOOL GetInteraction(int nAxis, SInteraction& rTerms) override;
    // The I's shape, which the monosymmetric I extends.
    static const SShape& ShapeOfI();

    // A flange's width and thickness; the I's two are alike.
    struct SFlange {
        double b, t;
    };
    virtual SFlange GetFlange(bool bUpper) const { return {m_fB, m_fTf}; }
    // The web's length c of its c/t: the clear web less what the shape's
    // rule deducts (h - 3 tf for the I).
    virtual double WebClearLength() const { return double(m_fH) - 3.0 * m_fTf; }

    // The dimension and section fields in metres-based units.
    float m_fSurface = 0, m_fArea = 0, m_fShearArea = 0, m_fMass = 0, m_fH = 0, m_fB = 0, m_fTf = 0, m_fR = 0,
          m_fTw = 0, m_fIy = 0, m_fIz = 0, m_fWy = 0, m_fWz = 0, m_fWpy = 0, m_fWpz = 0, m_fIt = 0, m_fIw = 0;

private:
    void DrawOutline(CQvDrawing* pDrawing) const;
    void DrawDimensions(CQvDrawing* pDrawing) const;

    // The web share a of the interaction: min((A - 2 b tf)/A, 0.5).
    double WebShare() const;
    // The effective class 4 section from the effective web parts and
    // outstand widths, into the point result.
    void WriteEffectiveSection(CStalKapTverrResult* pResult, double dBe1, double dBe2, const double adBeff[4]);
};
