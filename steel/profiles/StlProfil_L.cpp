/*
 * Computes and serves everything the checks need from an angle section: gross values about the leg
 * axes and the principal axes, class and effective section, moduli, corner stresses and the
 * sketch. ComputeValues and ComputeEffective work from dimensions alone; the other methods read
 * the stored fields, so those must be filled first. A class 4 result stores the shift of the
 * centroid, which EffectiveModulus and PrincipalStress later read back. Note the crossed names: Cy
 * is the centroid's height above the underside and Cz its distance from the heel's vertical face.
 * Corner coordinates count y positive towards the heel and z upwards, and the signs of shifts,
 * products and stresses follow from that.
 */
#include "steel/profiles/StlProfil_L.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "drawing/QvDrawing.h"
#include "framework/records/QvFieldFlags.h"
#include "resources/framework_resourcesIds.h"
#include "statics/model/TekKjoringRec.h"
#include "steel/checks/HjorneSpenning.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/profiles/StlSectionMath.h"
#include "steel/profiles/StlSectionRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

IMPLEMENT_SERIAL(CStlProfil_L, CStlProfil, VERSIONABLE_SCHEMA | 510)

using namespace StlSectionMath;

namespace {

// A fillet spandrel (the square r x r less the quarter circle): area factor,
// centroid distance from its corner and second moment about its own
// centroidal axis parallel to a side, all per power of r.
const double kSpandrelArea = 1.0 - kPi / 4.0;
// About 0.2234, measured from the corner that the two straight sides form, not from the arc's
// centre.
const double kSpandrelCentroid = (10.0 - 3.0 * kPi) / (12.0 - 3.0 * kPi);
// The second moment about the side through the arc's centre, 1/3 - pi/16, less area times squared
// distance to the centroid; about 0.0075.
const double kSpandrelInertia = 1.0 / 3.0 - kPi / 16.0 - 1.0 / (3.0 * (12.0 - 3.0 * kPi));
// Its product of inertia about its own centroidal axes (the same sign for
// the root fillet and the two toe roundings, whose axes are both turned).
const double kSpandrelProduct =
    19.0 / 24.0 - kPi / 4.0 - kSpandrelArea * kSpandrelCentroid * kSpandrelCentroid;


} // namespace

// ---- Section values ----

CStlProfil_L::SValues CStlProfil_L::ComputeValues(double h, double b, double t, double r)
{
    // Sums rectangles and spandrels with the heel's outer corner as origin: the root fillet is
    // added and the two toe roundings are subtracted throughout. Lengths are in metres; bValid is
    // set once the area has proved positive, so callers must test it before using the rest.
    SValues v;
    // The toe radius, half the root radius; it is not r squared.
    const double r2 = r / 2.0;
    const double k = kSpandrelArea, e = kSpandrelCentroid;
    // The legs with the heel square counted once. For 100 x 100 x 10 mm with r = 12 mm: 1900 +
    // 0.2146 * (144 - 72) = 1915 mm2.
    const double A = t * (h + b - t) + k * (r * r - 2.0 * r2 * r2);
    if (!(A >= kZero))
        return v;
    v.bValid = true;
    v.dArea = A;
    v.dWeight = A * 1000.0 * 7.85;
    // First moments about the heel's vertical face. The horizontal leg runs its full length and
    // the vertical one counts from above it; the two toes are joined in one term, as their
    // centroids lie at t - e r2 and b - e r2. The example section gives 54063 / 1915 = 28.2 mm.
    const double cz = (b * b * t / 2 + t * t * (h - t) / 2 + k * r * r * (t + e * r)
                       - k * r2 * r2 * (t + b - 2 * e * r2)) / A;
    const double cy = (h * h * t / 2 + t * t * (b - t) / 2 + k * r * r * (t + e * r)
                       - k * r2 * r2 * (t + h - 2 * e * r2)) / A;
    v.dCy = cy;
    v.dCz = cz;
    // The spandrels' own second moments, the same about both leg axes and therefore shared by Iy
    // and Iz.
    const double jr = kSpandrelInertia * (std::pow(r, 4) - 2 * std::pow(r2, 4));
    // Each spandrel enters with its squared distance from the centroid: the root fillet, then the
    // toe of the horizontal leg near the bottom and that of the vertical leg near the top. Here
    // the vertical leg is taken at full height; in Iz the horizontal leg is taken at full length.
    // Either way the heel square counts once.
    v.dIy = jr + k * r * r * std::pow(cy - t - e * r, 2)
            - k * r2 * r2 * (std::pow(cy - t + e * r2, 2) + std::pow(h - cy - e * r2, 2))
            + t * (h * std::pow(h / 2 - cy, 2) + (b - t) * std::pow(cy - t / 2, 2)) + t * h * h * h / 12
            + t * t * t * (b - t) / 12;
    v.dIz = jr + k * r * r * std::pow(cz - t - e * r, 2)
            - k * r2 * r2 * (std::pow(cz - t + e * r2, 2) + std::pow(b - cz - e * r2, 2))
            + t * (b * std::pow(b / 2 - cz, 2) + (h - t) * std::pow(cz - t / 2, 2)) + t * b * b * b / 12
            + t * t * t * (h - t) / 12;
    // Divided by the distance to the far end of the leg, the larger one in ordinary angles: 177
    // cm4 over 7.18 cm gives 24.7 cm3.
    v.dWy = Ratio(v.dIy, h - cy);
    v.dWz = Ratio(v.dIz, b - cz);
    v.dIt = (h + b) * t * t * t / 3;
    v.dIw = (h * h * h + b * b * b) * t * t * t / 36;

    // P = -(integral of (y - cz)(z - cy) dA) over the legs (the heel square
    // once), plus the root fillet, less the toe roundings.
    auto part = [&](double dA, double y, double z, double dOwn) { return dA * (y - cz) * (z - cy) + dOwn; };
    const double dRoot = part(k * r * r, t + e * r, t + e * r, kSpandrelProduct * std::pow(r, 4));
    const double dToeV = part(k * r2 * r2, t - e * r2, h - e * r2, kSpandrelProduct * std::pow(r2, 4));
    const double dToeH = part(k * r2 * r2, b - e * r2, t - e * r2, kSpandrelProduct * std::pow(r2, 4));
    // The coordinates here run from the heel towards the tips, opposite to the corner coordinates
    // in y, hence the minus sign. An angle has its mass on the two legs away from the heel, so the
    // product comes out positive and the strong axis rises between 0 and 90 degrees.
    v.dProduct = -(part(t * h, t / 2, h / 2, 0) + part((b - t) * t, (b + t) / 2, t / 2, 0) + dRoot - dToeV - dToeH);

    // The strong axis u from the exact values; equal legs sit at 45 degrees
    // exactly.
    if (std::fabs(b - h) <= kZero) {
        v.dAlpha = kPi / 4;
        v.dTanAlpha = 1.0;
    } else {
        // For h greater than b the second argument is positive and the angle stays below 45
        // degrees; atan2 also copes with a vanishing difference.
        v.dAlpha = 0.5 * std::atan2(2 * v.dProduct, v.dIy - v.dIz);
        if (v.dAlpha < 0)
            v.dAlpha += kPi / 2;
        v.dTanAlpha = std::tan(v.dAlpha);
    }
    const double dMean = (v.dIy + v.dIz) / 2;
    // Mohr's circle: the mean plus and minus this radius gives the principal moments. With Iy = Iz
    // = 177 and a product of 104 cm4 they are 281 and 73.
    const double dRadius = std::hypot((v.dIy - v.dIz) / 2, v.dProduct);
    v.dIu = dMean + dRadius;
    v.dIv = dMean - dRadius;

    const double s = std::sin(v.dAlpha), c = std::cos(v.dAlpha);
    const double hv = cz * s - cy * c; // the heel across u
    const double hu = -cz * c - cy * s; // the heel along u
    // The farther of the vertical leg's outer end and the horizontal leg's outer end. For equal
    // legs the heel lies on u and both are h / sqrt(2), 70.7 mm for h = 100 mm.
    v.dDistU = std::max(std::fabs(hv + h * c), std::fabs(hv - b * s));
    // Compares the rounded toes with the heel. The toe's sharp corner would lie r2 (s + c - 1)
    // farther out than its arc reaches. In the 100 x 100 x 10 mm example the toes reach 37.9 - 2.5
    // = 35.4 mm and the heel 39.9 mm, so the heel decides.
    v.dDistV = std::max(std::max(std::fabs(hu + h * s + t * c), std::fabs(hu + t * s + b * c)) - r2 * (s + c - 1),
                        std::fabs(hu));
    v.dWu = Ratio(v.dIu, v.dDistU);
    v.dWv = Ratio(v.dIv, v.dDistV);
    return v;
}

