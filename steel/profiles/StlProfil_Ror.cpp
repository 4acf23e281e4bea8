#include "steel/profiles/StlProfil_Ror.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "statics/model/TekKjoringRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/profiles/StlProfilCaptions.h"
#include "steel/profiles/StlSectionMath.h"
#include "steel/profiles/StlSectionRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

IMPLEMENT_SERIAL(CStlProfil_Ror, CStlProfil, VERSIONABLE_SCHEMA | 510)

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSqrt2 = std::numbers::sqrt2;
constexpr WORD kInput = 0x0b;
constexpr WORD kComputed = 0x01;
constexpr DWORD kDerivedPut = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER;

} // namespace

UINT CStlProfil_Ror::GetCaptionId(int nFieldId)
{
    static constexpr UINT kFields[] = {IDS_PROFIL_FLATE, IDS_PROFIL_ATOT, IDS_PROFIL_G, IDS_PROFIL_D, IDS_PROFIL_T, IDS_PROFIL_IY, IDS_PROFIL_WY, IDS_PROFIL_WPY, IDS_PROFIL_IT, IDS_PROFIL_IW, IDS_PROFIL_ALIV};
    return ProfilCaptionId(kFields, nFieldId);
}

void CStlProfil_Ror::DoFieldExchange(CQvDataExchange* pDX)
{
    CStlProfil::DoFieldExchange(pDX);
    using C = CStlProfil_Ror;
    ExchangeFloat(pDX, &C::m_fFlate, fldFlate, kComputed, 0, "%.4f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fArea, fldArea, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fWeight, fldWeight, kComputed, 0, "%.2f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fD, fldD, kInput, 0, "%.4f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fT, fldT, kInput, 0, "%.4f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fIy, fldIy, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fWy, fldWy, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fWpy, fldWpy, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fIt, fldIt, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fIw, fldIw, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fShearArea, fldShearArea, kComputed, 0, "%.3e", 0, 0, 0, 0, 0);
    if (CTekKjoringRec* pRun = CTekKjoringRec::FromRecord(GetRootRecord()))
        pRun->DoChildFieldExchange(pDX, this, kTableType);
}

BOOL CStlProfil_Ror::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    const bool bDimension = nFieldId == fldD || nFieldId == fldT;
    if (bDimension && (dwFlags & QVP_VALIDATEBEFORE) && pValue && (dwFlags & QVV_FLOAT)) {
        const float v = *static_cast<const float*>(pValue);
        if (!(v > 0.0f && std::isfinite(v)))
            return FALSE;
    }
    constexpr DWORD kEdited = QVP_VALIDATEAFTER | QVP_USERENTRY;
    if (bDimension && (dwFlags & kEdited) == kEdited && IsComputedTable())
        ComputeDerivedValues();
    return CStlProfil::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}

void CStlProfil_Ror::ComputeDerivedValues()
{
    const BOOL bComputed = IsComputedTable();
    const double R = F(fldD) / 2.0;
    const double Ri = R - F(fldT);
    if (F(fldWpy) < kZero || bComputed)
        PutFieldFloat(float(1.3333334f * (R * R * R - Ri * Ri * Ri)), kDerivedPut, nullptr, fldWpy);
    if (F(fldIt) < kZero || bComputed) {
        PutFieldFloat(float(kPi / 2.0 * (std::pow(R, 4) - std::pow(Ri, 4))), kDerivedPut, nullptr, fldIt);
        PutFieldFloat(0.0f, kDerivedPut, nullptr, fldIw);
        if (bComputed)
            ComputeSectionValues();
    }
    if (F(fldShearArea) < kZero || bComputed)
        PutFieldFloat(float(F(fldArea) / 2.0), kDerivedPut, nullptr, fldShearArea);
    if (F(fldFlate) < kZero || bComputed)
        PutFieldFloat(float(2.0 * R * kPi), kDerivedPut, nullptr, fldFlate);
}

void CStlProfil_Ror::ComputeSectionValues()
{
    const double R = F(fldD) / 2.0;
    const double Ri = R - F(fldT);
    const double A = kPi * (R * R - Ri * Ri);
    if (!(A >= kZero))
        return;
    const double I = kPi / 4.0 * (std::pow(R, 4) - std::pow(Ri, 4));
    constexpr double kTolerance = 1.0;
    const CString strName = GetFieldString(fldName);
    auto store = [&](double dValue, int nFieldId) {
        CheckAgainstTable(strName, ProfilSymbolId(GetCaptionId(nFieldId)), dValue, nFieldId, kTolerance);
    };
    store(A, fldArea);
    store(A * 1000.0 * 7.85, fldWeight);
    store(I, fldIy);
    store(I / R, fldWy);
    store(4.0 / 3.0 * (R * R * R - Ri * Ri * Ri), fldWpy);
    store(2.0 * I, fldIt);
}

