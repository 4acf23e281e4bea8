/*
 * Models a circular tube from its outer diameter and wall thickness, both in metres. One set of
 * formulas fills the section values that the checks later read. Because the tube is the same about
 * every axis, the checks merge the y and z components of moment and shear into one resultant and
 * treat it as acting about y. Stresses are then sampled at eight points on the outer circle, whose
 * numbering the corner table, the bending stress and the shear stress share. The drawing code
 * works in millimetres from the same two dimensions.
 */
#include "steel/profiles/StlProfil_Ror.h"

#include "drawing/QvDrawing.h"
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

IMPLEMENT_SERIAL(CStlProfil_Ror, CStlProfil, VERSIONABLE_SCHEMA | 510)

namespace {

using StlSectionMath::kPi;
constexpr double kSqrt2 = std::numbers::sqrt2;


} // namespace

// The z entries point at the y fields, since both axes have equal values, so a change to Iy, Wy or
// Wpy also reaches z. D serves as the height and as the first width.
const CStlProfil::SShape& CStlProfil_Ror::GetShape()
{
    static constexpr SShapeField kFields[] = {
        {Member(&CStlProfil_Ror::m_fFlate), fldFlate, kValueFlags, "%.4f", IDS_PROFIL_SURFACE_LONG},
        {Member(&CStlProfil_Ror::m_fArea), fldArea, kValueFlags, "%.3e", IDS_PROFIL_AREA_LONG},
        {Member(&CStlProfil_Ror::m_fWeight), fldWeight, kValueFlags, "%.2f", IDS_PROFIL_MASS_LONG},
        {Member(&CStlProfil_Ror::m_fD), fldD, kInputFlags, "%.4f", IDS_PROFIL_DIAMETER_LONG},
        {Member(&CStlProfil_Ror::m_fT), fldT, kInputFlags, "%.4f", IDS_PROFIL_THICKNESS_LONG},
        {Member(&CStlProfil_Ror::m_fIy), fldIy, kValueFlags, "%.3e", IDS_PROFIL_IY_LONG},
        {Member(&CStlProfil_Ror::m_fWy), fldWy, kValueFlags, "%.3e", IDS_PROFIL_WY_LONG},
        {Member(&CStlProfil_Ror::m_fWpy), fldWpy, kValueFlags, "%.3e", IDS_PROFIL_WPY_LONG},
        {Member(&CStlProfil_Ror::m_fIt), fldIt, kValueFlags, "%.3e", IDS_PROFIL_IT_LONG},
        {Member(&CStlProfil_Ror::m_fIw), fldIw, kValueFlags, "%.3e", IDS_PROFIL_IW_LONG},
        {Member(&CStlProfil_Ror::m_fShearArea), fldShearArea, kValueFlags, "%.3e", IDS_PROFIL_SHEARAREA_LONG},
    };
    static constexpr int kRows[] = {
        fldName, fldD, fldT, fldFlate, fldArea, fldShearArea, fldWeight, fldIy, fldWy, fldWpy, fldIt, fldIw,
    };
    static constexpr SShape kShape{
        .fields = kFields, .nTableType = kTableType, .rows = kRows, .nArea = fldArea, .nIy = fldIy, .nIz = fldIy,
        .nIt = fldIt, .nIw = fldIw, .nWpy = fldWpy, .nWpz = fldWpy, .nWy = fldWy, .nWz = fldWy, .nHeight = fldD,
        .widths = {fldD, kNoField}, .walls = {fldT, kNoField, kNoField}, .uDimensions = FieldMask({fldD, fldT}),
        .bEffectiveSection = false, .nCorners = kCornerCount, .bInteraction = true, .bShearWithTorsion = true,
        .bTube = true};
    return kShape;
}

void CStlProfil_Ror::ComputeDerivedValues()
{
    const BOOL bComputed = IsComputedTable();
    const double R = Field(fldD) / 2.0;
    const double Ri = R - Field(fldT);
    // Plastic modulus 4/3 (R³ - Ri³), the same expression as in ComputedSectionValues; the two
    // must stay in step.
    FillDerived(1.3333334f * (R * R * R - Ri * Ri * Ri), fldWpy, bComputed);
    if (Field(fldIt) < kZero || bComputed) {
        PutDerived(kPi / 2.0 * (std::pow(R, 4) - std::pow(Ri, 4)), fldIt);
        PutDerived(0.0, fldIw);
        if (bComputed)
            ComputeSectionValues();
    }
    // Reads the area, so it stays after the ComputeSectionValues call; moved above it, the shear
    // area would be half of whatever area the field held before.
    FillDerived(Field(fldArea) / 2.0, fldShearArea, bComputed);
    FillDerived(2.0 * R * kPi, fldFlate, bComputed);
}

