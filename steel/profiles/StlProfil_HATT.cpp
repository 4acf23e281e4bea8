#include "steel/profiles/StlProfil_HATT.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "statics/model/TekKjoringRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/profiles/StlProfilCaptions.h"
#include "steel/profiles/StlRectSum.h"
#include "steel/profiles/StlSectionMath.h"
#include "steel/profiles/StlSectionRules.h"

#include <array>
#include <cmath>
#include <numbers>

IMPLEMENT_SERIAL(CStlProfil_HATT, CStlProfil, VERSIONABLE_SCHEMA | 510)

namespace {

constexpr double kPi = std::numbers::pi;
constexpr WORD kInput = 0x0b;
constexpr WORD kComputed = 0x01;
constexpr DWORD kDerivedPut = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER;

// The plates that must be thicker and wider than zero (the radius may be 0).
bool IsDimension(int nFieldId)
{
    return (nFieldId >= CStlProfil_HATT::fldH && nFieldId <= CStlProfil_HATT::fldTfu)
           || nFieldId == CStlProfil_HATT::fldTw;
}

double Ratio(double a, double b)
{
    return b > CStlProfil::kZero ? a / b : 0.0;
}

// A horizontal strip of the section, z measured down from the upper edge.
struct SStrip {
    double z0, z1, dWidth;
};

// Plastic modulus about the axis that halves the area.
double PlasticModulus(const std::array<SStrip, 3>& strips)
{
    double dArea = 0.0;
    for (const SStrip& s : strips)
        dArea += s.dWidth * (s.z1 - s.z0);
    double zp = strips.back().z1;
    double dAbove = 0.0;
    for (const SStrip& s : strips) {
        const double a = s.dWidth * (s.z1 - s.z0);
        if (s.dWidth > 0.0 && dAbove + a >= dArea / 2.0) {
            zp = s.z0 + (dArea / 2.0 - dAbove) / s.dWidth;
            break;
        }
        dAbove += a;
    }
    double W = 0.0;
    for (const SStrip& s : strips) {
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

UINT CStlProfil_HATT::GetCaptionId(int nFieldId)
{
    static constexpr UINT kFields[] = {IDS_PROFIL_FLATE, IDS_PROFIL_ATOT, IDS_PROFIL_ALIV, IDS_PROFIL_G, IDS_PROFIL_H, IDS_PROFIL_BO, IDS_PROFIL_BU, IDS_PROFIL_TFO, IDS_PROFIL_TFU, IDS_PROFIL_RD, IDS_PROFIL_TW, IDS_PROFIL_CY, IDS_PROFIL_IY, IDS_PROFIL_IZ, IDS_PROFIL_WY, IDS_PROFIL_WY2, IDS_PROFIL_WZ, IDS_PROFIL_WPY, IDS_PROFIL_WPZ, IDS_PROFIL_IT, IDS_PROFIL_IW, IDS_PROFIL_CS};
    return ProfilCaptionId(kFields, nFieldId);
}

void CStlProfil_HATT::DoFieldExchange(CQvDataExchange* pDX)
{
    CStlProfil::DoFieldExchange(pDX);
    using C = CStlProfil_HATT;
    ExchangeFloat(pDX, &C::m_fFlate, fldFlate, kComputed, 0, "%.4f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fArea, fldArea, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fShearArea, fldShearArea, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fWeight, fldWeight, kComputed, 0, "%.2f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fH, fldH, kInput, 0, "%.3f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fBo, fldBo, kInput, 0, "%.3f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fBu, fldBu, kInput, 0, "%.3f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fTfo, fldTfo, kInput, 0, "%.4f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fTfu, fldTfu, kInput, 0, "%.4f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fRadius, fldRadius, kInput, 0, "%.4f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fTw, fldTw, kInput, 0, "%.4f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fCy, fldCy, kComputed, 0, "%.4f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fIy, fldIy, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fIz, fldIz, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fWy, fldWy, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fWy2, fldWy2, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fWz, fldWz, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fWpy, fldWpy, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fWpz, fldWpz, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fIt, fldIt, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fIw, fldIw, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fCs, fldCs, kComputed, 0, "%.4f", 0, 0, 0, 0, 0);
    if (CTekKjoringRec* pRun = CTekKjoringRec::FromRecord(GetRootRecord()))
        pRun->DoChildFieldExchange(pDX, this, kTableType);
}

BOOL CStlProfil_HATT::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    if ((dwFlags & QVP_VALIDATEBEFORE) && pValue && (dwFlags & QVV_FLOAT)) {
        const float v = *static_cast<const float*>(pValue);
        if (IsDimension(nFieldId) && !(v > 0.0f && std::isfinite(v)))
            return FALSE;
        if (nFieldId == fldRadius && !(v >= 0.0f && std::isfinite(v)))
            return FALSE;
    }
    // The radius only rounds the outline; it changes no section value.
    constexpr DWORD kEdited = QVP_VALIDATEAFTER | QVP_USERENTRY;
    if ((dwFlags & kEdited) == kEdited && IsDimension(nFieldId) && IsComputedTable())
        ComputeDerivedValues();
    return CStlProfil::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}

void CStlProfil_HATT::ComputeDerivedValues()
{
    const BOOL bComputed = IsComputedTable();
    if (bComputed)
        ComputeSectionValues();
    if (F(fldShearArea) < kZero || bComputed)
        PutFieldFloat(float(WebHeight() * 2.0 * F(fldTw)), kDerivedPut, nullptr, fldShearArea);
    if (F(fldFlate) < kZero || bComputed)
        PutFieldFloat(float(2.0 * (MaxWidth() + F(fldH)) - 2.0 * F(fldRadius) * (4.0 - kPi)), kDerivedPut, nullptr,
                      fldFlate);
}

void CStlProfil_HATT::ComputeSectionValues()
{
    const double h = F(fldH), bo = F(fldBo), bu = F(fldBu), tfo = F(fldTfo), tfu = F(fldTfu), tw = F(fldTw);
    const double bmin = std::min(bo, bu), bmax = std::max(bo, bu);
    const double hw = h - tfo - tfu, hm = h - (tfo + tfu) / 2.0;
    const double Aw = 2.0 * tw * hw;
    const double A = Aw + tfu * bu + tfo * bo;
    if (!(A >= kZero))
        return;

    const double cy = ((h - tfu / 2.0) * tfu * bu + ((tfo + h - tfu) / 2.0) * Aw + tfo * bo * tfo / 2.0) / A;
    const double Iy = hw * hw * hw * tw / 6.0 + tfu * tfu * tfu * bu / 12.0 + tfo * tfo * tfo * bo / 12.0
                      + std::pow((tfo + h - tfu) / 2.0 - cy, 2) * Aw + std::pow(cy - tfo / 2.0, 2) * tfo * bo
                      + std::pow(h - tfu / 2.0 - cy, 2) * tfu * bu;
    const double Iz = tw * tw * tw * hw / 6.0 + bo * bo * bo * tfo / 12.0 + bu * bu * bu * tfu / 12.0
                      + 0.25 * (bmin - tw) * (bmin - tw) * Aw;
    const double dFlangeSum = bo * bo * bo * tfo + bu * bu * bu * tfu;
    const double cs = cy - Ratio((cy - tfo / 2.0) * bo * bo * bo * tfo - (h - cy - tfu / 2.0) * bu * bu * bu * tfu,
                                 dFlangeSum);
    // Bredt's single cell, the flanges' mid-line widths taken as bu and bo.
    const bool bWalls = tw > kZero && tfo > kZero && tfu > kZero;
    const double It = bWalls ? 4.0 * hm * hm * (bmin - tw) * (bmin - tw) / (2.0 * hm / tw + bu / tfu + bo / tfo) : 0.0;
    const double q = Ratio(std::fabs(2.0 * bmin * bmin * tw - tfo * bo * h - tfu * bu * h),
                           (tfu * bu + tfo * bo) * h + 2.0 * bmin * bmin * tw);
    const double Iw = (2.0 * (bmin - tw) * (bmin - tw) * tw * h + dFlangeSum) * h * h * 0.020833334f * q * q;
    const double Wpy = PlasticModulus({{{0.0, tfo, bo}, {tfo, h - tfu, 2.0 * tw}, {h - tfu, h, bu}}});
    const double Wpz = 0.25 * (bo * bo * tfo + bu * bu * tfu) + Aw * (bmin - tw) / 2.0;

    const CString strName = GetFieldString(fldName);
    auto store = [&](double dValue, int nFieldId, double dTolerance = 1.0) {
        CheckAgainstTable(strName, ProfilSymbolId(GetCaptionId(nFieldId)), dValue, nFieldId, dTolerance);
    };
    store(A, fldArea);
    store(1000.0 * A * 7.85, fldWeight);
    store(cy, fldCy);
    store(Iy, fldIy);
    store(Iz, fldIz);
    store(Ratio(Iy, h - cy), fldWy);
    store(Ratio(Iy, cy), fldWy2);
    store(Ratio(2.0 * Iz, bmax), fldWz);
    // The shear centre is stored, never compared.
    store(cs, fldCs, 0.0);
    store(It, fldIt);
    store(Iw, fldIw);
    store(Wpy, fldWpy);
    store(Wpz, fldWpz);
}

int CStlProfil_HATT::GetBucklingCurve(int nAxis, double dFy)
{
    if (IsRolled())
        return curveNone;
    const double dRatio = std::max({F(fldBo) / F(fldTfo), F(fldH) / F(fldTw), F(fldBu) / F(fldTfu)});
    return StlSectionMath::IsBelow(dRatio, 30.0) ? curveC : curveB;
}

int CStlProfil_HATT::GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry)
{
    CStalKapTverrResult* pResult = PointResultOf(pForce);
    CQvRecordList* pCorners = CStlSectionRules::CornersOf(pResult);
    const double h = F(fldH), bo = F(fldBo), bu = F(fldBu), tfo = F(fldTfo), tfu = F(fldTfu), tw = F(fldTw);
    const double bmin = MinWidth(), bmax = MaxWidth(), hw = WebHeight();
    const bool bReduced = ForceValue(pForce, frcN) >= 0.0;
    const double eps = pMaterial ? pMaterial->Epsilon(GetMaxThickness(), bReduced) : 0.0;
    const int nFlange = GetCompressedFlange(pCorners);

    // Internal parts: left web, upper flange, right web, lower flange.
    const double ct[4] = {hw / tw, (bmin - 2.0 * tw) / tfo, hw / tw, (bmin - 2.0 * tw) / tfu};
    double be1[4] = {}, be2[4] = {};
    double dAlpha = 0.0;
    int nParts[4] = {};
    int nClass = 0;
    for (int i = 0; i < 4; ++i) {
        nParts[i] = ClassifyInternalPart(pCorners, eps, ct[i], be1[i], be2[i], dAlpha, i);
        nClass = std::max(nClass, nParts[i]);
    }
    int nFlangeClass = nFlange == 1 ? nParts[1] : (nFlange == 2 ? nParts[3] : 0);

    // Outstands: 0 right and 1 left of the upper flange, 2 left and 3 right
    // of the lower flange.
    double eo[4] = {};
    double dAfc = 0.0;
    int nOutstand = 0;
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
        eff.Add(yl + tw / 2.0, be1[0] / 2.0, tw, be1[0]);
        eff.Add(yl + tw / 2.0, h - be2[0] / 2.0, tw, be2[0]);
        eff.Add(yr - tw / 2.0, h - be1[2] / 2.0, tw, be1[2]);
        eff.Add(yr - tw / 2.0, be2[2] / 2.0, tw, be2[2]);
        eff.Add(yl + be1[1] / 2.0, h - tfo / 2.0, be1[1], tfo);
        eff.Add(yr - be2[1] / 2.0, h - tfo / 2.0, be2[1], tfo);
        eff.Add(yr - be1[3] / 2.0, tfu / 2.0, be1[3], tfu);
        eff.Add(yl + be2[3] / 2.0, tfu / 2.0, be2[3], tfu);
        eff.Add(yr + eo[0] / 2.0, h - tfo / 2.0, eo[0], tfo);
        eff.Add(yl - eo[1] / 2.0, h - tfo / 2.0, eo[1], tfo);
        eff.Add(yl - eo[2] / 2.0, tfu / 2.0, eo[2], tfu);
        eff.Add(yr + eo[3] / 2.0, tfu / 2.0, eo[3], tfu);
        for (double y : {yl + tw / 2.0, yr - tw / 2.0}) {
            eff.Add(y, h - tfo / 2.0, tw, tfo, true);
            eff.Add(y, tfu / 2.0, tw, tfu, true);
        }
        CStlSectionRules::WriteEffectiveSection(pResult, eff, bmax / 2.0, h - F(fldCy));
    } else if (pResult) {
        FillSectionFields(pResult);
    }

