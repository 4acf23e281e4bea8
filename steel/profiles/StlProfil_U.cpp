/*
 * Computes, classifies and sketches a section of a web with two equal flanges on one side, held in
 * metres and including its root fillets. ComputeDerivedValues fills the shear area and surface
 * and, for computed tables, the section values. GetSectionClass reads the corner stresses,
 * classifies the web as an internal part and the flanges as outstands, and passes the lengths to
 * WriteEffectiveSection in class 4. Corners 0 and 2 are the back of the web and 1 and 3 the flange
 * tips; the shape's masks, the parts and the stresses all rely on that numbering. Both cz and cs
 * are measured from the back of the web, in opposite directions.
 */
#include "steel/profiles/StlProfil_U.h"

#include "drawing/QvDrawing.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "resources/framework_resourcesIds.h"
#include "statics/model/TekKjoringRec.h"
#include "steel/checks/HjorneSpenning.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/profiles/StlRectSection.h"
#include "steel/profiles/StlSectionMath.h"
#include "steel/profiles/StlSectionRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

IMPLEMENT_SERIAL(CStlProfil_U, CStlProfil, VERSIONABLE_SCHEMA | 510)

namespace {

using StlSectionMath::kPi;


// The root fillet: its area k r^2, the distance e r of its centroid from the
// two faces it joins, and its own second moment j r^4.
constexpr double kFilletArea = 1 - kPi / 4;
// The square r x r less a quarter circle, whose centroid lies 4 r / (3 pi) from its centre. The
// value is about 0.223, so a fillet of 13 mm has its centroid 2.9 mm from each face.
constexpr double kFilletCentroid = (10 - 3 * kPi) / (12 - 3 * kPi);
// The square's r^4 / 3 less the quarter circle's pi r^4 / 16, both about an axis through the arc's
// centre, then moved to the fillet's own centroid by the last term. The value is about 0.0075.
constexpr double kFilletInertia = 1.0 / 3 - kPi / 16 - 1 / (3 * (12 - 3 * kPi));

using StlSectionMath::Ratio;

} // namespace

