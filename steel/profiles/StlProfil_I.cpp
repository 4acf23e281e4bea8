#include "steel/profiles/StlProfil_I.h"

#include "drawing/QvDrawing.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "resources/framework_resourcesIds.h"
#include "statics/model/TekKjoringRec.h"
#include "steel/tables/ProLibProfilKjoringRec.h"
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

// MFC writes the class name and the schema number into the archive, so renaming the class or
// changing 510 affects how stored records are read. VERSIONABLE_SCHEMA lets the reading code
// handle a differing schema itself instead of having the archive reject it.
IMPLEMENT_SERIAL(CStlProfil_I, CStlProfil, VERSIONABLE_SCHEMA | 510)

namespace {

using StlSectionMath::IsAbove;
using StlSectionMath::Ratio;

using StlSectionMath::kPi;

// The picture of a sketch (0.1 mm), its margins and its layout flags.
constexpr int kPictureSize = 700;
constexpr int kPictureMargin = 40;
constexpr DWORD kPictureLayout = QV_PICTURE_LEFT | QV_PICTURE_HOLD | QV_PICTURE_TEXT_BELOW;
// Dimension lines with their value centred on them as text, or without
// text, and a leader with a filled arrow head at its last point.
constexpr DWORD kDimension = 0x23;
constexpr DWORD kDimensionLine = 0x22;
constexpr DWORD kLeader = 0x03;
// The height, in units of e, that the two flange texts need between the
// flanges: a text is about three e long whatever the section's size.
constexpr float kFlangeTextsRoom = 6.8f;

// The sketch's sizes in millimetres.
struct SSketch {
    float h, b, tf, tw, r;
    float e; // a tenth of the larger outer dimension
    float xl, xr; // the web's faces
};

} // namespace

// Builds the table that ties member fields to field numbers, formats and captions, and tells the
// family's general routines which field plays which part. The tables are static, so the returned
// reference stays valid for the whole run.
const CStlProfil::SShape& CStlProfil_I::ShapeOfI()
{
    // The dimensions carry the input flags, the remaining fields the value flags. Values are in
    // metres: "%.3f" shows outer dimensions to the millimetre, "%.4f" thicknesses to a tenth, so
    // 0.0107 stands for 10.7 mm.
    static constexpr SShapeField kFields[] = {
        {Member(&CStlProfil_I::m_fSurface), fldSurface, kValueFlags, "%.4f", IDS_PROFIL_SURFACE_LONG},
        {Member(&CStlProfil_I::m_fArea), fldArea, kValueFlags, "%.3e", IDS_PROFIL_AREA_LONG},
        {Member(&CStlProfil_I::m_fShearArea), fldShearArea, kValueFlags, "%.3e", IDS_PROFIL_SHEARAREA_LONG},
        {Member(&CStlProfil_I::m_fMass), fldMass, kValueFlags, "%.2f", IDS_PROFIL_MASS_LONG},
        {Member(&CStlProfil_I::m_fH), fldHeight, kInputFlags, "%.3f", IDS_PROFIL_HEIGHT_LONG},
        {Member(&CStlProfil_I::m_fB), fldWidth, kInputFlags, "%.3f", IDS_PROFIL_WIDTH_LONG},
        {Member(&CStlProfil_I::m_fTf), fldFlange, kInputFlags, "%.4f", IDS_PROFIL_FLANGE_LONG},
        {Member(&CStlProfil_I::m_fR), fldRadius, kInputFlags, "%.4f", IDS_PROFIL_RADIUS_LONG},
        {Member(&CStlProfil_I::m_fTw), fldWeb, kInputFlags, "%.4f", IDS_PROFIL_WEB_LONG},
        {Member(&CStlProfil_I::m_fIy), fldIy, kValueFlags, "%.3e", IDS_PROFIL_IY_LONG},
        {Member(&CStlProfil_I::m_fIz), fldIz, kValueFlags, "%.3e", IDS_PROFIL_IZ_LONG},
        {Member(&CStlProfil_I::m_fWy), fldWy, kValueFlags, "%.3e", IDS_PROFIL_WY_LONG},
        {Member(&CStlProfil_I::m_fWz), fldWz, kValueFlags, "%.3e", IDS_PROFIL_WZ_LONG},
        {Member(&CStlProfil_I::m_fWpy), fldWpy, kValueFlags, "%.3e", IDS_PROFIL_WPY_LONG},
        {Member(&CStlProfil_I::m_fWpz), fldWpz, kValueFlags, "%.3e", IDS_PROFIL_WPZ_LONG},
        {Member(&CStlProfil_I::m_fIt), fldIt, kValueFlags, "%.3e", IDS_PROFIL_IT_LONG},
        {Member(&CStlProfil_I::m_fIw), fldIw, kValueFlags, "%.3e", IDS_PROFIL_IW_LONG},
    };
    // The order here is that of the rows, not of the field numbers: the web comes before the
    // radius although its number is higher.
    static constexpr int kRows[] = {
        fldName, fldHeight, fldWidth, fldFlange, fldWeb, fldRadius, fldSurface, fldArea, fldShearArea, fldMass, fldIy,
        fldIz, fldWy, fldWz, fldWpy, fldWpz, fldIt, fldIw,
    };
    // The web centre carries no shear from Vy; the flange tips none from Vz.
    static constexpr SShape kShape{
        .fields = kFields, .nTableType = kTableType, .rows = kRows, .nArea = fldArea, .nIy = fldIy, .nIz = fldIz,
        .nIt = fldIt, .nIw = fldIw, .nWpy = fldWpy, .nWpz = fldWpz, .nWy = fldWy, .nWz = fldWz, .nHeight = fldHeight,
        .nWeb = fldWeb, .webFlanges = {fldFlange, fldFlange}, .widths = {fldWidth, kNoField},
        .walls = {fldFlange, fldWeb, kNoField}, .uDimensions = FieldMask({fldHeight, fldWidth, fldFlange, fldWeb}),
        .nRadius = fldRadius, .nCorners = kCornerCount, .bCornerPoints = true, .uNoShearY = BitMask({3}),
        .uNoShearZ = BitMask({0, 2, 4, 6}), .nTopCorner = 1, .nBottomCorner = 5, .bAxialAndMy = true,
        .bInteraction = true};
    return kShape;
}

