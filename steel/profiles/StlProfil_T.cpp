/*
 * Computes, classifies and sketches a section of one flange with a web below it, held in metres.
 * ComputeDerivedValues completes a table's dimensions first, because the section values, shear
 * area and stresses all read them. GetSectionClass starts from the stresses at the corner points,
 * obtains a class and a length for each outstand through ClassifyPart, and writes either the
 * effective or the ordinary section values into the point's result. The corner numbers of
 * GetCorner are shared by the masks in GetShape, the parts of GetOutstandPart and the walls of
 * GetTorsionStress, so they can only change together. The distance cy runs downwards from the
 * flange's outer face.
 */
#include "steel/profiles/StlProfil_T.h"

#include "drawing/QvDrawing.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "resources/framework_resourcesIds.h"
#include "statics/model/TekKjoringRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/profiles/StlSectionMath.h"
#include "steel/profiles/StlSectionRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

// With VERSIONABLE_SCHEMA, MFC passes an archive that holds another schema number on to the
// reading code instead of throwing a bad schema exception.
IMPLEMENT_SERIAL(CStlProfil_T, CStlProfil, VERSIONABLE_SCHEMA | 510)

using namespace StlSectionMath;

namespace {

// The warping constant's factor, as the tables were computed with it.
constexpr double kWarpingFactor = 0.02083333;


} // namespace

// ---- Section values ----

CStlProfil_T::SValues CStlProfil_T::ComputeValues(double h, double b, double tf, double tw)
{
    // A worked tee for this method and those below: h = b = 0.2, tf = 0.02, tw = 0.01 gives hw =
    // 0.18, A = 0.0018 + 0.004 = 0.0058 and cy = 0.0410. No radius is passed in, so the root
    // fillets count in none of the values.
    SValues v;
    const double hw = h - tf; // the web below the flange
    const double A = hw * tw + b * tf;
    // Written as a negation so that a NaN area is turned away too; this has to stand before the
    // division by A below.
    if (!(A >= kZero))
        return v;
    v.bValid = true;
    v.dArea = A;
    v.dWeight = A * 1000.0 * 7.85;
    // First moment about the flange's outer face: the web's centroid lies (h + tf) / 2 below it,
    // the flange's tf / 2. In the example (0.000198 + 0.00004) / 0.0058 = 0.0410.
    const double cy = ((h + tf) / 2 * hw * tw + b * tf * tf / 2) / A;
    v.dCy = cy;
    // Each part's own second moment plus its area times the squared distance from cy; the example
    // gives about 1.74e-5.
    v.dIy = tw * hw * hw * hw / 12 + b * tf * std::pow(tf / 2 - cy, 2) + tw * hw * std::pow(cy - (h + tf) / 2, 2)
            + b * tf * tf * tf / 12;
    v.dIz = tf * b * b * b / 12 + hw * tw * tw * tw / 12;
    // Wy belongs to the web's tip and Wy2 to the flange's face. In the example the tip is 0.159
    // away and the face 0.041, so Wy = 1.09e-4 is much the smaller of the two.
    v.dWy = Ratio(v.dIy, h - cy);
    v.dWy2 = Ratio(v.dIy, cy);
    v.dWz = Ratio(2 * v.dIz, b);
    // The flange is shortened by 0.63 tf for its ends, while the web counts with its full depth hw
    // below the flange.
    v.dIt = ((b - 0.63 * tf) * tf * tf * tf + hw * tw * tw * tw) / 3;
    v.dIw = std::pow(cy - tf, 2) * b * b * b * tf * kWarpingFactor;
    return v;
}