// Values of an angle whose legs are cut to L0 (vertical) and L1 (horizontal), both measured from
// the heel's outer faces and without fillets. dZe is counted from the underside, but dYe from the
// original tip of the horizontal leg, a distance b from the heel; ComputeEffectiveSection depends
// on this origin.
CStlProfil_L::SEffective CStlProfil_L::ComputeEffective(double b, double t, double L0, double L1)
{
    SEffective e;
    // Both lengths contain the heel square, so it is taken off once: t = 10, L0 = 80 and L1 = 100
    // mm give 1700 mm2.
    const double A = t * (L0 + L1) - t * t;
    if (!(A > kZero))
        return e;
    e.dArea = A;
    // In the same example 36500 / 1700 = 21.5 mm above the underside; the next line gives 116500 /
    // 1700 = 68.5 mm from the tip, which is 31.5 mm from the heel.
    const double ze = (L0 * L0 * t / 2 + L1 * t * t / 2 - t * t * t / 2) / A;
    const double ye = ((b - L1 / 2) * L1 * t + (b - t / 2) * L0 * t - t * t * (b - t / 2)) / A;
    e.dZe = ze;
    e.dYe = ye;
    // Positive, since y grows towards the heel here. That is why dProduct below needs no minus
    // sign, unlike the product in ComputeValues.
    const double dHeelY = b - t / 2 - ye; // the heel square's centre from the centroid, along y
    // Each leg at its full effective length, own part and shift, after which the heel square's
    // share is removed. Iz below follows the same pattern with the legs exchanged.
    e.dIy = t * (L0 * L0 * L0 / 12 + L0 * std::pow(ze - L0 / 2, 2) + t * t * L1 / 12 + L1 * std::pow(ze - t / 2, 2))
            - t * (t * std::pow(ze - t / 2, 2) + t * t * t / 12);
    e.dIz = t * (L1 * L1 * L1 / 12 + L1 * std::pow(ye - b + L1 / 2, 2)) + L0 * (t * dHeelY * dHeelY + t * t * t / 12)
            - t * (t * dHeelY * dHeelY + t * t * t / 12);
    // Both legs run through the heel square; it counts once.
    e.dProduct = t * (dHeelY * (L0 / 2 - ze) * L0 + (L1 / 2 - b + ye) * L1 * (ze - t / 2))
                 + t * t * dHeelY * (ze - t / 2);
    return e;
}

// ---- Record ----

