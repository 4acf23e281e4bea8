/*
 * Models a hollow section of two equal webs closed by an upper and a lower flange, one of which
 * may be wider than the box. ComputeDerivedValues turns the dimensions into section values, and
 * the checks read both through Field. Twelve corner points tie the methods together: GetCorner
 * places them, GetInternalPart and GetOutstandPart use them as the ends of plates, and
 * GetTorsionStress picks the wall at each. GetSectionClass classifies those plates and, for class
 * 4, assembles the effective section from the widths that remain. DrawSection works from the
 * members directly, scaled by 1000.
 */
#include "steel/profiles/StlProfil_HATT.h"

#include "drawing/QvDrawing.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "resources/framework_resourcesIds.h"
#include "statics/model/TekKjoringRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/profiles/StlRectSum.h"
#include "steel/profiles/StlSectionMath.h"
#include "steel/profiles/StlSectionRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

IMPLEMENT_SERIAL(CStlProfil_HATT, CStlProfil, VERSIONABLE_SCHEMA | 510)

namespace {

using StlSectionMath::kPi;


using StlSectionMath::Ratio;

// A horizontal strip of the section, z measured down from the upper edge.
struct SStrip {
    // PlasticModulus needs the strips in order from the top and without gaps, each with z0 not
    // below z1.
    double z0, z1, dWidth;
};

// Plastic modulus about the axis that halves the area.
double PlasticModulus(const std::array<SStrip, 3>& strips)
{
    double dArea = 0.0;
    for (const SStrip& s : strips)
        dArea += s.dWidth * (s.z1 - s.z0);
    // The lower edge is the fallback when no strip reaches half the area, as when a sum is NaN.
    double zp = strips.back().z1;
    double dAbove = 0.0;
    for (const SStrip& s : strips) {
        const double a = s.dWidth * (s.z1 - s.z0);
        // The width test keeps a strip without width from being the divisor in the next line. Take
        // widths 0.2, 0.02 and 0.2 over depths 0 to 0.01, 0.01 to 0.19 and 0.19 to 0.20: the areas
        // are 0.002, 0.0036 and 0.002, half the sum is 0.0038, and the second strip gives zp =
        // 0.01 + 0.0018 / 0.02 = 0.10.
        if (s.dWidth > 0.0 && dAbove + a >= dArea / 2.0) {
            zp = s.z0 + (dArea / 2.0 - dAbove) / s.dWidth;
            break;
        }
        dAbove += a;
    }
    double W = 0.0;
    for (const SStrip& s : strips) {
        // A strip wholly on one side of the axis adds its area times the distance of its middle
        // from the axis. The strip that the axis cuts adds both pieces, each its width times half
        // its depth squared.
        if (zp <= s.z0)
            W += s.dWidth * (s.z1 - s.z0) * ((s.z0 + s.z1) / 2.0 - zp);
        else if (zp >= s.z1)
            W += s.dWidth * (s.z1 - s.z0) * (zp - (s.z0 + s.z1) / 2.0);
        else
            W += s.dWidth * ((zp - s.z0) * (zp - s.z0) + (s.z1 - zp) * (s.z1 - zp)) / 2.0;
    }
    return W;
}

} // namespace