CStlProfil_T::SEffective CStlProfil_T::ComputeEffective(double h, double b, double tf, double tw, double L0,
                                                        double L1, double L2)
{
    SEffective e;
    const double A = tf * (L0 + L1) + tw * L2 - tw * tf;
    // Without area there is no centroid to divide for, and the result stays all zero.
    if (!(A > kZero))
        return e;
    e.dArea = A;
    const double zf = h - tf / 2; // mid-plane of the flange above the web tip
    // Both centroids are first moments with the overlap taken off. Full lengths give ze = 0.000922
    // / 0.0058 = 0.159, which is h - cy, and ye = b / 2.
    const double ze = ((h - L2 / 2) * tw * L2 + (L0 + L1) * zf * tf - zf * tw * tf) / A;
    const double ye = (tf * ((b + L0) * L0 / 2 + (b - L1) * L1 / 2) - tw * tf * b / 2 + tw * b * L2 / 2) / A;
    e.dZe = ze;
    e.dYe = ye;
    e.dIy = tw * (L2 * L2 * L2 / 12 + L2 * std::pow(h - L2 / 2 - ze, 2))
            + (L0 + L1) * (tf * std::pow(zf - ze, 2) + tf * tf * tf / 12)
            - tf * (tw * std::pow(zf - ze, 2) + tw * tw * tw / 12);
    // The centroid's shift from the web's centreline, positive towards half 0: when half 1 is the
    // shorter, ye exceeds b / 2.
    const double s = ye - b / 2;
    e.dIz = tf * (L1 * L1 * L1 / 12 + L0 * L0 * L0 / 12 + L0 * std::pow(L0 / 2 - s, 2) + L1 * std::pow(L1 / 2 + s, 2))
            + L2 * (tw * s * s + tw * tw * tw / 12) - tw * (tf * s * s + tf * tf * tf / 12);
    return e;
}

// ---- Record ----