const CStlProfil::SShape& CStlProfil_L::ShapeOfL()
{
    static constexpr SShapeField kFields[] = {
        {Member(&CStlProfil_L::m_fSurface), fldSurface, kValueFlags, "%.4f"},
        {Member(&CStlProfil_L::m_fArea), fldArea, kValueFlags, "%.3e"},
        {Member(&CStlProfil_L::m_fWeight), fldWeight, kValueFlags, "%.2f"},
        {Member(&CStlProfil_L::m_fHeight), fldHeight, kInputFlags, "%.3f"},
        {Member(&CStlProfil_L::m_fWidth), fldWidth, kInputFlags, "%.3f"},
        {Member(&CStlProfil_L::m_fThickness), fldThickness, kInputFlags, "%.4f"},
        {Member(&CStlProfil_L::m_fCy), fldCy, kValueFlags, "%.4f"},
        {Member(&CStlProfil_L::m_fCz), fldCz, kValueFlags, "%.4f"},
        {Member(&CStlProfil_L::m_fIy), fldIy, kValueFlags, "%.3e"},
        {Member(&CStlProfil_L::m_fIz), fldIz, kValueFlags, "%.3e"},
        {Member(&CStlProfil_L::m_fWy), fldWy, kValueFlags, "%.3e"},
        {Member(&CStlProfil_L::m_fWz), fldWz, kValueFlags, "%.3e"},
        {Member(&CStlProfil_L::m_fIu), fldIu, kValueFlags, "%.3e"},
        {Member(&CStlProfil_L::m_fIv), fldIv, kValueFlags, "%.3e"},
        {Member(&CStlProfil_L::m_fRadius), fldRadius, kInputFlags, "%.4f"},
        {Member(&CStlProfil_L::m_fDistU), fldDistU, kValueFlags, "%.4f"},
        {Member(&CStlProfil_L::m_fDistV), fldDistV, kValueFlags, "%.4f"},
        {Member(&CStlProfil_L::m_fTanAlpha), fldTanAlpha, kValueFlags, "%.3f"},
        {Member(&CStlProfil_L::m_fIt), fldIt, kValueFlags, "%.3e"},
        {Member(&CStlProfil_L::m_fIw), fldIw, kValueFlags, "%.3e"},
        {Member(&CStlProfil_L::m_fWy2), fldWy2, kValueFlags, "%.3e"},
        {Member(&CStlProfil_L::m_fWz2), fldWz2, kValueFlags, "%.3e"},
        {Member(&CStlProfil_L::m_fWpy), fldWpy, kValueFlags, "%.3e"},
        {Member(&CStlProfil_L::m_fWpz), fldWpz, kValueFlags, "%.3e"},
        {Member(&CStlProfil_L::m_fWu), fldWu, kValueFlags, "%.3e"},
        {Member(&CStlProfil_L::m_fWv), fldWv, kValueFlags, "%.3e"},
        {Member(&CStlProfil_L::m_fWpu), fldWpu, kValueFlags, "%.3e"},
        {Member(&CStlProfil_L::m_fWpv), fldWpv, kValueFlags, "%.3e"},
        {Member(&CStlProfil_L::m_fShearArea), fldShearArea, kValueFlags, "%.3e"},
    };
    // The names under which a computed value meets the table's own.
    static constexpr SSymbol kSymbols[] = {
        {fldArea, IDS_PROFIL_AREA_SHORT}, {fldWeight, IDS_PROFIL_MASS_SHORT}, {fldCz, IDS_PROFIL_CZ_SHORT},
        {fldCy, IDS_PROFIL_CY_SHORT},     {fldIy, IDS_PROFIL_IY_SHORT},       {fldIz, IDS_PROFIL_IZ_SHORT},
        {fldWy, IDS_PROFIL_WY_SHORT},     {fldWz, IDS_PROFIL_WZ_SHORT},       {fldIt, IDS_PROFIL_IT_SHORT},
        {fldIw, IDS_PROFIL_IW_SHORT},     {fldTanAlpha, IDS_PROFIL_TAN_ALPHA_SHORT}, {fldIu, IDS_PROFIL_IU_SHORT},
        {fldIv, IDS_PROFIL_IV_SHORT},     {fldWu, IDS_PROFIL_WU_SHORT},       {fldWv, IDS_PROFIL_WV_SHORT},
        {fldWpy, IDS_PROFIL_WPY_SHORT},   {fldWpz, IDS_PROFIL_WPZ_SHORT},     {fldWpu, IDS_PROFIL_WPU_SHORT},
        {fldWpv, IDS_PROFIL_WPV_SHORT},
    };
    // The descriptions of the fields (the forms name their fields so) and
    // the printed rows.
    static constexpr SCaption kCaptions[] = {
        {fldSurface, IDS_PROFIL_SURFACE_LONG}, {fldArea, IDS_PROFIL_AREA_LONG},
        {fldShearArea, IDS_PROFIL_SHEARAREA_LONG}, {fldWeight, IDS_PROFIL_MASS_LONG},
        {fldHeight, IDS_PROFIL_HEIGHT_LONG}, {fldWidth, IDS_PROFIL_WIDTH_LONG},
        {fldThickness, IDS_PROFIL_THICKNESS_LONG}, {fldRadius, IDS_PROFIL_RADIUS_LONG},
        {fldTanAlpha, IDS_PROFIL_TAN_ALPHA_LONG}, {fldCy, IDS_PROFIL_CY_LONG}, {fldCz, IDS_PROFIL_CZ_LONG},
        {fldIy, IDS_PROFIL_IY_LONG}, {fldIz, IDS_PROFIL_IZ_LONG}, {fldWy, IDS_PROFIL_WY_LONG},
        {fldWz, IDS_PROFIL_WZ_LONG}, {fldWpy, IDS_PROFIL_WPY_LONG}, {fldWpz, IDS_PROFIL_WPZ_LONG},
        {fldIu, IDS_PROFIL_IU_LONG}, {fldIv, IDS_PROFIL_IV_LONG}, {fldWu, IDS_PROFIL_WU_LONG},
        {fldWv, IDS_PROFIL_WV_LONG}, {fldWpu, IDS_PROFIL_WPU_LONG}, {fldWpv, IDS_PROFIL_WPV_LONG},
        {fldIt, IDS_PROFIL_IT_LONG}, {fldIw, IDS_PROFIL_IW_LONG},
    };
    // Left out of the rows are the extreme distances along the principal axes and the second
    // moduli Wy2 and Wz2, which also have no caption above.
    static constexpr int kRows[] = {
        fldName, fldHeight, fldWidth, fldThickness, fldRadius, fldTanAlpha, fldCy, fldCz, fldSurface, fldArea,
        fldShearArea, fldWeight, fldIy, fldIz, fldWy, fldWz, fldWpy, fldWpz, fldIu, fldIv, fldWu, fldWv, fldWpu,
        fldWpv, fldIt, fldIw,
    };
    // Shear along y runs in the horizontal leg, along z in the vertical one;
    // the tip of the vertical leg and the heel tell the compressed flange.
    static constexpr SShape kShape{
        .fields = kFields, .nTableType = kListType, .rows = kRows, .captions = kCaptions, .symbols = kSymbols,
        .nArea = fldArea, .nIy = fldIy, .nIz = fldIz, .nIu = fldIu, .nIv = fldIv, .nIt = fldIt, .nIw = fldIw, .nWpy = fldWpy, .nWpz = fldWpz, .nWy = fldWy,
        .nWz = fldWz, .nHeight = fldHeight, .nPlastic = plasticNever, .nWeb = fldThickness,
        .uUnsymmetric = BitMask({axisY, axisZ, axisU, axisV}), .nCurve = curveB, .nTorsionOffsetAxis = axisU,
        .nTorsionCouplingAxis = axisV, .walls = {fldThickness, kNoField, kNoField},
        .uDimensions = FieldMask({fldHeight, fldWidth, fldThickness}), .nRadius = fldRadius, .nCorners = kCornerCount,
        .bCornerPoints = true, .uNoShearY = BitMask({0, 1}), .uNoShearZ = BitMask({3, 5}), .nTopCorner = 0,
        .nBottomCorner = 4};
    // The shear masks match PrincipalStress: corners 0 and 1 at the vertical leg's end get nothing
    // from the horizontal leg's shear, corners 3 and 5 at the other tip nothing from the vertical
    // leg's. Renumbering corners means changing both.
    return kShape;
}