const CStlProfil::SShape& CStlProfil_HATT::GetShape()
{
    static constexpr SShapeField kFields[] = {
        {Member(&CStlProfil_HATT::m_fFlate), fldFlate, kValueFlags, "%.4f", IDS_PROFIL_SURFACE_LONG},
        {Member(&CStlProfil_HATT::m_fArea), fldArea, kValueFlags, "%.3e", IDS_PROFIL_AREA_LONG},
        {Member(&CStlProfil_HATT::m_fShearArea), fldShearArea, kValueFlags, "%.3e", IDS_PROFIL_SHEARAREA_LONG},
        {Member(&CStlProfil_HATT::m_fWeight), fldWeight, kValueFlags, "%.2f", IDS_PROFIL_MASS_LONG},
        {Member(&CStlProfil_HATT::m_fH), fldH, kInputFlags, "%.3f", IDS_PROFIL_HEIGHT_LONG},
        {Member(&CStlProfil_HATT::m_fBo), fldBo, kInputFlags, "%.3f", IDS_PROFIL_BO_LONG},
        {Member(&CStlProfil_HATT::m_fBu), fldBu, kInputFlags, "%.3f", IDS_PROFIL_BU_LONG},
        {Member(&CStlProfil_HATT::m_fTfo), fldTfo, kInputFlags, "%.4f", IDS_PROFIL_TFO_LONG},
        {Member(&CStlProfil_HATT::m_fTfu), fldTfu, kInputFlags, "%.4f", IDS_PROFIL_TFU_LONG},
        {Member(&CStlProfil_HATT::m_fRadius), fldRadius, kInputFlags, "%.4f", IDS_PROFIL_RADIUS_LONG},
        {Member(&CStlProfil_HATT::m_fTw), fldTw, kInputFlags, "%.4f", IDS_PROFIL_WEB_LONG},
        {Member(&CStlProfil_HATT::m_fCy), fldCy, kValueFlags, "%.4f", IDS_PROFIL_CY_LONG},
        {Member(&CStlProfil_HATT::m_fIy), fldIy, kValueFlags, "%.3e", IDS_PROFIL_IY_LONG},
        {Member(&CStlProfil_HATT::m_fIz), fldIz, kValueFlags, "%.3e", IDS_PROFIL_IZ_LONG},
        {Member(&CStlProfil_HATT::m_fWy), fldWy, kValueFlags, "%.3e", IDS_PROFIL_WY_LONG},
        {Member(&CStlProfil_HATT::m_fWy2), fldWy2, kValueFlags, "%.3e", IDS_PROFIL_WY2_LONG},
        {Member(&CStlProfil_HATT::m_fWz), fldWz, kValueFlags, "%.3e", IDS_PROFIL_WZ_LONG},
        {Member(&CStlProfil_HATT::m_fWpy), fldWpy, kValueFlags, "%.3e", IDS_PROFIL_WPY_LONG},
        {Member(&CStlProfil_HATT::m_fWpz), fldWpz, kValueFlags, "%.3e", IDS_PROFIL_WPZ_LONG},
        {Member(&CStlProfil_HATT::m_fIt), fldIt, kValueFlags, "%.3e", IDS_PROFIL_IT_LONG},
        {Member(&CStlProfil_HATT::m_fIw), fldIw, kValueFlags, "%.3e", IDS_PROFIL_IW_LONG},
        {Member(&CStlProfil_HATT::m_fCs), fldCs, kValueFlags, "%.4f", IDS_PROFIL_CS_LONG},
    };
    static constexpr int kRows[] = {
        fldName, fldH, fldBo, fldTfo, fldBu, fldTfu, fldTw, fldRadius, fldCy, fldCs, fldFlate, fldArea, fldShearArea,
        fldWeight, fldIy, fldIz, fldWy, fldWy2, fldWz, fldWpy, fldWpz, fldIt, fldIw,
    };
    // No horizontal shear in the webs at the centroid's height; no
    // vertical shear at the flanges' tips and middles.
    static constexpr SShape kShape{
        .fields = kFields, .nTableType = kTableType, .rows = kRows, .nArea = fldArea, .nIy = fldIy, .nIz = fldIz,
        .nIt = fldIt, .nIw = fldIw, .nWpy = fldWpy, .nWpz = fldWpz, .nWy = fldWy, .nWz = fldWz, .nWy2 = fldWy2,
        .nHeight = fldH, .nPlastic = plasticWhenGiven, .nWeb = fldTw, .webFlanges = {fldTfo, fldTfu},
        .uUnsymmetric = BitMask({axisY}), .nShearCentreAxis = axisY, .nShearCentre = fldCs, .nFibreY = fldCy,
        .widths = {fldBo, fldBu}, .nTorsionOffsetAxis = axisY, .nTorsionCouplingAxis = axisZ,
        .walls = {fldTw, fldTfo, fldTfu}, .uDimensions = FieldMask({fldH, fldBo, fldBu, fldTfo, fldTfu, fldTw}),
        .nRadius = fldRadius, .nCorners = kCornerCount, .bCornerPoints = true, .uNoShearY = BitMask({5, 6}),
        .uNoShearZ = BitMask({0, 2, 4, 7, 9, 11}), .nTopCorner = 2, .nBottomCorner = 9, .bAxialAndMy = true,
        .bInteraction = true, .bShearWithTorsion = true, .bClosedInteraction = true};
    return kShape;
}

void CStlProfil_HATT::OnDimensionTyped(int nFieldId)
{
    if (nFieldId != fldRadius)
        ComputeDerivedValues();
}

void CStlProfil_HATT::ComputeDerivedValues()
{
    // The flag goes to every step below. ComputedSectionValues does not supply the shear area and
    // the surface, so they are filled separately after it.
    const BOOL bComputed = IsComputedTable();
    if (bComputed)
        ComputeSectionValues();
    FillDerived(WebHeight() * 2.0 * Field(fldTw), fldShearArea, bComputed);
    // The step at an overhanging flange does not lengthen the contour, so before the deduction for
    // the radius it is that of the bounding rectangle.
    FillDerived(2.0 * (MaxWidth() + Field(fldH)) - 2.0 * Field(fldRadius) * (4.0 - kPi), fldFlate, bComputed);
}

