#pragma once
// CStlProfil_HUP: the rectangular (and square) hollow section: outer height
// h, outer width b, one wall thickness t and an outer corner radius r. The
// table decides how the tube was made: a rolled table gives the default
// corner radius and the larger deduction 3t of the clear widths, a rolled
// table that is also flagged hot-rolled counts as hot-finished (inner
// radius r - t/2, default radius 1.5t, curve a), any other tube as
// cold-formed (inner radius r - t). The four walls are internal parts; the
// stresses are evaluated at eight corner points:
//
//   1 ---- 0 ---- 7
//   |             |
//   2      +      6      (y to the right, z up, from the centroid)
//   |             |
//   3 ---- 4 ---- 5

#include "steel/profiles/StlProfil.h"

class CStlProfil_HUP : public CStlProfil {
    DECLARE_SERIAL(CStlProfil_HUP)
public:
    enum : int {
        fldFlate = 3, fldArea = 4, fldWeight = 5, fldH = 6, fldB = 7, fldT = 8, fldIy = 9, fldIz = 10, fldWy = 11,
        fldWz = 12, fldIt = 13, fldWpy = 14, fldWpz = 15, fldRadius = 16, fldShearArea = 17, fldIw = 18
    };
    enum : int { kTableType = 713, kCornerCount = 8 };

    // The corner radius a rolled table gives a tube without one.
    double DefaultRadius();
    BOOL HasGeometry() override { return TRUE; }
    // The sketch in millimetres from the lower left outer corner.
    void SetDrawingExtents(CQvDrawing* pDrawing, int nFlag) override;
    void DrawSection(CQvDrawing* pDrawing, int nFlag) override;
    // Rolled: curve a hot-finished, else b; otherwise b from a width over
    // wall of 30, else c.
    int GetBucklingCurve(int nAxis, double dFy) override;

    // ---- Section values ----
    void ComputeDerivedValues() override;
    std::vector<SSectionValue> ComputedSectionValues() override;
    // A b/(b + h) along y, A h/(b + h) along z.
    double GetShearArea(int nAxis, int nClass) override;

    // ---- Classification and stresses ----
    // The four walls are internal parts; in class 4 the effective walls.
    int GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry) override;
    BOOL GetInternalPart(CQvRecordList* pCorners, int nPart, double& rStressA, double& rStressB, double& rLength,
                         double& rEndOffset) override;
    SPoint GetCorner(int nCorner) override;
    // Bredt: the shear flow of the closed cell over the wall.
    double GetTorsionStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass) override;

protected:
    const SShape& GetShape() override;
    // About y the webs are the walls of height h, about z those of width b.
    BOOL GetInteraction(int nAxis, SInteraction& rTerms) override;
    double AxialShearShare() override;
    // A typed radius of 0 stays for this change.
    void OnDimensionTyped(int nFieldId) override;

    float m_fFlate = 0, m_fArea = 0, m_fWeight = 0, m_fH = 0, m_fB = 0, m_fT = 0, m_fIy = 0, m_fIz = 0, m_fWy = 0,
          m_fWz = 0, m_fIt = 0, m_fWpy = 0, m_fWpz = 0, m_fRadius = 0, m_fShearArea = 0, m_fIw = 0;

private:
    // The moment utilisation about the axis reduced for N and shear.

    // Not stored: set while a change of the radius itself is processed, so
    // that a radius of 0 typed by the user is not replaced by the default.
    bool m_bEditingRadius = false;
};
