#include "steel/profiles/StlUsymm_I_Profil.h"

#include "drawing/QvDrawing.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "resources/framework_resourcesIds.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/profiles/StlProfil_HATT.h"
#include "steel/profiles/StlRectSection.h"
#include "steel/profiles/StlSectionMath.h"
#include "steel/profiles/StlSectionRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

IMPLEMENT_SERIAL(CStlUsymm_I_Profil, CStlProfil_I, VERSIONABLE_SCHEMA | 510)

namespace {

using StlSectionMath::kPi;

using StlSectionMath::Ratio;

} // namespace

const CStlProfil::SShape& CStlUsymm_I_Profil::GetShape()
{
    // After the I's fields: the lower flange, then the monosymmetric values.
    static constexpr SShapeField kFields[] = {
        {Member(&CStlUsymm_I_Profil::m_fBu), fldLowerWidth, kInputFlags, "%.3f", IDS_PROFIL_BU_LONG},
        {Member(&CStlUsymm_I_Profil::m_fTfu), fldLowerFlange, kInputFlags, "%.4f", IDS_PROFIL_TFU_LONG},
        {Member(&CStlUsymm_I_Profil::m_fCy), fldCy, kValueFlags, "%.4f", IDS_PROFIL_CY_LONG},
        {Member(&CStlUsymm_I_Profil::m_fWy2), fldWy2, kValueFlags, "%.3e", IDS_PROFIL_WY2_LONG},
        {Member(&CStlUsymm_I_Profil::m_fCs), fldCs, kValueFlags, "%.4f", IDS_PROFIL_CS_LONG},
    };
    static constexpr int kRows[] = {
        fldName, fldHeight, fldWidth, fldFlange, fldLowerWidth, fldLowerFlange, fldWeb, fldRadius, fldCy, fldCs,
        fldSurface, fldArea, fldShearArea, fldMass, fldIy, fldIz, fldWy, fldWy2, fldWz, fldWpy, fldWpz, fldIt, fldIw,
    };
    // The I's flange is the upper one.
    static constexpr SCaption kCaptions[] = {{fldWidth, IDS_PROFIL_BO_LONG}, {fldFlange, IDS_PROFIL_TFO_LONG}};
    // Built once, on the first call, from a copy of the I's shape, so the changes below do not
    // reach the plain I.
    static const SShape kShape = [] {
        SShape shape = ShapeOfI();
        shape.moreFields = kFields;
        shape.rows = kRows;
        shape.captions = kCaptions;
        shape.nWy2 = fldWy2;
        shape.nPlastic = plasticWhenGiven;
        shape.webFlanges[1] = fldLowerFlange;
        shape.uUnsymmetric = BitMask({axisY});
        shape.nShearCentreAxis = axisY;
        shape.nShearCentre = fldCs;
        shape.nFibreY = fldCy;
        shape.widths = {fldWidth, fldLowerWidth};
        shape.nTorsionOffsetAxis = axisY;
        shape.nTorsionCouplingAxis = axisZ;
        shape.walls[2] = fldLowerFlange;
        // Added to the I's set with |=, whereas the rows and captions above are replaced outright.
        shape.uDimensions |= FieldMask({fldLowerWidth, fldLowerFlange});
        return shape;
    }();
    return kShape;
}

// ---- Derived and section values ----

