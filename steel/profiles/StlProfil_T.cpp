#include "steel/profiles/StlProfil_T.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "statics/model/TekKjoringRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/profiles/StlSectionMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

IMPLEMENT_SERIAL(CStlProfil_T, CStlProfil, VERSIONABLE_SCHEMA | 510)

using namespace StlSectionMath;

namespace {

constexpr double kPi = std::numbers::pi;
// The warping constant's factor, as the tables were computed with it.
constexpr double kWarpingFactor = 0.02083333;

enum : int {
    symArea = 21110, symWeight = 21118, symIy = 21142, symIz = 21146, symWy = 21150, symWz = 21154,
    symWpy = 21158, symWpz = 21162, symIt = 21166, symIw = 21170, symWy2 = 21193, symCy = 21202
};

constexpr UINT kWarningNoLateralBuckling = 256;

bool IsDimension(int nFieldId)
{
    return nFieldId == CStlProfil_T::fldHeight || nFieldId == CStlProfil_T::fldWidth
           || nFieldId == CStlProfil_T::fldFlange || nFieldId == CStlProfil_T::fldRadius
           || nFieldId == CStlProfil_T::fldWeb;
}

} // namespace

// ---- Section values ----

CStlProfil_T::SValues CStlProfil_T::ComputeValues(double h, double b, double tf, double tw)
{
    SValues v;
    const double hw = h - tf; // the web below the flange
    const double A = hw * tw + b * tf;
    if (!(A >= kZero))
        return v;
    v.bValid = true;
    v.dArea = A;
    v.dWeight = A * 1000.0 * 7.85;
    const double cy = ((h + tf) / 2 * hw * tw + b * tf * tf / 2) / A;
    v.dCy = cy;
    v.dIy = tw * hw * hw * hw / 12 + b * tf * std::pow(tf / 2 - cy, 2) + tw * hw * std::pow(cy - (h + tf) / 2, 2)
            + b * tf * tf * tf / 12;
    v.dIz = tf * b * b * b / 12 + hw * tw * tw * tw / 12;
    v.dWy = Ratio(v.dIy, h - cy);
    v.dWy2 = Ratio(v.dIy, cy);
    v.dWz = Ratio(2 * v.dIz, b);
    v.dIt = ((b - 0.63 * tf) * tf * tf * tf + hw * tw * tw * tw) / 3;
    v.dIw = std::pow(cy - tf, 2) * b * b * b * tf * kWarpingFactor;
    return v;
}

CStlProfil_T::SEffective CStlProfil_T::ComputeEffective(double h, double b, double tf, double tw, double L0,
                                                        double L1, double L2)
{
    SEffective e;
    const double A = tf * (L0 + L1) + tw * L2 - tw * tf;
    if (!(A > kZero))
        return e;
    e.dArea = A;
    const double zf = h - tf / 2; // mid-plane of the flange above the web tip
    const double ze = ((h - L2 / 2) * tw * L2 + (L0 + L1) * zf * tf - zf * tw * tf) / A;
    const double ye = (tf * ((b + L0) * L0 / 2 + (b - L1) * L1 / 2) - tw * tf * b / 2 + tw * b * L2 / 2) / A;
    e.dZe = ze;
    e.dYe = ye;
    e.dIy = tw * (L2 * L2 * L2 / 12 + L2 * std::pow(h - L2 / 2 - ze, 2))
            + (L0 + L1) * (tf * std::pow(zf - ze, 2) + tf * tf * tf / 12)
            - tf * (tw * std::pow(zf - ze, 2) + tw * tw * tw / 12);
    const double s = ye - b / 2;
    e.dIz = tf * (L1 * L1 * L1 / 12 + L0 * L0 * L0 / 12 + L0 * std::pow(L0 / 2 - s, 2) + L1 * std::pow(L1 / 2 + s, 2))
            + L2 * (tw * s * s + tw * tw * tw / 12) - tw * (tf * s * s + tf * tf * tf / 12);
    return e;
}

// ---- Record ----