// One constant description serves every object of the class. Its shear mask and its top and bottom
// corners use the corner numbers of GetCorner and have to follow any change there.
const CStlProfil::SShape& CStlProfil_U::GetShape()
{
    static constexpr SShapeField kFields[] = {
        {Member(&CStlProfil_U::m_fSurface), fldSurface, kValueFlags, "%.4f", IDS_PROFIL_SURFACE_LONG},
        {Member(&CStlProfil_U::m_fArea), fldArea, kValueFlags, "%.3e", IDS_PROFIL_AREA_LONG},
        {Member(&CStlProfil_U::m_fMass), fldMass, kValueFlags, "%.2f", IDS_PROFIL_MASS_LONG},
        {Member(&CStlProfil_U::m_fH), fldHeight, kInputFlags, "%.3f", IDS_PROFIL_HEIGHT_LONG},
        {Member(&CStlProfil_U::m_fB), fldWidth, kInputFlags, "%.3f", IDS_PROFIL_WIDTH_LONG},
        {Member(&CStlProfil_U::m_fTw), fldWeb, kInputFlags, "%.4f", IDS_PROFIL_WEB_LONG},
        {Member(&CStlProfil_U::m_fTf), fldFlange, kInputFlags, "%.4f", IDS_PROFIL_FLANGE_LONG},
        {Member(&CStlProfil_U::m_fCz), fldCz, kValueFlags, "%.4f", IDS_PROFIL_CZ_LONG},
        {Member(&CStlProfil_U::m_fIy), fldIy, kValueFlags, "%.3e", IDS_PROFIL_IY_LONG},
        {Member(&CStlProfil_U::m_fIz), fldIz, kValueFlags, "%.3e", IDS_PROFIL_IZ_LONG},
        {Member(&CStlProfil_U::m_fWy), fldWy, kValueFlags, "%.3e", IDS_PROFIL_WY_LONG},
        {Member(&CStlProfil_U::m_fWz), fldWz, kValueFlags, "%.3e", IDS_PROFIL_WZ_LONG},
        {Member(&CStlProfil_U::m_fWz2), fldWz2, kValueFlags, "%.3e", IDS_PROFIL_WZ2_LONG},
        {Member(&CStlProfil_U::m_fCs), fldCs, kValueFlags, "%.4f", IDS_PROFIL_CS_LONG},
        {Member(&CStlProfil_U::m_fIt), fldIt, kValueFlags, "%.3e", IDS_PROFIL_IT_LONG},
        {Member(&CStlProfil_U::m_fIw), fldIw, kValueFlags, "%.3e", IDS_PROFIL_IW_LONG},
        {Member(&CStlProfil_U::m_fWpy), fldWpy, kValueFlags, "%.3e", IDS_PROFIL_WPY_LONG},
        {Member(&CStlProfil_U::m_fWpz), fldWpz, kValueFlags, "%.3e", IDS_PROFIL_WPZ_LONG},
        {Member(&CStlProfil_U::m_fR), fldRadius, kInputFlags, "%.4f", IDS_PROFIL_RADIUS_LONG},
        {Member(&CStlProfil_U::m_fShearArea), fldShearArea, kValueFlags, "%.3e", IDS_PROFIL_SHEARAREA_LONG},
    };
    static constexpr int kRows[] = {
        fldName, fldHeight, fldWidth, fldFlange, fldWeb, fldRadius, fldCz, fldCs, fldSurface, fldArea, fldShearArea,
        fldMass, fldIy, fldIz, fldWy, fldWz, fldWz2, fldWpy, fldWpz, fldIt, fldIw,
    };
    // Vz runs in the web: the flange tips carry none. The back of the web
    // at the top and at the bottom tells the compressed flange.
    static constexpr SShape kShape{
        .fields = kFields, .nTableType = kTableType, .rows = kRows, .nArea = fldArea, .nIy = fldIy, .nIz = fldIz,
        .nIt = fldIt, .nIw = fldIw, .nWpy = fldWpy, .nWpz = fldWpz, .nWy = fldWy, .nWz = fldWz, .nWz2 = fldWz2,
        .nHeight = fldHeight, .nWeb = fldWeb, .webFlanges = {fldFlange, fldFlange}, .uUnsymmetric = BitMask({axisZ}),
        .nShearCentreAxis = axisZ, .nShearCentre = fldCs, .nCurve = curveC, .nFibreZ = fldCz,
        .nTorsionOffsetAxis = axisZ, .nTorsionCouplingAxis = axisY, .bTorsionNeedsConstants = false,
        .walls = {fldWeb, fldFlange, kNoField}, .uDimensions = FieldMask({fldHeight, fldWidth, fldWeb, fldFlange}),
        .nRadius = fldRadius, .nCorners = kCornerCount, .bCornerPoints = true, .uNoShearZ = BitMask({1, 3}),
        .nTopCorner = 0, .nBottomCorner = 2, .bInteraction = true};
    return kShape;
}

// ---- Derived and section values ----

void CStlProfil_U::ComputeDerivedValues()
{
    const BOOL bComputed = IsComputedTable();
    const double h = m_fH, b = m_fB, tw = m_fTw, r = m_fR;
    // The web's area over the full height h, flanges included; GetShearArea returns it for classes
    // 3 and 4.
    FillDerived(tw * h, fldShearArea, bComputed);
    // The perimeter of the sharp-cornered section, less (4 - pi) r / 2 for each of the two
    // fillets: h = 0.2, b = 0.08, tw = 0.006 and r = 0.013 give 0.708 - 0.011 = 0.697.
    FillDerived(2 * (h + 2 * b - tw) - (4 - kPi) * r, fldSurface, bComputed);
    if (bComputed)
        ComputeSectionValues();
}