std::vector<CStlProfil::SSectionValue> CStlProfil_HATT::ComputedSectionValues()
{
    const double h = Field(fldH), bo = Field(fldBo), bu = Field(fldBu);
    const double tfo = Field(fldTfo), tfu = Field(fldTfu), tw = Field(fldTw);
    const double bmin = std::min(bo, bu), bmax = std::max(bo, bu);
    const double hw = h - tfo - tfu, hm = h - (tfo + tfu) / 2.0;
    const double Aw = 2.0 * tw * hw;
    const double A = Aw + tfu * bu + tfo * bo;
    // The negated test also catches a NaN area. An empty list means that there is nothing to
    // store, and it keeps the division by A below from being reached.
    if (!(A >= kZero))
        return {};

    // The first moment of the lower flange, the webs and the upper flange about the upper edge,
    // over the area. With h 0.2, bo 0.1, bu 0.3 and all walls 0.01 it is 0.00095 / 0.0076 = 0.125.
    // Since cy counts from the upper edge, Wy, over h - cy = 0.075, belongs to the lower edge and
    // Wy2, over cy, to the upper.
    const double cy = ((h - tfu / 2.0) * tfu * bu + ((tfo + h - tfu) / 2.0) * Aw + tfo * bo * tfo / 2.0) / A;
    // Each part's own second moment plus its area times the squared distance to cy. The divisor 6
    // instead of 12 covers both webs at once.
    const double Iy = hw * hw * hw * tw / 6.0 + tfu * tfu * tfu * bu / 12.0 + tfo * tfo * tfo * bo / 12.0
                      + std::pow((tfo + h - tfu) / 2.0 - cy, 2) * Aw + std::pow(cy - tfo / 2.0, 2) * tfo * bo
                      + std::pow(h - tfu / 2.0 - cy, 2) * tfu * bu;
    // The webs stand flush with the narrower flange, so their mid-lines lie (bmin - tw) / 2 from
    // the axis of symmetry. The square of that distance gives the factor 0.25.
    const double Iz = tw * tw * tw * hw / 6.0 + bo * bo * bo * tfo / 12.0 + bu * bu * bu * tfu / 12.0
                      + 0.25 * (bmin - tw) * (bmin - tw) * Aw;
    const double dFlangeSum = bo * bo * bo * tfo + bu * bu * bu * tfu;
    // The result is the depth of the two flange mid-lines, weighted by width cubed times
    // thickness. With bo 0.1, bu 0.3, h 0.2 and both flanges 0.01 thick the weights are 1 to 27,
    // and cs = (0.005 + 27 * 0.195) / 28, about 0.188, close to the wide flange.
    const double cs = cy - Ratio((cy - tfo / 2.0) * bo * bo * bo * tfo - (h - cy - tfu / 2.0) * bu * bu * bu * tfu,
                                 dFlangeSum);
    // Bredt's single cell, the flanges' mid-line widths taken as bu and bo.
    const bool bWalls = tw > kZero && tfo > kZero && tfu > kZero;
    // Four times the squared area within the mid-lines, over the sum of wall length by thickness.
    // With hm 0.19, bmin - tw 0.09, bo 0.1, bu 0.3 and walls of 0.01 the sum is 38 + 30 + 10 = 78
    // and It is about 1.5e-5. A wall without thickness leaves the cell open to a division by zero,
    // hence 0 in that case.
    const double It = bWalls ? 4.0 * hm * hm * (bmin - tw) * (bmin - tw) / (2.0 * hm / tw + bu / tfu + bo / tfo) : 0.0;
    // A number from 0 to 1 for positive dimensions. It is 0 when the web term equals the flange
    // terms, and as Iw is multiplied by its square, Iw is then 0 too.
    const double q = Ratio(std::fabs(2.0 * bmin * bmin * tw - tfo * bo * h - tfu * bu * h),
                           (tfu * bu + tfo * bo) * h + 2.0 * bmin * bmin * tw);
    const double Iw = (2.0 * (bmin - tw) * (bmin - tw) * tw * h + dFlangeSum) * h * h * 0.020833334f * q * q;
    // Both webs cover the same depth, so they go in as one strip of double thickness between the
    // flanges.
    const double Wpy = PlasticModulus({{{0.0, tfo, bo}, {tfo, h - tfu, 2.0 * tw}, {h - tfu, h, bu}}});
    // Each flange adds width squared times thickness over 4; the webs add their whole area times
    // the distance of their mid-lines from the axis.
    const double Wpz = 0.25 * (bo * bo * tfo + bu * bu * tfu) + Aw * (bmin - tw) / 2.0;

    // The shear centre is stored, never compared.
    return {
        {fldArea, A},
        {fldWeight, 1000.0 * A * 7.85},
        {fldCy, cy},
        {fldIy, Iy},
        {fldIz, Iz},
        {fldWy, Ratio(Iy, h - cy)},
        {fldWy2, Ratio(Iy, cy)},
        {fldWz, Ratio(2.0 * Iz, bmax)},
        {fldCs, cs, 0.0},
        {fldIt, It},
        {fldIw, Iw},
        {fldWpy, Wpy},
        {fldWpz, Wpz},
    };
}

