/*
 * Computes the section values of a rectangular tube, classifies its walls, evaluates its stresses
 * and draws its sketch. Dimensions are held in metres and scaled by 1000 for the sketch.
 * ComputeDerivedValues settles the corner radius first, because warping, area, inertia and surface
 * are then worked out in an order where later values read earlier ones. The checks share two
 * numberings that must stay in step: eight corner points counted anticlockwise from the top
 * middle, and four walls in the order left, top, right, bottom. Even wall numbers are the vertical
 * walls of height h, odd ones the horizontal walls of width b.
 */
#include "steel/profiles/StlProfil_HUP.h"

#include "drawing/QvDrawing.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "platform/core/ValueScope.h"
#include "resources/framework_resourcesIds.h"
#include "statics/model/TekKjoringRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/profiles/StlRectSum.h"
#include "steel/profiles/StlSectionMath.h"
#include "steel/profiles/StlSectionRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

IMPLEMENT_SERIAL(CStlProfil_HUP, CStlProfil, VERSIONABLE_SCHEMA | 510)

namespace {

using StlSectionMath::kPi;
constexpr double k4 = 4.0 - kPi; // a square less its inscribed quarter circles


} // namespace

// The table and the shape are static because the shape is returned by reference. The corner
// numbers given here (0 top, 4 bottom, 2 and 6 at mid-height) must match the positions in
// GetCorner.
const CStlProfil::SShape& CStlProfil_HUP::GetShape()
{
    static constexpr SShapeField kFields[] = {
        {Member(&CStlProfil_HUP::m_fFlate), fldFlate, kValueFlags, "%.4f", IDS_PROFIL_SURFACE_LONG},
        {Member(&CStlProfil_HUP::m_fArea), fldArea, kValueFlags, "%.3e", IDS_PROFIL_AREA_LONG},
        {Member(&CStlProfil_HUP::m_fWeight), fldWeight, kValueFlags, "%.2f", IDS_PROFIL_MASS_LONG},
        {Member(&CStlProfil_HUP::m_fH), fldH, kInputFlags, "%.3f", IDS_PROFIL_HEIGHT_LONG},
        {Member(&CStlProfil_HUP::m_fB), fldB, kInputFlags, "%.3f", IDS_PROFIL_WIDTH_LONG},
        {Member(&CStlProfil_HUP::m_fT), fldT, kInputFlags, "%.4f", IDS_PROFIL_THICKNESS_LONG},
        {Member(&CStlProfil_HUP::m_fIy), fldIy, kValueFlags, "%.3e", IDS_PROFIL_IY_LONG},
        {Member(&CStlProfil_HUP::m_fIz), fldIz, kValueFlags, "%.3e", IDS_PROFIL_IZ_LONG},
        {Member(&CStlProfil_HUP::m_fWy), fldWy, kValueFlags, "%.3e", IDS_PROFIL_WY_LONG},
        {Member(&CStlProfil_HUP::m_fWz), fldWz, kValueFlags, "%.3e", IDS_PROFIL_WZ_LONG},
        {Member(&CStlProfil_HUP::m_fIt), fldIt, kValueFlags, "%.3e", IDS_PROFIL_IT_LONG},
        {Member(&CStlProfil_HUP::m_fWpy), fldWpy, kValueFlags, "%.3e", IDS_PROFIL_WPY_LONG},
        {Member(&CStlProfil_HUP::m_fWpz), fldWpz, kValueFlags, "%.3e", IDS_PROFIL_WPZ_LONG},
        {Member(&CStlProfil_HUP::m_fRadius), fldRadius, kInputFlags, "%.4f", IDS_PROFIL_RADIUS_LONG},
        {Member(&CStlProfil_HUP::m_fShearArea), fldShearArea, kValueFlags, "%.3e", IDS_PROFIL_SHEARAREA_LONG},
        {Member(&CStlProfil_HUP::m_fIw), fldIw, kValueFlags, "%.3e", IDS_PROFIL_IW_LONG},
    };
    static constexpr int kRows[] = {
        fldName, fldH, fldB, fldT, fldRadius, fldFlate, fldArea, fldShearArea, fldWeight, fldIy, fldIz, fldWy, fldWz,
        fldWpy, fldWpz, fldIt, fldIw,
    };
    // No horizontal shear in the vertical walls at the centroid's height,
    // no vertical shear in the flanges' middles.
    static constexpr SShape kShape{
        .fields = kFields, .nTableType = kTableType, .rows = kRows, .nArea = fldArea, .nIy = fldIy, .nIz = fldIz,
        .nIt = fldIt, .nIw = fldIw, .nWpy = fldWpy, .nWpz = fldWpz, .nWy = fldWy, .nWz = fldWz, .nHeight = fldH,
        .nWeb = fldT, .webFlanges = {fldT, fldT}, .widths = {fldB, kNoField}, .walls = {fldT, kNoField, kNoField},
        .uDimensions = FieldMask({fldH, fldB, fldT}), .nRadius = fldRadius, .nCorners = kCornerCount,
        .bCornerPoints = true, .uNoShearY = BitMask({2, 6}), .uNoShearZ = BitMask({0, 4}), .nTopCorner = 0,
        .nBottomCorner = 4, .bAxialAndMy = true, .bInteraction = true, .bShearWithTorsion = true,
        .bClosedInteraction = true, .bTube = true};
    return kShape;
}