// ---- Derived and section values ----

void CStlProfil_I::ComputeDerivedValues()
{
    const BOOL bComputed = IsComputedTable();
    if (bComputed)
        ComputeSectionValues();
    // Both flanges are asked for separately so that the two formulas below also hold when they
    // differ.
    const SFlange upper = GetFlange(true), lower = GetFlange(false);
    const double h = m_fH, tw = m_fTw, r = m_fR;
    // The web between the flanges: h = 300, tf = 10.7 and tw = 7.1 mm give 278.6 * 7.1 = 1978 mm2.
    FillDerived((h - upper.t - lower.t) * tw, fldShearArea, bComputed);
    FillDerived(2 * (h + upper.b + lower.b - tw) - 2 * r * (4 - kPi), fldSurface, bComputed);
}

// Computes the section values from the five dimensions, treating the section as web, two flanges
// and four root fillets. An empty list means that the dimensions give no area; callers must not
// read it as a section of zero values.
std::vector<CStlProfil::SSectionValue> CStlProfil_I::ComputedSectionValues()
{
    const double h = m_fH, b = m_fB, tf = m_fTf, tw = m_fTw, r = m_fR;
    const double hw = h - 2 * tf;
    // Four fillets of (1 - pi/4) r^2 each, the web between the flanges and the flanges. For 300 x
    // 150 x 7.1 x 10.7 mm with r = 15 mm: 193 + 1978 + 3210 = 5381 mm2.
    const double A = r * r * (4 - kPi) + hw * tw + 2 * tf * b;
    // Incomplete dimensions: nothing to compute.
    if (A < kZero)
        return {};
    const double r2 = r * r, r3 = r2 * r, r4 = r2 * r2;
    // Web, flanges by their distance from the centroid, the flanges' own part, then the fillets.
    // 0.2146 is 1 - pi/4, and 0.4468 is twice a fillet's centroid distance 0.2234 r from the faces
    // it touches; the doubled arm squared cancels the factor 4 for four fillets. The last term is
    // their four own second moments of about 0.0075 r^4.
    const double Iy = hw * hw * hw * tw / 12 + (h - tf) * (h - tf) * tf * b / 2 + tf * tf * tf * b / 6
                      + 0.2146 * r2 * std::pow(hw - 0.4468 * r, 2) + 0.03 * r4;
    // The fillets lie outside the web's faces, so their arm grows with r here, whereas it shrinks
    // in Iy, where they lie inside the flanges' faces.
    const double Iz = hw * tw * tw * tw / 12 + b * b * b * tf / 6 + 0.2146 * r2 * std::pow(tw + 0.4468 * r, 2)
                      + 0.03 * r4;
    // Sum of length times thickness cubed over three for the plates. The 0.63 tf shortens each
    // flange to allow for its free ends, where the torsional shear flow turns.
    double It = (2 * (b - 0.63 * tf) * tf * tf * tf + hw * tw * tw * tw) / 3;
    // Testing tf against tw also keeps the divisions by tf below away from zero thickness, as long
    // as tw is not negative.
    if (tf > tw) {
        // The fillets stiffen the flange-to-web junctions.
        const double D1 = IJunctionDiameter(tf, tw, r);
        // One term for each of the two junctions, growing with the fourth power of the junction
        // diameter. It does not vanish for r = 0: the 0.145 part remains, so a section without
        // fillets also gains from its junctions.
        It += 2 * (tw / tf) * (0.1 * r / tf + 0.145) * std::pow(D1, 4);
    }
    // The flanges' second moment tf b^3 / 6 times the square of half the distance between their
    // centre lines; web and fillets add nothing here.
    const double Iw = tf * b * b * b * (h - tf) * (h - tf) / 24;
    // The four fillets, each (4 - pi)/4 r^2, with their centroids
    // (10 - 3 pi)/(3 (4 - pi)) r from the web and flange faces.
    const double Wpy = hw * hw * tw / 4 + (h - tf) * tf * b + (4 - kPi) / 2 * hw * r2 - (10 - 3 * kPi) / 3 * r3;
    // The fillet centroid term is added here and subtracted in Wpy for the same reason as in the
    // second moments: outward from the web, inward from the flanges.
    const double Wpz = hw * tw * tw / 4 + b * b * tf / 2 + (4 - kPi) / 2 * r2 * tw + (10 - 3 * kPi) / 3 * r3;
    return {
        {fldArea, A},
        {fldMass, 1000 * A * 7.85},
        {fldIy, Iy},
        {fldIz, Iz},
        {fldWy, h > kZero ? 2 * Iy / h : 0.0},
        {fldWz, b > kZero ? 2 * Iz / b : 0.0},
        {fldIt, It},
        {fldIw, Iw},
        {fldWpy, Wpy},
        {fldWpz, Wpz},
    };
}

