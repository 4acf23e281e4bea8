#include "steel/profiles/StlProfil_HUP.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "platform/core/ValueScope.h"
#include "statics/model/TekKjoringRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/profiles/StlProfilCaptions.h"
#include "steel/profiles/StlRectSum.h"
#include "steel/profiles/StlSectionMath.h"
#include "steel/profiles/StlSectionRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

IMPLEMENT_SERIAL(CStlProfil_HUP, CStlProfil, VERSIONABLE_SCHEMA | 510)

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double k4 = 4.0 - kPi; // a square less its inscribed quarter circles
constexpr WORD kInput = 0x0b;
constexpr WORD kComputed = 0x01;
constexpr DWORD kDerivedPut = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER;

bool IsDimension(int nFieldId)
{
    return nFieldId >= CStlProfil_HUP::fldH && nFieldId <= CStlProfil_HUP::fldT;
}

} // namespace

UINT CStlProfil_HUP::GetCaptionId(int nFieldId)
{
    static constexpr UINT kFields[] = {IDS_PROFIL_FLATE, IDS_PROFIL_ATOT, IDS_PROFIL_G, IDS_PROFIL_H, IDS_PROFIL_B, IDS_PROFIL_T, IDS_PROFIL_IY, IDS_PROFIL_IZ, IDS_PROFIL_WY, IDS_PROFIL_WZ, IDS_PROFIL_IT, IDS_PROFIL_WPY, IDS_PROFIL_WPZ, IDS_PROFIL_RD, IDS_PROFIL_ALIV, IDS_PROFIL_IW};
    return ProfilCaptionId(kFields, nFieldId);
}

void CStlProfil_HUP::DoFieldExchange(CQvDataExchange* pDX)
{
    CStlProfil::DoFieldExchange(pDX);
    using C = CStlProfil_HUP;
    ExchangeFloat(pDX, &C::m_fFlate, fldFlate, kComputed, 0, "%.4f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fArea, fldArea, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fWeight, fldWeight, kComputed, 0, "%.2f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fH, fldH, kInput, 0, "%.3f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fB, fldB, kInput, 0, "%.3f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fT, fldT, kInput, 0, "%.4f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fIy, fldIy, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fIz, fldIz, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fWy, fldWy, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fWz, fldWz, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fIt, fldIt, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fWpy, fldWpy, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fWpz, fldWpz, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fRadius, fldRadius, kInput, 0, "%.4f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fShearArea, fldShearArea, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fIw, fldIw, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    if (CTekKjoringRec* pRun = CTekKjoringRec::FromRecord(GetRootRecord()))
        pRun->DoChildFieldExchange(pDX, this, kTableType);
}

BOOL CStlProfil_HUP::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    // Outer dimensions and the wall must be positive; the radius may be 0.
    if ((dwFlags & QVP_VALIDATEBEFORE) && pValue && (dwFlags & QVV_FLOAT)) {
        const float v = *static_cast<const float*>(pValue);
        if (IsDimension(nFieldId) && !(v > 0.0f && std::isfinite(v)))
            return FALSE;
        if (nFieldId == fldRadius && !(v >= 0.0f && std::isfinite(v)))
            return FALSE;
    }
    constexpr DWORD kEdited = QVP_VALIDATEAFTER | QVP_USERENTRY;
    if ((dwFlags & kEdited) == kEdited && IsComputedTable()) {
        if (nFieldId == fldRadius) {
            const CFlagScope editing(m_bEditingRadius);
            ComputeDerivedValues();
        } else if (IsDimension(nFieldId)) {
            ComputeDerivedValues();
        }
    }
    return CStlProfil::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}

double CStlProfil_HUP::DefaultRadius()
{
    const double t = F(fldT);
    if (IsHotFinished())
        return 1.5 * t;
    if (StlSectionMath::IsAbove(t, 0.01))
        return 3.0 * t;
    return StlSectionMath::IsAbove(t, 0.006) ? 2.5 * t : 2.0 * t;
}

