/*
 * Answers the questions of the base profile from stored numbers alone. GetShape ties each number
 * to a field id, a format and a caption, and DoFieldExchange exchanges the same fields. Both
 * bending stress methods end in FibreStress, which sets the moment against the section modulus of
 * its axis and gives the result the sign of the fibre; GetCornerStresses sends only the two
 * bending components that way.
 */
#include "steel/profiles/StlProfil_GEN.h"

#include "framework/records/QvDataExchange.h"
#include "statics/model/TekKjoringRec.h"
#include "steel/checks/HjorneSpenning.h"
#include "steel/checks/StalKapTverrResult.h"
#include "resources/framework_resourcesIds.h"
#include "steel/profiles/StlSectionRules.h"

#include <cmath>

IMPLEMENT_SERIAL(CStlProfil_GEN, CStlProfil, VERSIONABLE_SCHEMA | 510)

const CStlProfil::SShape& CStlProfil_GEN::GetShape()
{
    static constexpr SShapeField kFields[] = {
        {Member(&CStlProfil_GEN::m_fFlate), fldFlate, kValueFlags, "%.4f", IDS_PROFIL_SURFACE_LONG},
        {Member(&CStlProfil_GEN::m_fArea), fldArea, kValueFlags, "%.3e", IDS_PROFIL_AREA_LONG},
        {Member(&CStlProfil_GEN::m_fShearArea), fldShearArea, kValueFlags, "%.3e", IDS_PROFIL_SHEARAREA_LONG},
        {Member(&CStlProfil_GEN::m_fWeight), fldWeight, kValueFlags, "%.2f", IDS_PROFIL_MASS_LONG},
        {Member(&CStlProfil_GEN::m_fIy), fldIy, kValueFlags, "%.3e", IDS_PROFIL_IY_LONG},
        {Member(&CStlProfil_GEN::m_fIz), fldIz, kValueFlags, "%.3e", IDS_PROFIL_IZ_LONG},
        {Member(&CStlProfil_GEN::m_fWy), fldWy, kValueFlags, "%.3e", IDS_PROFIL_WY_LONG},
        {Member(&CStlProfil_GEN::m_fWz), fldWz, kValueFlags, "%.3e", IDS_PROFIL_WZ_LONG},
        {Member(&CStlProfil_GEN::m_fWpy), fldWpy, kValueFlags, "%.3e", IDS_PROFIL_WPY_LONG},
        {Member(&CStlProfil_GEN::m_fWpz), fldWpz, kValueFlags, "%.3e", IDS_PROFIL_WPZ_LONG},
        {Member(&CStlProfil_GEN::m_fIt), fldIt, kValueFlags, "%.3e", IDS_PROFIL_IT_LONG},
        {Member(&CStlProfil_GEN::m_fIw), fldIw, kValueFlags, "%.3e", IDS_PROFIL_IW_LONG},
    };
    static constexpr int kRows[] = {
        fldName, fldFlate, fldArea, fldShearArea, fldWeight, fldCurve, fldIy, fldIz, fldWy, fldWz, fldWpy, fldWpz,
        fldIt, fldIw,
    };
    // The curve is an int exchanged on its own in DoFieldExchange, so it has no entry in kFields
    // and its caption is given here.
    static constexpr SCaption kCaptions[] = {{fldCurve, IDS_PROFIL_CURVE_LONG}};
    static constexpr SShape kShape{
        .fields = kFields, .nTableType = kTableType, .rows = kRows, .captions = kCaptions, .nArea = fldArea,
        .nIy = fldIy, .nIz = fldIz, .nIt = fldIt, .nIw = fldIw, .nWpy = fldWpy, .nWpz = fldWpz, .nWy = fldWy,
        .nWz = fldWz, .bEffectiveSection = false, .nCorners = kCornerCount};
    return kShape;
}

void CStlProfil_GEN::DoFieldExchange(CQvDataExchange* pDX)
{
    // The buckling curve comes before the values.
    CProLibProfil::DoFieldExchange(pDX);
    ExchangeInt(pDX, &CStlProfil_GEN::m_nCurve, fldCurve, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeShapeFields(pDX);
}

int CStlProfil_GEN::GetBucklingCurve(int nAxis, double dFy)
{
    const int nCurve = GetFieldInt(fldCurve);
    // The stored number is typed data and may lie outside the enum; anything not between curveA0
    // and curveD counts as no curve. The same curve holds for both axes and every yield strength.
    return nCurve >= curveA0 && nCurve <= curveD ? nCurve : curveNone;
}

int CStlProfil_GEN::GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry)
{
    // There is no web to examine, so the point result is marked accordingly before the fixed class
    // is returned.
    CStlSectionRules::SetWebBucklingFlag(PointResultOf(pForce), CStlSectionRules::webNotChecked);
    return 3;
}

double CStlProfil_GEN::GetShearArea(int nAxis, int nClass)
{
    // The typed shear area belongs to axis z, and axis y gets the rest of the area. With an area
    // of 0.010 and a shear area of 0.004, z gets 0.004 and y 0.006.
    return nAxis == axisZ ? Field(fldShearArea) : Field(fldArea) - Field(fldShearArea);
}

double CStlProfil_GEN::FibreStress(double dMoment, int nAxis, int nCorner, int nClass)
{
    const double s = CStlSectionRules::Stress(dMoment, GetSectionModulus(nAxis, nClass, nullptr));
    // A negative corner asks for the size of the stress without a fibre. A stress of 100 comes
    // back as 100 for corner -1 and corner 0, and as -100 for corner 1.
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

void CStlProfil_GEN::GetCornerStresses(CStressInputs& rInputs, int nFieldId, std::span<double> stresses)
{
    // Only the components that come from a moment have a fibre rule of their own here; every other
    // field id must still reach the base.
    if (nFieldId == CHjorneSpenning::fldSigmaMy || nFieldId == CHjorneSpenning::fldSigmaMz)
        EachCornerStress(rInputs, nFieldId, stresses);
    else
        CStlProfil::GetCornerStresses(rInputs, nFieldId, stresses);
}