void CStlProfil_T::DoFieldExchange(CQvDataExchange* pDX)
{
    struct SField {
        float CStlProfil_T::*pMember;
        int nFieldId;
        const char* pszFormat;
    };
    static const SField kFields[] = {
        {&CStlProfil_T::m_fSurface, fldSurface, "%.4f"}, {&CStlProfil_T::m_fArea, fldArea, "%.3e"},
        {&CStlProfil_T::m_fWeight, fldWeight, "%.2f"},   {&CStlProfil_T::m_fHeight, fldHeight, "%.3f"},
        {&CStlProfil_T::m_fWidth, fldWidth, "%.3f"},     {&CStlProfil_T::m_fFlange, fldFlange, "%.4f"},
        {&CStlProfil_T::m_fCy, fldCy, "%.4f"},           {&CStlProfil_T::m_fIy, fldIy, "%.3e"},
        {&CStlProfil_T::m_fIz, fldIz, "%.3e"},           {&CStlProfil_T::m_fWy, fldWy, "%.3e"},
        {&CStlProfil_T::m_fWz, fldWz, "%.3e"},           {&CStlProfil_T::m_fWy2, fldWy2, "%.3e"},
        {&CStlProfil_T::m_fIt, fldIt, "%.3e"},           {&CStlProfil_T::m_fIw, fldIw, "%.3e"},
        {&CStlProfil_T::m_fWpy, fldWpy, "%.3e"},         {&CStlProfil_T::m_fWpz, fldWpz, "%.3e"},
        {&CStlProfil_T::m_fRadius, fldRadius, "%.4f"},   {&CStlProfil_T::m_fWeb, fldWeb, "%.4f"},
        {&CStlProfil_T::m_fShearArea, fldShearArea, "%.3e"},
    };
    CStlProfil::DoFieldExchange(pDX);
    for (const SField& f : kFields) {
        const WORD wFlags = IsDimension(f.nFieldId) ? WORD(QVF_DEFAULT | QVF_FIXEDMIN | QVF_USERMIN) : QVF_DEFAULT;
        ExchangeFloat(pDX, f.pMember, f.nFieldId, wFlags, 0, f.pszFormat, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    if (CTekKjoringRec* pRun = CTekKjoringRec::FromRecord(GetRootRecord()))
        pRun->DoChildFieldExchange(pDX, this, kListType);
}

CString CStlProfil_T::WriteTableLine()
{
    return FormatTableLine();
}

BOOL CStlProfil_T::ReadTableLine(const char* pszValues)
{
    ReadTableValues(pszValues);
    ComputeDerivedValues();
    ComputeSectionValues();
    return TRUE;
}

BOOL CStlProfil_T::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    if (!IsDimension(nFieldId))
        return CStlProfil::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
    if (!IsDimensionAccepted(pValue, dwFlags, nFieldId == fldRadius))
        return FALSE;
    const DWORD dwAfterEntry = QVP_VALIDATEAFTER | QVP_USERENTRY;
    if ((dwFlags & dwAfterEntry) == dwAfterEntry && IsComputedTable())
        ComputeDerivedValues();
    return CStlProfil::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}

void CStlProfil_T::PutDerived(double dValue, int nFieldId)
{
    PutFieldFloat(float(dValue), QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr, nFieldId);
}

void CStlProfil_T::StoreComputed(int nSymbolId, double dValue, int nFieldId)
{
    CheckAgainstTable(GetFieldString(fldName).c_str(), nSymbolId, dValue, nFieldId, 1.0);
}

void CStlProfil_T::ComputeDerivedValues()
{
    const BOOL bComputed = IsComputedTable();
    // A table without the web thickness gives the tee a web as thick as
    // its flange.
    if (Dim(fldWeb) < kZero)
        PutDerived(Dim(fldFlange), fldWeb);
    if (Dim(fldShearArea) < kZero || bComputed)
        PutDerived(Dim(fldWeb) * Dim(fldHeight), fldShearArea);
    if (Dim(fldSurface) < kZero || bComputed)
        PutDerived(2 * (Dim(fldHeight) + Dim(fldWidth)) - 1.75 * (4 - kPi) * Dim(fldRadius), fldSurface);
    if (bComputed)
        ComputeSectionValues();
}

void CStlProfil_T::ComputeSectionValues()
{
    // The rolled tees keep their catalogue values.
    if (IsRolled())
        return;
    const SValues v = ComputeValues(Dim(fldHeight), Dim(fldWidth), Dim(fldFlange), Dim(fldWeb));
    if (!v.bValid)
        return;
    StoreComputed(symArea, v.dArea, fldArea);
    StoreComputed(symWeight, v.dWeight, fldWeight);
    StoreComputed(symCy, v.dCy, fldCy);
    StoreComputed(symIy, v.dIy, fldIy);
    StoreComputed(symIz, v.dIz, fldIz);
    StoreComputed(symWy, v.dWy, fldWy);
    StoreComputed(symWy2, v.dWy2, fldWy2);
    StoreComputed(symWz, v.dWz, fldWz);
    StoreComputed(symWpy, 0.0, fldWpy);
    StoreComputed(symWpz, 0.0, fldWpz);
    StoreComputed(symIt, v.dIt, fldIt);
    StoreComputed(symIw, v.dIw, fldIw);
}

// ---- Classification ----

BOOL CStlProfil_T::GetOutstandPart(CQvRecordList* pCorners, int nPart, double& rRootStress, double& rTipStress,
                                   double& rLength)
{
    static const int kTips[3] = {0, 2, 3};
    if (nPart < 0 || nPart > 2)
        return FALSE;
    rRootStress = CornerNormalStress(pCorners, 1);
    rTipStress = CornerNormalStress(pCorners, kTips[nPart]);
    rLength = nPart == 2 ? Dim(fldHeight) : Dim(fldWidth) / 2;
    return TRUE;
}

int CStlProfil_T::ClassifyPart(CQvRecordList* pCorners, double dEps, int nPart, double& rLength)
{
    double dRoot = 0, dTip = 0, dLength = 0, dAlpha = 0;
    GetOutstandPart(pCorners, nPart, dRoot, dTip, dLength);
    const double dCt = nPart == 2 ? Ratio(Dim(fldHeight), Dim(fldWeb)) : Ratio(Dim(fldWidth) / 2, Dim(fldFlange));
    double dEffective = dLength;
    const int nClass = ClassifyOutstandPart(pCorners, dEps, dCt, nPart, dEffective, dAlpha);
    rLength = nClass == 4 ? dEffective : dLength;
    return nClass;
}

int CStlProfil_T::GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry)
{
    CStalKapTverrResult* pResult = PointResultOf(pForce);
    CQvRecordList* pCorners = pResult ? pResult->GetCornerList() : nullptr;
    // Without corner stresses there is nothing to classify.
    if (!pResult || !pCorners || pCorners->GetCount() <= 0 || !pMaterial)
        return 0;
    // The temperature reductions apply unless the section is compressed.
    const double dEps = pMaterial->Epsilon(GetMaxThickness(), ForceValue(pForce, frcN) >= 0);
    if (!(dEps > kZero))
        return 0;
    const double h = Dim(fldHeight), b = Dim(fldWidth), tf = Dim(fldFlange), tw = Dim(fldWeb);
    int nClass = 1;
    if (!(MinCornerNormalStress(pCorners) > kZero))
        nClass = IsAbove(Ratio(h, tw), 15 * dEps) ? 4 : 3;
    double L0 = 0, L1 = 0, L2 = 0;
    const int nFlangeClass = std::max(ClassifyPart(pCorners, dEps, 0, L0), ClassifyPart(pCorners, dEps, 1, L1));
    ClassifyPart(pCorners, dEps, 2, L2); // the web's own class does not raise the section's
    nClass = std::max(nClass, nFlangeClass);
    if (nClass == 4) {
        const SEffective e = ComputeEffective(h, b, tf, tw, L0, L1, L2);
        pResult->SetFieldFloat(float(e.dArea), CStalKapTverrResult::fldArea);
        pResult->SetFieldFloat(float(e.dIy), CStalKapTverrResult::fldIy);
        pResult->SetFieldFloat(float(e.dIz), CStalKapTverrResult::fldIz);
        pResult->SetFieldFloat(float(e.dYe - b / 2), CStalKapTverrResult::fldShiftY);
        pResult->SetFieldFloat(float(e.dZe - (h - Dim(fldCy))), CStalKapTverrResult::fldShiftZ);
    } else {
        FillSectionFields(pResult);
    }
    int nFlag = 1;
    if (GetCompressedFlange(pCorners) == 1)
        nFlag = WebBucklingFlag(WebBucklingFactor(nFlangeClass), pMaterial->ModulusOverYield(GetMaxThickness(), true),
                                tw * h, tf * b, Ratio(h, tw));
    pResult->SetFieldInt(nFlag, CStalKapTverrResult::fldWebBuckling);
    return nClass;
}