std::vector<CStlProfil::SSectionValue> CStlProfil_U::ComputedSectionValues()
{
    // The examples below use h = 0.2, b = 0.08, tw = 0.006, tf = 0.011 and r = 0.013, so that hw =
    // 0.178, A = 0.00290 and cz = 0.0256.
    const double h = m_fH, b = m_fB, tw = m_fTw, tf = m_fTf, r = m_fR;
    const double hw = h - 2 * tf;
    const double k = kFilletArea, e = kFilletCentroid, j = kFilletInertia;
    const double kr2 = k * r * r, r4 = r * r * r * r;
    // Web between the flanges, two flanges over the full width b, and two fillets: 0.001068 +
    // 0.00176 + 0.0000725. An area below kZero ends the calculation before anything is divided by
    // it.
    const double A = hw * tw + 2 * b * tf + 2 * kr2;
    if (A < kZero)
        return {};
    // cz from the back of the web.
    const double cz = (hw * tw * tw / 2 + 2 * kr2 * (e * r + tw) + b * b * tf) / A;
    // The flanges and the fillets come in pairs at equal distances from mid-height, so each pair's
    // 2 (x / 2)^2 shortens to x^2 / 2.
    const double Iy = tw * hw * hw * hw / 12 + b * tf * (h - tf) * (h - tf) / 2 + b * tf * tf * tf / 6
                      + kr2 * (hw - 2 * e * r) * (hw - 2 * e * r) / 2 + 2 * j * r4;
    // The same about the vertical axis through cz; here the web and the flanges lie on opposite
    // sides of the centroid and each needs its own distance.
    const double Iz = 2 * b * tf * (b / 2 - cz) * (b / 2 - cz) + hw * tw * (cz - tw / 2) * (cz - tw / 2)
                      + hw * tw * tw * tw / 12 + tf * b * b * b / 6
                      + 2 * (kr2 * (cz - tw - e * r) * (cz - tw - e * r) + j * r4);
    // The example gives 0.0002112 / 0.00648 = 0.0326, which the sketch marks behind the web,
    // outside the section.
    const double cs = Ratio(3 * tf * b * b, 6 * b * tf + h * tw);
    // First moments of fillets, web and flanges about mid-height, where the plastic neutral axis
    // lies by symmetry.
    const double Wpy = (hw - 2 * e * r) * kr2 + hw * hw * tw / 4 + (h - tf) * tf * b;
    // The plastic neutral axis from the back of the web, in the flanges;
    // a web too thick for that holds it.
    double Wpz = 0.0;
    // Solves tw h + 2 tf (zp - tw) = A / 2, leaving out the fillets on the web's side. The example
    // gives zp = 0.0174, beyond the web's 0.006, so the axis lies in the flanges. Without a flange
    // thickness zp is 0, as there is nothing to divide by.
    const double zp = tf > kZero ? (A / 2 - tw * h) / (2 * tf) + tw : 0.0;
    if (zp >= tw) {
        Wpz = (zp * zp + (b - zp) * (b - zp)) * tf + (zp - tw / 2) * hw * tw + 2 * kr2 * (zp - e * r - tw);
    } else {
        // Up to z the section is solid over the full height, so z h = A / 2.
        const double z = Ratio(A, 2 * h);
        Wpz = ((b - z) * (b - z) + z * z) * tf + ((tw - z) * (tw - z) + z * z) * hw * 0.25
              + 2 * kr2 * (e * r + tw - z);
    }
    // Each flange has one free end and is shortened by 0.63 tf for it. The term added below stands
    // for the two junctions of web and flange and divides by tf, hence its condition.
    double It = (2 * (b - 0.63 * tf) * tf * tf * tf + hw * tw * tw * tw) / 3;
    if (tf > kZero)
        It += 0.35 * (2 * tw / tf) * (0.145 + 0.1 * r / tf) * std::pow(IJunctionDiameter(tf, tw, r), 4);
    const double Iw = tf * b * b * b * (h - tf) * (h - tf) * double(1.0f / 24);
    // Wz2, cs and Iw are stored, never compared.
    return {
        {fldArea, A},
        {fldMass, A * 1000 * 7.85},
        {fldCz, cz},
        {fldIy, Iy},
        {fldIz, Iz},
        {fldWy, Ratio(2 * Iy, h)},
        {fldWz, Ratio(Iz, b - cz)},
        {fldWz2, Ratio(Iz, cz), 0.0},
        {fldCs, cs, 0.0},
        {fldWpy, Wpy},
        {fldWpz, Wpz},
        {fldIt, It},
        {fldIw, Iw, 0.0},
    };
}