    int nWeb = CStlSectionRules::webOk;
    if (nFlange != 0 && dAfc > 0.0) {
        const double k = WebBucklingFactor(nFlangeClass);
        const double dEfy = pMaterial ? pMaterial->ModulusOverYield(GetMaxThickness(), true) : 0.0;
        if (!(hw / tw <= k * dEfy * std::sqrt(tw * hw / dAfc)))
            nWeb = CStlSectionRules::webNotOk;
    }
    CStlSectionRules::SetWebBucklingFlag(pResult, nWeb);
    return nClass;
}

BOOL CStlProfil_HATT::GetInternalPart(CQvRecordList* pCorners, int nPart, double& rStressA, double& rStressB,
                                      double& rLength, double& rEndOffset)
{
    // Left web, upper flange, right web, lower flange.
    static constexpr int kEnds[4][2] = {{10, 3}, {3, 1}, {1, 8}, {8, 10}};
    if (nPart < 0 || nPart > 3)
        return FALSE;
    rStressA = CornerNormalStress(pCorners, kEnds[nPart][0]);
    rStressB = CornerNormalStress(pCorners, kEnds[nPart][1]);
    const bool bWeb = nPart % 2 == 0;
    rLength = bWeb ? F(fldH) : MinWidth();
    rEndOffset = bWeb ? (F(fldTfo) + F(fldTfu)) / 2.0 : F(fldTw);
    return TRUE;
}