int CStlProfil_HATT::GetBucklingCurve(int nAxis, double dFy)
{
    if (IsRolled())
        return curveNone;
    // The most slender wall decides for both axes. Ratios of 10, 20 and 20 give curveC; a single
    // wall at 40 is enough for curveB.
    const double dRatio =
        std::max({Field(fldBo) / Field(fldTfo), Field(fldH) / Field(fldTw), Field(fldBu) / Field(fldTfu)});
    return StlSectionMath::IsBelow(dRatio, 30.0) ? curveC : curveB;
}

// Classifies the four walls of the box and then the overhangs, and returns the worst class found.
// The widths that the classification leaves in be1, be2 and eo are only used for class 4, where
// they become the rectangles of the effective section. The class of the compressed flange is
// tracked separately, because the web buckling check at the end needs it and not the class of the
// whole section.
int CStlProfil_HATT::GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry)
{
    CStalKapTverrResult* pResult = PointResultOf(pForce);
    CQvRecordList* pCorners = CStlSectionRules::CornersOf(pResult);
    const double h = Field(fldH), bo = Field(fldBo), bu = Field(fldBu);
    const double tfo = Field(fldTfo), tfu = Field(fldTfu), tw = Field(fldTw);
    const double bmin = MinWidth(), bmax = MaxWidth(), hw = WebHeight();
    const bool bReduced = ForceValue(pForce, frcN) >= 0.0;
    const double eps = pMaterial ? SteelEpsilon(*pMaterial, bReduced) : 0.0;
    const int nFlange = GetCompressedFlange(pCorners);

    // Internal parts: left web, upper flange, right web, lower flange.
    const double ct[4] = {hw / tw, (bmin - 2.0 * tw) / tfo, hw / tw, (bmin - 2.0 * tw) / tfu};
    // be1 is the width kept at the first end of a part and be2 at the second, in the order of
    // kEnds in GetInternalPart. The rectangles of the effective section below rely on that order,
    // so the two must be changed together.
    double be1[4] = {}, be2[4] = {};
    double dAlpha = 0.0;
    int nParts[4] = {};
    int nClass = 0;
    for (int i = 0; i < 4; ++i) {
        nParts[i] = ClassifyInternalPart(pCorners, eps, ct[i], be1[i], be2[i], dAlpha, i);
        nClass = std::max(nClass, nParts[i]);
    }
    // Flange 1 is the upper one, part 1, and flange 2 the lower one, part 3. Any other value means
    // no compressed flange and leaves the class 0.
    int nFlangeClass = nFlange == 1 ? nParts[1] : (nFlange == 2 ? nParts[3] : 0);

    // Outstands: 0 right and 1 left of the upper flange, 2 left and 3 right
    // of the lower flange.
    double eo[4] = {};
    double dAfc = 0.0;
    int nOutstand = 0;
    // bmin is the width of the narrower flange, so at most one of this block and the next runs,
    // and nOutstand holds the class of that one flange. With equal widths neither runs.
    if (bo - bmin > kZero) {
        const double dCtTop = (bo - bmin) / (2.0 * tfo);
        for (int i : {0, 1})
            nOutstand = std::max(nOutstand, ClassifyOutstandPart(pCorners, eps, dCtTop, i, eo[i], dAlpha));
        if (nFlange == 1) {
            nFlangeClass = std::max(nFlangeClass, nOutstand);
            dAfc = tfo * bo;
        }
    }
    if (bu - bmin > kZero) {
        const double dCtBottom = (bu - bmin) / (2.0 * tfu);
        for (int i : {2, 3})
            nOutstand = std::max(nOutstand, ClassifyOutstandPart(pCorners, eps, dCtBottom, i, eo[i], dAlpha));
        if (nFlange == 2) {
            nFlangeClass = std::max(nFlangeClass, nOutstand);
            dAfc = tfu * bu;
        }
    }
    nClass = std::max(nClass, nOutstand);

    if (nClass == 4 && pResult) {
        // y from the left edge of the bounding box, z up from the lower edge.
        const double yl = (bmax - bmin) / 2.0, yr = yl + bmin;
        CStlRectSum eff;
        // The left web runs from its lower end to its upper end, so be1 sits at the bottom and be2
        // at the top. The right web runs the other way, and so do the two flanges relative to each
        // other.
        eff.Add(yl + tw / 2.0, be1[0] / 2.0, tw, be1[0]);
        eff.Add(yl + tw / 2.0, h - be2[0] / 2.0, tw, be2[0]);
        eff.Add(yr - tw / 2.0, h - be1[2] / 2.0, tw, be1[2]);
        eff.Add(yr - tw / 2.0, be2[2] / 2.0, tw, be2[2]);
        eff.Add(yl + be1[1] / 2.0, h - tfo / 2.0, be1[1], tfo);
        eff.Add(yr - be2[1] / 2.0, h - tfo / 2.0, be2[1], tfo);
        eff.Add(yr - be1[3] / 2.0, tfu / 2.0, be1[3], tfu);
        eff.Add(yl + be2[3] / 2.0, tfu / 2.0, be2[3], tfu);
        // An overhang starts at the outer face of the web and keeps its width from there outwards.
        // eo stays 0 for a flange that does not overhang, and its rectangles have no area.
        eff.Add(yr + eo[0] / 2.0, h - tfo / 2.0, eo[0], tfo);
        eff.Add(yl - eo[1] / 2.0, h - tfo / 2.0, eo[1], tfo);
        eff.Add(yl - eo[2] / 2.0, tfu / 2.0, eo[2], tfu);
        eff.Add(yr + eo[3] / 2.0, tfu / 2.0, eo[3], tfu);
        // The strips of webs and flanges both start at the outer edges of the box, so each of the
        // four corner blocks, tw wide and as deep as its flange, is covered twice. These entries,
        // marked with true, deal with that overlap.
        for (double y : {yl + tw / 2.0, yr - tw / 2.0}) {
            eff.Add(y, h - tfo / 2.0, tw, tfo, true);
            eff.Add(y, tfu / 2.0, tw, tfu, true);
        }
        // The centroid of the full section is passed in the coordinates of the rectangles. Because
        // cy counts down from the upper edge, it becomes h - cy: 0.2 - 0.125 = 0.075.
        CStlSectionRules::WriteEffectiveSection(pResult, eff, bmax / 2.0, h - Field(fldCy));
    } else if (pResult) {
        FillSectionFields(pResult);
    }

    // A compressed flange that does not overhang (Afc 0) is not checked.
    WriteWebBuckling(pResult, pMaterial, nFlange != 0 && dAfc > 0.0, nFlangeClass, tw * hw, dAfc, hw / tw);
    return nClass;
}