// ---- Classification ----

BOOL CStlProfil_U::GetInternalPart(CQvRecordList* pCorners, int nPart, double& rStressA, double& rStressB,
                                   double& rLength, double& rEndOffset)
{
    // The web is the only internal part, so nPart is not looked at. End A is the bottom and end B
    // the top. The length covers the full height from outer face to outer face, which is why
    // WriteEffectiveSection takes tf off both effective ends.
    rStressA = CornerNormalStress(pCorners, 2);
    rStressB = CornerNormalStress(pCorners, 0);
    rLength = m_fH;
    rEndOffset = 0.0;
    return TRUE;
}

BOOL CStlProfil_U::GetOutstandPart(CQvRecordList* pCorners, int nPart, double& rRootStress, double& rTipStress,
                                   double& rLength)
{
    if (nPart != 0 && nPart != 1)
        return FALSE;
    // Outstand 0 is the top flange (corners 0 and 1), outstand 1 the bottom flange.
    rRootStress = CornerNormalStress(pCorners, 2 * nPart);
    // Twice the part's number is the back of the web and the next corner the flange's tip: part 1
    // runs from corner 2 to corner 3. The length is the full b from the back of the web, as
    // WriteEffectiveSection assumes.
    rTipStress = CornerNormalStress(pCorners, 2 * nPart + 1);
    rLength = m_fB;
    return TRUE;
}

// Tells GetSectionClass whether classes 1 and 2 may stand. They may when no corner stress is below
// -kZero, or when Mz and Vy leave the flange tip free of stress.
BOOL CStlProfil_U::HasPlasticModuli(CQvRecord* pForce)
{
    CStalKapTverrResult* pResult = PointResultOf(pForce);
    CQvRecordList* pCorners = pResult ? pResult->GetCornerList() : nullptr;
    if (!(MinCornerNormalStress(pCorners) < -kZero))
        return TRUE;
    // The flange tip takes no stress from Mz and Vy.
    return std::fabs(CornerFieldValue(pCorners, 1, CHjorneSpenning::fldSigmaMz)) <= kZero
           && std::fabs(CornerFieldValue(pCorners, 1, CHjorneSpenning::fldTauVy)) <= kZero;
}

// Returns 0, and writes nothing, when the result, the material, a wall thickness or eps is
// missing. Otherwise the class is the highest of the web and both flanges, raised to 3 if the
// plastic moduli cannot be used.
int CStlProfil_U::GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry)
{
    CStalKapTverrResult* pResult = PointResultOf(pForce);
    if (!pResult || !pMaterial)
        return 0;
    const double h = m_fH, b = m_fB, tf = m_fTf, tw = m_fTw;
    // Both thicknesses are divisors below, so they are tested first.
    if (!(tf > kZero) || !(tw > kZero))
        return 0;
    CQvRecordList* pCorners = pResult->GetCornerList();
    // An axial force of exactly zero counts with the positive ones.
    const bool bReduced = ForceValue(pForce, frcN) >= 0.0;
    const double eps = SteelEpsilon(*pMaterial, bReduced);
    if (!(eps > kZero))
        return 0;

    // The flat part of the web, taken as h less 3 tf: the example gives 0.167 / 0.006 = 27.8. The
    // web buckling values below use the same depth.
    const double dWebCt = (h - 3 * tf) / tw;
    double b1 = 0, b2 = 0, alpha = 0;
    int nClass = ClassifyInternalPart(pCorners, eps, dWebCt, b1, b2, alpha);
    double adL[2] = {};
    int nFlangeClass = 0;
    for (int i = 0; i < 2; ++i) {
        // The outstand's slenderness takes the full width from the back of the web, 0.08 / 0.011 =
        // 7.3 in the example. The lengths are kept for each flange, since the two may be stressed
        // differently.
        const int nPartClass = ClassifyOutstandPart(pCorners, eps, b / tf, i, adL[i], alpha);
        nFlangeClass = std::max(nFlangeClass, nPartClass);
    }
    nClass = std::max(nClass, nFlangeClass);
    // Only classes 1 and 2 are lifted here; a class 4 found above must keep its effective section.
    if (nClass < 3 && !HasPlasticModuli(pForce))
        nClass = 3;

    if (nClass == 4)
        WriteEffectiveSection(pResult, b1, b2, adL[0], adL[1]);
    else
        FillSectionFields(pResult);

    // Written for every class, and with the flanges' own class, since nClass may come from the web
    // or from the missing plastic moduli.
    WriteWebBuckling(pResult, pMaterial, GetCompressedFlange(pCorners) > 0, nFlangeClass, tw * (h - 3 * tf), tf * b,
                     dWebCt);
    return nClass;
}