// ---- Buckling curve and classification ----

int CStlProfil_I::GetBucklingCurve(int nAxis, double dFy)
{
    // Picks the curve from fabrication, slenderness h/b, flange thickness in millimetres and steel
    // strength. Example: a rolled 300 x 150 section with 10.7 mm flanges has h/b = 2 and gets
    // curve a about y and b about z, but a0 about both axes when dFy is above 420.
    if (nAxis != axisY && nAxis != axisZ)
        return curveNone;
    const bool bY = nAxis == axisY;
    const double h = m_fH * 1000.0, b = m_fB * 1000.0, tf = m_fTf * 1000.0;
    const bool bHighGrade = IsAbove(dFy, 420.0);
    // A welded section is judged by its flange thickness alone; neither h/b nor the strength
    // changes its curve.
    if (!IsRolled())
        return IsAbove(tf, 40.0) ? (bY ? curveC : curveD) : (bY ? curveB : curveC);
    // The width is tested first to avoid dividing by zero; a section without a width is treated as
    // a low one.
    if (b > kZero && IsAbove(h / b, 1.2)) {
        if (!IsAbove(tf, 40.0))
            return bHighGrade ? curveA0 : (bY ? curveA : curveB);
        // For a tall section with flanges this thick there is no curve, and the caller gets
        // curveNone instead of a substitute.
        if (!StlSectionMath::IsBelow(tf, 100.0))
            return curveNone;
        return bHighGrade ? curveA : (bY ? curveB : curveC);
    }
    if (IsAbove(tf, 100.0))
        return bHighGrade ? curveC : curveD;
    // A 190 x 200 section with 10 mm flanges ends here: h/b = 0.95, so curve b about y and c about
    // z at ordinary strength.
    return bHighGrade ? curveA : (bY ? curveB : curveC);
}