double CStlProfil_L::DerivedShearArea()
{
    // The vertical leg's share of the area in proportion to its length: half the area for equal
    // legs. It reads the stored area, so that field has to be filled beforehand.
    return Ratio(Field(fldArea) * Field(fldHeight), Field(fldHeight) + Field(fldWidth));
}

double CStlProfil_L::DerivedSurface()
{
    return 2 * (Field(fldHeight) + Field(fldWidth)) - (2 - kPi / 2) * Field(fldRadius);
}

void CStlProfil_L::ComputeDerivedValues()
{
    const BOOL bComputed = IsComputedTable();
    // Must come before the shear area below, which is formed from the area stored here.
    if (bComputed)
        ComputeSectionValues();
    FillDerived(DerivedShearArea(), fldShearArea, bComputed);
    FillDerived(DerivedSurface(), fldSurface, bComputed);
}

std::vector<CStlProfil::SSectionValue> CStlProfil_L::ComputedSectionValues()
{
    // Height goes in first, then width. An empty list means that the dimensions give no area. The
    // plastic moduli are returned as zero, in keeping with plasticNever in the shape table.
    const SValues v = ComputeValues(Field(fldHeight), Field(fldWidth), Field(fldThickness), Field(fldRadius));
    if (!v.bValid)
        return {};
    // The principal values are stored, never compared.
    return {
        {fldArea, v.dArea},
        {fldWeight, v.dWeight},
        {fldCz, v.dCz},
        {fldCy, v.dCy},
        {fldIy, v.dIy},
        {fldIz, v.dIz},
        {fldWy, v.dWy},
        {fldWz, v.dWz},
        {fldIt, v.dIt},
        {fldIw, v.dIw},
        {fldTanAlpha, v.dTanAlpha, 0.0},
        {fldIu, v.dIu, 0.0},
        {fldIv, v.dIv, 0.0},
        {fldDistU, v.dDistU, 0.0},
        {fldDistV, v.dDistV, 0.0},
        {fldWu, v.dWu, 0.0},
        {fldWv, v.dWv, 0.0},
        {fldWpy, 0.0},
        {fldWpz, 0.0},
    };
}

// ---- Classification ----

double CStlProfil_L::LegPartLength(int nPart)
{
    const double h = Field(fldHeight), b = Field(fldWidth);
    // Even parts are the vertical leg, odd ones the horizontal. The mean of the legs caps the
    // longer one: 150 x 100 mm gives 125 for part 0 and 100 for part 1.
    return std::min(nPart % 2 == 0 ? h : b, (h + b) / 2);
}

BOOL CStlProfil_L::GetOutstandPart(CQvRecordList* pCorners, int nPart, double& rRootStress, double& rTipStress,
                                   double& rLength)
{
    if (nPart != 0 && nPart != 1)
        return FALSE;
    // Both legs start at the heel, corner 4; their tips are corner 0 at the top and corner 5 at
    // the horizontal leg's end.
    rRootStress = CornerNormalStress(pCorners, 4);
    rTipStress = CornerNormalStress(pCorners, nPart == 0 ? 0 : 5);
    rLength = LegPartLength(nPart);
    return TRUE;
}

int CStlProfil_L::ClassifyLegs(CQvRecordList* pCorners, double dEps)
{
    // Compression is negative, so a smallest corner stress above zero means that the whole section
    // is in tension and cannot buckle locally. A smallest stress of zero goes on to the
    // slenderness limits.
    if (MinCornerNormalStress(pCorners) > kZero)
        return 1;
    const double h = Field(fldHeight), b = Field(fldWidth), t = Field(fldThickness);
    // Either limit makes the section slender. 100 x 100 x 10 mm has 10 for both ratios: class 3 at
    // dEps = 1, but class 4 at 0.81, where the second limit drops to 9.3. Class 2 is never
    // returned.
    if (IsAbove(Ratio(h, t), 15 * dEps) || IsAbove(Ratio(h + b, 2 * t), 11.5 * dEps))
        return 4;
    return 3;
}