std::vector<CStlProfil::SSectionValue> CStlProfil_Ror::ComputedSectionValues()
{
    const double R = Field(fldD) / 2.0;
    const double Ri = R - Field(fldT);
    const double A = kPi * (R * R - Ri * Ri);
    // The negated comparison also rejects NaN. It protects the division by R below as well,
    // because a positive area needs a nonzero radius.
    if (!(A >= kZero))
        return {};
    // For D = 0.1 and t = 0.005, R is 0.05 and Ri 0.045, giving A = 1.492e-3, I = 1.688e-6, Wy =
    // 3.376e-5 and Wpy = 4.517e-5. The torsion constant is the polar moment, hence 2 I.
    const double I = kPi / 4.0 * (std::pow(R, 4) - std::pow(Ri, 4));
    return {
        {fldArea, A},
        {fldWeight, A * 1000.0 * 7.85},
        {fldIy, I},
        {fldWy, I / R},
        {fldWpy, 4.0 / 3.0 * (R * R * R - Ri * Ri * Ri)},
        {fldIt, 2.0 * I},
    };
}

// Both axes share one curve, and dFy has no influence on the choice.
int CStlProfil_Ror::GetBucklingCurve(int nAxis, double dFy)
{
    return IsHotFinished() ? curveA : curveB;
}

int CStlProfil_Ror::GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry)
{
    CStalKapTverrResult* pResult = PointResultOf(pForce);
    CStlSectionRules::SetWebBucklingFlag(pResult, CStlSectionRules::webNotChecked);
    // If even the smallest corner stress is clearly positive, the whole circumference is in
    // tension and no wall slenderness needs testing.
    if (MinCornerNormalStress(CStlSectionRules::CornersOf(pResult)) > kZero)
        return 1;
    const bool bReduced = ForceValue(pForce, frcN) >= 0.0;
    // Without a material eps is 0, so the three limits fall to zero and a positive D/t ends in
    // class 4.
    const double eps = pMaterial ? SteelEpsilon(*pMaterial, bReduced) : 0.0;
    const double e2 = eps * eps;
    const double t = Field(fldT);
    const double dRatio = t > kZero ? Field(fldD) / t : double(kNotComputed);
    // The limits on D/t grow with eps squared. With eps = 1, a tube of 200 x 3.2 mm has D/t =
    // 62.5, above 50 but not above 70, so it is class 2.
    if (!StlSectionMath::IsAbove(dRatio, 50.0 * e2))
        return 1;
    if (!StlSectionMath::IsAbove(dRatio, 70.0 * e2))
        return 2;
    return StlSectionMath::IsAbove(dRatio, 90.0 * e2) ? 4 : 3;
}

// Classes 1 and 2 use the plastic value 2A/π, classes 3 and 4 the stored field, and other class
// numbers give 0. An area of 1492 mm² yields 950 mm² in the plastic case.
double CStlProfil_Ror::GetShearArea(int nAxis, int nClass)
{
    if (nClass == 1 || nClass == 2)
        return 2.0 * Field(fldArea) / kPi;
    return nClass == 3 || nClass == 4 ? Field(fldShearArea) : 0.0;
}

CStlProfil::SPoint CStlProfil_Ror::GetCorner(int nCorner)
{
    // Every eighth of a turn from the top, turning to the left.
    static constexpr double kUnit[kCornerCount][2] = {
        {0, 1},  {-1 / kSqrt2, 1 / kSqrt2},  {-1, 0}, {-1 / kSqrt2, -1 / kSqrt2},
        {0, -1}, {1 / kSqrt2, -1 / kSqrt2},  {1, 0},  {1 / kSqrt2, 1 / kSqrt2}};
    // An index outside 0 to 7 yields the centre of the tube.
    if (nCorner < 0 || nCorner >= kCornerCount)
        return {0.0, 0.0};
    const double R = Field(fldD) / 2.0;
    return {kUnit[nCorner][0] * R, kUnit[nCorner][1] * R};
}

// Uses the full area at each corner and in each class, class 4 included.
double CStlProfil_Ror::GetAxialStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    return CStlSectionRules::Stress(ForceValue(pForce, frcN), Field(fldArea));
}

double CStlProfil_Ror::GetBendingStressY(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    // Moments of 3 and 4 act as one of 5. The corner stresses therefore belong to a frame turned
    // to the resultant: corners 0 and 4 carry the extremes with opposite signs, while 2 and 6 lie
    // on the neutral axis. A negative corner asks for M over the section modulus of the class
    // instead.
    const double M = std::hypot(ForceValue(pForce, frcMz), ForceValue(pForce, frcMy));
    if (nCorner < 0)
        return CStlSectionRules::Stress(M, GetSectionModulus(axisY, nClass, pResult));
    return CStlSectionRules::Stress(-M * GetCornerZ(nCorner), Field(fldIy));
}