// A change of h, b or t runs with the flag clear, so a rolled tube whose radius is still empty
// gets one from the new thickness. A radius already present is kept, even if it came from an older
// t.
void CStlProfil_HUP::OnDimensionTyped(int nFieldId)
{
    if (nFieldId != fldRadius) {
        ComputeDerivedValues();
        return;
    }
    const CFlagScope editing(m_bEditingRadius);
    ComputeDerivedValues();
}

// Uses t in metres, so the steps lie at 10 mm and 6 mm. A rolled tube that is not hot-finished
// gets 2.5 x 8 = 20 mm for an 8 mm wall and 3 x 12 = 36 mm for a 12 mm wall.
double CStlProfil_HUP::DefaultRadius()
{
    const double t = Field(fldT);
    if (IsHotFinished())
        return 1.5 * t;
    if (StlSectionMath::IsAbove(t, 0.01))
        return 3.0 * t;
    return StlSectionMath::IsAbove(t, 0.006) ? 2.5 * t : 2.0 * t;
}

void CStlProfil_HUP::ComputeDerivedValues()
{
    // The radius must be settled before r is read below, since the section values and the surface
    // all depend on it.
    const BOOL bComputed = IsComputedTable();
    if (Field(fldRadius) < kZero && IsRolled() && !m_bEditingRadius)
        PutDerived(DefaultRadius(), fldRadius);
    // The warping constant is t b² h² (h - b)² / (24 (b + h)), the float factor being 1/24. It
    // vanishes for a square tube; h = 0.2, b = 0.1 and t = 0.01 give about 5.6e-9.
    const double h = Field(fldH), b = Field(fldB), t = Field(fldT), r = Field(fldRadius);
    // Sum b + h = 0 leaves the stored values.
    if (b + h > kZero)
        FillDerived(t * b * b * h * h * (h - b) * (h - b) / (b + h) * 0.041666668f, fldIw, bComputed);
    // Must run before the shear area, which is a share of the area field that this step may renew.
    if (bComputed)
        ComputeSectionValues();
    if (b + h > kZero)
        FillDerived(Field(fldArea) * h / (b + h), fldShearArea, bComputed);
    // Outer perimeter per metre of length: each rounded corner replaces two straight pieces r by
    // an arc of πr/2, which over four corners saves 2r(4 - π). With h = 0.2, b = 0.1 and r = 0.02
    // this is 0.6 - 0.034 = 0.566.
    FillDerived(2.0 * (b + h) - 2.0 * r * k4, fldFlate, bComputed);
}