// Describes the web, the one internal part, so nPart is not looked at. End A is the lower flange
// (corner 5) and end B the upper one (corner 1); WriteEffectiveSection relies on this order when
// it places the first effective length at the bottom.
BOOL CStlProfil_I::GetInternalPart(CQvRecordList* pCorners, int nPart, double& rStressA, double& rStressB,
                                   double& rLength, double& rEndOffset)
{
    const double tf = (GetFlange(true).t + GetFlange(false).t) / 2;
    rStressA = CornerNormalStress(pCorners, 5);
    rStressB = CornerNormalStress(pCorners, 1);
    rLength = m_fH;
    // Twice the rolled offset of 1.5 tf is the 3 tf that WebClearLength deducts for the I.
    rEndOffset = IsRolled() ? 1.5 * tf : tf + m_fTw / 2.0;
    return TRUE;
}

BOOL CStlProfil_I::GetOutstandPart(CQvRecordList* pCorners, int nPart, double& rRootStress, double& rTipStress,
                                   double& rLength)
{
    if (nPart < 0 || nPart > 3)
        return FALSE;
    // Parts 0 and 1 are the right and left halves of the top flange, 2 and
    // 3 those of the bottom flange; their tips are corners 0, 2, 4 and 6.
    const bool bUpper = nPart < 2;
    rRootStress = CornerNormalStress(pCorners, bUpper ? 1 : 5);
    // Doubling the part number gives the tip corner: part 3, the left half of the bottom flange,
    // gives corner 6.
    rTipStress = CornerNormalStress(pCorners, 2 * nPart);
    // Half the full width, measured from the web's centre line. GetSectionClass forms its c/t from
    // the same length and WriteEffectiveSection lays the effective widths out from the same line,
    // so the three must stay alike.
    rLength = GetFlange(bUpper).b / 2.0;
    return TRUE;
}

// Returns the worst class of the web and the four flange halves, or 0 when the section cannot be
// classified, which is not a class and must not be compared with one. Side effects go to the point
// result: section values and web buckling.
int CStlProfil_I::GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry)
{
    CStalKapTverrResult* pResult = PointResultOf(pForce);
    // The walls are checked before the divisions by tw and the flange thicknesses further down.
    if (!pResult || !pMaterial || !HasWalls())
        return 0;
    CQvRecordList* pCorners = pResult->GetCornerList();
    const SFlange upper = GetFlange(true), lower = GetFlange(false);
    const double tw = m_fTw, c = WebClearLength();
    const double dWebCt = c / tw;
    // A compressed section is classified at room-temperature properties.
    const bool bReduced = ForceValue(pForce, frcN) >= 0.0;
    const double eps = SteelEpsilon(*pMaterial, bReduced);
    // Written as a negated comparison so that a NaN is refused as well as zero and negative
    // values.
    if (!(eps > kZero))
        return 0;

    double be1 = 0, be2 = 0, alpha = 0;
    double adBeff[4] = {};
    int nClass = 0;
    // 0 means no compressed flange, 1 the upper and 2 the lower, as the tests in the loop read it.
    int nFlange = 0;
    int nFlangeClass = 0;
    {
        // The parts read their end corners only.
        const CCornerIndexScope cornerIndex(pCorners);
        nClass = ClassifyInternalPart(pCorners, eps, dWebCt, be1, be2, alpha);
        nFlange = GetCompressedFlange(pCorners);
        for (int i = 0; i < 4; ++i) {
            const SFlange& f = i < 2 ? upper : lower;
            const int nPartClass = ClassifyOutstandPart(pCorners, eps, (f.b / 2) / f.t, i, adBeff[i], alpha);
            // All four halves count for the section's class, while the flange class below takes
            // just the halves of the compressed flange.
            nClass = std::max(nClass, nPartClass);
            if ((nFlange == 1 && i < 2) || (nFlange == 2 && i >= 2))
                nFlangeClass = std::max(nFlangeClass, nPartClass);
        }
    }

    if (nClass == 4)
        WriteEffectiveSection(pResult, be1, be2, adBeff);
    else
        FillSectionFields(pResult);

    // Without a compressed flange this falls to the lower one, but nFlange != 0 is then passed as
    // false along with it.
    const SFlange& compressed = nFlange == 1 ? upper : lower;
    WriteWebBuckling(pResult, pMaterial, nFlange != 0, nFlangeClass, tw * c, compressed.b * compressed.t, dWebCt);
    return nClass;
}