double CStlProfil_Ror::GetShearStressY(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    const double V = std::hypot(ForceValue(pForce, frcVz), ForceValue(pForce, frcVy));
    const double tau = std::fabs(CStlSectionRules::Stress(V, GetShearArea(axisY, nClass)));
    // Shear follows the sine of the angle from the top: zero at top and bottom, full at the sides
    // (2 and 6), 1/√2 of it between. Other indices, negative ones included, get the full value.
    switch (nCorner) {
    case 0:
    case 4:
        return 0.0;
    case 1:
    case 3:
    case 5:
    case 7:
        return tau / kSqrt2;
    default:
        return tau;
    }
}

double CStlProfil_Ror::GetTorsionStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    // Thin-walled closed section on the mean diameter.
    const double t = Field(fldT), dm = Field(fldD) - t;
    // Torque over twice the enclosed mean area times t, equal at all corners. For D = 100 and t =
    // 5 mm the divisor is 2 · 5 · 7088 = 70880 mm³.
    return std::fabs(CStlSectionRules::Stress(ForceValue(pForce, frcT), 2.0 * t * kPi * dm * dm / 4.0));
}

double CStlProfil_Ror::ReducedMomentUtilisationY(CQvRecord* pForce, double n, double my, double vy, double vz,
                                                 double& rMny)
{
    if (my < kZero) {
        rMny = kNotComputed;
        return kNotComputed;
    }
    double m = my;
    rMny = kNotComputed;
    // With my = 0.5 and n = 0.5 the remaining capacity factor is cos 45° = 0.707, so m becomes
    // 0.707. rMny receives this value before the shear reduction and stays kNotComputed when there
    // is no axial force.
    if (n > kZero) {
        m = UtilisationRatio(my, std::cos(n * kPi / 2.0));
        rMny = m;
    }
    // Shear reduces the capacity further: vy = 0.6 leaves a factor of 0.8. From vy = 1 the factor
    // is held at 0, which keeps the root's argument from going negative.
    if (vy > kZero)
        return UtilisationRatio(m, vy < 1.0 ? std::sqrt(1.0 - vy * vy) : 0.0);
    return m;
}


// ---- Sketch ----

namespace {

// A dimension line without its value.
constexpr DWORD kTubeDimensionLine = 0x22;

} // namespace

void CStlProfil_Ror::SetDrawingExtents(CQvDrawing* pDrawing, int nFlag)
{
    if (!pDrawing)
        return;
    // Margins scale with d, leaving room for the dimension lines at -m and -2m and the caption at
    // d + 2.55m that DrawSection places.
    const float d = 1000 * m_fD, m = 0.1f * d;
    BeginSketchPicture(pDrawing, 3 * m, m, d + 4 * m, d + 4 * m);
}

void CStlProfil_Ror::DrawSection(CQvDrawing* pDrawing, int nFlag)
{
    if (!pDrawing || !(m_fD > kZero))
        return;
    // The wall is capped at the radius, where the section is drawn as a solid disc.
    const float d = 1000 * m_fD, t = std::min(1000 * m_fT, d / 2), m = 0.1f * d;

    {
        CQvDrawingStateScope section(pDrawing);
        section.Pen(PS_SOLID, -1, SketchColour(colourOutlinePen)).SolidBrush(SketchColour(colourSectionFill));
        pDrawing->OrientedEllipse(0, 0, d, d);
        // The bore is a second ellipse in the window colour painted over the filled disc, so it
        // must come after it.
        section.SolidBrush(::GetSysColor(COLOR_WINDOW));
        if (t < d / 2)
            pDrawing->OrientedEllipse(t, t, d - t, d - t);
    }

    const CString thickness = CQvDrawing::NumberText("t = %.1f", double(t));
    {
        const CSketchDimensionColours colours(pDrawing);
        pDrawing->OrientedDimension(-2 * m, 0, -2 * m, d, d, "d = %.1f", kSketchDimension);
        // The wall is too thin for its text, which stands above it.
        pDrawing->OrientedDimension(-m, 0, -m, t, t, nullptr, kTubeDimensionLine);
        DrawSketchText(pDrawing, -m, t + 0.2f * m, -m, d, thickness, FALSE);
    }

    DrawSketchCaption(pDrawing, d / 2, d + 2.55f * m, GetFieldString(fldName));

    // Centroid and shear centre at the centre.
    DrawSketchCross(pDrawing, d / 2, d / 2, 0.6f * m, 0.1f * m, "Tp", FALSE);
    DrawSketchCross(pDrawing, d / 2, d / 2, 0.6f * m, 0.1f * m, "Sc", TRUE);
}