// Works from the sharp-cornered tube and corrects it for the roundings: the outer corner spandrels
// are taken away, the inner ones, which are filled with material, are added back. Warping
// constant, shear area and surface are not in the list; ComputeDerivedValues handles them.
std::vector<CStlProfil::SSectionValue> CStlProfil_HUP::ComputedSectionValues()
{
    const double h = Field(fldH), b = Field(fldB), t = Field(fldT), r = Field(fldRadius);
    // The lower bound keeps the inner radius from going negative when r is smaller than the wall,
    // as with a sharp-cornered tube.
    const double ri = std::max(IsHotFinished() ? r - t / 2.0 : r - t, kZero);
    const double rm = (ri + r) / 2.0;
    // For h = b = 0.1, t = 0.005, r = 0.01 and ri = 0.005 the sharp area 0.0019 loses 0.000075 x
    // 0.858, leaving about 0.001836.
    const double A = 2.0 * t * (b + h - 2.0 * t) - (r * r - ri * ri) * k4;
    // Written as a negation so that a NaN area also yields an empty list.
    if (!(A >= kZero))
        return {};

    // The corner spandrels (square less quarter circle) of the outer and the
    // inner outline: own second-moment factor and centroid distance from
    // the tangent edge.
    const double c1 = 1.0 / 3.0 - kPi / 16.0 - 1.0 / (3.0 * (12.0 - 3.0 * kPi));
    // c2 is about 0.223 and c1 about 0.0075: a spandrel's centroid lies 0.223 r inside the tangent
    // edge, and its own second moment is 0.0075 r⁴.
    const double c2 = (10.0 - 3.0 * kPi) / (12.0 - 3.0 * kPi);
    const double so = r * r * k4 / 4.0;
    const double si = ri * ri * k4 / 4.0;
    // d1 is the depth in the bending direction, d2 the width across it. The terms are the two webs
    // between the flanges, the flanges' parallel-axis share, the flanges' own inertia, and then
    // the outer and inner spandrels by the parallel-axis theorem. Swapping the arguments gives the
    // other axis.
    auto second = [&](double d1, double d2) {
        return std::pow(d1 - 2.0 * t, 3) * t / 6.0 + (d1 - t) * (d1 - t) * t * d2 / 2.0 + t * t * t * d2 / 6.0
               - 4.0 * (so * std::pow(d1 / 2.0 - c2 * r, 2) + c1 * std::pow(r, 4))
               + 4.0 * (si * std::pow((d1 - 2.0 * t) / 2.0 - c2 * ri, 2) + c1 * std::pow(ri, 4));
    };
    // Sums area times distance from the mid-axis: webs, flanges, less the outer and plus the inner
    // spandrels. It needs no search for the plastic neutral axis, because the section is
    // symmetric.
    auto plastic = [&](double d1, double d2) {
        return (d1 - 2.0 * t) * (d1 - 2.0 * t) * t / 2.0 + (d1 - t) * t * d2 - 4.0 * so * (d1 / 2.0 - c2 * r)
               + 4.0 * si * ((d1 - 2.0 * t) / 2.0 - c2 * ri);
    };
    const double Iy = second(h, b);
    const double Iz = second(b, h);
    // Area enclosed by the walls' centre line and, below, the length of that line, both rounded
    // with the mean radius rm. The torsion constant adds the closed-cell term 4 Am² t / p to the
    // small open-wall term t³ p / 3.
    const double Am = (h - t) * (b - t) - rm * rm * k4;
    const double p = 2.0 * ((b + h - 2.0 * t) - k4 * rm);

    return {
        {fldArea, A},
        {fldWeight, 1000.0 * A * 7.85},
        {fldIy, Iy},
        {fldIz, Iz},
        {fldWy, 2.0 * Iy / h},
        {fldWz, 2.0 * Iz / b},
        {fldIt, 4.0 * Am * Am * t / p + t * t * t * p / 3.0},
        {fldWpy, plastic(h, b)},
        {fldWpz, plastic(b, h)},
    };
}