// Rebuilds the class 4 section from rectangles: two web pieces and four flange halves. Fillets are
// left out, and the widths come in the order of GetOutstandPart, even indexes to the right of the
// web.
void CStlProfil_I::WriteEffectiveSection(CStalKapTverrResult* pResult, double dBe1, double dBe2,
                                         const double adBeff[4])
{
    const SFlange upper = GetFlange(true), lower = GetFlange(false);
    const double h = m_fH, tw = m_fTw;
    // The web stands in the middle of the wider flange: 150 and 100 mm flanges put it at 75 mm.
    const double yw = std::max(upper.b, lower.b) / 2;
    // y from the left edge of the bounding box, z up from the underside;
    // the web's effective lengths run from the flanges' outer faces.
    const double dLower = std::max(dBe1 - lower.t, 0.0), dUpper = std::max(dBe2 - upper.t, 0.0);
    // The effective lengths include the flange thickness, which is taken off so that the web
    // pieces do not overlap the flanges; a length shorter than the flange leaves no web piece.
    // Example: 80 mm with a 10.7 mm flange leaves 69.3 mm, centred 45.35 mm above the underside.
    CStlRectSection section;
    section.Add(yw, lower.t + dLower / 2, tw, dLower);
    section.Add(yw, h - upper.t - dUpper / 2, tw, dUpper);
    section.Add(yw + adBeff[0] / 2, h - upper.t / 2, adBeff[0], upper.t);
    section.Add(yw - adBeff[1] / 2, h - upper.t / 2, adBeff[1], upper.t);
    section.Add(yw + adBeff[2] / 2, lower.t / 2, adBeff[2], lower.t);
    section.Add(yw - adBeff[3] / 2, lower.t / 2, adBeff[3], lower.t);
    // The gross centroid lies the extreme fibre's distance below the top.
    const double zGross = h - GetFibreDistance(axisY);
    // The last two values are the shifts of the centroid from gross to effective section, positive
    // to the right and upwards.
    CStlSectionRules::WriteEffectiveValues(pResult, section.Area(), section.SecondMomentY(), section.SecondMomentZ(),
                                           section.CentroidY(yw) - yw, section.CentroidZ(zGross) - zGross);
}

// ---- Section queries ----

double CStlProfil_I::GetShearArea(int nAxis, int nClass)
{
    // Across y the flanges carry the shear, across z the web. A rolled section needs a class from
    // 1 to 4 and gives 0 otherwise; a welded one answers without a class.
    const double h = m_fH, b = m_fB, tf = m_fTf, tw = m_fTw, r = m_fR;
    if (nAxis == axisY)
        return IsRolled() && (nClass < 1 || nClass > 4) ? 0.0 : 2 * b * tf;
    if (nAxis != axisZ)
        return 0.0;
    if (!IsRolled())
        return (h - 2 * tf) * tw;
    // Adds the flange strip over web and fillets: 5381 - 3210 + 37.1 * 10.7 = 2568 mm2 for the
    // example section, against h tw = 2130 mm2 in class 3 or 4.
    if (nClass == 1 || nClass == 2)
        return m_fArea - 2 * b * tf + (tw + 2 * r) * tf;
    if (nClass == 3 || nClass == 4)
        return h * tw;
    return 0.0;
}

double CStlProfil_I::GetShearThickness(int nAxis, int nClass)
{
    // For a rolled section the class selects the thickness just as it selects the area in
    // GetShearArea, so the two belong to the same part of the section.
    if (nAxis == axisY)
        return IsRolled() && (nClass < 1 || nClass > 4) ? 0.0 : 2.0 * m_fTf;
    if (nAxis != axisZ || !IsRolled())
        return 0.0;
    if (nClass == 1 || nClass == 2)
        return m_fTw + 2.0 * m_fR;
    if (nClass == 3 || nClass == 4)
        return m_fTw;
    return 0.0;
}

double CStlProfil_I::GetCornerY(int nCorner)
{
    switch (nCorner) {
    case 0: return GetFlange(true).b / 2.0;
    case 2: return -GetFlange(true).b / 2.0;
    case 4: return GetFlange(false).b / 2.0;
    case 6: return -GetFlange(false).b / 2.0;
    default: return 0.0;
    }
}