BOOL CStlProfil_HATT::GetInternalPart(CQvRecordList* pCorners, int nPart, double& rStressA, double& rStressB,
                                      double& rLength, double& rEndOffset)
{
    // Left web, upper flange, right web, lower flange.
    static constexpr std::array<int, 2> kEnds[] = {{10, 3}, {3, 1}, {1, 8}, {8, 10}};
    if (!PartEndStresses(pCorners, kEnds, nPart, rStressA, rStressB))
        return FALSE;
    // Even parts are webs and odd parts flanges. The length runs between outer edges, and taking
    // the end offset off twice leaves the clear width used for the slenderness: h 0.2 with flanges
    // of 0.01 gives 0.2 - 2 * 0.01 = 0.18.
    const bool bWeb = nPart % 2 == 0;
    rLength = bWeb ? Field(fldH) : MinWidth();
    rEndOffset = bWeb ? (Field(fldTfo) + Field(fldTfu)) / 2.0 : Field(fldTw);
    return TRUE;
}

BOOL CStlProfil_HATT::GetOutstandPart(CQvRecordList* pCorners, int nPart, double& rRootStress, double& rTipStress,
                                      double& rLength)
{
    // Right and left of the upper flange, left and right of the lower one;
    // any other part is the last.
    static constexpr std::array<int, 2> kEnds[] = {{1, 0}, {3, 4}, {10, 11}, {8, 7}};
    const int i = std::clamp(nPart, 0, 3) == nPart ? nPart : 3;
    PartEndStresses(pCorners, kEnds, i, rRootStress, rTipStress);
    // The overhang is the same on both sides. With bu 0.3 and a box 0.1 wide it is 0.1; for the
    // narrower flange it is 0.
    rLength = ((i < 2 ? Field(fldBo) : Field(fldBu)) - MinWidth()) / 2.0;
    return TRUE;
}

// Shares the stored area between the axes in proportion to flanges and webs, whatever the class.
// The webs count with the full height h here, so the two sums together can exceed the area, and
// the division by their sum corrects for that. With area 0.0076, flanges 0.004 and webs 2 * 0.2 *
// 0.01 = 0.004, each axis gets 0.0038.
double CStlProfil_HATT::GetShearArea(int nAxis, int nClass)
{
    if (IsRolled())
        return 0.0;
    const double dFlanges = Field(fldBu) * Field(fldTfu) + Field(fldBo) * Field(fldTfo);
    const double dWebs = 2.0 * Field(fldH) * Field(fldTw);
    return Ratio(Field(fldArea) * (nAxis == axisY ? dFlanges : dWebs), dWebs + dFlanges);
}

