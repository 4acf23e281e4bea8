#pragma once
// CStlProfil_HATT: the hat shape, a closed welded single-cell box of an
// upper flange plate (bo x tfo), a lower flange plate (bu x tfu) and two
// webs of thickness tw whose outer faces lie flush with the edges of the
// narrower flange; the wider flange overhangs on both sides. cy and cs are
// measured down from the upper edge to the centroid and the shear centre.
// Corner points (y from the symmetry axis, z from the centroid):
//
//   4 --3-- 2 --1-- 0      upper flange (tips 0, 4 where it overhangs)
//       |       |
//       6   +   5          webs at the centroid's height
//       |       |
//  11 --10--9 --8-- 7      lower flange

#include "steel/profiles/StlProfil.h"

#include <algorithm>

class CStlProfil_HATT : public CStlProfil {
    DECLARE_SERIAL(CStlProfil_HATT)
public:
    enum : int {
        fldFlate = 3, fldArea = 4, fldShearArea = 5, fldWeight = 6, fldH = 7, fldBo = 8, fldBu = 9, fldTfo = 10,
        fldTfu = 11, fldRadius = 12, fldTw = 13, fldCy = 14, fldIy = 15, fldIz = 16, fldWy = 17, fldWy2 = 18, fldWz = 19,
        fldWpy = 20, fldWpz = 21, fldIt = 22, fldIw = 23, fldCs = 24
    };
    enum : int { kTableType = 717, kCornerCount = 12 };

    BOOL HasGeometry() override { return TRUE; }
    // The sketch in millimetres, y from the left edge of the wider flange,
    // z up from the lower edge; the monosymmetric I shares the extents.
    void SetDrawingExtents(CQvDrawing* pDrawing, int nFlag) override;
    void DrawSection(CQvDrawing* pDrawing, int nFlag) override;
    // The picture of a section h high and bmax wide (millimetres).
    static void BeginHatPicture(CQvDrawing* pDrawing, float h, float bmax);

    // ---- Section values ----
    void ComputeDerivedValues() override;
    std::vector<SSectionValue> ComputedSectionValues() override;
    // Rolled: none; the flanges along y, the webs along z.
    double GetShearArea(int nAxis, int nClass) override;

    // ---- Classification and stresses ----
    double GetMonosymmetryTerm(int nAxis) override;
    // Webs and flanges between the webs are internal parts, an overhanging
    // flange's halves outstands.
    int GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry) override;
    BOOL GetInternalPart(CQvRecordList* pCorners, int nPart, double& rStressA, double& rStressB, double& rLength,
                         double& rEndOffset) override;
    BOOL GetOutstandPart(CQvRecordList* pCorners, int nPart, double& rRootStress, double& rTipStress,
                         double& rLength) override;
    SPoint GetCorner(int nCorner) override;
    // The closed cell's shear flow, the open plate at an overhanging tip.
    double GetTorsionStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass) override;
    // Rolled: none; welded: b from a plate slenderness of 30, else c.
    int GetBucklingCurve(int nAxis, double dFy) override;

protected:
    const SShape& GetShape() override;
    BOOL GetInteraction(int nAxis, SInteraction& rTerms) override;
    // The radius only rounds the outline: typed alone it recomputes nothing.
    void OnDimensionTyped(int nFieldId) override;

    float m_fFlate = 0, m_fArea = 0, m_fShearArea = 0, m_fWeight = 0, m_fH = 0, m_fBo = 0, m_fBu = 0, m_fTfo = 0,
          m_fTfu = 0, m_fRadius = 0, m_fTw = 0, m_fCy = 0, m_fIy = 0, m_fIz = 0, m_fWy = 0, m_fWy2 = 0, m_fWz = 0,
          m_fWpy = 0, m_fWpz = 0, m_fIt = 0, m_fIw = 0, m_fCs = 0;

private:
    double MaxWidth() { return std::max(Field(fldBo), Field(fldBu)); }
    double MinWidth() { return std::min(Field(fldBo), Field(fldBu)); }
    // Clear web height and the distance between the flange mid-planes.
    double WebHeight() { return Field(fldH) - Field(fldTfo) - Field(fldTfu); }
    double FlangeDistance() { return Field(fldH) - (Field(fldTfo) + Field(fldTfu)) / 2.0; }
};