const CStlProfil::SShape& CStlProfil_T::GetShape()
{
    // The constant description of this shape that the base class works from. The bits in its shear
    // masks and its top and bottom corners are corner numbers of GetCorner, while the other
    // entries are field numbers.
    static constexpr SShapeField kFields[] = {
        {Member(&CStlProfil_T::m_fSurface), fldSurface, kValueFlags, "%.4f"},
        {Member(&CStlProfil_T::m_fArea), fldArea, kValueFlags, "%.3e"},
        {Member(&CStlProfil_T::m_fWeight), fldWeight, kValueFlags, "%.2f"},
        {Member(&CStlProfil_T::m_fHeight), fldHeight, kInputFlags, "%.3f"},
        {Member(&CStlProfil_T::m_fWidth), fldWidth, kInputFlags, "%.3f"},
        {Member(&CStlProfil_T::m_fFlange), fldFlange, kInputFlags, "%.4f"},
        {Member(&CStlProfil_T::m_fCy), fldCy, kValueFlags, "%.4f"},
        {Member(&CStlProfil_T::m_fIy), fldIy, kValueFlags, "%.3e"},
        {Member(&CStlProfil_T::m_fIz), fldIz, kValueFlags, "%.3e"},
        {Member(&CStlProfil_T::m_fWy), fldWy, kValueFlags, "%.3e"},
        {Member(&CStlProfil_T::m_fWz), fldWz, kValueFlags, "%.3e"},
        {Member(&CStlProfil_T::m_fWy2), fldWy2, kValueFlags, "%.3e"},
        {Member(&CStlProfil_T::m_fIt), fldIt, kValueFlags, "%.3e"},
        {Member(&CStlProfil_T::m_fIw), fldIw, kValueFlags, "%.3e"},
        {Member(&CStlProfil_T::m_fWpy), fldWpy, kValueFlags, "%.3e"},
        {Member(&CStlProfil_T::m_fWpz), fldWpz, kValueFlags, "%.3e"},
        {Member(&CStlProfil_T::m_fRadius), fldRadius, kInputFlags, "%.4f"},
        {Member(&CStlProfil_T::m_fWeb), fldWeb, kInputFlags, "%.4f"},
        {Member(&CStlProfil_T::m_fShearArea), fldShearArea, kValueFlags, "%.3e"},
    };
    // The names under which a computed value meets the table's own; the
    // flange face's modulus has a symbol of its own.
    static constexpr SSymbol kSymbols[] = {
        {fldArea, IDS_PROFIL_AREA_SHORT}, {fldWeight, IDS_PROFIL_MASS_SHORT}, {fldCy, IDS_PROFIL_CY_SHORT},
        {fldIy, IDS_PROFIL_IY_SHORT}, {fldIz, IDS_PROFIL_IZ_SHORT}, {fldWy, IDS_PROFIL_WY_SHORT},
        {fldWy2, IDS_PROFIL_TEE_WY2_SHORT}, {fldWz, IDS_PROFIL_WZ_SHORT}, {fldWpy, IDS_PROFIL_WPY_SHORT},
        {fldWpz, IDS_PROFIL_WPZ_SHORT}, {fldIt, IDS_PROFIL_IT_SHORT}, {fldIw, IDS_PROFIL_IW_SHORT},
    };
    // The descriptions of the fields (the forms name their fields so) and
    // the printed rows.
    static constexpr SCaption kCaptions[] = {
        {fldSurface, IDS_PROFIL_SURFACE_LONG}, {fldArea, IDS_PROFIL_AREA_LONG},
        {fldShearArea, IDS_PROFIL_SHEARAREA_LONG}, {fldWeight, IDS_PROFIL_MASS_LONG},
        {fldHeight, IDS_PROFIL_HEIGHT_LONG}, {fldWidth, IDS_PROFIL_WIDTH_LONG}, {fldFlange, IDS_PROFIL_FLANGE_LONG},
        {fldWeb, IDS_PROFIL_WEB_LONG}, {fldRadius, IDS_PROFIL_RADIUS_LONG}, {fldCy, IDS_PROFIL_CY_LONG},
        {fldIy, IDS_PROFIL_IY_LONG}, {fldIz, IDS_PROFIL_IZ_LONG}, {fldWy, IDS_PROFIL_WY_LONG},
        {fldWy2, IDS_PROFIL_WY2_LONG}, {fldWz, IDS_PROFIL_WZ_LONG}, {fldWpy, IDS_PROFIL_WPY_LONG},
        {fldWpz, IDS_PROFIL_WPZ_LONG}, {fldIt, IDS_PROFIL_IT_LONG}, {fldIw, IDS_PROFIL_IW_LONG},
    };
    // The order of printing, which is independent of the field numbers.
    static constexpr int kRows[] = {
        fldName, fldHeight, fldWidth, fldFlange, fldWeb, fldRadius, fldCy, fldSurface, fldArea, fldShearArea,
        fldWeight, fldIy, fldIz, fldWy, fldWy2, fldWz, fldWpy, fldWpz, fldIt, fldIw,
    };
    // No shear along y at the web's tip, none along z at the flange's tips;
    // the flange over the web and the web's tip tell the compressed flange.
    static constexpr SShape kShape{
        .fields = kFields, .nTableType = kListType, .rows = kRows, .captions = kCaptions, .symbols = kSymbols,
        .nArea = fldArea, .nIy = fldIy, .nIz = fldIz, .nIt = fldIt, .nIw = fldIw, .nWpy = fldWpy, .nWpz = fldWpz, .nWy = fldWy, .nWz = fldWz, .nHeight = fldHeight,
        .nPlastic = plasticNever, .nWeb = fldWeb, .uUnsymmetric = BitMask({axisY}), .nCurve = curveC, .nFibreY = fldCy,
        .widths = {fldWidth, kNoField}, .nTorsionOffsetAxis = axisY, .nTorsionCouplingAxis = axisZ,
        .walls = {fldFlange, fldWeb, kNoField}, .uDimensions = FieldMask({fldHeight, fldWidth, fldFlange, fldWeb}),
        .nRadius = fldRadius, .nCorners = kCornerCount, .bCornerPoints = true, .uNoShearY = BitMask({3}),
        .uNoShearZ = BitMask({0, 2}), .nTopCorner = 1, .nBottomCorner = 3};
    return kShape;
}

void CStlProfil_T::ComputeDerivedValues()
{
    // The steps below depend on each other: the web thickness has to be filled before the shear
    // area and the section values, since both read it.
    const BOOL bComputed = IsComputedTable();
    // A table without the web thickness gives the tee a web as thick as
    // its flange.
    FillDerived(Field(fldFlange), fldWeb, FALSE);
    FillDerived(Field(fldWeb) * Field(fldHeight), fldShearArea, bComputed);
    // The perimeter of the sharp-cornered tee less an allowance for rounding that grows with r: h
    // = b = 0.1 and r = 0.011 give 0.4 - 0.0165 = 0.3835.
    FillDerived(2 * (Field(fldHeight) + Field(fldWidth)) - 1.75 * (4 - kPi) * Field(fldRadius), fldSurface, bComputed);
    if (bComputed)
        ComputeSectionValues();
}

void CStlProfil_T::ComputeSectionValues()
{
    // ComputeValues knows no root radius, so on a rolled tee its results would lose the area of
    // the fillets.
    if (!IsRolled())
        CStlProfil::ComputeSectionValues();
}

