#pragma once
// CStlProfil_T: the tee section of the profile library, in the tables of
// list type 716: a flange b x tf on top and a web of thickness tw below it,
// total height h, root radius r. It is symmetric about the vertical axis z
// only and is classified by its two flange halves and its web.

#include "steel/profiles/StlProfil.h"

class CStlProfil_T : public CStlProfil {
    DECLARE_SERIAL(CStlProfil_T)
public:
    enum : int {
        fldSurface = 3, fldArea = 4, fldWeight = 5, fldHeight = 6, fldWidth = 7, fldFlange = 8, fldCy = 9,
        fldIy = 10, fldIz = 11, fldWy = 12, fldWz = 13, fldWy2 = 14, fldIt = 15, fldIw = 16, fldWpy = 17,
        fldWpz = 18, fldRadius = 19, fldWeb = 20, fldShearArea = 21
    };
    BOOL HasGeometry() override { return TRUE; }
    // The sketch in millimetres, the lower left corner of the section's
    // bounding box at the origin.
    void SetDrawingExtents(CQvDrawing* pDrawing, int nFlag) override;
    void DrawSection(CQvDrawing* pDrawing, int nFlag) override;
    static constexpr int kListType = 716;
    static constexpr int kCornerCount = 4;
    static constexpr int kFieldCount = 22;

    // The section values from the dimensions, without fillets; bValid is
    // false when the area is below zero level.
    struct SValues {
        bool bValid = false;
        double dArea = 0, dWeight = 0, dCy = 0, dIy = 0, dIz = 0, dWy = 0, dWy2 = 0, dWz = 0, dIt = 0, dIw = 0;
    };
    static SValues ComputeValues(double h, double b, double tf, double tw);

    // The effective section of flange halves L0, L1 (from the web outwards)
    // and web L2 (from the flange down): area, centroid above the web tip
    // (dZe) and from the flange edge of half 1 (dYe), second moments.
    struct SEffective {
        double dArea = 0, dZe = 0, dYe = 0, dIy = 0, dIz = 0;
    };
    static SEffective ComputeEffective(double h, double b, double tf, double tw, double dL0, double dL1,
                                       double dL2);


    // The rolled tees keep their catalogue values.
    void ComputeSectionValues() override;
    std::vector<SSectionValue> ComputedSectionValues() override;
    // A table without the web thickness gives the web the flange's.
    void ComputeDerivedValues() override;
    double GetShearArea(int nAxis, int nClass) override;
    // No lateral-torsional buckling check for this shape.
    BOOL GetMajorAxis(int& rAxis) override { return NoLateralTorsionalBuckling(); }

    // ---- Classification and stresses ----
    // The flange halves and the web are outstands; the web's own class
    // does not raise the section's.
    int GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry) override;
    BOOL GetOutstandPart(CQvRecordList* pCorners, int nPart, double& rRootStress, double& rTipStress,
                         double& rLength) override;
    // The shear centre lies in the flange's mid-plane.
    double GetShearCentreDistance(int nAxis, BOOL bOffset) override;
    double GetMonosymmetryTerm(int nAxis) override;
    SPoint GetCorner(int nCorner) override;
    // By the wall at the corner: the flange at its tips, the web at its
    // tip, the junction over the web.
    double GetTorsionStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass) override;

protected:
    const SShape& GetShape() override;
    // About y the smaller of Wy and Wy2; Wy for a table without Wy2.
    double ElasticModulus(int nAxis) override;

private:
    // The class of a part and its length, effective in class 4.
    int ClassifyPart(CQvRecordList* pCorners, double dEps, int nPart, double& rLength);

    float m_fSurface = 0, m_fArea = 0, m_fWeight = 0, m_fHeight = 0, m_fWidth = 0, m_fFlange = 0, m_fCy = 0;
    float m_fIy = 0, m_fIz = 0, m_fWy = 0, m_fWz = 0, m_fWy2 = 0, m_fIt = 0, m_fIw = 0, m_fWpy = 0, m_fWpz = 0;
    float m_fRadius = 0, m_fWeb = 0, m_fShearArea = 0;
};