void CStlProfil_HUP::ComputeDerivedValues()
{
    const BOOL bComputed = IsComputedTable();
    if (F(fldRadius) < kZero && IsRolled() && !m_bEditingRadius)
        PutFieldFloat(float(DefaultRadius()), kDerivedPut, nullptr, fldRadius);
    const double h = F(fldH), b = F(fldB), t = F(fldT), r = F(fldRadius);
    if (F(fldIw) < kZero || bComputed) {
        // Sum b + h = 0 leaves the stored value.
        if (b + h > kZero)
            PutFieldFloat(float(t * b * b * h * h * (h - b) * (h - b) / (b + h) * 0.041666668f), kDerivedPut, nullptr,
                          fldIw);
    }
    if (bComputed)
        ComputeSectionValues();
    if ((F(fldShearArea) < kZero || bComputed) && b + h > kZero)
        PutFieldFloat(float(F(fldArea) * h / (b + h)), kDerivedPut, nullptr, fldShearArea);
    if (F(fldFlate) < kZero || bComputed)
        PutFieldFloat(float(2.0 * (b + h) - 2.0 * r * k4), kDerivedPut, nullptr, fldFlate);
}

void CStlProfil_HUP::ComputeSectionValues()
{
    const double h = F(fldH), b = F(fldB), t = F(fldT), r = F(fldRadius);
    const double ri = std::max(IsHotFinished() ? r - t / 2.0 : r - t, kZero);
    const double rm = (ri + r) / 2.0;
    const double A = 2.0 * t * (b + h - 2.0 * t) - (r * r - ri * ri) * k4;
    if (!(A >= kZero))
        return;

    // The corner spandrels (square less quarter circle) of the outer and the
    // inner outline: own second-moment factor and centroid distance from
    // the tangent edge.
    const double c1 = 1.0 / 3.0 - kPi / 16.0 - 1.0 / (3.0 * (12.0 - 3.0 * kPi));
    const double c2 = (10.0 - 3.0 * kPi) / (12.0 - 3.0 * kPi);
    const double so = r * r * k4 / 4.0;
    const double si = ri * ri * k4 / 4.0;
    auto second = [&](double d1, double d2) {
        return std::pow(d1 - 2.0 * t, 3) * t / 6.0 + (d1 - t) * (d1 - t) * t * d2 / 2.0 + t * t * t * d2 / 6.0
               - 4.0 * (so * std::pow(d1 / 2.0 - c2 * r, 2) + c1 * std::pow(r, 4))
               + 4.0 * (si * std::pow((d1 - 2.0 * t) / 2.0 - c2 * ri, 2) + c1 * std::pow(ri, 4));
    };
    auto plastic = [&](double d1, double d2) {
        return (d1 - 2.0 * t) * (d1 - 2.0 * t) * t / 2.0 + (d1 - t) * t * d2 - 4.0 * so * (d1 / 2.0 - c2 * r)
               + 4.0 * si * ((d1 - 2.0 * t) / 2.0 - c2 * ri);
    };
    const double Iy = second(h, b);
    const double Iz = second(b, h);
    const double Am = (h - t) * (b - t) - rm * rm * k4;
    const double p = 2.0 * ((b + h - 2.0 * t) - k4 * rm);

    constexpr double kTolerance = 1.0;
    const CString strName = GetFieldString(fldName);
    auto store = [&](double dValue, int nFieldId) {
        CheckAgainstTable(strName, ProfilSymbolId(GetCaptionId(nFieldId)), dValue, nFieldId, kTolerance);
    };
    store(A, fldArea);
    store(1000.0 * A * 7.85, fldWeight);
    store(Iy, fldIy);
    store(Iz, fldIz);
    store(2.0 * Iy / h, fldWy);
    store(2.0 * Iz / b, fldWz);
    store(4.0 * Am * Am * t / p + t * t * t * p / 3.0, fldIt);
    store(plastic(h, b), fldWpy);
    store(plastic(b, h), fldWpz);
}

int CStlProfil_HUP::GetBucklingCurve(int nAxis, double dFy)
{
    if (IsRolled())
        return IsHotFinished() ? curveA : curveB;
    const double t = F(fldT);
    const double dRatio = std::max(F(fldB), F(fldH)) / t;
    return StlSectionMath::IsBelow(dRatio, 30.0) ? curveC : curveB;
}

