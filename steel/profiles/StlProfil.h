#pragma once
// CStlProfil: the abstract steel cross-section. Every steel shape of the
// profile library derives from it, and the member checks see a profile only
// through the virtual operations declared here.
//
// Conventions of every operation:
// - dimensions and section values in metres (m, m2, m3, m4, m6); stresses
//   in MPa; forces in kN and moments in kNm, so a stress is
//   force / section value / 1000;
// - axes: 2 = y, 3 = z, 4 = u and 5 = v (principal axes of an angle);
// - section class argument: 1-2 plastic, 3 elastic, 4 effective values
//   (read from the point result, which may be null below class 4);
// - a magnitude at or below kZero counts as zero; FLT_MAX in a float result
//   means "not computed";
// - the force record holds N, Mz, My, Vz, Vy, T in its float fields 3-8
//   (compression negative) and links its point result in field 2.
//
// A profile of a table of no known shape is a plain CStlProfil, stored under
// that name: the fields of every profile, no section (never checked, no
// view) and the text line of a profile without fields of its own.

#include "steel/tables/ProLibProfil.h"

class CQvChangeView;
class CQvRecordList;
class CProLibProfilTabellHolder;
class CStaalMatQvRec;
class CStalKapTverrResult;
class CHjorneSpenning;

class CStlProfil : public CProLibProfil {
    DECLARE_SERIAL(CStlProfil)
public:
    static constexpr double kZero = 1e-19;
    static constexpr float kNotComputed = 3.4028235e38f;   // FLT_MAX

    enum : int { axisY = 2, axisZ = 3, axisU = 4, axisV = 5 };
    enum : int { curveNone = -1, curveA0 = 0, curveA = 1, curveB = 2, curveC = 3, curveD = 4 };
    // Fields of the force record.
    enum : int { frcPointResult = 2, frcN = 3, frcMz = 4, frcMy = 5, frcVz = 6, frcVy = 7, frcT = 8 };