double CStlProfil_L::EffectiveLegLength(CQvRecordList* pCorners, double dEps, int nPart)
{
    const double h = Field(fldHeight), b = Field(fldWidth), t = Field(fldThickness);
    // The same cap by the mean leg as in LegPartLength, expressed as a ratio: 150 x 100 x 10 mm
    // gives 12.5 for the vertical leg instead of 15. Length and ratio must be capped alike or the
    // effective width would not fit the slenderness.
    const double dCt = std::min(Ratio(nPart % 2 == 0 ? h : b, t), Ratio(h + b, 2 * t));
    const double dLength = LegPartLength(nPart);
    double dEffective = dLength, dAlpha = 0;
    const int nClass = ClassifyOutstandPart(pCorners, dEps, dCt, nPart, dEffective, dAlpha);
    // A section in class 4 may have one leg that is not slender by its own stresses; that leg
    // keeps its length.
    return nClass == 4 ? dEffective : dLength;
}

void CStlProfil_L::WriteLegBuckling(CStalKapTverrResult* pResult, CQvRecordList* pCorners, CStaalMatQvRec* pMaterial,
                                    int nClass)
{
    const double h = Field(fldHeight), b = Field(fldWidth), t = Field(fldThickness);
    // The vertical leg acts as the web and the horizontal leg as the flange. As the horizontal leg
    // lies at the bottom, it is compressed when the answer is 2, the lower flange.
    WriteWebBuckling(pResult, pMaterial, GetCompressedFlange(pCorners) == 2, nClass, h * t, b * t, Ratio(h, t));
}

// Returns 0 when the input is incomplete, otherwise the class of the legs. The result receives
// effective values in class 4 and gross ones in the other classes, then the web buckling values in
// both cases.
int CStlProfil_L::GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry)
{
    SClassifyInput in;
    if (!ClassifyInput(pForce, pMaterial, in))
        return 0;
    const int nClass = ClassifyLegs(in.pCorners, in.dEps);
    if (nClass == 4)
        ComputeEffectiveSection(in.pResult, EffectiveLegLength(in.pCorners, in.dEps, 0),
                                EffectiveLegLength(in.pCorners, in.dEps, 1), GeometryUsesPrincipalAxes(pGeometry));
    else
        FillSectionFields(in.pResult);
    WriteLegBuckling(in.pResult, in.pCorners, pMaterial, nClass);
    return nClass;
}

BOOL CStlProfil_L::GeometryUsesPrincipalAxes(CQvRecord* pGeometry)
{
    // The member geometry record decides; until it answers, the effective
    // section is given in the y and z axes.
    return FALSE;
}

void CStlProfil_L::ComputeEffectiveSection(CStalKapTverrResult* pResult, double dL0, double dL1, BOOL bPrincipal)
{
    const double b = Field(fldWidth);
    const SEffective e = ComputeEffective(b, Field(fldThickness), dL0, dL1);
    double I1 = e.dIy, I2 = e.dIz;
    if (bPrincipal) {
        // The angle is that of the gross section, from the stored tangent; the axes are not turned
        // anew for the reduced legs.
        const double a = GetPrincipalAngle();
        const double s = std::sin(a), c = std::cos(a);
        // Rotation of the second moments to u and v. The two product terms cancel in the sum, so
        // I1 + I2 equals Iy + Iz whatever the angle.
        I1 = e.dIy * c * c + e.dIz * s * s + e.dProduct * std::sin(2 * a);
        I2 = e.dIy * s * s + e.dIz * c * c - e.dProduct * std::sin(2 * a);
    }
    // dYe is counted from the horizontal leg's tip, so the gross centroid is expressed as b - Cz
    // before subtracting. With the vertical leg cut to 80 mm in a 100 x 100 x 10 mm angle: 68.5 -
    // 71.8 = -3.3 mm towards the tip and 21.5 - 28.2 = -6.7 mm downwards.
    CStlSectionRules::WriteEffectiveValues(pResult, e.dArea, I1, I2, e.dYe - (b - Field(fldCz)), e.dZe - Field(fldCy));
}

// ---- Section queries ----

double CStlProfil_L::ElasticModulus(int nAxis)
{
    // The smaller of the two elastic moduli, where the table gives both.
    auto smaller = [](double w, double w2) {
        // A second modulus of zero means that none is given, and the first is used as it stands.
        const double m = std::min(w, w2);
        return m < kZero ? w : m;
    };
    switch (nAxis) {
    case axisY: return smaller(Field(fldWy), Field(fldWy2));
    case axisZ: return smaller(Field(fldWz), Field(fldWz2));
    // A principal modulus that is not stored is formed from the second moment and the extreme
    // distance; the same holds for v.
    case axisU: return Field(fldWu) < kZero ? Ratio(Field(fldIu), Field(fldDistU)) : Field(fldWu);
    case axisV: return Field(fldWv) < kZero ? Ratio(Field(fldIv), Field(fldDistV)) : Field(fldWv);
    default: return 0.0;
    }
}

// Elastic modulus of the class 4 section: the effective second moment over the largest distance
// from the shifted centroid, measured on the full gross outline.
double CStlProfil_L::EffectiveModulus(int nAxis, CStalKapTverrResult* pResult)
{
    const double h = Field(fldHeight), b = Field(fldWidth), cy = Field(fldCy), cz = Field(fldCz);
    const double I = GetSecondMoment(nAxis, 4, pResult);
    const double sy = ResultValue(pResult, CStalKapTverrResult::fldShiftY);
    const double sz = ResultValue(pResult, CStalKapTverrResult::fldShiftZ);
    const double a = GetPrincipalAngle(), s = std::sin(a), c = std::cos(a);
    switch (nAxis) {
    case axisY: {
        const double z = cy + sz;
        return Ratio(I, std::max(z, h - z));
    }
    case axisZ: {
        // The shift is subtracted because it counts positive towards the heel while y is a
        // distance from the heel: 28.2 + 3.3 = 31.5 mm in the example of the shortened leg.
        const double y = cz - sy;
        return Ratio(I, std::max(y, b - y));
    }
    case axisU: {
        // The heel's coordinate across u from the shifted centroid; the ends of both legs follow
        // from it, and the farther one decides.
        const double e4 = s * (cz - sy) - c * (cy + sz);
        const double dTop = std::fabs(e4 + h * c), dTip = std::fabs(e4 - b * s);
        return Ratio(I, dTop >= dTip ? dTop : dTip);
    }
    case axisV: {
        // The heel's distance along u, compared with the outer ends of both legs. Wall thickness
        // and toe roundings are not considered, unlike in ComputeValues.
        const double d = (cy + sz) * s + (cz - sy) * c;
        return Ratio(I, std::max({std::fabs(d), std::fabs(d - b * c), std::fabs(d - h * s)}));
    }
    default: return 0.0;
    }
}