std::vector<CStlProfil::SSectionValue> CStlProfil_T::ComputedSectionValues()
{
    // An invalid area yields an empty list, so no zeros are offered as section values. The plastic
    // moduli are given as zero, in line with plasticNever in GetShape.
    const SValues v = ComputeValues(Field(fldHeight), Field(fldWidth), Field(fldFlange), Field(fldWeb));
    if (!v.bValid)
        return {};
    return {
        {fldArea, v.dArea},
        {fldWeight, v.dWeight},
        {fldCy, v.dCy},
        {fldIy, v.dIy},
        {fldIz, v.dIz},
        {fldWy, v.dWy},
        {fldWy2, v.dWy2},
        {fldWz, v.dWz},
        {fldWpy, 0.0},
        {fldWpz, 0.0},
        {fldIt, v.dIt},
        {fldIw, v.dIw},
    };
}

// ---- Classification ----

BOOL CStlProfil_T::GetOutstandPart(CQvRecordList* pCorners, int nPart, double& rRootStress, double& rTipStress,
                                   double& rLength)
{
    // Parts 0 and 1 are the flange halves and part 2 the web. All three are rooted at corner 1,
    // the flange's face over the web, and end at the corner listed here.
    static const int kTips[3] = {0, 2, 3};
    // The output arguments are left untouched for an unknown part.
    if (nPart < 0 || nPart > 2)
        return FALSE;
    rRootStress = CornerNormalStress(pCorners, 1);
    rTipStress = CornerNormalStress(pCorners, kTips[nPart]);
    // The lengths run from the web's centreline and from the flange's outer face, just as
    // ComputeEffective expects them.
    rLength = nPart == 2 ? Field(fldHeight) : Field(fldWidth) / 2;
    return TRUE;
}

int CStlProfil_T::ClassifyPart(CQvRecordList* pCorners, double dEps, int nPart, double& rLength)
{
    double dRoot = 0, dTip = 0, dLength = 0, dAlpha = 0;
    GetOutstandPart(pCorners, nPart, dRoot, dTip, dLength);
    // The slenderness uses the same full lengths, with no fillet deducted: 0.2 / 0.01 = 20 for the
    // example's web and 0.1 / 0.02 = 5 for a flange half.
    const double dCt =
        nPart == 2 ? Ratio(Field(fldHeight), Field(fldWeb)) : Ratio(Field(fldWidth) / 2, Field(fldFlange));
    double dEffective = dLength;
    const int nClass = ClassifyOutstandPart(pCorners, dEps, dCt, nPart, dEffective, dAlpha);
    // The reduced length is handed on in class 4 only; in the other classes the part keeps its
    // full length.
    rLength = nClass == 4 ? dEffective : dLength;
    return nClass;
}

// Returns 0 when the input for a classification cannot be had. Otherwise the class is the highest
// from the web's h / tw test and the two flange halves, and the point's result is filled to match
// it.
int CStlProfil_T::GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry)
{
    SClassifyInput in;
    if (!ClassifyInput(pForce, pMaterial, in))
        return 0;
    const double h = Field(fldHeight), b = Field(fldWidth), tf = Field(fldFlange), tw = Field(fldWeb);
    int nClass = 1;
    // Class 1 survives only if even the smallest corner stress is above kZero. Otherwise the
    // section is at least class 3: with dEps = 1 a ratio h / tw of 14 gives 3 and one of 20 gives
    // 4. Class 4 can therefore arise here while the lengths found below are still full.
    if (!(MinCornerNormalStress(in.pCorners) > kZero))
        nClass = IsAbove(Ratio(h, tw), 15 * in.dEps) ? 4 : 3;
    double L0 = 0, L1 = 0, L2 = 0;
    const int nFlangeClass =
        std::max(ClassifyPart(in.pCorners, in.dEps, 0, L0), ClassifyPart(in.pCorners, in.dEps, 1, L1));
    // The call is needed for L2 alone: without it L2 would stay 0 and the web would vanish from
    // the effective section.
    ClassifyPart(in.pCorners, in.dEps, 2, L2); // the web's own class does not raise the section's
    nClass = std::max(nClass, nFlangeClass);
    if (nClass == 4) {
        const SEffective e = ComputeEffective(h, b, tf, tw, L0, L1, L2);
        // The last two values are the shifts of the centroid, zero for full lengths. Cutting the
        // example's web to L2 = 0.1 gives dZe = 0.1817 against h - cy = 0.1590, a shift of 0.0227
        // towards the flange.
        CStlSectionRules::WriteEffectiveValues(in.pResult, e.dArea, e.dIy, e.dIz, e.dYe - b / 2,
                                               e.dZe - (h - Field(fldCy)));
    } else {
        FillSectionFields(in.pResult);
    }
    // Done for every class. The flange's own class is passed rather than nClass, which the web's
    // ratio may have raised.
    WriteWebBuckling(in.pResult, pMaterial, GetCompressedFlange(in.pCorners) == 1, nFlangeClass, tw * h, tf * b,
                     Ratio(h, tw));
    return nClass;
}