std::vector<CStlProfil::SSectionValue> CStlUsymm_I_Profil::ComputedSectionValues()
{
    // The members are floats; widening them first keeps the cubes and small differences below in
    // double precision.
    const double h = m_fH, bo = m_fB, tfo = m_fTf, tw = m_fTw, bu = m_fBu, tfu = m_fTfu;
    const double hw = WebHeight();
    const double Ao = tfo * bo, Au = tfu * bu, Aw = tw * hw;
    const double A = Aw + Au + Ao;
    if (A < kZero)
        return {};
    // Distances down from the upper edge.
    const double zWeb = (tfo + h - tfu) / 2;
    // First moments about the upper edge over the area: (295 * 1000 + 150 * 2800 + 5 * 2000) /
    // 5800 = 125 mm, so the centroid lies 25 mm above mid-height, towards the wider flange.
    const double cy = ((h - tfu / 2) * Au + zWeb * Aw + tfo / 2 * Ao) / A;
    // Each plate gives its own bt³/12 and its area times the squared distance from its middle to
    // cy.
    const double Iy = hw * hw * hw * tw / 12 + (zWeb - cy) * (zWeb - cy) * Aw + (cy - tfo / 2) * (cy - tfo / 2) * Ao
                      + (h - tfu / 2 - cy) * (h - tfu / 2 - cy) * Au + tfo * tfo * tfo * bo / 12
                      + tfu * tfu * tfu * bu / 12;
    // Twelve times each flange's second moment about the vertical axis. The 12 cancels in the
    // ratio for cs and is divided out in Iz and Iw.
    const double Jo = bo * bo * bo * tfo, Ju = bu * bu * bu * tfu;
    const double Iz = Jo / 12 + Ju / 12 + tw * tw * tw * hw / 12;
    // The flange middles weighted by Jo and Ju: with 8 to 1 this is (8 * 5 + 1 * 295) / 9 = 37.2
    // mm below the upper edge. Equal flanges give cs = cy.
    const double cs = cy - Ratio((cy - tfo / 2) * Jo - (h - cy - tfu / 2) * Ju, Jo + Ju);

    // Thin-walled rectangles, and the junction of a flange thicker than the
    // web as for a rolled section without fillet.
    double It = (bo - 0.63 * tfo) * tfo * tfo * tfo / 3 + (bu - 0.63 * tfu) * tfu * tfu * tfu / 3 + tw * tw * tw * hw / 3;
    // A flange no thicker than the web adds nothing here. For tf 20 and tw 10, D is (400 + 25) /
    // 20 = 21.25 mm.
    for (const double tf : {tfo, tfu}) {
        if (tf > tw) {
            const double D = (tf * tf + tw * tw / 4) / tf;
            It += 0.145 * (tw / tf) * std::pow(D, 4);
        }
    }
    // Distance between the flange middles, 290 mm in the example; it is the lever arm of the
    // warping constant.
    const double hm = h - (tfo + tfu) / 2;
    const double Iw = Ratio(Jo * Ju, Jo + Ju) * hm * hm / 12;
    const double Wpz = 0.25 * (bo * bo * tfo + bu * bu * tfu + tw * tw * hw);
    // The equal-area axis, down from the upper edge, kept within the web
    // (in a flange the formula below is an approximation).
    double zp = Ao >= A / 2 ? tfo : h - tfu;
    // With half the area at 2900 mm² and 2000 in the upper flange, the web supplies 900 / 10 = 90
    // mm, so zp is 100 mm. Without a web the division is skipped and the axis stays at the inner
    // face of the flange chosen above.
    if (tw > kZero)
        zp = std::clamp((A / 2 - Ao) / tw + tfo, double(tfo), h - tfu);
    // Areas times their distances from zp, the web split into the parts above and below it: 195000
    // + 190000 + 40500 + 180500 = 606000 mm³.
    const double Wpy = (h - tfu / 2 - zp) * Au + (zp - tfo / 2) * Ao + (zp - tfo) * (zp - tfo) * tw / 2
                       + (h - tfu - zp) * (h - tfu - zp) * tw / 2;
    // Wy belongs to the lower edge (175 mm from the centroid) and Wy2 to the upper one (125 mm).
    // The mass comes out in kg/m: 0.0058 m² gives 45.5.
    return {
        {fldArea, A},
        {fldMass, 1000 * A * 7.85},
        {fldCy, cy},
        {fldIy, Iy},
        {fldIz, Iz},
        {fldWy, Ratio(Iy, h - cy)},
        {fldWy2, Ratio(Iy, cy)},
        {fldWz, Ratio(2 * Iz, MaxWidth())},
        {fldCs, cs, 0.0},
        {fldIt, It},
        {fldIw, Iw},
        {fldWpz, Wpz},
        {fldWpy, Wpy},
    };
}

// ---- Buckling curve and classification ----