double CStlProfil_L::GetShearArea(int nAxis, int nClass)
{
    if (nClass < 1 || nClass > 4)
        return 0.0;
    if (nAxis == axisY)
        return Field(fldWidth) * Field(fldThickness);
    // About z the stored area serves all four classes, while the remaining axes get it in classes
    // 1 and 2 and zero above.
    if (nAxis == axisZ || nClass <= 2)
        return Field(fldShearArea);
    return 0.0;
}

double CStlProfil_L::GetFibreDistance(int nAxis)
{
    // From the centroid to the top fibre about y, but to the heel's vertical face about z.
    // GetShearCentreDistance measures from these same two fibres.
    if (nAxis == axisY)
        return Field(fldHeight) - Field(fldCy);
    if (nAxis == axisZ)
        return Field(fldCz);
    return 0.0;
}

double CStlProfil_L::GetShearCentreDistance(int nAxis, BOOL bOffset)
{
    // The shear centre lies where the leg centre lines cross.
    double dFromFibre = 0;
    if (nAxis == axisY)
        dFromFibre = Field(fldHeight) - Field(fldThickness) / 2;
    else if (nAxis == axisZ)
        dFromFibre = Field(fldThickness) / 2;
    else
        return 0.0;
    // With bOffset the distance is taken from the centroid in the direction of the corner axes.
    // For 100 x 100 x 10 mm: 71.8 - 95 = -23.2 mm about y, below the centroid, and 28.2 - 5 = 23.2
    // mm about z, towards the heel.
    return bOffset ? GetFibreDistance(nAxis) - dFromFibre : dFromFibre;
}

double CStlProfil_L::GetMonosymmetryTerm(int nAxis)
{
    const double h = Field(fldHeight), b = Field(fldWidth), t = Field(fldThickness);
    const double Iy = GetSecondMoment(axisY, 3, nullptr), Iz = GetSecondMoment(axisZ, 3, nullptr);
    if (nAxis == axisY) {
        const double zs = GetShearCentreDistance(axisY, TRUE);
        const double c = Field(fldCy), d = h - t / 2 - c;
        return Ratio(zs * Iy - b * t * d * d * d + t / 4 * (std::pow(c, 4) - std::pow(d, 4)), Iz);
    }
    if (nAxis == axisZ) {
        const double ys = Field(fldCz) - t / 2;
        const double c = ys, d = (b - t / 2) - c;
        return Ratio(ys * Iz + h * t * c * c * c + t / 4 * (std::pow(c, 4) - std::pow(d, 4)), Iy);
    }
    return 0.0;
}

// ---- Corners and stresses ----

CStlProfil::SPoint CStlProfil_L::GetCorner(int nCorner)
{
    // Sharp corners without roundings: 0 and 1 are the outer and inner end of the vertical leg, 2
    // the root, 3 and 5 the top and underside of the horizontal tip, 4 the heel. With the centroid
    // at 28.2 mm in a 100 mm angle, corner 0 is (28.2, 71.8) and corner 5 (-71.8, -28.2).
    const double cy = Field(fldCy), cz = Field(fldCz), h = Field(fldHeight), b = Field(fldWidth);
    const double t = Field(fldThickness);
    switch (nCorner) {
    case 0: return {cz, h - cy};
    case 1: return {cz - t, h - cy};
    case 2: return {cz - t, t - cy};
    case 3: return {cz - b, t - cy};
    case 4: return {cz, -cy};
    case 5: return {cz - b, -cy};
    default: return {0.0, 0.0};
    }
}

double CStlProfil_L::GetPrincipalAngle()
{
    // Taken from the stored tangent, so a table's own angle is respected. A tangent of zero gives
    // an angle of zero, and the principal axes then coincide with y and z.
    return std::atan(Field(fldTanAlpha));
}

double CStlProfil_L::GetCornerV(int nCorner)
{
    const double a = GetPrincipalAngle(), s = std::sin(a), c = std::cos(a);
    const double h = Field(fldHeight), b = Field(fldWidth), t = Field(fldThickness);
    // The heel's coordinate across u; the other corners add their distance from the heel turned by
    // the angle. The result equals z cos + y sin of GetCorner, so both methods must share the same
    // corner numbers.
    const double hv = Field(fldCz) * s - Field(fldCy) * c;
    switch (nCorner) {
    case 0: return hv + h * c;
    case 1: return hv + h * c - t * s;
    case 2: return hv + t * (c - s);
    case 3: return hv - b * s + t * c;
    case 4: return hv;
    case 5: return hv - b * s;
    default: return 0.0;
    }
}

double CStlProfil_L::GetCornerMinusU(int nCorner)
{
    const double a = GetPrincipalAngle(), s = std::sin(a), c = std::cos(a);
    const double h = Field(fldHeight), b = Field(fldWidth), t = Field(fldThickness);
    // The heel's coordinate, y cos - z sin, counted positive towards the heel. For equal legs of
    // 100 mm the heel has 39.9 mm and corner 0 has 39.9 - 70.7 = -30.8 mm.
    const double hw = Field(fldCy) * s + Field(fldCz) * c;
    switch (nCorner) {
    case 0: return hw - h * s;
    case 1: return hw - h * s - t * c;
    case 2: return hw - t * (s + c);
    case 3: return hw - b * c - t * s;
    case 4: return hw;
    case 5: return hw - b * c;
    default: return 0.0;
    }
}