void CStlProfil_U::WriteEffectiveSection(CStalKapTverrResult* pResult, double dB1, double dB2, double dL0,
                                         double dL1)
{
    const double h = m_fH, b = m_fB, tf = m_fTf, tw = m_fTw;
    // y from the flange tips (the back of the web at b), z up from the
    // outer face of the bottom flange.
    const double w1 = std::max(dB1 - tf, 0.0), w2 = std::max(dB2 - tf, 0.0);
    // Four rectangles make up the effective section: a web strip at each end and what is left of
    // the flanges. The fillets are left out. A lower web length of 0.05 leaves w1 = 0.039 above
    // the flange, centred at 0.011 + 0.0195 = 0.0305; a length that ends within the flange leaves
    // no strip.
    CStlRectSection section;
    section.Add(b - tw / 2, tf + w1 / 2, tw, w1);
    section.Add(b - tw / 2, h - tf - w2 / 2, tw, w2);
    section.Add(b - dL0 / 2, h - tf / 2, dL0, tf);
    section.Add(b - dL1 / 2, tf / 2, dL1, tf);
    // The ordinary centroid measured from the flange tips, 0.08 - 0.0256 = 0.0544. The shifts
    // written below are differences from it and from mid-height, with y positive towards the web.
    const double yc = b - m_fCz;
    CStlSectionRules::WriteEffectiveValues(pResult, section.Area(), section.SecondMomentY(), section.SecondMomentZ(),
                                           section.CentroidY(yc) - yc, section.CentroidZ(h / 2) - h / 2);
}

// ---- Section queries ----

double CStlProfil_U::EffectiveModulus(int nAxis, CStalKapTverrResult* pResult)
{
    // About z the shift of the centroid changes which fibre is farthest away, so this axis is
    // handled here; the other is left to the base class.
    if (nAxis != axisZ)
        return CStlProfil::EffectiveModulus(nAxis, pResult);
    // The shift is positive towards the web and so shortens the distance from its back. With cz =
    // 0.0256 and a shift of 0.003, c = 0.0226 and the flange tips at 0.0574 govern.
    const double c = m_fCz - ResultValue(pResult, CStalKapTverrResult::fldShiftY);
    return Ratio(GetSecondMoment(nAxis, 4, pResult), std::max(m_fB - c, c));
}

double CStlProfil_U::GetShearArea(int nAxis, int nClass)
{
    if (nClass < 1 || nClass > 4)
        return 0.0;
    // Shear along y is carried by both flanges together.
    const double dFlanges = 2.0 * m_fB * m_fTf;
    if (nAxis == axisY)
        return dFlanges;
    // The area less the flanges, plus a strip of flange tw + r wide: 0.00290 - 0.00176 + 0.011 *
    // 0.019 = 0.00135 in the example, against 0.0012 from the stored area in classes 3 and 4.
    if (nClass <= 2)
        return m_fArea - dFlanges + m_fTf * (double(m_fTw) + m_fR);
    return m_fShearArea;
}

