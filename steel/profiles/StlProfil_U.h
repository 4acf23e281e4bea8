#pragma once
// CStlProfil_U: the channel. A web of height h and thickness tw, two flanges
// b x tf on the same side and the root radius r; symmetric about the
// horizontal axis y only. cz is the distance from the back of the web to
// the centroid and cs that of the shear centre, on the web's far side.
//
// Corner points, (y, z) from the centroid, y towards the back of the web:
// 0 (cz, h/2) back of the web at the top, 1 (cz - b, h/2) tip of the top
// flange, 2 (cz, -h/2) and 3 (cz - b, -h/2) the same at the bottom.

#include "steel/profiles/StlProfil.h"

#include <vector>

class CStlProfil_U : public CStlProfil {
    DECLARE_SERIAL(CStlProfil_U)
public:
    enum : int {
        fldSurface = 3, fldArea = 4, fldMass = 5, fldHeight = 6, fldWidth = 7, fldWeb = 8, fldFlange = 9,
        fldCz = 10, fldIy = 11, fldIz = 12, fldWy = 13, fldWz = 14, fldWz2 = 15, fldCs = 16, fldIt = 17,
        fldIw = 18, fldWpy = 19, fldWpz = 20, fldRadius = 21, fldShearArea = 22,
        kFieldCount = 23
    };
    BOOL HasGeometry() override { return TRUE; }
    // The sketch in millimetres, the lower left corner of the section's
    // bounding box at the origin.
    void SetDrawingExtents(CQvDrawing* pDrawing, int nFlag) override;
    void DrawSection(CQvDrawing* pDrawing, int nFlag) override;
    // Record type of a channel table.
    static constexpr int kTableType = 714;
    static constexpr int kCornerCount = 4;

    std::vector<SSectionValue> ComputedSectionValues() override;
    void ComputeDerivedValues() override;
    // The flanges along y; along z the web with the flanges' shares in
    // classes 1-2, else the derived shear area.
    double GetShearArea(int nAxis, int nClass) override;
    double GetShearThickness(int nAxis, int nClass) override;
    double GetMonosymmetryTerm(int nAxis) override;

    // ---- Classification and stresses ----
    // Not under compression together with bending about z that reaches the
    // flange tips: there the plastic moduli may not be used.
    BOOL HasPlasticModuli(CQvRecord* pForce) override;
    int GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry) override;
    BOOL GetInternalPart(CQvRecordList* pCorners, int nPart, double& rStressA, double& rStressB, double& rLength,
                         double& rEndOffset) override;
    BOOL GetOutstandPart(CQvRecordList* pCorners, int nPart, double& rRootStress, double& rTipStress,
                         double& rLength) override;
    // The flange tips by the flange, elsewhere the web-to-flange junction.
    double GetTorsionStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass) override;
    SPoint GetCorner(int nCorner) override;

protected:
    const SShape& GetShape() override;
    // About y the flanges alone carry what the web's shear leaves; shear
    // along y does not reduce it further.
    BOOL GetInteraction(int nAxis, SInteraction& rTerms) override;
    // About z the farther of the back of the web and the flange tips.
    double EffectiveModulus(int nAxis, CStalKapTverrResult* pResult) override;

    float m_fSurface = 0, m_fArea = 0, m_fMass = 0, m_fH = 0, m_fB = 0, m_fTw = 0, m_fTf = 0, m_fCz = 0, m_fIy = 0,
          m_fIz = 0, m_fWy = 0, m_fWz = 0, m_fWz2 = 0, m_fCs = 0, m_fIt = 0, m_fIw = 0, m_fWpy = 0, m_fWpz = 0,
          m_fR = 0, m_fShearArea = 0;

private:
    // The class 4 section from the web's effective lengths (from the lower
    // and the upper flange's outer face) and the flanges' effective widths.
    void WriteEffectiveSection(CStalKapTverrResult* pResult, double dB1, double dB2, double dL0, double dL1);
};