// Both axes and all steel grades get the same curve. Outside rolled tables the larger side
// decides: 200 mm over a 10 mm wall is 20 and gives c, over 5 mm it is 40 and gives b.
int CStlProfil_HUP::GetBucklingCurve(int nAxis, double dFy)
{
    if (IsRolled())
        return IsHotFinished() ? curveA : curveB;
    const double t = Field(fldT);
    const double dRatio = std::max(Field(fldB), Field(fldH)) / t;
    return StlSectionMath::IsBelow(dRatio, 30.0) ? curveC : curveB;
}

// The section takes the worst class of its four walls. Each wall also yields effective widths at
// its two ends, which are used only when that worst class is 4.
int CStlProfil_HUP::GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry)
{
    CStalKapTverrResult* pResult = PointResultOf(pForce);
    CQvRecordList* pCorners = CStlSectionRules::CornersOf(pResult);
    const double h = Field(fldH), b = Field(fldB), t = Field(fldT);
    // Deduction for both corners together; it must stay twice the end offset that GetInternalPart
    // reports, 1.5t or t.
    const double d = IsRolled() ? 3.0 * t : 2.0 * t;
    const double cw = h - d; // the vertical walls 0 and 2
    const double cf = b - d; // the horizontal walls 1 and 3
    const bool bReduced = ForceValue(pForce, frcN) >= 0.0;
    const double eps = pMaterial ? SteelEpsilon(*pMaterial, bReduced) : 0.0;
    const int nFlange = GetCompressedFlange(pCorners);

    double be1[4] = {}, be2[4] = {};
    double dAlpha = 0.0;
    int nClasses[4] = {};
    int nClass = 0;
    for (int i = 0; i < 4; ++i) {
        const double ct = (i % 2 == 0 ? cw : cf) / t;
        nClasses[i] = ClassifyInternalPart(pCorners, eps, ct, be1[i], be2[i], dAlpha, i);
        nClass = std::max(nClass, nClasses[i]);
    }

    if (nClass == 4 && pResult) {
        // Walls from the outer faces (y from the left, z from the bottom),
        // each effective part at its end corner; the corner squares belong
        // to two walls.
        CStlRectSum eff;
        // be1 belongs to a wall's first end corner and be2 to its second, in the order of kEnds in
        // GetInternalPart. Wall 0 runs upwards from corner 3, so be1[0] starts at the bottom;
        // changing either order alone would put the strips at the wrong ends.
        eff.Add(t / 2.0, be1[0] / 2.0, t, be1[0]);
        eff.Add(t / 2.0, h - be2[0] / 2.0, t, be2[0]);
        eff.Add(be1[1] / 2.0, h - t / 2.0, be1[1], t);
        eff.Add(b - be2[1] / 2.0, h - t / 2.0, be2[1], t);
        eff.Add(b - t / 2.0, h - be1[2] / 2.0, t, be1[2]);
        eff.Add(b - t / 2.0, be2[2] / 2.0, t, be2[2]);
        eff.Add(b - be1[3] / 2.0, t / 2.0, be1[3], t);
        eff.Add(be2[3] / 2.0, t / 2.0, be2[3], t);
        for (double y : {t / 2.0, b - t / 2.0})
            for (double z : {t / 2.0, h - t / 2.0})
                eff.Add(y, z, t, t, true);
        // b/2 and h/2 locate the full section's centroid in the same lower-left coordinates as the
        // strips.
        CStlSectionRules::WriteEffectiveSection(pResult, eff, b / 2.0, h / 2.0);
    } else if (pResult) {
        FillSectionFields(pResult);
    }

    // The compressed flange is wall 1 (top) or 3 (bottom).
    WriteWebBuckling(pResult, pMaterial, nFlange != 0, nClasses[nFlange == 1 ? 1 : 3], 2.0 * t * cw, 2.0 * cf * t,
                     cw / t);
    // The result is 0 only if no wall was given a class.
    return nClass;
}