int CStlUsymm_I_Profil::GetBucklingCurve(int nAxis, double dFy)
{
    if (IsRolled())
        return curveNone;
    // Only an upper flange above 40 mm switches.
    const bool bThick = StlSectionMath::IsAbove(m_fTf * 1000.0, 40.0);
    // The strength dFy has no influence: an upper flange of 50 mm gives c about y and d about z,
    // whatever the steel.
    if (nAxis == axisY)
        return bThick ? curveC : curveB;
    return bThick ? curveD : curveC;
}

// ---- Section queries ----

double CStlUsymm_I_Profil::GetShearArea(int nAxis, int nClass)
{
    if (IsRolled())
        return 0.0;
    // The other axis gets what the flanges leave of the stored area, 5800 - 3000 = 2800 mm², so
    // m_fArea must be filled before this is called.
    const double dFlanges = double(m_fB) * m_fTf + double(m_fBu) * m_fTfu;
    return nAxis == axisY ? dFlanges : m_fArea - dFlanges;
}

double CStlUsymm_I_Profil::GetShearThickness(int nAxis, int nClass)
{
    // Non-zero just for the case where GetShearArea returns the flanges; the thickness is then the
    // sum of both, 20 mm.
    if (IsRolled() || nAxis != axisY)
        return 0.0;
    return double(m_fTf) + m_fTfu;
}

double CStlUsymm_I_Profil::GetSignedOffset(int nAxis, BOOL bUpperCompressed)
{
    if (nAxis != axisY)
        return CStlProfil::GetSignedOffset(nAxis, bUpperCompressed);
    const double Io = m_fTf * std::pow(double(m_fB), 3) / 12;
    const double Iu = m_fTfu * std::pow(double(m_fBu), 3) / 12;
    // Without flange stiffness there is no share to form. The negated test also sends a NaN this
    // way.
    if (!(Io + Iu > kZero))
        return 0.0;
    // With the wider upper flange compressed psi is 8/9, t is 290 * 7/9 = 225.6 mm and the result
    // 90.2 mm. With the lower one compressed psi is 1/9 and the result -112.8 mm. Equal flanges
    // give 0.
    const double psi = (bUpperCompressed ? Io : Iu) / (Io + Iu);
    const double t = (m_fH - (double(m_fTf) + m_fTfu) / 2) * (2 * psi - 1);
    return psi > 0.5 ? 0.4 * t : 0.5 * t;
}

// ---- Stresses and stability ----

BOOL CStlUsymm_I_Profil::GetInteraction(int nAxis, SInteraction& rTerms)
{
    if (nAxis != axisY)
        return CStlProfil_I::GetInteraction(nAxis, rTerms);
    const double Ao = double(m_fB) * m_fTf, Au = double(m_fBu) * m_fTfu;
    // The share comes from the stored area and both flanges; the other two terms are the smaller
    // flange's area (1000 mm²) and the distance between the flange middles (290 mm).
    rTerms = {CStlSectionRules::UnequalFlangesShare(m_fArea, Ao, Au), std::min(Ao, Au),
              m_fH - (double(m_fTf) + m_fTfu) / 2};
    return TRUE;
}

// ---- Sketch ----

void CStlUsymm_I_Profil::SetDrawingExtents(CQvDrawing* pDrawing, int nFlag)
{
    // The width must match bmax in DrawSection, which centres both flanges within the wider one.
    if (pDrawing)
        CStlProfil_HATT::BeginHatPicture(pDrawing, 1000 * m_fH, 1000 * std::max(m_fB, m_fBu));
}

