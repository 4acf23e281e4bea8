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

#include "drawing/QvDrawingStateScope.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "platform/core/ValueScope.h"
#include "steel/checks/SteelZero.h"
#include "steel/tables/ProLibProfil.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

class CQvChangeView;
class CQvRecordList;
class CProLibProfilTabellHolder;
class CStaalMatQvRec;
class CStalKapTverrResult;
class CHjorneSpenning;

class CStlProfil : public CProLibProfil {
    DECLARE_SERIAL(CStlProfil)
public:
    static constexpr double kZero = kSteelZero;
    static constexpr float kNotComputed = 3.4028235e38f;   // FLT_MAX

    enum : int { axisY = 2, axisZ = 3, axisU = 4, axisV = 5 };
    enum : int { curveNone = -1, curveA0 = 0, curveA = 1, curveB = 2, curveC = 3, curveD = 4 };
    // Fields of the force record.
    enum : int { frcPointResult = 2, frcN = 3, frcMz = 4, frcMy = 5, frcVz = 6, frcVy = 7, frcT = 8 };

    // ---- Section interface (shape business; the base answers neutrally) ----
    virtual void ComputeDerivedValues() {}
    // Hands each of ComputedSectionValues to the table check.
    virtual void ComputeSectionValues();
    // Every shape that describes itself (GetShape) is one.
    virtual BOOL IsDesignShape();
    virtual int GetBucklingCurve(int nAxis, double dFy) { return GetShape().nCurve; }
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
    virtual BOOL HasPlasticModuli(CQvRecord* pForce);
    virtual BOOL HasTorsionConstant() { return GetTorsionConstant() > kZero; }
    // The thickest wall of the shape (GetShape).
    virtual double GetMaxThickness();
    // sqrt(I/A) of the gross section.
    virtual double GetRadiusOfGyration(int nAxis);
    // Plastic (1-2), elastic (3) or effective (4; 0 without a point result)
    // modulus, from the shape's fields and EffectiveModulus.
    virtual double GetSectionModulus(int nAxis, int nClass, CStalKapTverrResult* pResult);
    // Gross values from the shape's fields; in class 4 a shape with an
    // effective section answers the point result's values, and 0 without a
    // point result: no effective section is known, so no stress can be
    // formed with it and the point stays unchecked.
    virtual double GetSecondMoment(int nAxis, int nClass, CStalKapTverrResult* pResult);
    virtual double GetTorsionConstant();
    virtual double GetWarpingConstant();
    virtual double GetArea(int nClass, CStalKapTverrResult* pResult);
    virtual double GetShearArea(int nAxis, int nClass) { return 0.0; }
    virtual double GetShearThickness(int nAxis, int nClass) { return 0.0; }
    virtual BOOL GetWebAreaAndSlenderness(double& rWebArea, double& rSlenderness);
    // 2 when Iy exceeds Iz, 3 the other way round; 0 (axis untouched) when
    // they are equal.
    virtual BOOL GetMajorAxis(int& rAxis);
    virtual BOOL IsSymmetricForAxis(int nAxis);
    virtual double GetFibreDistance(int nAxis);
    virtual double GetShearCentreDistance(int nAxis, BOOL bOffset);
    virtual double GetMonosymmetryTerm(int nAxis) { return 0.0; }
    virtual double GetSignedOffset(int nAxis, BOOL bPositive);
    virtual BOOL UsesCornerPoints();
    virtual BOOL HasPrincipalAxes() { return FALSE; }
    virtual BOOL WritePrincipalCornerStresses(CQvRecord* pForce, CStalKapTverrResult* pResult,
                                              CQvRecordList* pCorners, int nClass) { return FALSE; }
    // From GetCorner.
    virtual double GetCornerY(int nCorner) { return GetCorner(nCorner).y; }
    virtual double GetCornerZ(int nCorner) { return GetCorner(nCorner).z; }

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
    // Largest |Vz shear stress| over the corners (with the torsion stress
    // in a closed cell).
    virtual double GetMaxAbsValue(CQvRecordList* pCorners, int nCount);
    // 1 top flange, 2 bottom flange, 0 none compressed.
    virtual int GetCompressedFlange(CQvRecordList* pCorners);