double CStlProfil_HATT::GetMonosymmetryTerm(int nAxis)
{
    if (nAxis != axisY)
        return 0.0;
    const double bo = Field(fldBo), bu = Field(fldBu), tfo = Field(fldTfo), tfu = Field(fldTfu), tw = Field(fldTw);
    // The distance from the centroid up to the mid-line of the upper flange; hm - d is the
    // distance down to that of the lower one.
    const double d = Field(fldCy) - tfo / 2.0;
    const double hm = FlangeDistance();
    const double zs = GetShearCentreDistance(axisY, TRUE);
    // Third powers of the distances for the flanges and fourth powers for the webs, the upper side
    // positive and the lower negative. The factor tw / 2 is tw / 4 for each of two webs. With
    // equal flanges d is hm / 2 and these terms cancel.
    const double dIntegral = zs * GetSecondMoment(axisY, 3, nullptr) + bo * tfo * d * d * d
                             - bu * tfu * std::pow(hm - d, 3) + tw / 2.0 * (std::pow(d, 4) - std::pow(hm - d, 4));
    return Ratio(dIntegral, GetSecondMoment(axisZ, 3, nullptr));
}

CStlProfil::SPoint CStlProfil_HATT::GetCorner(int nCorner)
{
    if (nCorner < 0 || nCorner >= kCornerCount)
        return {0.0, 0.0};
    const double bo = Field(fldBo) / 2.0, bu = Field(fldBu) / 2.0, bw = MinWidth() / 2.0;
    // Points 0 to 4 run along the upper flange and 7 to 11 along the lower one, both from right to
    // left: tip, web, middle, web, tip. Point 5 is the right web and 6 the left. The corner lists
    // of the plates, the shear masks in GetShape and the switch in GetTorsionStress all depend on
    // this numbering.
    const std::array<double, kCornerCount> y = {bo, bw, 0.0, -bw, -bo, bw, -bw, bu, bw, 0.0, -bw, -bu};
    // The upper flange (0-4) at cy above the centroid, the webs (5, 6) at
    // it, the lower flange below.
    const double cy = Field(fldCy);
    // z is positive upwards from the centroid. With cy 0.125 and h 0.2 the upper points lie at
    // 0.125 and the lower ones at -0.075.
    const double z = nCorner <= 4 ? cy : (nCorner <= 6 ? 0.0 : cy - Field(fldH));
    return {y[std::size_t(nCorner)], z};
}

double CStlProfil_HATT::GetTorsionStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    const double bo = Field(fldBo), bu = Field(fldBu), tfo = Field(fldTfo), tfu = Field(fldTfu), tw = Field(fldTw);
    const double T = ForceValue(pForce, frcT);
    // The tips of an overhanging flange are open plates.
    if ((nCorner == 0 || nCorner == 4) && bo > bu)
        return std::fabs(CStlSectionRules::Stress(T, Ratio(Field(fldIt), tfo)));
    if ((nCorner == 7 || nCorner == 11) && bu > bo)
        return std::fabs(CStlSectionRules::Stress(T, Ratio(Field(fldIt), tfu)));
    // Elsewhere the shear flow of the closed cell over the wall at the corner.
    double t = 0.0;
    switch (nCorner) {
    case 5:
    case 6:
        t = tw;
        break;
    case 0:
    case 2:
    case 4:
        t = tfo;
        break;
    case 7:
    case 9:
    case 11:
        t = tfu;
        break;
    case 1:
    case 3:
        // Where a web meets a flange the thinner of the two walls governs, since the same flow
        // gives the higher stress there.
        t = std::min(tw, tfo);
        break;
    case 8:
    case 10:
        t = std::min(tw, tfu);
        break;
    default:
        // A corner outside the numbering gets the thinnest wall, which gives the largest stress of
        // the closed cell.
        t = std::min({tw, tfo, tfu});
        break;
    }
    // The area within the mid-lines of the walls. Webs 0.09 apart and flanges 0.19 apart give
    // 0.0171, and with a wall of 0.01 the modulus passed on is 2 * 0.0171 * 0.01 = 0.000342.
    const double Am = (MinWidth() - tw) * FlangeDistance();
    return std::fabs(CStlSectionRules::Stress(T, 2.0 * Am * t));
}