int CStlProfil_HUP::GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry)
{
    CStalKapTverrResult* pResult = PointResultOf(pForce);
    CQvRecordList* pCorners = CStlSectionRules::CornersOf(pResult);
    const double h = F(fldH), b = F(fldB), t = F(fldT);
    const double d = IsRolled() ? 3.0 * t : 2.0 * t;
    const double cw = h - d; // the vertical walls 0 and 2
    const double cf = b - d; // the horizontal walls 1 and 3
    const bool bReduced = ForceValue(pForce, frcN) >= 0.0;
    const double eps = pMaterial ? pMaterial->Epsilon(GetMaxThickness(), bReduced) : 0.0;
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
        CStlSectionRules::WriteEffectiveSection(pResult, eff, b / 2.0, h / 2.0);
    } else if (pResult) {
        FillSectionFields(pResult);
    }

    int nWeb = CStlSectionRules::webOk;
    if (nFlange != 0) {
        const int nFlangeClass = nClasses[nFlange == 1 ? 1 : 3];
        const double k = WebBucklingFactor(nFlangeClass);
        const double dEfy = pMaterial ? pMaterial->ModulusOverYield(GetMaxThickness(), true) : 0.0;
        const double dLimit = k * dEfy * std::sqrt((2.0 * t * cw) / (2.0 * cf * t));
        if (!(dLimit >= cw / t))
            nWeb = CStlSectionRules::webNotOk;
    }
    CStlSectionRules::SetWebBucklingFlag(pResult, nWeb);
    return nClass;
}

BOOL CStlProfil_HUP::GetInternalPart(CQvRecordList* pCorners, int nPart, double& rStressA, double& rStressB,
                                     double& rLength, double& rEndOffset)
{
    // End corners of the walls: left, top, right, bottom.
    static constexpr int kEnds[4][2] = {{3, 1}, {1, 7}, {7, 5}, {5, 3}};
    if (nPart < 0 || nPart > 3)
        return FALSE;
    const double t = F(fldT);
    rStressA = CornerNormalStress(pCorners, kEnds[nPart][0]);
    rStressB = CornerNormalStress(pCorners, kEnds[nPart][1]);
    rLength = nPart % 2 == 0 ? F(fldH) : F(fldB);
    rEndOffset = IsRolled() ? 1.5 * t : t;
    return TRUE;
}

double CStlProfil_HUP::GetRadiusOfGyration(int nAxis)
{
    const double A = F(fldArea);
    const double I = nAxis == axisY ? F(fldIy) : F(fldIz);
    return A > kZero && I > 0.0 ? std::sqrt(I / A) : 0.0;
}

double CStlProfil_HUP::GetSectionModulus(int nAxis, int nClass, CStalKapTverrResult* pResult)
{
    const bool bY = nAxis == axisY;
    switch (nClass) {
    case 1:
    case 2:
        return bY ? F(fldWpy) : F(fldWpz);
    case 3:
        return bY ? F(fldWy) : F(fldWz);
    case 4: {
        if (!pResult)
            return 0.0;
        const double I = GetSecondMoment(nAxis, 4, pResult);
        const double e = std::fabs(pResult->GetFieldFloat(bY ? CStalKapTverrResult::fldShiftZ
                                                              : CStalKapTverrResult::fldShiftY));
        const double v = (bY ? F(fldH) : F(fldB)) / 2.0 + e;
        return v > kZero ? I / v : 0.0;
    }
    default:
        return 0.0;
    }
}

double CStlProfil_HUP::GetSecondMoment(int nAxis, int nClass, CStalKapTverrResult* pResult)
{
    const bool bY = nAxis == axisY;
    if (nClass == 4 && pResult)
        return pResult->GetFieldFloat(bY ? CStalKapTverrResult::fldIy : CStalKapTverrResult::fldIz);
    return bY ? F(fldIy) : F(fldIz);
}

double CStlProfil_HUP::GetArea(int nClass, CStalKapTverrResult* pResult)
{
    if (nClass == 4 && pResult)
        return pResult->GetFieldFloat(CStalKapTverrResult::fldArea);
    return F(fldArea);
}

double CStlProfil_HUP::GetShearArea(int nAxis, int nClass)
{
    const double h = F(fldH), b = F(fldB);
    if (!(b + h > kZero))
        return 0.0;
    return F(fldArea) * (nAxis == axisY ? b : h) / (b + h);
}

BOOL CStlProfil_HUP::GetWebAreaAndSlenderness(double& rWebArea, double& rSlenderness)
{
    const double t = F(fldT);
    const double hw = F(fldH) - 2.0 * t;
    rWebArea = t * hw;
    rSlenderness = t > kZero ? hw / t : double(kNotComputed);
    return TRUE;
}