    // ---- Section interface (shape business; the base answers neutrally) ----
    virtual void ComputeDerivedValues() {}
    virtual void ComputeSectionValues() {}
    virtual BOOL IsDesignShape() { return FALSE; }
    virtual int GetBucklingCurve(int nAxis, double dFy) { return curveNone; }
    // Class 1-4 under the forces; writes the effective values (fields 21-25)
    // and the flange-induced web buckling flag (field 26) into the point
    // result linked from the force record. pGeometry may be null.
    virtual int GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry) { return 0; }
    // The internal compressed part (web): end stresses, length and the
    // offset of the plate ends; 0 when the shape has none.
    virtual BOOL GetInternalPart(CQvRecordList* pCorners, int nPart, double& rStressA, double& rStressB,
                                 double& rLength, double& rEndOffset) { return FALSE; }
    // Outstand nPart (0-3): root and tip stress and its length; 0 when absent.
    virtual BOOL GetOutstandPart(CQvRecordList* pCorners, int nPart, double& rRootStress, double& rTipStress,
                                 double& rLength) { return FALSE; }
    virtual BOOL HasPlasticModuli(CQvRecord* pForce) { return TRUE; }
    virtual BOOL HasTorsionConstant() { return GetTorsionConstant() > kZero; }
    virtual double GetMaxThickness() { return 0.0; }
    virtual double GetRadiusOfGyration(int nAxis) { return 0.0; }
    virtual double GetSectionModulus(int nAxis, int nClass, CStalKapTverrResult* pResult) { return 0.0; }
    virtual double GetSecondMoment(int nAxis, int nClass, CStalKapTverrResult* pResult) { return 0.0; }
    virtual double GetTorsionConstant() { return 0.0; }
    virtual double GetWarpingConstant() { return 0.0; }
    virtual double GetArea(int nClass, CStalKapTverrResult* pResult) { return 0.0; }
    virtual double GetShearArea(int nAxis, int nClass) { return 0.0; }
    virtual double GetShearThickness(int nAxis, int nClass) { return 0.0; }
    virtual BOOL GetWebAreaAndSlenderness(double& rWebArea, double& rSlenderness) { return FALSE; }
    // 2 when Iy exceeds Iz, 3 the other way round; 0 (axis untouched) when
    // they are equal.
    virtual BOOL GetMajorAxis(int& rAxis);
    virtual BOOL IsSymmetricForAxis(int nAxis) { return TRUE; }
    virtual double GetFibreDistance(int nAxis) { return 0.0; }
    virtual double GetShearCentreDistance(int nAxis, BOOL bOffset);
    virtual double GetMonosymmetryTerm(int nAxis) { return 0.0; }
    virtual double GetSignedOffset(int nAxis, BOOL bPositive);
    virtual BOOL UsesCornerPoints() { return FALSE; }
    virtual BOOL HasPrincipalAxes() { return FALSE; }
    virtual BOOL WritePrincipalCornerStresses(CQvRecord* pForce, CStalKapTverrResult* pResult,
                                              CQvRecordList* pCorners, int nClass) { return FALSE; }
    virtual double GetCornerY(int nCorner) { return 0.0; }
    virtual double GetCornerZ(int nCorner) { return 0.0; }

    // Stress components at corner nCorner (MPa); -1 asks for the governing
    // magnitude.
    virtual double GetAxialStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass);
    virtual double GetBendingStressY(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass);
    virtual double GetBendingStressZ(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass);
    virtual double GetShearStressY(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass);
    virtual double GetShearStressZ(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass);
    virtual double GetTorsionStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass) { return 0.0; }

    // (G It + (pi/L)^2 E Iw) / (iy^2 + iz^2); E and G in kN/m2, L in m.
    virtual double GetTorsionalCriticalTerm(double dE, double dG, double dLength);
    // Largest |Vz shear stress| over the corners.
    virtual double GetMaxAbsValue(CQvRecordList* pCorners, int nCount);
    // 1 top flange, 2 bottom flange, 0 none compressed.
    virtual int GetCompressedFlange(CQvRecordList* pCorners) { return 0; }

    virtual BOOL ComponentUtilisations(CQvRecord* pForce, CStalKapTverrResult* pResult, double dFd, int nClass);
    virtual BOOL InteractionUtilisation(CQvRecord* pForce, CStalKapTverrResult* pResult, double dFd, int nClass);
    virtual double ReducedMomentUtilisationY(CQvRecord* pForce, double n, double my, double vy, double vz, double& rMny)
    { rMny = kNotComputed; return kNotComputed; }
    virtual double ReducedMomentUtilisationZ(CQvRecord* pForce, double n, double mz, double vy, double vz, double& rMnz)
    { rMnz = kNotComputed; return kNotComputed; }
    virtual double ReducedAxialUtilisation(CQvRecord* pForce, double n, double vy, double vz, int& rFlag)
    { rFlag = 1; return kNotComputed; }
    virtual BOOL GetBiaxialExponents(double n, double mnvy, double mnvz, double& rAlpha, double& rBeta, int& rCode);
    virtual BOOL IsRolled();
    virtual BOOL IsIFamily() { return FALSE; }

    // ---- The profile's line in a table's text form ----
    CString WriteTableLine() override { return FormatTableLine(); }
    // Stores the values from field 3 on, then recomputes what follows from
    // them.
    BOOL ReadTableLine(const char* pszValues) override
    {
        ReadTableValues(pszValues);
        ComputeDerivedValues();
        ComputeSectionValues();
        return TRUE;
    }

    // ---- Corner stresses ----
    // Rebuilds the corner list of the point result from the forces.
    BOOL WriteCornerStresses(CQvRecord* pForce, CStalKapTverrResult* pResult, CQvRecordList* pCorners, int nClass);

    BOOL IsHotFinished();

    // ---- Record and profile ----
    // The tree image of the profile's node: 9 g + 11 for a profile of a
    // table of group g, 77 when the profile is in no open table or its
    // group is unknown.
    int GetTreeImage();
    // Change views are made on demand and set up by SetupChangeView.
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    // Only a profile with an area has something to show.
    BOOL IsViewAvailable(CQvChangeView* pView) override;
    // The extents, then the section; nothing while this profile is already
    // being drawn (a sketch that ends up asking for itself).
    void DrawProfil(CQvDrawing* pDrawing, int nFlag) override;

    // ---- Classification (shared by the shapes) ----
    static double ReductionRho(double dSlenderness, double dEps, double dSqrtK);
    static double InternalBucklingFactor(double dStressA, double dStressB, double dLength, double dOffset,
                                         double& rAlpha, double& rPsi);
    static double OutstandBucklingFactor(double dRoot, double dTip, double& rAlpha, double& rPsi, int& rTipFlag);
    static int InternalClassLimits(double dCt, double dEps, double dAlpha, double dPsi);
    static int OutstandClassLimits(double dCt, double dEps, double dAlpha, double dSqrtK, int nTipFlag, BOOL bRolled);
    static double WebBucklingFactor(int nFlangeClass);
    // Internal part nPart (the hat and the hollow sections have four).
    int ClassifyInternalPart(CQvRecordList* pCorners, double dEps, double dCt, double& rBe1, double& rBe2,
                             double& rAlpha, int nPart = 0);
    int ClassifyOutstandPart(CQvRecordList* pCorners, double dEps, double dCt, int nPart, double& rBeff, double& rAlpha);
    // Gross values into fields 21 (A), 22 (Iy), 23 (Iz); 0 into 24 and 25.
    void FillSectionFields(CStalKapTverrResult* pResult);

    // ---- Helpers of the shapes' reduced capacities ----
    static double UtilisationRatio(double u, double f);
    static double ShearReducedUtilisation(double u, double t);
    static double ReducedMomentWithShear(double u, double n, double m, double v, double dWpl, double dAf,
                                         double dHm, double dM);
    static double ReducedAxialWithShear(double n, double vy, double vz, double w, int& rFlag);
    // Roots of a x^2 + b x + c = 0, smaller first; FALSE when there is none.
    static BOOL SolveQuadratic(double a, double b, double c, double& rX1, double& rX2);
    // The junction value of two walls t1, t2 meeting with root radius r:
    // the larger root of x^2 + 2(3r + t1 + t2) x + r^2 - (r + t1)^2 -
    // (r + t2)^2 = 0, or t1/2 when there is none.
    static double JunctionDiameter(double t1, double t2, double r);
    // D1 of the I family's flange-to-web junction.
    static double IJunctionDiameter(double tf, double tw, double r);
    // Flexural-torsional buckling force of a monosymmetric section: the
    // smaller root of (1 - z0^2/i0^2) N^2 - (Nt + Nb) N + Nt Nb = 0 with the
    // torsional force Nt, the flexural force Nb about the axis that couples
    // with the twist and the shear-centre offset z0; 0 when there is none.
    static double FlexuralTorsionalForce(double dNt, double dNb, double dZ0, double dPolarSq);

    // ---- Queries over the corner records ----
    static double MinCornerNormalStress(CQvRecordList* pCorners);
    static double CornerNormalStress(CQvRecordList* pCorners, int nCorner);
    static double CornerFieldValue(CQvRecordList* pCorners, int nCorner, int nFieldId);
    static double MaxAbsCornerField(CQvRecordList* pCorners, int nFieldId);
    static double MaxVonMises(CQvRecordList* pCorners);
    static double MinCornerStressNy(CQvRecordList* pCorners);
    static double MinCornerStressNz(CQvRecordList* pCorners);

    // ---- Force record access ----
    static double ForceValue(CQvRecord* pForce, int nFieldId);
    static CStalKapTverrResult* PointResultOf(CQvRecord* pForce);

    // ---- Sketches ----
    // Entries of the application's graphic colour table that the sketches
    // use; without an application, defaults of the same meaning.
    enum : int {
        colourDimensionPen = 2, colourDimensionText = 3, colourMarkerPen = 4, colourMarkerText = 5,
        colourTubeHole = 24, colourSectionFill = 26, colourSideViewFill = 27, colourOutlinePen = 28
    };
    static COLORREF SketchColour(int nIndex);