double CStlProfil_U::GetShearThickness(int nAxis, int nClass)
{
    // Sections that are not rolled leave here before the class is tested: both flanges along y,
    // and zero along z.
    if (!IsRolled())
        return nAxis == axisY ? 2.0 * m_fTf : 0.0;
    if (nClass < 1 || nClass > 4)
        return 0.0;
    if (nAxis == axisY)
        return 2.0 * m_fTf;
    // In classes 1 and 2 the fillet adds to the web: (0.006 + 0.013) / 2 = 0.0095, compared with
    // 0.006 in classes 3 and 4.
    return nClass <= 2 ? (double(m_fTw) + m_fR) / 2 : double(m_fTw);
}

double CStlProfil_U::GetMonosymmetryTerm(int nAxis)
{
    // The section is symmetric about y, so only z has a term; the test of Iy also protects the
    // division at the end.
    if (nAxis != axisZ || !(m_fIy > kZero))
        return 0.0;
    // Distances from the centroid: d to the web's mid-line, 0.0226 in the example, and g, which
    // reduces to b - cz = 0.0544, to the flange tips.
    const double d = m_fCz - m_fTw / 2.0;
    const double g = m_fB - m_fTw / 2.0 - d;
    return (m_fTf / 2.0 * (std::pow(d, 4) - std::pow(g, 4)) + double(m_fH) * m_fTw * d * d * d
            + (double(m_fCz) - m_fCs) * m_fIz)
           / m_fIy;
}

CStlProfil::SPoint CStlProfil_U::GetCorner(int nCorner)
{
    // The back of the web (0, 2) and the flange tips (1, 3), top and bottom.
    const double y = nCorner == 0 || nCorner == 2 ? double(m_fCz) : double(m_fCz) - m_fB;
    // Taken from the centroid, with y positive towards the back of the web: the example has y =
    // 0.0256 there and -0.0544 at the tips, and z = 0.1 at the top. Other numbers give the
    // centroid.
    if (nCorner == 0 || nCorner == 1)
        return {y, m_fH / 2.0};
    if (nCorner == 2 || nCorner == 3)
        return {y, -m_fH / 2.0};
    return {0.0, 0.0};
}

// ---- Stresses and stability ----

double CStlProfil_U::GetTorsionStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    const double T = ForceValue(pForce, frcT);
    // Tested before the torsion constant, so that a table without It gives an infinite stress only
    // where torsion really acts.
    if (std::fabs(T) <= kZero)
        return 0.0;
    if (!(m_fIt > kZero))
        return std::numeric_limits<double>::infinity();
    // The flange tips by the flange, elsewhere the web-to-flange junction.
    const double t = nCorner == 1 || nCorner == 3 ? double(m_fTf) : IJunctionDiameter(m_fTf, m_fTw, m_fR);
    return std::fabs(T * t / m_fIt) / 1000.0;
}

BOOL CStlProfil_U::GetInteraction(int nAxis, SInteraction& rTerms)
{
    // The terms are filled for bending about y only; for another axis rTerms is left as it was.
    if (nAxis != axisY)
        return FALSE;
    // The web's share is capped at one half. The flange term leaves out the width that the class 1
    // shear thickness already takes, 0.011 * (0.08 - 0.0095) for a rolled example, and the lever
    // arm runs between the flanges' mid-planes. The shear thickness is zero for a section that is
    // not rolled, which keeps the full width.
    rTerms = {std::min(AxialShearShare(), 0.5), m_fTf * (m_fB - GetShearThickness(axisZ, 1)), double(m_fH) - m_fTf,
              false};
    return TRUE;
}


// ---- Sketch ----