double CStlProfil_HUP::GetCornerY(int nCorner)
{
    static constexpr int kSide[kCornerCount] = {0, -1, -1, -1, 0, 1, 1, 1};
    return nCorner >= 0 && nCorner < kCornerCount ? kSide[nCorner] * F(fldB) / 2.0 : 0.0;
}

double CStlProfil_HUP::GetCornerZ(int nCorner)
{
    static constexpr int kSide[kCornerCount] = {1, 1, 0, -1, -1, -1, 0, 1};
    return nCorner >= 0 && nCorner < kCornerCount ? kSide[nCorner] * F(fldH) / 2.0 : 0.0;
}

double CStlProfil_HUP::GetShearStressY(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    // No horizontal shear in the vertical walls at the centroid's height.
    if (nCorner == 2 || nCorner == 6)
        return 0.0;
    return CStlProfil::GetShearStressY(pForce, pResult, nCorner, nClass);
}

double CStlProfil_HUP::GetShearStressZ(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    if (nCorner == 0 || nCorner == 4)
        return 0.0;
    return CStlProfil::GetShearStressZ(pForce, pResult, nCorner, nClass);
}

double CStlProfil_HUP::GetTorsionStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    // Bredt: the shear flow of the closed cell over the wall.
    const double t = F(fldT);
    const double dCell = 2.0 * t * (F(fldH) - t) * (F(fldB) - t);
    return std::fabs(CStlSectionRules::Stress(ForceValue(pForce, frcT), dCell));
}

double CStlProfil_HUP::GetTorsionalCriticalTerm(double dE, double dG, double dLength)
{
    if (!(F(fldIw) > 0.0))
        return kNotComputed;
    return CStlProfil::GetTorsionalCriticalTerm(dE, dG, dLength);
}

double CStlProfil_HUP::GetMaxAbsValue(CQvRecordList* pCorners, int nCount)
{
    return CStlSectionRules::MaxAbsShearWithTorsion(pCorners, nCount);
}

int CStlProfil_HUP::GetCompressedFlange(CQvRecordList* pCorners)
{
    return CStlSectionRules::CompressedFlange(pCorners, 0, 4);
}

double CStlProfil_HUP::ReducedMoment(double n, double m, double vAlong, double vAcross, double a, int nAxis, double dM,
                                     double& rMr)
{
    const bool bY = nAxis == axisY;
    const double dFlanges = (F(fldArea) - GetShearArea(bY ? axisZ : axisY, 1)) / 2.0;
    const double dLever = (bY ? F(fldH) : F(fldB)) - F(fldT);
    return CStlSectionRules::ReducedMoment(n, m, vAlong, vAcross, std::min(a, 0.5),
                                           GetSectionModulus(nAxis, 1, nullptr), dFlanges, dLever, dM, rMr);
}

double CStlProfil_HUP::ReducedMomentUtilisationY(CQvRecord* pForce, double n, double my, double vy, double vz,
                                                 double& rMny)
{
    const double A = F(fldArea);
    const double aw = A > kZero ? 1.0 - 2.0 * F(fldB) * F(fldT) / A : 0.0;
    return ReducedMoment(n, my, vz, vy, aw, axisY, ForceValue(pForce, frcMy), rMny);
}

double CStlProfil_HUP::ReducedMomentUtilisationZ(CQvRecord* pForce, double n, double mz, double vy, double vz,
                                                 double& rMnz)
{
    const double A = F(fldArea);
    const double af = A > kZero ? 1.0 - 2.0 * F(fldH) * F(fldT) / A : 0.0;
    return ReducedMoment(n, mz, vy, vz, af, axisZ, ForceValue(pForce, frcMz), rMnz);
}

double CStlProfil_HUP::ReducedAxialUtilisation(CQvRecord* pForce, double n, double vy, double vz, int& rFlag)
{
    const double A = F(fldArea);
    const double w = A > kZero ? 1.0 - 2.0 * F(fldB) * F(fldT) / A : 0.0;
    return ReducedAxialWithShear(n, vy, vz, w, rFlag);
}

BOOL CStlProfil_HUP::GetBiaxialExponents(double n, double mnvy, double mnvz, double& rAlpha, double& rBeta, int& rCode)
{
    return CStlSectionRules::BiaxialExponents(n, mnvy, mnvz, rAlpha, rBeta, rCode);
}