protected:
    // A sketch draws unturned (orientation 0); the drawing gets back the
    // orientation it had.
    class CSketchScope {
    public:
        explicit CSketchScope(CQvDrawing* pDrawing);
        ~CSketchScope();
        CSketchScope(const CSketchScope&) = delete;
        CSketchScope& operator=(const CSketchScope&) = delete;

    private:
        CQvDrawing* m_pDrawing;
        int m_nSavedOrientation;
    };

    // Sets up a new change view: no form view and no graphic frame (the
    // shapes that have views set theirs), the tree image.
    virtual void SetupChangeView(CQvChangeView* pView, int nKind);

    // A text in the dimension font along the direction from (x1, y1) to
    // (x2, y2), its bottom on that line, starting at the first point or
    // (bAtEnd) ending at the second; nothing else is drawn.
    static void DrawSketchText(CQvDrawing* pDrawing, float x1, float y1, float x2, float y2, const char* pszText,
                               BOOL bAtEnd);
    // A cross of two strokes of half length fHalf through (x, y) in the
    // marker colours, with its text fGap right of the centre and fGap above
    // it or (with bBelow) below it; no text for none.
    static void DrawSketchCross(CQvDrawing* pDrawing, float x, float y, float fHalf, float fGap, const char* pszText,
                                BOOL bBelow);

private:
    // The holder of the table that holds the profile, for a model's copy
    // the one found in the open tables.
    CProLibProfilTabellHolder* GetLibraryHolder();
    BOOL HolderFlag(CProLibProfilTabellHolder* pHolder, int nFieldId) const;

    bool m_bDrawing = false;
};
