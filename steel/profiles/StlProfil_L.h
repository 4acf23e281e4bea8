#pragma once
// CStlProfil_L: the angle section (equal or unequal legs) of the profile
// library, in the tables of list type 715. The heel is the origin of its
// geometry: the vertical leg h runs up along z, the horizontal leg b along
// y, both of thickness t, with the root radius r and toe radii r/2 at the
// inner edges of the leg tips. It is the shape whose section values include
// the principal axes u (strong) and v (weak), and the member checks may run
// in those axes.

#include "steel/profiles/StlProfil.h"

class CStlProfil_L : public CStlProfil {
    DECLARE_SERIAL(CStlProfil_L)
public:
    enum : int {
        fldSurface = 3, fldArea = 4, fldWeight = 5, fldHeight = 6, fldWidth = 7, fldThickness = 8,
        fldCy = 9, fldCz = 10, fldIy = 11, fldIz = 12, fldWy = 13, fldWz = 14, fldIu = 15, fldIv = 16,
        fldRadius = 17, fldDistU = 18, fldDistV = 19, fldTanAlpha = 20, fldIt = 21, fldIw = 22,
        fldWy2 = 23, fldWz2 = 24, fldWpy = 25, fldWpz = 26, fldWu = 27, fldWv = 28, fldWpu = 29,
        fldWpv = 30, fldShearArea = 31
    };
    static constexpr int kListType = 715;
    static constexpr int kCornerCount = 6;
    static constexpr int kFieldCount = 32;

    // The section values of one angle from its dimensions; bValid is false
    // (and nothing else is set) when the area is below zero level.
    struct SValues {
        bool bValid = false;
        double dArea = 0, dWeight = 0, dCy = 0, dCz = 0, dIy = 0, dIz = 0, dWy = 0, dWz = 0;
        double dIt = 0, dIw = 0, dAlpha = 0, dTanAlpha = 0, dProduct = 0, dIu = 0, dIv = 0;
        double dDistU = 0, dDistV = 0, dWu = 0, dWv = 0;
    };
    static SValues ComputeValues(double h, double b, double t, double r);

    // The effective section of one angle whose legs keep the lengths L0
    // (vertical) and L1 (horizontal) from the heel: area, centroid height
    // above the outer face of the horizontal leg (dZe), centroid distance
    // from the tip of the horizontal leg (dYe), second moments about the
    // effective centroid parallel to y and z, and the product term P.
    struct SEffective {
        double dArea = 0, dZe = 0, dYe = 0, dIy = 0, dIz = 0, dProduct = 0;
    };
    static SEffective ComputeEffective(double b, double t, double dL0, double dL1);

    // Corner coordinates in the principal axes: distance from the u axis and
    // the coordinate along -u.
    double GetCornerV(int nCorner);
    double GetCornerMinusU(int nCorner);
    // The principal angle from the stored tangent.
    double GetPrincipalAngle();


    void ComputeDerivedValues() override;
    std::vector<SSectionValue> ComputedSectionValues() override;
    int GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry) override;
    BOOL GetOutstandPart(CQvRecordList* pCorners, int nPart, double& rRootStress, double& rTipStress,
                         double& rLength) override;
    double GetShearArea(int nAxis, int nClass) override;
    // No lateral-torsional buckling check for this shape.
    BOOL GetMajorAxis(int& rAxis) override { return NoLateralTorsionalBuckling(); }
    double GetFibreDistance(int nAxis) override;
    // The shear centre lies where the leg centre lines cross.
    double GetShearCentreDistance(int nAxis, BOOL bOffset) override;
    double GetMonosymmetryTerm(int nAxis) override;

    BOOL HasGeometry() override { return TRUE; }
    // ---- Sketch ----
    // The section with its heel at the origin, the legs along the axes; the
    // dimensions left of and below it.
    void SetDrawingExtents(CQvDrawing* pDrawing, int nFlag) override;
    void DrawSection(CQvDrawing* pDrawing, int nFlag) override;

    // ---- Principal axes ----
    BOOL HasPrincipalAxes() override { return TRUE; }
    BOOL WritePrincipalCornerStresses(CQvRecord* pForce, CStalKapTverrResult* pResult, CQvRecordList* pCorners,
                                      int nClass) override;
    SPoint GetCorner(int nCorner) override;
    // The leg at a tip, twice the junction's diameter at the heel.
    double GetTorsionStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass) override;

protected:
    const SShape& GetShape() override { return ShapeOfL(); }
    // The moduli in the y, z and principal axes: elastic the smaller of the
    // two a table gives (or from the distances of the principal axes),
    // effective about the shifted centroid.
    double ElasticModulus(int nAxis) override;
    double EffectiveModulus(int nAxis, CStalKapTverrResult* pResult) override;
    // The angle's shape, which the double angle changes.
    static const SShape& ShapeOfL();
    // The derived values of ComputeDerivedValues: shear area and outer
    // surface per metre.
    virtual double DerivedShearArea();
    virtual double DerivedSurface();
    // The class of the legs (1 in tension, else 3 or 4) before the
    // effective section.
    int ClassifyLegs(CQvRecordList* pCorners, double dEps);
    // The length of leg part n (even: vertical, odd: horizontal) and its
    // effective length from the heel in a class-4 section.
    double LegPartLength(int nPart);
    double EffectiveLegLength(CQvRecordList* pCorners, double dEps, int nPart);
    // Field 26 of the point result: the flange-induced web buckling check
    // of the legs, made only when the horizontal leg is the compressed one.
    void WriteLegBuckling(CStalKapTverrResult* pResult, CQvRecordList* pCorners, CStaalMatQvRec* pMaterial,
                          int nClass);
    BOOL GeometryUsesPrincipalAxes(CQvRecord* pGeometry);
    // The outline of one angle (mm) with its heel at the origin and its
    // horizontal leg towards fSide (1 right, -1 left): the root fillet and
    // the toe roundings (half the root radius) as quarter arcs.
    static void DrawAngleOutline(CQvDrawing* pDrawing, float h, float b, float t, float r, float fSide);
    // The dimensions of the angle's legs, its root radius and centroid,
    // left of the section's left edge fLeft and below it; the thickness
    // above the vertical leg.
    void DrawAngleDimensions(CQvDrawing* pDrawing, float fLeft);

    float m_fSurface = 0, m_fArea = 0, m_fWeight = 0, m_fHeight = 0, m_fWidth = 0, m_fThickness = 0;
    float m_fCy = 0, m_fCz = 0, m_fIy = 0, m_fIz = 0, m_fWy = 0, m_fWz = 0, m_fIu = 0, m_fIv = 0;
    float m_fRadius = 0, m_fDistU = 0, m_fDistV = 0, m_fTanAlpha = 0, m_fIt = 0, m_fIw = 0;
    float m_fWy2 = 0, m_fWz2 = 0, m_fWpy = 0, m_fWpz = 0, m_fWu = 0, m_fWv = 0, m_fWpu = 0, m_fWpv = 0;
    float m_fShearArea = 0;

private:
    void ComputeEffectiveSection(CStalKapTverrResult* pResult, double dL0, double dL1, BOOL bPrincipal);
    // A bending or shear stress component in the principal axes.
    double PrincipalStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass,
                           int nComponent);
};