BOOL CStlProfil_HATT::GetOutstandPart(CQvRecordList* pCorners, int nPart, double& rRootStress, double& rTipStress,
                                      double& rLength)
{
    static constexpr int kEnds[4][2] = {{1, 0}, {3, 4}, {10, 11}, {8, 7}};
    const int i = std::clamp(nPart, 0, 3) == nPart ? nPart : 3;
    rRootStress = CornerNormalStress(pCorners, kEnds[i][0]);
    rTipStress = CornerNormalStress(pCorners, kEnds[i][1]);
    rLength = ((i < 2 ? F(fldBo) : F(fldBu)) - MinWidth()) / 2.0;
    return TRUE;
}

double CStlProfil_HATT::GetRadiusOfGyration(int nAxis)
{
    const double A = F(fldArea);
    const double I = nAxis == axisY ? F(fldIy) : F(fldIz);
    return A > kZero && I > 0.0 ? std::sqrt(I / A) : 0.0;
}

double CStlProfil_HATT::GetSectionModulus(int nAxis, int nClass, CStalKapTverrResult* pResult)
{
    const bool bY = nAxis == axisY;
    switch (nClass) {
    case 1:
    case 2:
        return bY ? F(fldWpy) : F(fldWpz);
    case 3:
        return bY ? std::min(F(fldWy), F(fldWy2)) : F(fldWz);
    case 4: {
        if (!pResult)
            return 0.0;
        const double I = GetSecondMoment(nAxis, 4, pResult);
        if (bY) {
            const double c = F(fldCy) - pResult->GetFieldFloat(CStalKapTverrResult::fldShiftZ);
            return Ratio(I, std::max(c, F(fldH) - c));
        }
        return Ratio(I, std::fabs(pResult->GetFieldFloat(CStalKapTverrResult::fldShiftY)) + MaxWidth() / 2.0);
    }
    default:
        return 0.0;
    }
}