// ---- Section queries ----

double CStlProfil_T::ElasticModulus(int nAxis)
{
    if (nAxis != axisY)
        return CStlProfil::ElasticModulus(nAxis);
    // A table without Wy2 reads 0 there, which would win the minimum and leave no bending
    // resistance; the test below then falls back on Wy.
    const double dSmaller = std::min(Field(fldWy), Field(fldWy2));
    return dSmaller < kZero ? Field(fldWy) : dSmaller;
}

double CStlProfil_T::GetShearArea(int nAxis, int nClass)
{
    const double b = Field(fldWidth), tf = Field(fldFlange);
    // A class outside 1 to 4, such as the 0 of a failed classification, has no shear area.
    if (nClass < 1 || nClass > 4)
        return 0.0;
    if (nAxis == axisY)
        return b * tf;
    // Classes 1 and 2 take the area less the flange, plus the strip of flange around the web: the
    // example without fillets gives 0.0058 - 0.004 + 0.02 * 0.005 = 0.0019. Classes 3 and 4 use
    // the stored area instead.
    if (nClass <= 2)
        return Field(fldArea) - b * tf + tf * (Field(fldWeb) + 2 * Field(fldRadius)) / 2;
    return Field(fldShearArea);
}

double CStlProfil_T::GetShearCentreDistance(int nAxis, BOOL bOffset)
{
    // The shear centre lies in the flange's mid-plane.
    const double dFromFibre = nAxis == axisY ? Field(fldFlange) / 2 : Field(fldWidth) / 2;
    // With bOffset the distance counts from the centroid, otherwise from the outer fibre: about y,
    // cy = 0.041 and tf = 0.02 give 0.031 and 0.01.
    return bOffset ? GetFibreDistance(nAxis) - dFromFibre : dFromFibre;
}

double CStlProfil_T::GetMonosymmetryTerm(int nAxis)
{
    if (nAxis != axisY)
        return 0.0;
    const double h = Field(fldHeight), b = Field(fldWidth), tf = Field(fldFlange), tw = Field(fldWeb);
    // Distances from the centroid: d up to the flange's mid-plane, and g, which reduces to h - cy,
    // down to the web's tip. The fourth powers below integrate the cube of the distance over the
    // web between these two limits.
    const double d = Field(fldCy) - tf / 2, g = h - tf / 2 - d;
    return Ratio(tw * (std::pow(d, 4) - std::pow(g, 4)) / 4 + b * tf * d * d * d + d * Field(fldIy), Field(fldIz));
}

// ---- Corners and stresses ----

CStlProfil::SPoint CStlProfil_T::GetCorner(int nCorner)
{
    // The flange's face at its tips (0, 2) and over the web (1), the web's tip.
    const double cy = Field(fldCy), b = Field(fldWidth);
    // Coordinates are taken from the centroid with z upwards, so the example's web tip lies at
    // 0.041 - 0.2 = -0.159. An unknown number gives the centroid itself.
    switch (nCorner) {
    case 0: return {b / 2, cy};
    case 1: return {0.0, cy};
    case 2: return {-b / 2, cy};
    case 3: return {0.0, cy - Field(fldHeight)};
    default: return {0.0, 0.0};
    }
}

double CStlProfil_T::GetTorsionStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    double dWall = 0;
    if (nCorner == 0 || nCorner == 2)
        dWall = Field(fldFlange);
    else if (nCorner == 3)
        dWall = Field(fldWeb);
    else
        dWall = 2 * JunctionDiameter(Field(fldFlange), Field(fldWeb), Field(fldRadius));
    // The stress grows with the wall's thickness, hence the choice by corner above; the sign of
    // the torsion moment is dropped.
    return std::fabs(Stress(ForceValue(pForce, frcT) * dWall, GetTorsionConstant()));
}