// The length is the full outer side, and the offset tells how far the clear part starts from each
// end. When the end stresses are not available, length and offset stay untouched.
BOOL CStlProfil_HUP::GetInternalPart(CQvRecordList* pCorners, int nPart, double& rStressA, double& rStressB,
                                     double& rLength, double& rEndOffset)
{
    // End corners of the walls: left, top, right, bottom.
    static constexpr std::array<int, 2> kEnds[] = {{3, 1}, {1, 7}, {7, 5}, {5, 3}};
    if (!PartEndStresses(pCorners, kEnds, nPart, rStressA, rStressB))
        return FALSE;
    const double t = Field(fldT);
    rLength = nPart % 2 == 0 ? Field(fldH) : Field(fldB);
    rEndOffset = IsRolled() ? 1.5 * t : t;
    return TRUE;
}

// The area is split in proportion to the sides, so the shares of both axes add up to A. With h =
// 0.2, b = 0.1 and A = 0.006 the z share is 0.004 and the y share 0.002; a square gives half each.
double CStlProfil_HUP::GetShearArea(int nAxis, int nClass)
{
    const double h = Field(fldH), b = Field(fldB);
    if (!(b + h > kZero))
        return 0.0;
    return Field(fldArea) * (nAxis == axisY ? b : h) / (b + h);
}

CStlProfil::SPoint CStlProfil_HUP::GetCorner(int nCorner)
{
    // The corners' y and z in half widths and half heights.
    static constexpr int kSide[kCornerCount][2] = {{0, 1},  {-1, 1}, {-1, 0}, {-1, -1},
                                                   {0, -1}, {1, -1}, {1, 0},  {1, 1}};
    // A number outside 0 to 7 yields the centroid. For h = 0.2 and b = 0.1, corner 7 lies at
    // (0.05, 0.1).
    if (nCorner < 0 || nCorner >= kCornerCount)
        return {0.0, 0.0};
    return {kSide[nCorner][0] * Field(fldB) / 2.0, kSide[nCorner][1] * Field(fldH) / 2.0};
}

double CStlProfil_HUP::GetTorsionStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    // Bredt: the shear flow of the closed cell over the wall.
    const double t = Field(fldT);
    // Twice the wall times the centre-line cell area, taken with sharp corners. The value is the
    // same at all corners and carries no sign; h = 0.2, b = 0.1 and t = 0.01 give a divisor of
    // 0.000342.
    const double dCell = 2.0 * t * (Field(fldH) - t) * (Field(fldB) - t);
    return std::fabs(CStlSectionRules::Stress(ForceValue(pForce, frcT), dCell));
}

BOOL CStlProfil_HUP::GetInteraction(int nAxis, SInteraction& rTerms)
{
    const bool bY = nAxis == axisY;
    const double A = Field(fldArea), t = Field(fldT);
    // The share of the area in the webs for this axis, 0 for an empty area. About y with h = 0.2,
    // b = 0.1, t = 0.01 and A = 0.0056 it is 1 - 0.002 / 0.0056 = 0.64, capped at 0.5 below. The
    // second term is one flange's area, half of what the webs' shear area leaves, and the third
    // the distance between the flange centre lines.
    const double dShare = A > kZero ? 1.0 - 2.0 * (bY ? Field(fldB) : Field(fldH)) * t / A : 0.0;
    rTerms = {std::min(dShare, 0.5), (A - GetShearArea(bY ? axisZ : axisY, 1)) / 2.0,
              (bY ? Field(fldH) : Field(fldB)) - t};
    return TRUE;
}