int CStlProfil_Ror::GetBucklingCurve(int nAxis, double dFy)
{
    return IsHotFinished() ? curveA : curveB;
}

int CStlProfil_Ror::GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry)
{
    CStalKapTverrResult* pResult = PointResultOf(pForce);
    CStlSectionRules::SetWebBucklingFlag(pResult, CStlSectionRules::webNotChecked);
    if (MinCornerNormalStress(CStlSectionRules::CornersOf(pResult)) > kZero)
        return 1;
    const bool bReduced = ForceValue(pForce, frcN) >= 0.0;
    const double eps = pMaterial ? pMaterial->Epsilon(GetMaxThickness(), bReduced) : 0.0;
    const double e2 = eps * eps;
    const double t = F(fldT);
    const double dRatio = t > kZero ? F(fldD) / t : double(kNotComputed);
    if (!StlSectionMath::IsAbove(dRatio, 50.0 * e2))
        return 1;
    if (!StlSectionMath::IsAbove(dRatio, 70.0 * e2))
        return 2;
    return StlSectionMath::IsAbove(dRatio, 90.0 * e2) ? 4 : 3;
}

double CStlProfil_Ror::GetRadiusOfGyration(int nAxis)
{
    const double A = F(fldArea), I = F(fldIy);
    return A > kZero && I > 0.0 ? std::sqrt(I / A) : 0.0;
}

double CStlProfil_Ror::GetSectionModulus(int nAxis, int nClass, CStalKapTverrResult* pResult)
{
    if (nClass == 1 || nClass == 2)
        return F(fldWpy);
    return nClass == 3 ? F(fldWy) : 0.0;
}

double CStlProfil_Ror::GetShearArea(int nAxis, int nClass)
{
    if (nClass == 1 || nClass == 2)
        return 2.0 * F(fldArea) / kPi;
    return nClass == 3 || nClass == 4 ? F(fldShearArea) : 0.0;
}

double CStlProfil_Ror::GetCornerY(int nCorner)
{
    static constexpr double kY[kCornerCount] = {0, -1 / kSqrt2, -1, -1 / kSqrt2, 0, 1 / kSqrt2, 1, 1 / kSqrt2};
    return nCorner >= 0 && nCorner < kCornerCount ? kY[nCorner] * F(fldD) / 2.0 : 0.0;
}

double CStlProfil_Ror::GetCornerZ(int nCorner)
{
    static constexpr double kZ[kCornerCount] = {1, 1 / kSqrt2, 0, -1 / kSqrt2, -1, -1 / kSqrt2, 0, 1 / kSqrt2};
    return nCorner >= 0 && nCorner < kCornerCount ? kZ[nCorner] * F(fldD) / 2.0 : 0.0;
}

double CStlProfil_Ror::GetAxialStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    return CStlSectionRules::Stress(ForceValue(pForce, frcN), F(fldArea));
}

double CStlProfil_Ror::GetBendingStressY(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    const double M = std::hypot(ForceValue(pForce, frcMz), ForceValue(pForce, frcMy));
    if (nCorner < 0)
        return CStlSectionRules::Stress(M, GetSectionModulus(axisY, nClass, pResult));
    return CStlSectionRules::Stress(-M * GetCornerZ(nCorner), F(fldIy));
}

double CStlProfil_Ror::GetShearStressY(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    const double V = std::hypot(ForceValue(pForce, frcVz), ForceValue(pForce, frcVy));
    const double tau = std::fabs(CStlSectionRules::Stress(V, GetShearArea(axisY, nClass)));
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
    const double t = F(fldT), dm = F(fldD) - t;
    return std::fabs(CStlSectionRules::Stress(ForceValue(pForce, frcT), 2.0 * t * kPi * dm * dm / 4.0));
}

double CStlProfil_Ror::GetTorsionalCriticalTerm(double dE, double dG, double dLength)
{
    if (!(F(fldIw) > 0.0))
        return kNotComputed;
    return CStlProfil::GetTorsionalCriticalTerm(dE, dG, dLength);
}

double CStlProfil_Ror::GetMaxAbsValue(CQvRecordList* pCorners, int nCount)
{
    return CStlSectionRules::MaxAbsShearWithTorsion(pCorners, nCount);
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
    if (n > kZero) {
        m = UtilisationRatio(my, std::cos(n * kPi / 2.0));
        rMny = m;
    }
    if (vy > kZero)
        return UtilisationRatio(m, vy < 1.0 ? std::sqrt(1.0 - vy * vy) : 0.0);
    return m;
}

double CStlProfil_Ror::ReducedAxialUtilisation(CQvRecord* pForce, double n, double vy, double vz, int& rFlag)
{
    return ReducedAxialWithShear(n, vy, vz, 0.0, rFlag);
}