// ---- Sketch ----

// The dimensions stand in 4 m left of the section, m on the other sides.
void CStlProfil_T::SetDrawingExtents(CQvDrawing* pDrawing, int nFlag)
{
    if (!pDrawing)
        return;
    // DrawSection derives m in the same way and places its dimensions by it, so the two must stay
    // in step.
    const float h = 1000 * m_fHeight, b = 1000 * m_fWidth, m = 0.1f * std::max(h, b);
    BeginSketchPicture(pDrawing, 4 * m, m, b + 5 * m, h + 4 * m);
}

void CStlProfil_T::DrawSection(CQvDrawing* pDrawing, int nFlag)
{
    if (!pDrawing || !(m_fHeight > kZero) || !(m_fWidth > kZero))
        return;
    const float h = 1000 * m_fHeight, b = 1000 * m_fWidth, tf = 1000 * m_fFlange, tw = 1000 * m_fWeb;
    const float r = 1000 * m_fRadius, cy = 1000 * m_fCy, m = 0.1f * std::max(h, b);
    // The web's two faces and the flange's underside. The example has xl = 95, xr = 105 and yt =
    // 180 in millimetres.
    const float xl = (b - tw) / 2, xr = (b + tw) / 2, yt = h - tf;

    // The outline anticlockwise from the web's foot; the root fillets turn
    // clockwise.
    {
        // The braces end the outline object's life before the dimensions are drawn.
        const CSketchOutline outline(pDrawing, 2);
        // Without a radius the arcs are left out and the straight lines meet in sharp corners.
        const float rr = r > kZero ? r : 0.0f;
        pDrawing->OrientedMoveTo(xl, 0);
        pDrawing->OrientedLineTo(xr, 0);
        pDrawing->OrientedLineTo(xr, yt - rr);
        if (rr > 0)
            pDrawing->OrientedQuarterArc(xr + rr, yt - rr, rr, 1, 0.0);
        pDrawing->OrientedLineTo(b, yt);
        pDrawing->OrientedLineTo(b, h);
        pDrawing->OrientedLineTo(0, h);
        pDrawing->OrientedLineTo(0, yt);
        pDrawing->OrientedLineTo(xl - rr, yt);
        if (rr > 0)
            pDrawing->OrientedQuarterArc(xl - rr, yt - rr, rr, 0, 0.0);
        pDrawing->OrientedLineTo(xl, 0);
    }

    // Left of the section the height, the centroid's distance and the
    // flange; above it the width; below it the web.
    {
        const CSketchDimensionColours colours(pDrawing);
        // The three dimensions on the left stand at 3 m, 2 m and m from the section so that they
        // do not overlap.
        pDrawing->OrientedDimension(-3 * m, 0, -3 * m, h, h, "h = %.0f", kSketchDimension);
        if (cy > kZero)
            pDrawing->OrientedDimension(-2 * m, h - cy, -2 * m, h, cy, "cy = %.1f", kSketchDimension);
        pDrawing->OrientedDimension(-m, yt, -m, h, tf, "tf = %.1f", kSketchDimension);
        pDrawing->OrientedDimension(0, h + m, b, h + m, b, "b = %.0f", kSketchDimension);
        pDrawing->OrientedDimension(xl, -0.5f * m, xr, -0.5f * m, tw, "tw = %.1f", kSketchDimension);
        if (r > kZero) {
            const CString radius = CQvDrawing::NumberText("r = %.1f", double(r));
            // The second point lies on the fillet, whose arc crosses its diagonal about 0.29 r
            // from each face; the first is the arc's centre.
            pDrawing->OrientedLabel(xr + r, yt - r, xr + 0.3f * r, yt - 0.3f * r, radius, 579);
        }
    }

    DrawSketchName(pDrawing, 5 * m, GetFieldString(fldName));
    if (cy > kZero)
        DrawSketchMarker(pDrawing, b / 2, h - cy, m / 2, FALSE);
    // The shear centre where the flange meets the web.
    DrawSketchMarker(pDrawing, b / 2, h - tf / 2, m / 2, TRUE);
}