BOOL CStlProfil_HATT::GetInteraction(int nAxis, SInteraction& rTerms)
{
    const double bo = Field(fldBo), bu = Field(fldBu), tfo = Field(fldTfo), tfu = Field(fldTfu), tw = Field(fldTw);
    if (nAxis == axisY) {
        // The smaller flange, less the webs, carries what the shear leaves.
        rTerms = {CStlSectionRules::UnequalFlangesShare(Field(fldArea), bo * tfo, bu * tfu),
                  std::min(tfo * (bo - 2.0 * tw), tfu * (bu - 2.0 * tw)), FlangeDistance()};
        return TRUE;
    }
    const double bmin = MinWidth();
    // About z the webs take the role of the flanges: one web's area and the distance between the
    // web mid-lines. The first term is the clear flange area as a share of the whole, cut off at
    // one half. With both flanges 0.01 thick, 0.08 clear between the webs and area 0.0076 it is
    // about 0.21.
    rTerms = {std::min(Ratio((tfo + tfu) * (bmin - 2.0 * tw), Field(fldArea)), 0.5), tw * WebHeight(), bmin - tw};
    return TRUE;
}

// ---- Sketch ----

namespace {

constexpr DWORD kHatRadiusLabel = 579;

} // namespace

void CStlProfil_HATT::BeginHatPicture(CQvDrawing* pDrawing, float h, float bmax)
{
    // The margins grow with the section, so that the rows of dimensions beside and above it find
    // room at any size.
    const float e = 0.1f * std::max(h, bmax);
    BeginSketchPicture(pDrawing, 5 * e, 2 * e, bmax + 6 * e, h + 5 * e);
}

void CStlProfil_HATT::SetDrawingExtents(CQvDrawing* pDrawing, int nFlag)
{
    if (pDrawing)
        BeginHatPicture(pDrawing, 1000 * m_fH, 1000 * std::max(m_fBo, m_fBu));
}