double CStlProfil_I::GetCornerZ(int nCorner)
{
    if (nCorner < 0 || nCorner > 6 || nCorner == 3)
        return 0.0;
    const double dTop = CornerFibreDistance(axisY);
    // The lower corners are found from the top and the height, so an off-centre centroid needs no
    // extra case: 120 mm to the top of a 300 mm section puts them at -180 mm.
    return nCorner < 3 ? dTop : dTop - m_fH;
}

// ---- Stresses ----

double CStlProfil_I::GetTorsionStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    const double T = ForceValue(pForce, frcT);
    if (std::fabs(T) <= kZero)
        return 0.0;
    // A torsional moment on a section without a torsion constant gives no
    // stress that could pass.
    const double It = GetTorsionConstant();
    if (!(It > kZero))
        return std::numeric_limits<double>::infinity();
    const double tfo = GetFlange(true).t, tfu = GetFlange(false).t;
    // -1 asks for the governing value, found at the junction of the thicker flange; equal flanges
    // take the upper one.
    if (nCorner == -1)
        nCorner = tfo >= tfu ? 1 : 5;
    // Starts with the lower junction, which thus serves corner 5 and numbers without a case below.
    double t = IJunctionDiameter(tfu, m_fTw, m_fR);
    switch (nCorner) {
    case 0:
    case 2: t = tfo; break;
    case 1: t = IJunctionDiameter(tfo, m_fTw, m_fR); break;
    case 3: t = m_fTw; break;
    case 4:
    case 6: t = tfu; break;
    default: break;
    }
    // With T in kNm and lengths in metres the quotient is in kN/m2, and the division by 1000 gives
    // N/mm2. T = 1, t = 0.0107 and It = 2.0e-7 give 53.5. The sign of T is dropped.
    return std::fabs(T * t / It) / 1000.0;
}

// ---- Interaction ----

double CStlProfil_I::WebShare() const
{
    if (!(m_fArea > kZero))
        return 0.0;
    // For the example section (5381 - 3210) / 5381 = 0.40. The cap of 0.5 also keeps 1 - a, a
    // divisor in ReducedMomentUtilisationZ, at 0.5 or more.
    return std::min((m_fArea - 2.0 * m_fB * m_fTf) / m_fArea, 0.5);
}

BOOL CStlProfil_I::GetInteraction(int nAxis, SInteraction& rTerms)
{
    if (nAxis != axisY)
        return FALSE;
    // The web share, the area of one flange outside web and fillets, and the lever arm between the
    // flanges' centre lines.
    rTerms = {WebShare(), m_fTf * (m_fB - (m_fTw + 2.0 * m_fR)), double(m_fH) - m_fTf};
    return TRUE;
}

double CStlProfil_I::ReducedMomentUtilisationZ(CQvRecord* pForce, double n, double mz, double vy, double vz,
                                               double& rMnz)
{
    // Without a weak-axis moment there is nothing to use up, and both results say so with
    // kNotComputed.
    if (mz < kZero) {
        rMnz = kNotComputed;
        return kNotComputed;
    }
    // With a = 0.4 the capacity stays 1 up to n = 0.4; n = 0.7 gives 1 - (0.3 / 0.6)^2 = 0.75.
    const double a = WebShare();
    // The weak-axis capacity falls only once the web is used up.
    auto capacity = [a](double x) { return x <= a ? 1.0 : 1.0 - std::pow((x - a) / (1.0 - a), 2); };
    double u = mz;
    rMnz = kNotComputed;
    if (n > kZero) {
        // The reported value covers axial force alone; the shear along z enters the returned
        // utilisation through nv. With a = 0.4 and vz = 0.6 the area factor is 1 - 0.4 * 0.2 =
        // 0.92, so n = 0.46 counts as 0.5. Shear above capacity is clamped under the root, which
        // then takes away the whole web share.
        rMnz = UtilisationRatio(mz, capacity(n));
        const double nv = vz <= kZero ? n : UtilisationRatio(n, 1.0 - a * (1.0 - std::sqrt(std::max(0.0, 1.0 - vz * vz))));
        u = UtilisationRatio(mz, capacity(nv));
    }
    return ShearReducedUtilisation(u, vy);
}