double CStlProfil_HATT::GetSecondMoment(int nAxis, int nClass, CStalKapTverrResult* pResult)
{
    const bool bY = nAxis == axisY;
    if (nClass == 4 && pResult)
        return pResult->GetFieldFloat(bY ? CStalKapTverrResult::fldIy : CStalKapTverrResult::fldIz);
    return bY ? F(fldIy) : F(fldIz);
}

double CStlProfil_HATT::GetArea(int nClass, CStalKapTverrResult* pResult)
{
    if (nClass == 4 && pResult)
        return pResult->GetFieldFloat(CStalKapTverrResult::fldArea);
    return F(fldArea);
}

double CStlProfil_HATT::GetShearArea(int nAxis, int nClass)
{
    if (IsRolled())
        return 0.0;
    const double dFlanges = F(fldBu) * F(fldTfu) + F(fldBo) * F(fldTfo);
    const double dWebs = 2.0 * F(fldH) * F(fldTw);
    return Ratio(F(fldArea) * (nAxis == axisY ? dFlanges : dWebs), dWebs + dFlanges);
}

BOOL CStlProfil_HATT::GetWebAreaAndSlenderness(double& rWebArea, double& rSlenderness)
{
    const double tw = F(fldTw), hw = WebHeight();
    rWebArea = tw * hw;
    rSlenderness = tw > kZero ? hw / tw : double(kNotComputed);
    return TRUE;
}