// ---- Section queries ----

double CStlProfil_T::GetMaxThickness()
{
    return std::max(Dim(fldWeb), Dim(fldFlange));
}

double CStlProfil_T::GetRadiusOfGyration(int nAxis)
{
    return Gyration(nAxis == axisY ? Dim(fldIy) : Dim(fldIz), Dim(fldArea));
}

double CStlProfil_T::ResultValue(CStalKapTverrResult* pResult, int nFieldId)
{
    return pResult ? pResult->GetFieldFloat(nFieldId) : 0.0;
}

double CStlProfil_T::GetSectionModulus(int nAxis, int nClass, CStalKapTverrResult* pResult)
{
    switch (nClass) {
    case 1:
    case 2:
        return nAxis == axisY ? Dim(fldWpy) : Dim(fldWpz);
    case 3: {
        if (nAxis != axisY)
            return Dim(fldWz);
        // A table without the flange-face modulus uses Wy.
        const double dSmaller = std::min(Dim(fldWy), Dim(fldWy2));
        return dSmaller < kZero ? Dim(fldWy) : dSmaller;
    }
    case 4: {
        const double I = GetSecondMoment(nAxis, 4, pResult);
        if (nAxis == axisY) {
            const double c = Dim(fldCy) - ResultValue(pResult, CStalKapTverrResult::fldShiftZ);
            return Ratio(I, std::max(Dim(fldHeight) - c, c));
        }
        return Ratio(I, Dim(fldWidth) / 2 + std::fabs(ResultValue(pResult, CStalKapTverrResult::fldShiftY)));
    }
    default:
        return 0.0;
    }
}