double CStlProfil_L::GetTorsionStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    const double t = Field(fldThickness);
    // Leg ends twist with the plain wall thickness. The heel, the root and a corner number of -1
    // take the thicker junction instead.
    const bool bTip = nCorner == 0 || nCorner == 1 || nCorner == 3 || nCorner == 5;
    const double dWall = bTip ? t : 2 * JunctionDiameter(t, t, Field(fldRadius));
    return std::fabs(Stress(ForceValue(pForce, frcT) * dWall, GetTorsionConstant()));
}

// Stress of one component at a corner, with My and Mz taken as moments about u and v. A negative
// corner number asks for the largest bending stress through the section modulus, without a sign.
// In class 4 the axial force acts beside the shifted centroid and adds a moment.
double CStlProfil_L::PrincipalStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass,
                                     int nComponent)
{
    const double a = GetPrincipalAngle(), s = std::sin(a), c = std::cos(a);
    const double N = ForceValue(pForce, frcN);
    const bool bEffective = nClass == 4;
    const double sy = bEffective ? ResultValue(pResult, CStalKapTverrResult::fldShiftY) : 0.0;
    const double sz = bEffective ? ResultValue(pResult, CStalKapTverrResult::fldShiftZ) : 0.0;
    switch (nComponent) {
    case 2: { // bending about u
        // The centroid's shift turned the same way as GetCornerV turns the corners, so that the
        // difference of the two below is a true distance. Shifts of -3.3 and -6.7 mm at 45 degrees
        // give -7.1 mm; N = -100 kN then adds 0.71 kNm.
        const double d = sy * s + sz * c;
        const double M = ForceValue(pForce, frcMy) + (bEffective ? N * d : 0.0);
        if (nCorner < 0)
            return std::fabs(Stress(M, GetSectionModulus(axisU, nClass, pResult)));
        return -Stress(M * (GetCornerV(nCorner) - d), GetSecondMoment(axisU, nClass, pResult));
    }
    case 3: { // bending about v
        // The same shift along the other axis, turned as in GetCornerMinusU: 2.4 mm in that
        // example. Here the moment of N is subtracted and the stress keeps its sign.
        const double d = sy * c - sz * s;
        const double M = ForceValue(pForce, frcMz) - (bEffective ? N * d : 0.0);
        if (nCorner < 0)
            return std::fabs(Stress(M, GetSectionModulus(axisV, nClass, pResult)));
        return Stress(M * (GetCornerMinusU(nCorner) - d), GetSecondMoment(axisV, nClass, pResult));
    }
    case 5: // shear along the vertical leg
        if (nCorner == 3 || nCorner == 5)
            return 0.0;
        // Both shear forces are turned into the direction of the leg, at 45 degrees with a factor
        // of 0.71 each; the absolute value leaves the direction out.
        return std::fabs(Stress(ForceValue(pForce, frcVz) * c + ForceValue(pForce, frcVy) * s, Field(fldShearArea)));
    case 4: // shear along the horizontal leg
        if (nCorner == 0 || nCorner == 1)
            return 0.0;
        return std::fabs(Stress(ForceValue(pForce, frcVy) * c + ForceValue(pForce, frcVz) * s,
                                Field(fldWidth) * Field(fldThickness)));
    default:
        return 0.0;
    }
}

BOOL CStlProfil_L::WritePrincipalCornerStresses(CQvRecord* pForce, CStalKapTverrResult* pResult,
                                                CQvRecordList* pCorners, int nClass)
{
    // Rebuilds the corner list from scratch and fills it with all stress components. On FALSE the
    // list may hold some corners or components already, so it must not be used as a finished
    // result.
    if (!pCorners)
        return FALSE;
    pCorners->RemoveAll();
    for (int i = 0; i < kCornerCount; ++i) {
        const POSITION pos = pCorners->AddTail();
        CQvRecord* pCorner = pos ? pCorners->GetRecordAt(pos) : nullptr;
        if (!pCorner)
            return FALSE;
        // Records are added in corner order, so the list position equals the corner number, which
        // the loop below relies on.
        pCorner->SetFieldInt(i, CHjorneSpenning::fldCorner);
    }
    // Component by component, in the order of the family's routine.
    static const int kComponents[] = {1, 2, 3, 5, 4, 6};
    // The component number is also the number of the field that receives the value. Axial stress
    // (1) and torsion (6) come from their own methods; 2 to 5 come from PrincipalStress.
    for (const int nComponent : kComponents) {
        for (int i = 0; i < kCornerCount; ++i) {
            CQvRecord* pCorner = pCorners->GetAt(i);
            if (!pCorner)
                return FALSE;
            double dValue = 0;
            if (nComponent == 1)
                dValue = GetAxialStress(pForce, pResult, i, nClass);
            else if (nComponent == 6)
                dValue = GetTorsionStress(pForce, pResult, i, nClass);
            else
                dValue = PrincipalStress(pForce, pResult, i, nClass, nComponent);
            // A stress that cannot be formed leaves the point unchecked.
            if (!std::isfinite(dValue) || std::fabs(dValue) > kNotComputed)
                return FALSE;
            pCorner->SetFieldFloat(float(dValue), nComponent);
        }
    }
    return TRUE;
}

// ---- Sketch ----

// Room of 3 m for the dimensions left of and below the section, m above
// and 2 m right of it.
void CStlProfil_L::SetDrawingExtents(CQvDrawing* pDrawing, int nFlag)
{
    if (!pDrawing)
        return;
    const float h = 1000 * m_fHeight, b = 1000 * m_fWidth, m = 0.1f * std::max(h, b);
    BeginSketchPicture(pDrawing, 4 * m, 4 * m, b + 7 * m, h + 6 * m);
}