double CStlProfil_HATT::GetShearCentreDistance(int nAxis, BOOL bOffset)
{
    const double dReference = nAxis == axisY ? F(fldCs) : GetFibreDistance(nAxis);
    return bOffset ? GetFibreDistance(nAxis) - dReference : dReference;
}

double CStlProfil_HATT::GetMonosymmetryTerm(int nAxis)
{
    if (nAxis != axisY)
        return 0.0;
    const double bo = F(fldBo), bu = F(fldBu), tfo = F(fldTfo), tfu = F(fldTfu), tw = F(fldTw);
    const double d = F(fldCy) - tfo / 2.0;
    const double hm = FlangeDistance();
    const double zs = GetShearCentreDistance(axisY, TRUE);
    const double dIntegral = zs * GetSecondMoment(axisY, 3, nullptr) + bo * tfo * d * d * d
                             - bu * tfu * std::pow(hm - d, 3) + tw / 2.0 * (std::pow(d, 4) - std::pow(hm - d, 4));
    return Ratio(dIntegral, GetSecondMoment(axisZ, 3, nullptr));
}

double CStlProfil_HATT::GetCornerY(int nCorner)
{
    const double bo = F(fldBo) / 2.0, bu = F(fldBu) / 2.0, bw = MinWidth() / 2.0;
    const std::array<double, kCornerCount> y = {bo, bw, 0.0, -bw, -bo, bw, -bw, bu, bw, 0.0, -bw, -bu};
    return nCorner >= 0 && nCorner < kCornerCount ? y[nCorner] : 0.0;
}

double CStlProfil_HATT::GetCornerZ(int nCorner)
{
    if (nCorner < 0 || nCorner >= kCornerCount)
        return 0.0;
    const double cy = F(fldCy);
    if (nCorner <= 4)
        return cy;
    return nCorner <= 6 ? 0.0 : cy - F(fldH);
}

double CStlProfil_HATT::GetShearStressY(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    if (nCorner == 5 || nCorner == 6)
        return 0.0;
    return CStlProfil::GetShearStressY(pForce, pResult, nCorner, nClass);
}

double CStlProfil_HATT::GetShearStressZ(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    switch (nCorner) {
    case 0:
    case 2:
    case 4:
    case 7:
    case 9:
    case 11:
        return 0.0;
    default:
        return CStlProfil::GetShearStressZ(pForce, pResult, nCorner, nClass);
    }
}