// The shear centre lies cs behind the web: the window leaves room for it.
void CStlProfil_U::SetDrawingExtents(CQvDrawing* pDrawing, int nFlag)
{
    if (!pDrawing)
        return;
    // A negative cs counts as zero, so it cannot shrink the window. The margins leave one m beyond
    // the outermost dimension of DrawSection on every side, and any dimension moved there needs
    // them adjusted.
    const float h = 1000 * m_fH, b = 1000 * m_fB, cs = std::max(1000 * m_fCs, 0.0f), m = 0.1f * std::max(h, b);
    BeginSketchPicture(pDrawing, cs + 3 * m, 2 * m, cs + b + 5 * m, h + 5 * m);
}

void CStlProfil_U::DrawSection(CQvDrawing* pDrawing, int nFlag)
{
    if (!pDrawing || !(m_fH > kZero) || !(m_fB > kZero))
        return;
    const float h = 1000 * m_fH, b = 1000 * m_fB, tw = 1000 * m_fTw, tf = 1000 * m_fTf, r = 1000 * m_fR;
    const float cz = 1000 * m_fCz, cs = std::max(1000 * m_fCs, 0.0f), m = 0.1f * std::max(h, b);

    // The outline anticlockwise from the back of the web; the root fillets
    // turn clockwise.
    {
        // The block limits the outline object's life to the path itself, so it is gone before the
        // dimensions start.
        const CSketchOutline outline(pDrawing, 2);
        // With no radius the arcs are skipped and the same points join up as sharp corners.
        const float rr = r > kZero ? r : 0.0f;
        pDrawing->OrientedMoveTo(0, 0);
        pDrawing->OrientedLineTo(b, 0);
        pDrawing->OrientedLineTo(b, tf);
        pDrawing->OrientedLineTo(tw + rr, tf);
        if (rr > 0)
            pDrawing->OrientedQuarterArc(tw + rr, tf + rr, rr, 2, 0.0);
        pDrawing->OrientedLineTo(tw, h - tf - rr);
        if (rr > 0)
            pDrawing->OrientedQuarterArc(tw + rr, h - tf - rr, rr, 1, 0.0);
        pDrawing->OrientedLineTo(b, h - tf);
        pDrawing->OrientedLineTo(b, h);
        pDrawing->OrientedLineTo(0, h);
        pDrawing->OrientedLineTo(0, 0);
    }

    // The height left of the shear centre, the flange right of the section,
    // the web and the width above it, the centroid and the shear centre
    // below it.
    {
        // Dimensions on the same side are staggered by m: the web's thickness at h + m and the
        // width at h + 2 m. The height stands beyond the shear centre, hence its extra cs.
        const CSketchDimensionColours colours(pDrawing);
        pDrawing->OrientedDimension(-cs - 2 * m, 0, -cs - 2 * m, h, h, "h = %.0f", kSketchDimension);
        pDrawing->OrientedDimension(b + m, 0, b + m, tf, tf, "tf = %.1f", kSketchDimension);
        pDrawing->OrientedDimension(0, h + m, tw, h + m, tw, "tw = %.1f", kSketchDimension);
        pDrawing->OrientedDimension(0, h + 2 * m, b, h + 2 * m, b, "b = %.0f", kSketchDimension);
        if (cz > kZero)
            pDrawing->OrientedDimension(0, -m, cz, -m, cz, "cz = %.1f", kSketchDimension);
        if (cs > kZero)
            pDrawing->OrientedDimension(-cs, -m, 0, -m, cs, "cs = %.1f", kSketchDimension);
        if (r > kZero) {
            const CString radius = CQvDrawing::NumberText("r = %.1f", double(r));
            // Runs from the centre of the upper fillet to its arc, which crosses the diagonal
            // about 0.29 r from each face.
            pDrawing->OrientedLabel(tw + r, h - tf - r, tw + 0.3f * r, h - tf - 0.3f * r, radius, 579);
        }
    }

    DrawSketchName(pDrawing, 5 * m, GetFieldString(fldName));
    if (cz > kZero)
        DrawSketchMarker(pDrawing, cz, h / 2, m / 2, FALSE);
    if (cs > kZero)
        DrawSketchMarker(pDrawing, -cs, h / 2, m / 2, TRUE);
}