    virtual BOOL ComponentUtilisations(CQvRecord* pForce, CStalKapTverrResult* pResult, double dFd, int nClass);
    virtual BOOL InteractionUtilisation(CQvRecord* pForce, CStalKapTverrResult* pResult, double dFd, int nClass);
    // From the shape's interaction terms (GetInteraction); FLT_MAX (and
    // flag 1) for a shape without them.
    virtual double ReducedMomentUtilisationY(CQvRecord* pForce, double n, double my, double vy, double vz,
                                             double& rMny);
    virtual double ReducedMomentUtilisationZ(CQvRecord* pForce, double n, double mz, double vy, double vz,
                                             double& rMnz);
    virtual double ReducedAxialUtilisation(CQvRecord* pForce, double n, double vy, double vz, int& rFlag);
    virtual BOOL GetBiaxialExponents(double n, double mnvy, double mnvz, double& rAlpha, double& rBeta, int& rCode);
    // From the flag of the table's holder.
    virtual BOOL IsRolled();
    // While it lives, IsRolled looks at the profile's table once: the check
    // of a point asks for every plate part and shear area, and the table
    // does not change under it. With pShared, the checks of one calculation
    // share the flag: one that a table's holder gave is kept there for the
    // checks that follow; without a holder each check looks (and warns)
    // again.
    class CRolledFlagScope {
    public:
        explicit CRolledFlagScope(CStlProfil& rProfil, std::optional<BOOL>* pShared = nullptr)
            : m_bRolled(pShared ? *pShared : std::nullopt), m_kept(rProfil.m_pKeptRolled, &m_bRolled),
              m_shared(rProfil.m_pSharedRolled, pShared)
        {
        }
        CRolledFlagScope(const CRolledFlagScope&) = delete;
        CRolledFlagScope& operator=(const CRolledFlagScope&) = delete;

    private:
        std::optional<BOOL> m_bRolled;
        CValueScope<std::optional<BOOL>*> m_kept;
        CValueScope<std::optional<BOOL>*> m_shared;
    };
    // An outstand part's stresses at root and tip, its length, eps, c/t and
    // the rolled flag, and the class, effective width and alpha that
    // ClassifyOutstand finds for them.
    struct SOutstandClass {
        struct SInputs {
            double root = 0.0, tip = 0.0, length = 0.0, dEps = 0.0, dCt = 0.0;
            BOOL bRolled = FALSE;
            // The same values to classify, bit for bit.
            bool IsSameAs(const SInputs& other) const;
        };
        bool bSet = false;
        SInputs inputs;
        int nClass = 0;
        double dBeff = 0.0, dAlpha = 0.0;
    };
    // What the classification asks of the profile at every point of a
    // check, the same at each of them: whether it has its walls, its
    // thickest wall, eps and E/fy of the steel at that wall, and the gross
    // values that a section of class 1-3 writes into its point result. Each
    // is made at its first ask and kept for the profile it was made of; eps
    // and E/fy also for the steel and its temperature (another steel or
    // temperature makes them anew).
    struct SKeptValues {
        const CStlProfil* pProfil = nullptr;
        std::optional<bool> bWalls;
        std::optional<double> dMaxThickness;
        std::optional<std::array<double, 3>> grossValues;
        const CStaalMatQvRec* pMaterial = nullptr;
        bool bFire = false;
        double dTemperature = 0.0;
        std::array<std::optional<double>, 2> eps;
        std::optional<double> dModulusOverYield;
        // The outstand part classified last.
        SOutstandClass lastOutstand;
    };
    // While it lives, the profile keeps those values in *pShared, or in the
    // scope's own without one: the checks of one calculation's points on
    // the profile share them.
    class CKeptValuesScope {
    public:
        explicit CKeptValuesScope(CStlProfil& rProfil, SKeptValues* pShared = nullptr);
        CKeptValuesScope(const CKeptValuesScope&) = delete;
        CKeptValuesScope& operator=(const CKeptValuesScope&) = delete;

    private:
        static SKeptValues* BoundTo(SKeptValues* pKept, const CStlProfil& rProfil);

        SKeptValues m_own;
        CValueScope<SKeptValues*> m_kept;
    };
    virtual BOOL IsIFamily() { return FALSE; }

    // ---- The profile's line in a table's text form ----
    CString WriteTableLine() override { return FormatTableLine(); }
    // Stores the values from field 3 on, then recomputes what follows from
    // them. A negative value where a section has none (SectionValueFault)
    // is left as it came, with nothing recomputed, and the answer is FALSE:
    // what follows from the other values would cover it up.
    BOOL ReadTableLine(const char* pszValues) override;
    CString DescribeImpossibleValue() override;