void CStlProfil_HATT::DrawSection(CQvDrawing* pDrawing, int nFlag)
{
    // A section still being typed may lack a height or any width. The negated comparisons also
    // turn away NaN.
    if (!pDrawing || !(m_fH > kZero) || !(std::max(m_fBo, m_fBu) > kZero))
        return;
    const float h = 1000 * m_fH, bo = 1000 * m_fBo, bu = 1000 * m_fBu, tfo = 1000 * m_fTfo, tfu = 1000 * m_fTfu,
                tw = 1000 * m_fTw, r = 1000 * m_fRadius, cy = 1000 * m_fCy, cs = 1000 * m_fCs;
    const float bmax = std::max(bo, bu), e = 0.1f * std::max(h, bo);
    // Both flanges are centred in the wider one. With bu 300 and bo 100 the lower flange runs from
    // 0 to 300 and the upper from 100 to 200, which puts the web faces at 100 and 200.
    const float yb0 = (bmax - bu) / 2, yb1 = (bmax + bu) / 2, yt0 = (bmax - bo) / 2, yt1 = (bmax + bo) / 2;
    // The webs' outer faces lie flush with the narrower flange.
    const float yl = std::max(yb0, yt0), yr = std::min(yb1, yt1);
    const bool bLowerOut = bu > bo, bUpperOut = bo > bu, bFillets = r > kZero;

    // 1. The outline: the outer contour anticlockwise with a fillet in every
    // corner between an overhanging flange and a web, then the cell.
    {
        const CSketchOutline outline(pDrawing, 2);
        // Serves the two corners where the contour runs from a flange to a web, lower right and
        // upper left. At the other two it runs from web to flange, so the arc comes first and they
        // are written out below.
        const auto corner = [&](bool bOverhang, float xFlange, float yFlange, float cx, float cy2, int nQuadrant,
                                float xWeb, float yWeb) {
            // From the flange face to the web face, round the corner when the
            // flange overhangs there.
            if (bOverhang && bFillets) {
                pDrawing->OrientedLineTo(xFlange, yFlange);
                // Quadrants count anticlockwise from the upper right as 0, seen from the centre of
                // the arc. The lower right corner therefore uses 2, the upper right 1, the upper
                // left 0 and the lower left 3.
                pDrawing->OrientedQuarterArc(cx, cy2, r, nQuadrant, 0.0);
            } else if (bOverhang) {
                pDrawing->OrientedLineTo(xFlange, yFlange);
            }
            pDrawing->OrientedLineTo(xWeb, yWeb);
        };
        // With no fillet the offset is 0, and the lines end exactly at the meeting point of flange
        // and web.
        const float rr = bFillets ? r : 0.0f;
        pDrawing->OrientedMoveTo(yb0, 0);
        pDrawing->OrientedLineTo(yb1, 0);
        if (bLowerOut)
            pDrawing->OrientedLineTo(yb1, tfu);
        // Without a lower overhang yr equals yb1, so the end point is the one already reached and
        // nothing is added.
        corner(bLowerOut, yr + rr, tfu, yr + r, tfu + r, 2, yr, bLowerOut ? tfu + rr : 0);
        pDrawing->OrientedLineTo(yr, bUpperOut ? h - tfo - rr : h);
        if (bUpperOut) {
            if (bFillets)
                pDrawing->OrientedQuarterArc(yr + r, h - tfo - r, r, 1, 0.0);
            pDrawing->OrientedLineTo(yt1, h - tfo);
            pDrawing->OrientedLineTo(yt1, h);
        }
        pDrawing->OrientedLineTo(yt0, h);
        if (bUpperOut)
            pDrawing->OrientedLineTo(yt0, h - tfo);
        // The end point is the lower end of the left web, so this call also draws the whole web
        // face, down to the lower fillet or to the lower edge.
        corner(bUpperOut, yl - rr, h - tfo, yl - r, h - tfo - r, 0, yl, bLowerOut ? tfu + rr : 0);
        if (bLowerOut) {
            if (bFillets)
                pDrawing->OrientedQuarterArc(yl - r, tfu + r, r, 3, 0.0);
            pDrawing->OrientedLineTo(yb0, tfu);
        }
        pDrawing->OrientedLineTo(yb0, 0);
        // The cell, its corners plain (a radius that the flanges swallow).
        const float x0 = yl + tw, x1 = yr - tw, z0 = tfu, z1 = h - tfo;
        // Walls thicker than the box allows leave no cell, and the outline is then drawn without
        // one.
        if (x1 > x0 && z1 > z0) {
            pDrawing->OrientedMoveTo(x0, z0);
            pDrawing->OrientedLineTo(x0, z1);
            pDrawing->OrientedLineTo(x1, z1);
            pDrawing->OrientedLineTo(x1, z0);
            pDrawing->OrientedLineTo(x0, z0);
        }
    }

    // 2. The dimensions, 3. the root radius.
    {
        const CSketchDimensionColours colours(pDrawing);
        // The vertical dimensions each have their own column: h at -4e, cy at -3e, cs at -2e and
        // the flange thicknesses at -e.
        pDrawing->OrientedDimension(-4 * e, 0, -4 * e, h, h, "h = %.0f", kSketchDimension);
        pDrawing->OrientedDimension(-e, 0, -e, tfu, tfu, "tfu = %.1f", kSketchDimension);
        pDrawing->OrientedDimension(-e, h - tfo, -e, h, tfo, "tfo = %.1f", kSketchDimension);
        pDrawing->OrientedDimension(yt0, h + 2 * e, yt1, h + 2 * e, bo, "bo = %.0f", kSketchDimension);
        pDrawing->OrientedDimension(yl, h + e, yl + tw, h + e, tw, "tw = %.1f", kSketchDimension);
        pDrawing->OrientedDimension(yr - tw, h + e, yr, h + e, tw, "tw = %.1f", kSketchDimension);
        pDrawing->OrientedDimension(yb0, -e, yb1, -e, bu, "bu = %.0f", kSketchDimension);
        // Distances not known yet (a section being typed) are left out.
        if (cy > kZero)
            pDrawing->OrientedDimension(-3 * e, h - cy, -3 * e, h, cy, "cy = %.1f", kSketchDimension);
        if (cs > kZero)
            pDrawing->OrientedDimension(-2 * e, h - cs, -2 * e, h, cs, "cs = %.1f", kSketchDimension);
        if (bFillets && (bUpperOut || bLowerOut)) {
            const CString radius = CQvDrawing::NumberText("r = %.1f", double(r));
            // The label points at the left fillet of the flange that overhangs, starting from the
            // centre of its arc. The end lies 0.7 r away in both directions, about 0.99 r in all,
            // and so practically on the arc; dz turns downwards for the lower flange.
            const float cz = bUpperOut ? h - tfo - r : tfu + r;
            const float dz = bUpperOut ? 0.7f * r : -0.7f * r;
            pDrawing->OrientedLabel(yl - r, cz, yl - 0.3f * r, cz + dz, radius, kHatRadiusLabel);
        }
    }

    // 4. The name, 5. the centroid and the shear centre.
    DrawSketchName(pDrawing, 5 * e, GetFieldString(fldName));
    // cy and cs count down from the upper edge while the sketch counts up, hence h minus each.
    // Both points lie on the axis of symmetry, and the last argument tells the shear centre from
    // the centroid.
    if (cy > kZero)
        DrawSketchMarker(pDrawing, bmax / 2, h - cy, e / 2, FALSE);
    if (cs > kZero)
        DrawSketchMarker(pDrawing, bmax / 2, h - cs, e / 2, TRUE);
}