BOOL CStlProfil_I::GetBiaxialExponents(double n, double mnvy, double mnvz, double& rAlpha, double& rBeta, int& rCode)
{
    // Both reduced moments must have been computed, since kNotComputed marks a missing one. n =
    // 0.1 gives beta 1 by the lower bound, n = 0.3 gives 1.5.
    if (mnvy < kNotComputed && mnvz < kNotComputed) {
        rAlpha = 2.0;
        rBeta = std::max(1.0, 5.0 * n);
        rCode = 4;
        return TRUE;
    }
    return CStlProfil::GetBiaxialExponents(n, mnvy, mnvz, rAlpha, rBeta, rCode);
}

// ---- Sketch ----

namespace {

SSketch SketchOf(double h, double b, double tf, double tw, double r)
{
    SSketch s;
    s.h = float(h * 1000), s.b = float(b * 1000), s.tf = float(tf * 1000), s.tw = float(tw * 1000);
    s.r = float(r * 1000);
    // Distances in the sketch are multiples of e, so the layout scales with the section: 300 x 150
    // mm gives e = 30.
    s.e = 0.1f * std::max(s.h, s.b);
    s.xl = (s.b - s.tw) / 2, s.xr = (s.b + s.tw) / 2;
    return s;
}

// A thin line of a dimension, in world units.
void ExtensionLine(CQvDrawing* pDrawing, float x1, float y1, float x2, float y2)
{
    pDrawing->OrientedMoveTo(x1, y1);
    pDrawing->OrientedLineTo(x2, y2);
}

} // namespace

void CStlProfil_I::SetDrawingExtents(CQvDrawing* pDrawing, int nFlag)
{
    if (!pDrawing)
        return;
    const SSketch s = SketchOf(m_fH, m_fB, m_fTf, m_fTw, m_fR);
    // The extents exceed the section by 4 e each way, with 3 e of it to the left and above, where
    // the height's lines reach 2.25 e and the caption starts at 2.55 e.
    pDrawing->OrientedBeginPicture(kPictureSize, kPictureSize, kPictureMargin, kPictureMargin, 3 * s.e, s.e,
                                   s.b + 4 * s.e, s.h + 4 * s.e, kPictureLayout);
}

void CStlProfil_I::DrawSection(CQvDrawing* pDrawing, int nFlag)
{
    // Without outer dimensions there is nothing to draw.
    if (!pDrawing || !(m_fH > kZero) || !(m_fB > kZero))
        return;
    DrawOutline(pDrawing);
    DrawDimensions(pDrawing);

    const SSketch s = SketchOf(m_fH, m_fB, m_fTf, m_fTw, m_fR);
    DrawSketchCaption(pDrawing, s.b / 2, s.h + 2.55f * s.e, GetFieldString(fldName));

    // Centroid and shear centre coincide in the doubly symmetric section.
    const float fGap = s.tw / 2 + 0.1f * s.e;
    DrawSketchCross(pDrawing, s.b / 2, s.h / 2, 0.6f * s.e, fGap, "Tp", FALSE);
    DrawSketchCross(pDrawing, s.b / 2, s.h / 2, 0.6f * s.e, fGap, "Sc", TRUE);
}

void CStlProfil_I::DrawOutline(CQvDrawing* pDrawing) const
{
    const SSketch s = SketchOf(m_fH, m_fB, m_fTf, m_fTw, m_fR);
    const float h = s.h, b = s.b, r = s.r, xl = s.xl, xr = s.xr, yb = s.tf, yt = s.h - s.tf;
    const bool bFillets = m_fR > kZero;
    // The outline runs anticlockwise; the root fillets turn clockwise.
    auto fillet = [&](float cx, float cy, int nQuadrant) {
        if (bFillets)
            pDrawing->OrientedQuarterArc(cx, cy, r, nQuadrant, 0.0);
    };
    // 2 is the clockwise arc direction, which suits all four root fillets. Without a radius the
    // arcs are skipped and the straight lines meet in the corners by themselves.
    const CSketchOutline outline(pDrawing, 2);
    pDrawing->OrientedMoveTo(0, 0);
    pDrawing->OrientedLineTo(b, 0);
    pDrawing->OrientedLineTo(b, yb);
    pDrawing->OrientedLineTo(xr + r, yb);
    // Quadrants count anticlockwise from the upper right, seen from the arc's centre: the centre
    // lies right of and above this root, so the arc is in the lower left one, 2.
    fillet(xr + r, yb + r, 2);
    pDrawing->OrientedLineTo(xr, yt - r);
    fillet(xr + r, yt - r, 1);
    pDrawing->OrientedLineTo(b, yt);
    pDrawing->OrientedLineTo(b, h);
    pDrawing->OrientedLineTo(0, h);
    pDrawing->OrientedLineTo(0, yt);
    pDrawing->OrientedLineTo(xl - r, yt);
    fillet(xl - r, yt - r, 0);
    pDrawing->OrientedLineTo(xl, yb + r);
    fillet(xl - r, yb + r, 3);
    pDrawing->OrientedLineTo(0, yb);
    pDrawing->OrientedLineTo(0, 0);
}