double CStlProfil_HATT::GetTorsionStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    const double bo = F(fldBo), bu = F(fldBu), tfo = F(fldTfo), tfu = F(fldTfu), tw = F(fldTw);
    const double T = ForceValue(pForce, frcT);
    // The tips of an overhanging flange are open plates.
    if ((nCorner == 0 || nCorner == 4) && bo > bu)
        return std::fabs(CStlSectionRules::Stress(T, Ratio(F(fldIt), tfo)));
    if ((nCorner == 7 || nCorner == 11) && bu > bo)
        return std::fabs(CStlSectionRules::Stress(T, Ratio(F(fldIt), tfu)));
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
        t = std::min(tw, tfo);
        break;
    case 8:
    case 10:
        t = std::min(tw, tfu);
        break;
    default:
        t = std::min({tw, tfo, tfu});
        break;
    }
    const double Am = (MinWidth() - tw) * FlangeDistance();
    return std::fabs(CStlSectionRules::Stress(T, 2.0 * Am * t));
}

double CStlProfil_HATT::GetTorsionalCriticalTerm(double dE, double dG, double dLength)
{
    const double It = F(fldIt), Iw = F(fldIw);
    if (It < kZero || Iw < kZero || !(dLength > kZero))
        return 0.0;
    const double zs = GetShearCentreDistance(axisY, TRUE);
    const double iy = GetRadiusOfGyration(axisY), iz = GetRadiusOfGyration(axisZ);
    const double i0 = iy * iy + iz * iz + zs * zs;
    if (!(i0 > kZero))
        return 0.0;
    const double k = (kPi / dLength) * (kPi / dLength);
    const double NT = (k * Iw * dE + It * dG) / i0;
    const double N3 = k * GetSecondMoment(axisZ, 3, nullptr) * dE;
    double x1 = 0.0, x2 = 0.0;
    return SolveQuadratic(1.0 - zs * zs / i0, -(NT + N3), NT * N3, x1, x2) ? x1 : 0.0;
}

double CStlProfil_HATT::GetMaxAbsValue(CQvRecordList* pCorners, int nCount)
{
    return CStlSectionRules::MaxAbsShearWithTorsion(pCorners, nCount);
}

int CStlProfil_HATT::GetCompressedFlange(CQvRecordList* pCorners)
{
    return CStlSectionRules::CompressedFlange(pCorners, 2, 9);
}

double CStlProfil_HATT::ReducedMomentUtilisationY(CQvRecord* pForce, double n, double my, double vy, double vz,
                                                  double& rMny)
{
    const double A = F(fldArea);
    const double bo = F(fldBo), bu = F(fldBu), tfo = F(fldTfo), tfu = F(fldTfu), tw = F(fldTw);
    const double ao = bo * tfo, au = bu * tfu;
    const double aw = std::clamp(Ratio(A - 1.5 * std::max(ao, au) - 0.5 * std::min(ao, au), A), 0.0, 0.5);
    const double dAf = std::min(tfo * (bo - 2.0 * tw), tfu * (bu - 2.0 * tw));
    return CStlSectionRules::ReducedMoment(n, my, vz, vy, aw, GetSectionModulus(axisY, 1, nullptr), dAf,
                                           FlangeDistance(), ForceValue(pForce, frcMy), rMny);
}

double CStlProfil_HATT::ReducedMomentUtilisationZ(CQvRecord* pForce, double n, double mz, double vy, double vz,
                                                  double& rMnz)
{
    const double tw = F(fldTw), bmin = MinWidth();
    const double af = std::min(Ratio((F(fldTfo) + F(fldTfu)) * (bmin - 2.0 * tw), F(fldArea)), 0.5);
    return CStlSectionRules::ReducedMoment(n, mz, vy, vz, af, GetSectionModulus(axisZ, 1, nullptr), tw * WebHeight(),
                                           bmin - tw, ForceValue(pForce, frcMz), rMnz);
}

double CStlProfil_HATT::ReducedAxialUtilisation(CQvRecord* pForce, double n, double vy, double vz, int& rFlag)
{
    const double A = F(fldArea);
    return ReducedAxialWithShear(n, vy, vz, Ratio(A - GetShearArea(axisY, 3), A), rFlag);
}

BOOL CStlProfil_HATT::GetBiaxialExponents(double n, double mnvy, double mnvz, double& rAlpha, double& rBeta,
                                          int& rCode)
{
    return CStlSectionRules::BiaxialExponents(n, mnvy, mnvz, rAlpha, rBeta, rCode);
}