    // ---- Corner stresses ----
    // Rebuilds the corner list of the point result from the forces. With
    // pWritten, where the list holds its corner records at the end, they
    // are told in order: valid until the next write of the thread.
    BOOL WriteCornerStresses(CQvRecord* pForce, CStalKapTverrResult* pResult, CQvRecordList* pCorners, int nClass,
                             std::span<CHjorneSpenning* const>* pWritten = nullptr);

    BOOL IsHotFinished();

    // ---- Record and profile ----
    // The tree image of the profile's node: 9 g + 11 for a profile of a
    // table of group g, 77 when the profile is in no open table or its
    // group is unknown.
    int GetTreeImage();
    // Change views are made on demand and set up by SetupChangeView.
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    // The windows of the shape (its item view names the change view).
    CQvDialog* CreateGeometryDialog() override;
    CQvDialog* CreateInputDialog() override;
    CQvSpreadInfo* CreateClipboardInfo() override;
    // The shape's printed rows (GetCaptions), bound through its grid info.
    void GetPropertyRows(CQmtPrintFile* pFile, BOOL bWithName) override;
    // Only a profile with an area has something to show.
    BOOL IsViewAvailable(CQvChangeView* pView) override;
    // The extents, then the section; nothing while this profile is already
    // being drawn (a sketch that ends up asking for itself).
    void DrawProfil(CQvDrawing* pDrawing, int nFlag) override;
    // The profile under its table's single-profile format; a paste goes to
    // the table (and adds the profile to it).
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* pDataObject) override;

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
    // The class of an outstand with its root and tip stresses and length.
    static int ClassifyOutstand(double root, double tip, double length, double dEps, double dCt, BOOL bRolled,
                                double& rBeff, double& rAlpha);
    // Gross values into fields 21 (A), 22 (Iy), 23 (Iz); 0 into 24 and 25.
    void FillSectionFields(CStalKapTverrResult* pResult);

    // ---- Helpers of the shapes' reduced capacities ----
    static double UtilisationRatio(double u, double f);
    static double ShearReducedUtilisation(double u, double t);
    static double ReducedMomentWithShear(double u, double n, double m, double v, double dWpl, double dAf,
                                         double dHm, double dM);
    static double ReducedAxialWithShear(double n, double vy, double vz, double w, int& rFlag);
    // The moment utilisation about the axis reduced with the shape's
    // interaction terms.
    double InteractionReducedMoment(CQvRecord* pForce, int nAxis, double n, double m, double vAlong, double vAcross,
                                    double& rMr);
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
    // While it lives, CornerNormalStress and CornerFieldValue find a corner
    // of the list by its place at once: a classification asks for the same
    // few corners again and again. The list must keep its records (their
    // fields may change) while the scope lives; a longer list than it holds
    // is walked as before. Scopes nest.
    class CCornerIndexScope {
    public:
        explicit CCornerIndexScope(CQvRecordList* pCorners);
        // The list's records as the caller knows them, in order: taken as
        // they are where they are as many as the list holds, else the list
        // is indexed as above.
        CCornerIndexScope(CQvRecordList* pCorners, std::span<CHjorneSpenning* const> records);
        ~CCornerIndexScope();
        CCornerIndexScope(const CCornerIndexScope&) = delete;
        CCornerIndexScope& operator=(const CCornerIndexScope&) = delete;

        // FALSE where no scope indexes the list: rCorner is then not set.
        static BOOL Find(CQvRecordList* pCorners, int nCorner, CHjorneSpenning*& rCorner);
        // The list's records in order as the innermost scope of the list
        // indexed them (none where the record is no corner); empty where
        // no scope indexes the list.
        static std::span<CHjorneSpenning* const> Indexed(CQvRecordList* pCorners);

    private:
        static const CCornerIndexScope* Innermost(CQvRecordList* pCorners);
        // Indexes the list by a walk, or as an outer scope of it does.
        void Index(CQvRecordList* pCorners);

        static constexpr int kMaxCorners = 16;
        CQvRecordList* m_pCorners = nullptr;
        int m_nCount = 0;
        // The first m_nCount are set.
        std::array<CHjorneSpenning*, kMaxCorners> m_corners;
        const CCornerIndexScope* m_pOuter;
    };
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
    // The colours of the sketches by their meaning, numbered as the entries
    // of the steel programs' graphic colour table.
    enum : int {
        colourDimensionPen = 2, colourDimensionText = 3, colourMarkerPen = 4, colourMarkerText = 5,
        colourTubeHole = 24, colourSectionFill = 26, colourSideViewFill = 27, colourOutlinePen = 28
    };
    // The entry of the application's graphic colour table that serves each
    // sketch colour; -1 takes the sketch's own colour. A program whose table
    // numbers them differently sets its entries for as long as it runs.
    struct SSketchColourEntries {
        int nDimensionPen = colourDimensionPen;
        int nDimensionText = colourDimensionText;
        int nMarkerPen = colourMarkerPen;
        int nMarkerText = colourMarkerText;
        int nTubeHole = colourTubeHole;
        int nSectionFill = colourSectionFill;
        int nSideViewFill = colourSideViewFill;
        int nOutlinePen = colourOutlinePen;
    };
    static SSketchColourEntries& SketchColourEntries();
    // A sketch colour from its entry of the running program's table; the
    // sketch's own colour where no program runs or the entry is -1.
    static COLORREF SketchColour(int nColour);

    // ---- Section values from the dimensions ----
    // A value and how far (per cent) it may stray from a table's (0: it is
    // stored, never compared).
    struct SSectionValue {
        int nFieldId;
        double dValue;
        double dTolerance = kTableTolerance;
    };
    // What the dimensions give; none while they leave no area.
    virtual std::vector<SSectionValue> ComputedSectionValues() { return {}; }

    // ---- Captions ----
    // A printed row of the profile: the field and the string id of its
    // description; CaptionIds gives the symbol and unit that go with it.
    struct SCaption {
        int nFieldId;
        UINT nLong;
    };
    struct SCaptionIds {
        UINT nLong, nShort, nUnit;
    };
    // The name row and the shape's fields in the order the profile prints
    // them; none for a shape without printed rows.
    std::vector<SCaption> GetCaptions();
    // The description, symbol and unit of a description id (no unit for
    // the name and the buckling curve); zeros for an id that is no
    // description.
    static SCaptionIds CaptionIds(UINT nLongId);
    // The symbol of a field: that of its printed row, or of the shape's
    // own symbols; 0 for none.
    UINT GetSymbolId(int nFieldId);
    // The description of a field: its printed row's, else the shape's
    // field caption; 0 for none. The forms name their fields' controls so.
    UINT CaptionOf(int nFieldId);

    // ---- Record ----
    // The shape's fields after the profile's, then the formats that the
    // document's root keeps for the shape's tables.
    void DoFieldExchange(CQvDataExchange* pDX) override;
    // Dimensions refuse a value that is not positive (a radius one that is
    // negative); a typed dimension in a computed table brings new values.
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;
    int GetCornerCount() override;