void CStlProfil_L::DrawAngleOutline(CQvDrawing* pDrawing, float h, float b, float t, float r, float fSide)
{
    // A negative fSide draws the mirror image about the vertical line through the heel. Mirroring
    // reverses the path's sense, so the arcs must change quadrant and direction along with the x
    // coordinates.
    const bool bMirrored = fSide < 0;
    // The toes are rounded with half the root radius, as ComputeValues assumes; a missing radius
    // draws sharp corners.
    const float rr = r > kZero ? r : 0.0f, rt = rr / 2;
    auto line = [&](float x, float y) { pDrawing->OrientedLineTo(fSide * x, y); };
    // A quarter arc about (cx, cy) in quadrant q, anticlockwise unless
    // bClockwise; the mirror turns both.
    auto arc = [&](float cx, float cy, float fRadius, int q, bool bClockwise) {
        if (fRadius <= 0)
            return;
        pDrawing->SetArcDirection(bClockwise != bMirrored ? 2 : 1);
        // Flipping the lowest bit exchanges the left and right quadrants: 0 with 1 and 2 with 3.
        pDrawing->OrientedQuarterArc(fSide * cx, cy, fRadius, bMirrored ? q ^ 1 : q, 0.0);
    };
    const CSketchOutline outline(pDrawing, 1);
    pDrawing->OrientedMoveTo(0, 0);
    line(b, 0);
    line(b, t - rt);
    arc(b - rt, t - rt, rt, 0, false);
    line(t + rr, t);
    arc(t + rr, t + rr, rr, 2, true);
    line(t, h - rt);
    arc(t - rt, h - rt, rt, 0, false);
    line(0, h);
    line(0, 0);
}

void CStlProfil_L::DrawAngleDimensions(CQvDrawing* pDrawing, float fLeft)
{
    const float h = 1000 * m_fHeight, b = 1000 * m_fWidth, t = 1000 * m_fThickness, r = 1000 * m_fRadius;
    // fLeft is the left edge of what is drawn, zero for a single angle. A negative value moves the
    // vertical dimensions outwards and enlarges the spacing m with the total width.
    const float cy = 1000 * m_fCy, cz = 1000 * m_fCz, m = 0.1f * std::max(h, b - fLeft);
    const CSketchDimensionColours colours(pDrawing);
    pDrawing->OrientedDimension(fLeft - 3 * m, 0, fLeft - 3 * m, h, h, "h = %.0f", kSketchDimension);
    // The centroid's dimensions are left out while its distances are still zero.
    if (cy > kZero)
        pDrawing->OrientedDimension(fLeft - 1.5f * m, 0, fLeft - 1.5f * m, cy, cy, "cy = %.1f", kSketchDimension);
    pDrawing->OrientedDimension(0, -3 * m, b, -3 * m, b, "b = %.0f", kSketchDimension);
    if (cz > kZero)
        pDrawing->OrientedDimension(0, -1.5f * m, cz, -1.5f * m, cz, "cz = %.1f", kSketchDimension);
    pDrawing->OrientedDimension(0, h + 0.5f * m, t, h + 0.5f * m, t, "t = %.1f", kSketchDimension);
    if (r > kZero) {
        const CString radius = CQvDrawing::NumberText("r = %.1f", double(r));
        // The arrow points to the middle of the fillet arc, about 0.29 r from both faces, and the
        // leader starts at the arc's centre.
        pDrawing->OrientedLabel(t + r, t + r, t + 0.3f * r, t + 0.3f * r, radius, 579);
    }
}

void CStlProfil_L::DrawSection(CQvDrawing* pDrawing, int nFlag)
{
    if (!pDrawing || !(m_fHeight > kZero) || !(m_fWidth > kZero))
        return;
    // The sketch has the heel at the origin and the horizontal leg to the right, so its x is Cz
    // less the y of GetCorner.
    const float h = 1000 * m_fHeight, b = 1000 * m_fWidth, t = 1000 * m_fThickness;
    const float cy = 1000 * m_fCy, cz = 1000 * m_fCz, m = 0.1f * std::max(h, b);
    DrawAngleOutline(pDrawing, h, b, t, 1000 * m_fRadius, 1);
    DrawAngleDimensions(pDrawing, 0);
    // The horizontal leg's thickness at its tip; the principal axes.
    {
        const CSketchDimensionColours colours(pDrawing);
        pDrawing->OrientedDimension(b + 0.5f * m, 0, b + 0.5f * m, t, t, "t = %.1f", kSketchDimension);
        // The principal axes through the centroid at the angle of the
        // stored tangent: U the major, V the minor; none before the centroid
        // is known (a section being typed).
        if (cy > kZero && cz > kZero) {
            const double a = std::atan(double(m_fTanAlpha));
            const float c = float(std::cos(a)), s = float(std::sin(a)), len = 0.45f * std::max(h, b);
            // U rises from the heel's side towards the upper right and V stands at right angles to
            // it, both running 0.45 of the longer leg to each side of the centroid.
            pDrawing->OrientedMoveTo(cz - len * c, cy - len * s);
            pDrawing->OrientedLineTo(cz + len * c, cy + len * s);
            pDrawing->OrientedMoveTo(cz + len * s, cy - len * c);
            pDrawing->OrientedLineTo(cz - len * s, cy + len * c);
            DrawSketchText(pDrawing, cz, cy, cz + len * c, cy + len * s, "U", TRUE);
            DrawSketchText(pDrawing, cz, cy, cz - len * s, cy + len * c, "V", TRUE);
        }
    }

    DrawSketchName(pDrawing, 4 * m, GetFieldString(fldName));
    if (cy > kZero && cz > kZero)
        DrawSketchMarker(pDrawing, cz, cy, m / 2, FALSE);
    // The shear centre where the legs' centre lines cross.
    DrawSketchMarker(pDrawing, t / 2, t / 2, m / 2, TRUE);
}