// Same web share as for the y axis in GetInteraction, but without the cap of 0.5.
double CStlProfil_HUP::AxialShearShare()
{
    const double A = Field(fldArea);
    return A > kZero ? 1.0 - 2.0 * Field(fldB) * Field(fldT) / A : 0.0;
}

// ---- Sketch ----

void CStlProfil_HUP::SetDrawingExtents(CQvDrawing* pDrawing, int nFlag)
{
    if (!pDrawing)
        return;
    // The margin unit e is a tenth of the larger side. DrawSection derives the same e and places
    // its dimension lines at -2e, -e and h + e, so both must change together.
    const float h = 1000 * m_fH, b = 1000 * m_fB, e = 0.1f * std::max(h, b);
    BeginSketchPicture(pDrawing, 3 * e, e, b + 4 * e, h + 3 * e);
}

void CStlProfil_HUP::DrawSection(CQvDrawing* pDrawing, int nFlag)
{
    if (!pDrawing || !(m_fH > kZero) || !(m_fB > kZero))
        return;
    const float h = 1000 * m_fH, b = 1000 * m_fB, t = 1000 * m_fT, e = 0.1f * std::max(h, b);
    // A rolled section without a stated radius gets the usual one.
    double dRadius = m_fRadius;
    if (!(dRadius > kZero) && IsRolled())
        dRadius = m_fT > 0.01 ? 3.0 * m_fT : m_fT > 0.006 ? 2.5 * m_fT : 2.0 * m_fT;
    // The cap at half the shorter side keeps neighbouring arcs from overlapping. For r above t the
    // inner arcs share the outer arcs' centres, since t + ri = r.
    const float r = std::min(float(1000 * dRadius), std::min(h, b) / 2);
    const float ri = std::max(r - t, 0.0f);

    // 1. The outer and the inner contour, both anticlockwise from the
    // lower edge, with their rounded corners.
    {
        const CSketchOutline outline(pDrawing, 1);
        const auto contour = [&](float x0, float y0, float x1, float y1, float rc) {
            pDrawing->OrientedMoveTo(x1 - rc, y0);
            pDrawing->OrientedQuarterArc(x1 - rc, y0 + rc, rc, 3, 0.0);
            pDrawing->OrientedLineTo(x1, y1 - rc);
            pDrawing->OrientedQuarterArc(x1 - rc, y1 - rc, rc, 0, 0.0);
            pDrawing->OrientedLineTo(x0 + rc, y1);
            pDrawing->OrientedQuarterArc(x0 + rc, y1 - rc, rc, 1, 0.0);
            pDrawing->OrientedLineTo(x0, y0 + rc);
            pDrawing->OrientedQuarterArc(x0 + rc, y0 + rc, rc, 2, 0.0);
            pDrawing->OrientedLineTo(x1 - rc, y0);
        };
        contour(0, 0, b, h, r);
        // Without this test, walls that meet in the middle would give an inner contour turned
        // inside out.
        if (2 * t < std::min(h, b))
            contour(t, t, b - t, h - t, ri);
    }

    // 2. The dimensions.
    {
        const CSketchDimensionColours colours(pDrawing);
        pDrawing->OrientedDimension(-2 * e, 0, -2 * e, h, h, "h = %.0f", kSketchDimension);
        pDrawing->OrientedDimension(-e, 0, -e, t, t, "t = %.1f", kSketchDimension);
        pDrawing->OrientedDimension(0, h + e, b, h + e, b, "b = %.0f", kSketchDimension);
    }

    // 3. The name, 4. the centroid and the shear centre at the centre, one
    // text above the cross and one below.
    DrawSketchName(pDrawing, 5 * e, GetFieldString(fldName));
    DrawSketchCross(pDrawing, b / 2, h / 2, e / 2, 0.1f * e, "Tp", FALSE);
    DrawSketchCross(pDrawing, b / 2, h / 2, e / 2, 0.1f * e, "Sc", TRUE);
}