double CStlProfil_T::GetSecondMoment(int nAxis, int nClass, CStalKapTverrResult* pResult)
{
    if (nClass == 4)
        return ResultValue(pResult, nAxis == axisY ? CStalKapTverrResult::fldIy : CStalKapTverrResult::fldIz);
    return nAxis == axisY ? Dim(fldIy) : Dim(fldIz);
}

double CStlProfil_T::GetArea(int nClass, CStalKapTverrResult* pResult)
{
    return nClass == 4 ? ResultValue(pResult, CStalKapTverrResult::fldArea) : Dim(fldArea);
}

double CStlProfil_T::GetShearArea(int nAxis, int nClass)
{
    const double b = Dim(fldWidth), tf = Dim(fldFlange);
    if (nClass < 1 || nClass > 4)
        return 0.0;
    if (nAxis == axisY)
        return b * tf;
    if (nClass <= 2)
        return Dim(fldArea) - b * tf + tf * (Dim(fldWeb) + 2 * Dim(fldRadius)) / 2;
    return Dim(fldShearArea);
}

BOOL CStlProfil_T::GetWebAreaAndSlenderness(double& rWebArea, double& rSlenderness)
{
    rWebArea = Dim(fldWeb) * Dim(fldHeight);
    rSlenderness = Ratio(Dim(fldHeight), Dim(fldWeb));
    return TRUE;
}