void CStlProfil_I::DrawDimensions(CQvDrawing* pDrawing) const
{
    const SSketch s = SketchOf(m_fH, m_fB, m_fTf, m_fTw, m_fR);
    const float h = s.h, b = s.b, e = s.e;
    const auto format = [](const char* pszFormat, float fValue) { return CQvDrawing::NumberText(pszFormat, double(fValue)); };
    const CSketchDimensionColours colours(pDrawing);

    // Left of the section: the height outside, the flanges inside; the
    // flanges are too thin for their texts, which stand beyond them.
    for (const float y : {0.0f, h})
        ExtensionLine(pDrawing, -0.25f * e, y, -2.25f * e, y);
    // These lines end at 1.25 e, short of the height's dimension line at 2 e.
    for (const float y : {s.tf, h - s.tf})
        ExtensionLine(pDrawing, -0.25f * e, y, -1.25f * e, y);
    pDrawing->OrientedDimension(-2 * e, 0, -2 * e, h, h, "h = %.0f", kDimension);
    pDrawing->OrientedDimension(-e, 0, -e, s.tf, s.tf, nullptr, kDimensionLine);
    pDrawing->OrientedDimension(-e, h - s.tf, -e, h, s.tf, nullptr, kDimensionLine);
    // The check that follows, in numbers: 300 x 150 x 10.7 mm has 278.6 mm between the flanges and
    // needs 6.8 * 30 = 204, so both texts fit; 190 x 300 x 10 mm has 170 and sends the upper text
    // above the section.
    DrawSketchText(pDrawing, -e, s.tf + 0.2f * e, -e, h, format("tf = %.1f", s.tf), FALSE);
    // A low section leaves no room for both texts between the flanges: the
    // top one then stands above the section.
    if (h - 2 * s.tf >= kFlangeTextsRoom * e)
        DrawSketchText(pDrawing, -e, 0, -e, h - s.tf - 0.2f * e, format("tf = %.1f", s.tf), TRUE);
    else
        DrawSketchText(pDrawing, -e, h + 0.2f * e, -e, h + 3 * e, format("tf = %.1f", s.tf), FALSE);

    // Above it: the web, its text beside it, then the width.
    for (const float x : {s.xl, s.xr})
        ExtensionLine(pDrawing, x, h + 0.25f * e, x, h + 0.85f * e);
    // The width's lines start above the web's text, which may reach beyond
    // the flange of a narrow section.
    for (const float x : {0.0f, b})
        ExtensionLine(pDrawing, x, h + e, x, h + 1.85f * e);
    const float yWeb = h + 0.6f * e;
    pDrawing->OrientedDimension(s.xl, yWeb, s.xr, yWeb, s.tw, nullptr, kDimensionLine);
    DrawSketchText(pDrawing, s.xr + 0.35f * e, yWeb - 0.3f * e, b, yWeb - 0.3f * e, format("tw = %.1f", s.tw), FALSE);
    pDrawing->OrientedDimension(0, h + 1.6f * e, b, h + 1.6f * e, b, "b = %.0f", kDimension);

    // The upper left root fillet, pointed at from inside the bay; the text
    // stands on the leader and stops short of the arrow head.
    if (m_fR > kZero) {
        // The arc's midpoint lies r (1 - sqrt(2)/2) from both faces, 4.4 mm for r = 15 mm, and
        // there the arrow head touches it.
        const float reach = s.r * (1 - float(std::numbers::sqrt2) / 2);
        const float x = s.xl - reach, y = h - s.tf - reach;
        pDrawing->OrientedLabel(x - 1.2f * e, y - 1.2f * e, x, y, nullptr, kLeader);
        DrawSketchText(pDrawing, x - 1.2f * e, y - 1.2f * e, x - 0.4f * e, y - 0.4f * e, format("r = %.1f", s.r),
                       TRUE);
    }
}