void CStlUsymm_I_Profil::DrawSection(CQvDrawing* pDrawing, int nFlag)
{
    if (!pDrawing || !(m_fH > kZero) || !(std::max(m_fB, m_fBu) > kZero))
        return;
    const float h = 1000 * m_fH, bo = 1000 * m_fB, bu = 1000 * m_fBu, tfo = 1000 * m_fTf, tfu = 1000 * m_fTfu;
    const float tw = 1000 * m_fTw, r = 1000 * m_fR, cy = 1000 * m_fCy, cs = 1000 * m_fCs;
    // e spaces the dimension lines and yw is the web's left face: h 300 and bmax 200 give e 30 and
    // yw 95.
    const float bmax = std::max(bo, bu), e = 0.1f * std::max(bmax, h), yw = (bmax - tw) / 2;
    const float yt0 = (bmax - bo) / 2, yt1 = (bmax + bo) / 2, yb0 = (bmax - bu) / 2, yb1 = (bmax + bu) / 2;
    const float rr = r > kZero ? r : 0.0f;

    // The outline up the left side and down the right one; the root
    // fillets turn anticlockwise along this way round.
    {
        const CSketchOutline outline(pDrawing, 1);
        // The straight lines stop rr short of each root corner and this arc bridges the gap; at rr
        // 0 they meet in the corner. As used here, quadrants count anticlockwise from the upper
        // right.
        const auto fillet = [&](float cx, float cy2, int nQuadrant) {
            if (rr > 0)
                pDrawing->OrientedQuarterArc(cx, cy2, rr, nQuadrant, 0.0);
        };
        pDrawing->OrientedMoveTo(yb0, 0);
        pDrawing->OrientedLineTo(yb0, tfu);
        pDrawing->OrientedLineTo(yw - rr, tfu);
        fillet(yw - rr, tfu + rr, 3);
        pDrawing->OrientedLineTo(yw, h - tfo - rr);
        fillet(yw - rr, h - tfo - rr, 0);
        pDrawing->OrientedLineTo(yt0, h - tfo);
        pDrawing->OrientedLineTo(yt0, h);
        pDrawing->OrientedLineTo(yt1, h);
        pDrawing->OrientedLineTo(yt1, h - tfo);
        pDrawing->OrientedLineTo(yw + tw + rr, h - tfo);
        fillet(yw + tw + rr, h - tfo - rr, 1);
        pDrawing->OrientedLineTo(yw + tw, tfu + rr);
        fillet(yw + tw + rr, tfu + rr, 2);
        pDrawing->OrientedLineTo(yb1, tfu);
        pDrawing->OrientedLineTo(yb1, 0);
        pDrawing->OrientedLineTo(yb0, 0);
    }

    {
        const CSketchDimensionColours colours(pDrawing);
        // The lines on the left stand in columns of step e: flanges at -e, cs at -2e, cy at -3e
        // and h outermost, so they do not overlap.
        pDrawing->OrientedDimension(-4 * e, 0, -4 * e, h, h, "h = %.0f", kSketchDimension);
        pDrawing->OrientedDimension(-e, 0, -e, tfu, tfu, "tfu = %.1f", kSketchDimension);
        pDrawing->OrientedDimension(-e, h - tfo, -e, h, tfo, "tfo = %.1f", kSketchDimension);
        pDrawing->OrientedDimension(yt0, h + 2 * e, yt1, h + 2 * e, bo, "bo = %.0f", kSketchDimension);
        pDrawing->OrientedDimension(yw, h + e, yw + tw, h + e, tw, "tw = %.1f", kSketchDimension);
        pDrawing->OrientedDimension(yb0, -e, yb1, -e, bu, "bu = %.0f", kSketchDimension);
        // Distances not known yet (a section being typed) are left out.
        if (cy > kZero)
            pDrawing->OrientedDimension(-3 * e, h - cy, -3 * e, h, cy, "cy = %.1f", kSketchDimension);
        if (cs > kZero)
            pDrawing->OrientedDimension(-2 * e, h - cs, -2 * e, h, cs, "cs = %.1f", kSketchDimension);
        if (rr > 0) {
            const CString radius = CQvDrawing::NumberText("r = %.1f", double(r));
            // The leader runs from the fillet's centre towards the root and ends at the arc, whose
            // middle is about 0.293 r from both faces.
            pDrawing->OrientedLabel(yw - r, h - tfo - r, yw - 0.3f * r, h - tfo - 0.3f * r, radius, 579);
        }
    }

    DrawSketchName(pDrawing, 5 * e, GetFieldString(fldName));
    // cy counts down from the upper edge but the picture counts up from the lower one, so 125 is
    // drawn at 175.
    if (cy > kZero)
        DrawSketchMarker(pDrawing, bmax / 2, h - cy, e / 2, FALSE);
    if (cs > kZero)
        DrawSketchMarker(pDrawing, bmax / 2, h - cs, e / 2, TRUE);
}