BOOL CStlProfil_T::GetMajorAxis(int& rAxis)
{
    // The program has no lateral-torsional buckling check for this shape.
    if (CQmtDocument* pDocument = GetDocument())
        pDocument->ShowCheckWarning(kWarningNoLateralBuckling, TRUE, 0);
    return FALSE;
}

double CStlProfil_T::GetFibreDistance(int nAxis)
{
    return nAxis == axisY ? Dim(fldCy) : Dim(fldWidth) / 2;
}

double CStlProfil_T::GetShearCentreDistance(int nAxis, BOOL bOffset)
{
    // The shear centre lies in the flange's mid-plane.
    const double dFromFibre = nAxis == axisY ? Dim(fldFlange) / 2 : Dim(fldWidth) / 2;
    return bOffset ? GetFibreDistance(nAxis) - dFromFibre : dFromFibre;
}

double CStlProfil_T::GetMonosymmetryTerm(int nAxis)
{
    if (nAxis != axisY)
        return 0.0;
    const double h = Dim(fldHeight), b = Dim(fldWidth), tf = Dim(fldFlange), tw = Dim(fldWeb);
    const double d = Dim(fldCy) - tf / 2, g = h - tf / 2 - d;
    return Ratio(tw * (std::pow(d, 4) - std::pow(g, 4)) / 4 + b * tf * d * d * d + d * Dim(fldIy), Dim(fldIz));
}

double CStlProfil_T::GetTorsionalCriticalTerm(double dE, double dG, double dLength)
{
    const double It = GetTorsionConstant(), Iw = GetWarpingConstant();
    if (It < kZero || Iw < kZero || !(dLength > kZero))
        return 0.0;
    const double z0 = GetShearCentreDistance(axisY, TRUE);
    const double iy = GetRadiusOfGyration(axisY), iz = GetRadiusOfGyration(axisZ);
    const double i02 = iy * iy + iz * iz + z0 * z0;
    if (!(i02 > kZero))
        return 0.0;
    const double dPiL2 = std::pow(kPi / dLength, 2);
    const double dNT = (dPiL2 * dE * Iw + dG * It) / i02;
    const double dNz = dPiL2 * dE * Dim(fldIz);
    double x1 = 0, x2 = 0;
    if (!SolveQuadratic(1 - z0 * z0 / i02, -(dNT + dNz), dNT * dNz, x1, x2))
        return 0.0;
    return x1;
}

int CStlProfil_T::GetCompressedFlange(CQvRecordList* pCorners)
{
    return CompressedOf(CornerNormalStress(pCorners, 1), CornerNormalStress(pCorners, 3));
}

// ---- Corners and stresses ----

double CStlProfil_T::GetCornerY(int nCorner)
{
    switch (nCorner) {
    case 0: return Dim(fldWidth) / 2;
    case 2: return -Dim(fldWidth) / 2;
    default: return 0.0;
    }
}

double CStlProfil_T::GetCornerZ(int nCorner)
{
    if (nCorner >= 0 && nCorner <= 2)
        return Dim(fldCy);
    if (nCorner == 3)
        return Dim(fldCy) - Dim(fldHeight);
    return 0.0;
}

double CStlProfil_T::GetShearStressY(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    if (nCorner == 3)
        return 0.0;
    return CStlProfil::GetShearStressY(pForce, pResult, nCorner >= 0 && nCorner <= 2 ? -1 : nCorner, nClass);
}

double CStlProfil_T::GetShearStressZ(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    if (nCorner == 0 || nCorner == 2)
        return 0.0;
    return CStlProfil::GetShearStressZ(pForce, pResult, nCorner == 1 || nCorner == 3 ? -1 : nCorner, nClass);
}

double CStlProfil_T::GetTorsionStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    double dWall = 0;
    if (nCorner == 0 || nCorner == 2)
        dWall = Dim(fldFlange);
    else if (nCorner == 3)
        dWall = Dim(fldWeb);
    else
        dWall = 2 * JunctionDiameter(Dim(fldFlange), Dim(fldWeb), Dim(fldRadius));
    return std::fabs(Stress(ForceValue(pForce, frcT) * dWall, GetTorsionConstant()));
}
