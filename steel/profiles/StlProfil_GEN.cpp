#include "steel/profiles/StlProfil_GEN.h"

#include "framework/records/QvDataExchange.h"
#include "statics/model/TekKjoringRec.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/profiles/StlProfilCaptions.h"
#include "steel/profiles/StlSectionRules.h"

#include <cmath>

IMPLEMENT_SERIAL(CStlProfil_GEN, CStlProfil, VERSIONABLE_SCHEMA | 510)

namespace {

constexpr WORD kValue = 0x01;

} // namespace

UINT CStlProfil_GEN::GetCaptionId(int nFieldId)
{
    static constexpr UINT kFields[] = {IDS_PROFIL_CURVE, IDS_PROFIL_FLATE, IDS_PROFIL_ATOT, IDS_PROFIL_ALIV, IDS_PROFIL_G, IDS_PROFIL_IY, IDS_PROFIL_IZ, IDS_PROFIL_WY, IDS_PROFIL_WZ, IDS_PROFIL_WPY, IDS_PROFIL_WPZ, IDS_PROFIL_IT, IDS_PROFIL_IW};
    return ProfilCaptionId(kFields, nFieldId);
}

void CStlProfil_GEN::DoFieldExchange(CQvDataExchange* pDX)
{
    CStlProfil::DoFieldExchange(pDX);
    using C = CStlProfil_GEN;
    ExchangeInt(pDX, &C::m_nCurve, fldCurve, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fFlate, fldFlate, kValue, 0, "%.4f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fArea, fldArea, kValue, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fShearArea, fldShearArea, kValue, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fWeight, fldWeight, kValue, 0, "%.2f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fIy, fldIy, kValue, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fIz, fldIz, kValue, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fWy, fldWy, kValue, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fWz, fldWz, kValue, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fWpy, fldWpy, kValue, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fWpz, fldWpz, kValue, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fIt, fldIt, kValue, 0, "%.3e", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &C::m_fIw, fldIw, kValue, 0, "%.3e", 0, 0, 0, 0, 0);
    if (CTekKjoringRec* pRun = CTekKjoringRec::FromRecord(GetRootRecord()))
        pRun->DoChildFieldExchange(pDX, this, kTableType);
}

int CStlProfil_GEN::GetBucklingCurve(int nAxis, double dFy)
{
    const int nCurve = GetFieldInt(fldCurve);
    return nCurve >= curveA0 && nCurve <= curveD ? nCurve : curveNone;
}

int CStlProfil_GEN::GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry)
{
    CStlSectionRules::SetWebBucklingFlag(PointResultOf(pForce), CStlSectionRules::webNotChecked);
    return 3;
}

double CStlProfil_GEN::GetRadiusOfGyration(int nAxis)
{
    const double A = F(fldArea);
    const double I = nAxis == axisY ? F(fldIy) : F(fldIz);
    return A > kZero && I > 0.0 ? std::sqrt(I / A) : 0.0;
}

double CStlProfil_GEN::GetSectionModulus(int nAxis, int nClass, CStalKapTverrResult* pResult)
{
    const bool bY = nAxis == axisY;
    if (nClass == 1 || nClass == 2)
        return bY ? F(fldWpy) : F(fldWpz);
    if (nClass == 3)
        return bY ? F(fldWy) : F(fldWz);
    return 0.0;
}

double CStlProfil_GEN::GetSecondMoment(int nAxis, int nClass, CStalKapTverrResult* pResult)
{
    return nAxis == axisY ? F(fldIy) : F(fldIz);
}

double CStlProfil_GEN::GetShearArea(int nAxis, int nClass)
{
    return nAxis == axisZ ? F(fldShearArea) : F(fldArea) - F(fldShearArea);
}

double CStlProfil_GEN::FibreStress(double dMoment, int nAxis, int nCorner, int nClass)
{
    const double s = CStlSectionRules::Stress(dMoment, GetSectionModulus(nAxis, nClass, nullptr));
    if (nCorner < 0)
        return std::fabs(s);
    return nCorner == 1 ? -s : s;
}

double CStlProfil_GEN::GetBendingStressY(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    return FibreStress(ForceValue(pForce, frcMy), axisY, nCorner, nClass);
}

double CStlProfil_GEN::GetBendingStressZ(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    return FibreStress(ForceValue(pForce, frcMz), axisZ, nCorner, nClass);
}