protected:
    // GetFibreDistance, asked once for all the corners while
    // WriteCornerStresses forms their stresses (the corners' coordinates
    // hang on it).
    double CornerFibreDistance(int nAxis);
    // What the base stress components read for one force, point result and
    // class: the forces and the section values that are the same at every
    // corner, each read when a component first needs it and then kept.
    class CStressInputs;
    // Component nFieldId (a stress field of the corner record,
    // CHjorneSpenning::fldSigmaN to fldTauT) at every corner of a check:
    // corner i into stresses[i]. The base forms its own components for all
    // the corners at once from the check's inputs, and the torsion stress
    // through GetTorsionStress at each corner. A shape that forms another
    // component its own way (it overrides the component's Get...Stress)
    // forms it here through EachCornerStress.
    virtual void GetCornerStresses(CStressInputs& rInputs, int nFieldId, std::span<double> stresses);
    // Component nFieldId through its Get...Stress at each corner.
    void EachCornerStress(CStressInputs& rInputs, int nFieldId, std::span<double> stresses);
    // The base's bending stress about y or z at corner nCorner, or its
    // governing magnitude (nCorner -1, or a shape without corner points).
    double BendingStress(int nAxis, CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass);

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
    // The centroid ("Tp") or shear-centre ("Sc") marker: a cross of arm
    // fArm drawn as two labels, the horizontal one with the text.
    static void DrawSketchMarker(CQvDrawing* pDrawing, float x, float y, float fArm, BOOL bShearCentre);
    // The profile's name at x along the lower edge of the world window.
    static void DrawSketchName(CQvDrawing* pDrawing, float x, const char* pszName);
    // The profile's name centred on its baseline at (x, y), in the outline
    // colour.
    static void DrawSketchCaption(CQvDrawing* pDrawing, float x, float y, const char* pszName);
    // The picture of a shape's sketch: 700 x 700 (0.1 mm), margins 40, the
    // world window from (-fOffsetX, -fOffsetY), fWidth x fHeight; turned
    // as the drawing's orientation says (the caller sets it).
    static void BeginSketchPicture(CQvDrawing* pDrawing, float fOffsetX, float fOffsetY, float fWidth,
                                   float fHeight);
    // Dimension lines with their value as text.
    static constexpr DWORD kSketchDimension = 35;
    // While it lives, the pen, brush and text colour of the dimensions are
    // selected.
    class CSketchDimensionColours {
    public:
        explicit CSketchDimensionColours(CQvDrawing* pDrawing);

    private:
        CQvDrawingStateScope m_state;
    };
    // While it lives, an outline path is recorded with the arc direction;
    // at its end the path is stroked in the outline pen and filled with the
    // section fill, and the drawing's states come back.
    class CSketchOutline {
    public:
        CSketchOutline(CQvDrawing* pDrawing, int nArcDirection);
        ~CSketchOutline();
        CSketchOutline(const CSketchOutline&) = delete;
        CSketchOutline& operator=(const CSketchOutline&) = delete;

    private:
        CQvDrawing* m_pDrawing;
        CQvDrawingStateScope m_state;
        int m_nSavedDirection;
    };

    // ---- Shared helpers of the shapes ----
    static constexpr int kNoField = -1;
    // Field flags of the dimensions the user types and of the values. A
    // dimension lies between 0 and kMaxDimension (m): far beyond any section
    // built, and small enough that its millimetres and the section values
    // made of them are numbers a float holds.
    static constexpr WORD kInputFlags = QVF_DEFAULT | QVF_FIXEDMIN | QVF_FIXEDMAX | QVF_USERMIN;
    static constexpr float kMaxDimension = 50.0f;
    static constexpr WORD kValueFlags = QVF_DEFAULT;
    // How far (per cent) a computed value may stray from a table's.
    static constexpr double kTableTolerance = 1.0;

    static constexpr std::uint64_t FieldMask(std::initializer_list<int> fieldIds)
    {
        std::uint64_t uMask = 0;
        for (const int nFieldId : fieldIds)
            uMask |= std::uint64_t(1) << nFieldId;
        return uMask;
    }
    // Corners or axes as bits.
    static constexpr std::uint32_t BitMask(std::initializer_list<int> bits)
    {
        std::uint32_t uMask = 0;
        for (const int nBit : bits)
            uMask |= std::uint32_t(1) << nBit;
        return uMask;
    }
    // When the plastic moduli may be used.
    enum : int { plasticAlways = 0, plasticWhenGiven = 1, plasticNever = 2 };

    // A float field of a shape: its member, id, field flags, format and
    // the description of its printed row (0: none).
    struct SShapeField {
        float CQvRecord::*pMember;
        int nFieldId;
        WORD wFlags;
        const char* pszFormat;
        UINT nCaption = 0;
    };
    template <class T>
    static constexpr float CQvRecord::*Member(float T::*pMember)
    {
        return static_cast<float CQvRecord::*>(pMember);
    }
    // The symbol of a field of a shape without printed rows.
    struct SSymbol {
        int nFieldId;
        UINT nSymbolId;
    };

    // What the base knows of a shape: its fields, rows and symbols; where
    // it keeps its section values and which fields are its dimensions; its
    // numbered points; and the rules of the families it belongs to.
    struct SShape {
        // The float fields in registration order (a shape derived from
        // another one adds moreFields), the table type whose formats the
        // document's root keeps, the fields in the order they are printed
        // (the name first), the descriptions of printed fields that are not
        // float fields or that a derived shape words otherwise, and the
        // symbols of a shape without printed rows.
        std::span<const SShapeField> fields = {}, moreFields = {};
        int nTableType = 0;
        std::span<const int> rows = {};
        std::span<const SCaption> captions = {};
        std::span<const SSymbol> symbols = {};
        // The gross section values: area, second moments, torsion and
        // warping constants, plastic and elastic moduli (the smaller of Wy
        // and Wy2, of Wz and Wz2, where the shape has a second one), and the
        // height over which the extreme fibres lie.
        int nArea = kNoField, nIy = kNoField, nIz = kNoField, nIu = kNoField, nIv = kNoField;
        int nIt = kNoField, nIw = kNoField;
        int nWpy = kNoField, nWpz = kNoField, nWy = kNoField, nWz = kNoField, nWy2 = kNoField, nWz2 = kNoField;
        int nHeight = kNoField;
        // The plastic moduli always, when the table gives both, or never.
        int nPlastic = plasticAlways;
        // The web: its thickness, and the flanges its height leaves out.
        int nWeb = kNoField;
        std::array<int, 2> webFlanges = {kNoField, kNoField};
        // The axes (BitMask) for which the section is not symmetric, and the
        // shear centre's distance from the reference fibre about one of them.
        std::uint32_t uUnsymmetric = 0;
        int nShearCentreAxis = 0, nShearCentre = kNoField;
        // A buckling curve that holds whatever the table and the axis.
        int nCurve = curveNone;
        // The extreme fibres: about y the distance of the reference fibre
        // (half the height without one), about z that of the other one or
        // half the widest of the widths.
        int nFibreY = kNoField, nFibreZ = kNoField;
        std::array<int, 2> widths = {kNoField, kNoField};
        // A shear centre off the centroid along an axis couples torsional
        // buckling with flexural buckling about another one
        // (FlexuralTorsionalTerm); 0 for none.
        int nTorsionOffsetAxis = 0, nTorsionCouplingAxis = 0;
        bool bTorsionNeedsConstants = true;
        // The walls (GetMaxThickness is the thickest), the outer dimensions
        // and walls (FieldMask; they must be positive) and the radius (it
        // may be 0).
        std::array<int, 3> walls = {kNoField, kNoField, kNoField};
        std::uint64_t uDimensions = 0;
        int nRadius = kNoField;
        // Class 4 reads the effective values of the point result.
        bool bEffectiveSection = true;
        // The numbered points; whether stresses are taken there; the corners
        // (BitMask) where shear along y and along z gives no stress.
        int nCorners = 0;
        bool bCornerPoints = false;
        std::uint32_t uNoShearY = 0, uNoShearZ = 0;
        // The corners whose normal stresses (only those of N and My, with
        // bAxialAndMy) tell the compressed flange; -1 for a shape without.
        int nTopCorner = -1, nBottomCorner = -1;
        bool bAxialAndMy = false;
        // The axial force is reduced for shear (AxialShearShare).
        bool bInteraction = false;
        // A closed cell: shear and torsion stresses add up. Its biaxial
        // exponents are those of the closed sections (bClosedInteraction);
        // a tube without warping does not buckle torsionally (bTube).
        bool bShearWithTorsion = false, bClosedInteraction = false, bTube = false;
    };
    // The profile without a shape has no fields.
    virtual const SShape& GetShape();
    // The plastic interaction of bending with the axial force and shear:
    // the share of the area outside the flanges, the area and lever arm of
    // the flanges that carry the moment the shear leaves, and whether shear
    // across the bending plane reduces it further; FALSE for an axis
    // without one.
    struct SInteraction {
        double dShare, dFlangeArea, dLever;
        bool bAcross = true;
    };
    virtual BOOL GetInteraction(int nAxis, SInteraction& rTerms) { return FALSE; }
    // The share w of the reduction of the axial force for shear: the area
    // outside the y-shear area.
    virtual double AxialShearShare();
    // The elastic modulus of the gross section, and the effective one of the
    // point result: about y the farther of the fibres above and below the
    // shifted centroid, about z the edge of a section symmetric about z.
    virtual double ElasticModulus(int nAxis);
    // A numbered point of the outline, from the centroid (y, z).
    struct SPoint {
        double y, z;
    };
    virtual SPoint GetCorner(int nCorner) { return {0.0, 0.0}; }
    virtual double EffectiveModulus(int nAxis, CStalKapTverrResult* pResult);

    // Every wall of the shape is thicker than zero.
    bool HasWalls();
    // The first field (in registration order) that holds a value a section
    // cannot have: a wall thickness or an outer dimension that is not
    // positive, or a negative area (the shear area too), modulus or root
    // radius (0 stands for "not given" there); with bNegativeOnly only the
    // negative ones (a 0 that the derived values fill in is no fault yet).
    // kNoField when there is none.
    int SectionValueFault(bool bNegativeOnly);
    // The point result, its corner list and eps of a classification; FALSE
    // when one is missing or eps is zero (the point cannot be classified).
    struct SClassifyInput {
        CStalKapTverrResult* pResult = nullptr;
        CQvRecordList* pCorners = nullptr;
        double dEps = 0.0;
    };
    BOOL ClassifyInput(CQvRecord* pForce, CStaalMatQvRec* pMaterial, SClassifyInput& rInput);
    // eps of the steel at the thickest wall (GetMaxThickness), with the
    // temperature reductions or without.
    double SteelEpsilon(const CStaalMatQvRec& rMaterial, bool bReduced);
    // Field 26 of the point result, the flange-induced web buckling: 1
    // ("OK") without a compressed flange, or when k (E/fy) sqrt(Aw/Afc)
    // reaches the web's slenderness, k by the compressed flange's class and
    // E/fy at the thickest wall; else 2 ("Ikke OK").
    void WriteWebBuckling(CStalKapTverrResult* pResult, CStaalMatQvRec* pMaterial, bool bCompressedFlange,
                          int nFlangeClass, double dWebArea, double dFlangeArea, double dSlenderness);
    // The stresses at the two ends of part nPart of a table of corner
    // pairs; FALSE for a part that is not in it.
    static BOOL PartEndStresses(CQvRecordList* pCorners, std::span<const std::array<int, 2>> ends, int nPart,
                                double& rStressA, double& rStressB);
    // A float field; 0 for kNoField. The same with the shape (GetShape)
    // that the caller has already asked for.
    double Field(int nFieldId);
    double Field(const SShape& shape, int nFieldId);
    // The member of the shape's float field; none for a field the shape
    // does not list.
    static const float CQvRecord::*ShapeMember(const SShape& shape, int nFieldId);
    // A field of the point result; 0 without one.
    static double ResultValue(CStalKapTverrResult* pResult, int nFieldId);

    // Registers the shape's float fields, without default or limits, then
    // lets the document's root add the formats and limits of its tables.
    void ExchangeShapeFields(CQvDataExchange* pDX);

    // A derived value through the validated setter; FillDerived only into
    // an empty field or in a computed table.
    void PutDerived(double dValue, int nFieldId);
    void FillDerived(double dValue, int nFieldId, BOOL bComputed);
    // Computed values to CheckAgainstTable under their symbols.
    void StoreComputed(double dValue, int nFieldId, double dTolerance = kTableTolerance);
    void StoreComputed(const std::vector<SSectionValue>& values);
    // A dimension was typed into a computed table.
    virtual void OnDimensionTyped(int nFieldId) { ComputeDerivedValues(); }

    // The flexural-torsional force of a section whose shear centre lies
    // off the centroid along nOffsetAxis: the torsional force with i0 of the
    // axis pair (y, z or u, v) and the offset, coupled with flexural
    // buckling about nCouplingAxis; 0 without a length, and (unless told
    // otherwise) without It or Iw.
    double FlexuralTorsionalTerm(double dE, double dG, double dLength, int nOffsetAxis, int nCouplingAxis,
                                 bool bNeedsTorsionConstants = true);
    // A shape without a lateral-torsional buckling check says so on its
    // document (warning bit kWarningNoLateralBuckling) and has no major axis.
    static constexpr UINT kWarningNoLateralBuckling = 256;
    BOOL NoLateralTorsionalBuckling();

private:
    // The holder of the table that holds the profile, for a model's copy
    // the one found in the open tables.
    CProLibProfilTabellHolder* GetLibraryHolder();
    BOOL HolderFlag(CProLibProfilTabellHolder* pHolder, int nFieldId) const;
    // The values that a CKeptValuesScope keeps; those of eps and E/fy for
    // the steel at its temperature. None without a scope.
    SKeptValues* m_pKeptValues = nullptr;
    SKeptValues* KeptFor(const CStaalMatQvRec& rMaterial);

    bool m_bDrawing = false;

    // The fibre distances about y and z that CornerFibreDistance keeps for
    // the corners of a check.
    using KeptFibres = std::array<std::optional<double>, 2>;
    KeptFibres* m_pKeptFibres = nullptr;
    // The flag that a CRolledFlagScope keeps, and where it shares one read
    // from a table's holder.
    std::optional<BOOL>* m_pKeptRolled = nullptr;
    std::optional<BOOL>* m_pSharedRolled = nullptr;
};
