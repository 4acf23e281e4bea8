#include "steel/profiles/StlProfil_L.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "statics/model/TekKjoringRec.h"
#include "steel/checks/HjorneSpenning.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/profiles/StlSectionMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

IMPLEMENT_SERIAL(CStlProfil_L, CStlProfil, VERSIONABLE_SCHEMA | 510)

using namespace StlSectionMath;

namespace {

constexpr double kPi = std::numbers::pi;
// A fillet spandrel (the square r x r less the quarter circle): area factor,
// centroid distance from its corner and second moment about its own
// centroidal axis parallel to a side, all per power of r.
const double kSpandrelArea = 1.0 - kPi / 4.0;
const double kSpandrelCentroid = (10.0 - 3.0 * kPi) / (12.0 - 3.0 * kPi);
const double kSpandrelInertia = 1.0 / 3.0 - kPi / 16.0 - 1.0 / (3.0 * (12.0 - 3.0 * kPi));
// Its product of inertia about its own centroidal axes (the same sign for
// the root fillet and the two toe roundings, whose axes are both turned).
const double kSpandrelProduct =
    19.0 / 24.0 - kPi / 4.0 - kSpandrelArea * kSpandrelCentroid * kSpandrelCentroid;

// Symbols of the section values, the names under which a computed value
// meets the table's own.
enum : int {
    symArea = 21110, symWeight = 21118, symIy = 21142, symIz = 21146, symWy = 21150, symWz = 21154,
    symWpy = 21158, symWpz = 21162, symIt = 21166, symIw = 21170, symTanAlpha = 21198, symCy = 21202,
    symCz = 21206, symIu = 21214, symIv = 21218, symWu = 21222, symWv = 21226
};

constexpr UINT kWarningNoLateralBuckling = 256;

} // namespace

// ---- Section values ----

CStlProfil_L::SValues CStlProfil_L::ComputeValues(double h, double b, double t, double r)
{
    SValues v;
    const double r2 = r / 2.0;
    const double k = kSpandrelArea, e = kSpandrelCentroid;
    const double A = t * (h + b - t) + k * (r * r - 2.0 * r2 * r2);
    if (!(A >= kZero))
        return v;
    v.bValid = true;
    v.dArea = A;
    v.dWeight = A * 1000.0 * 7.85;
    const double cz = (b * b * t / 2 + t * t * (h - t) / 2 + k * r * r * (t + e * r)
                       - k * r2 * r2 * (t + b - 2 * e * r2)) / A;
    const double cy = (h * h * t / 2 + t * t * (b - t) / 2 + k * r * r * (t + e * r)
                       - k * r2 * r2 * (t + h - 2 * e * r2)) / A;
    v.dCy = cy;
    v.dCz = cz;
    const double jr = kSpandrelInertia * (std::pow(r, 4) - 2 * std::pow(r2, 4));
    v.dIy = jr + k * r * r * std::pow(cy - t - e * r, 2)
            - k * r2 * r2 * (std::pow(cy - t + e * r2, 2) + std::pow(h - cy - e * r2, 2))
            + t * (h * std::pow(h / 2 - cy, 2) + (b - t) * std::pow(cy - t / 2, 2)) + t * h * h * h / 12
            + t * t * t * (b - t) / 12;
    v.dIz = jr + k * r * r * std::pow(cz - t - e * r, 2)
            - k * r2 * r2 * (std::pow(cz - t + e * r2, 2) + std::pow(b - cz - e * r2, 2))
            + t * (b * std::pow(b / 2 - cz, 2) + (h - t) * std::pow(cz - t / 2, 2)) + t * b * b * b / 12
            + t * t * t * (h - t) / 12;
    v.dWy = Ratio(v.dIy, h - cy);
    v.dWz = Ratio(v.dIz, b - cz);
    v.dIt = (h + b) * t * t * t / 3;
    v.dIw = (h * h * h + b * b * b) * t * t * t / 36;

    // P = -(integral of (y - cz)(z - cy) dA) over the legs (the heel square
    // once), plus the root fillet, less the toe roundings.
    auto part = [&](double dA, double y, double z, double dOwn) { return dA * (y - cz) * (z - cy) + dOwn; };
    const double dRoot = part(k * r * r, t + e * r, t + e * r, kSpandrelProduct * std::pow(r, 4));
    const double dToeV = part(k * r2 * r2, t - e * r2, h - e * r2, kSpandrelProduct * std::pow(r2, 4));
    const double dToeH = part(k * r2 * r2, b - e * r2, t - e * r2, kSpandrelProduct * std::pow(r2, 4));
    v.dProduct = -(part(t * h, t / 2, h / 2, 0) + part((b - t) * t, (b + t) / 2, t / 2, 0) + dRoot - dToeV - dToeH);

    // The strong axis u from the exact values; equal legs sit at 45 degrees
    // exactly.
    if (std::fabs(b - h) <= kZero) {
        v.dAlpha = kPi / 4;
        v.dTanAlpha = 1.0;
    } else {
        v.dAlpha = 0.5 * std::atan2(2 * v.dProduct, v.dIy - v.dIz);
        if (v.dAlpha < 0)
            v.dAlpha += kPi / 2;
        v.dTanAlpha = std::tan(v.dAlpha);
    }
    const double dMean = (v.dIy + v.dIz) / 2;
    const double dRadius = std::hypot((v.dIy - v.dIz) / 2, v.dProduct);
    v.dIu = dMean + dRadius;
    v.dIv = dMean - dRadius;

    const double s = std::sin(v.dAlpha), c = std::cos(v.dAlpha);
    const double hv = cz * s - cy * c; // the heel across u
    const double hu = -cz * c - cy * s; // the heel along u
    v.dDistU = std::max(std::fabs(hv + h * c), std::fabs(hv - b * s));
    v.dDistV = std::max(std::max(std::fabs(hu + h * s + t * c), std::fabs(hu + t * s + b * c)) - r2 * (s + c - 1),
                        std::fabs(hu));
    v.dWu = Ratio(v.dIu, v.dDistU);
    v.dWv = Ratio(v.dIv, v.dDistV);
    return v;
}

CStlProfil_L::SEffective CStlProfil_L::ComputeEffective(double b, double t, double L0, double L1)
{
    SEffective e;
    const double A = t * (L0 + L1) - t * t;
    if (!(A > kZero))
        return e;
    e.dArea = A;
    const double ze = (L0 * L0 * t / 2 + L1 * t * t / 2 - t * t * t / 2) / A;
    const double ye = ((b - L1 / 2) * L1 * t + (b - t / 2) * L0 * t - t * t * (b - t / 2)) / A;
    e.dZe = ze;
    e.dYe = ye;
    const double dHeelY = b - t / 2 - ye; // the heel square's centre from the centroid, along y
    e.dIy = t * (L0 * L0 * L0 / 12 + L0 * std::pow(ze - L0 / 2, 2) + t * t * L1 / 12 + L1 * std::pow(ze - t / 2, 2))
            - t * (t * std::pow(ze - t / 2, 2) + t * t * t / 12);
    e.dIz = t * (L1 * L1 * L1 / 12 + L1 * std::pow(ye - b + L1 / 2, 2)) + L0 * (t * dHeelY * dHeelY + t * t * t / 12)
            - t * (t * dHeelY * dHeelY + t * t * t / 12);
    // Both legs run through the heel square; it counts once.
    e.dProduct = t * (dHeelY * (L0 / 2 - ze) * L0 + (L1 / 2 - b + ye) * L1 * (ze - t / 2))
                 + t * t * dHeelY * (ze - t / 2);
    return e;
}

// ---- Record ----

void CStlProfil_L::DoFieldExchange(CQvDataExchange* pDX)
{
    struct SField {
        float CStlProfil_L::*pMember;
        int nFieldId;
        const char* pszFormat;
    };
    static const SField kFields[] = {
        {&CStlProfil_L::m_fSurface, fldSurface, "%.4f"}, {&CStlProfil_L::m_fArea, fldArea, "%.3e"},
        {&CStlProfil_L::m_fWeight, fldWeight, "%.2f"}, {&CStlProfil_L::m_fHeight, fldHeight, "%.3f"},
        {&CStlProfil_L::m_fWidth, fldWidth, "%.3f"}, {&CStlProfil_L::m_fThickness, fldThickness, "%.4f"},
        {&CStlProfil_L::m_fCy, fldCy, "%.4f"}, {&CStlProfil_L::m_fCz, fldCz, "%.4f"},
        {&CStlProfil_L::m_fIy, fldIy, "%.3e"}, {&CStlProfil_L::m_fIz, fldIz, "%.3e"},
        {&CStlProfil_L::m_fWy, fldWy, "%.3e"}, {&CStlProfil_L::m_fWz, fldWz, "%.3e"},
        {&CStlProfil_L::m_fIu, fldIu, "%.3e"}, {&CStlProfil_L::m_fIv, fldIv, "%.3e"},
        {&CStlProfil_L::m_fRadius, fldRadius, "%.4f"}, {&CStlProfil_L::m_fDistU, fldDistU, "%.4f"},
        {&CStlProfil_L::m_fDistV, fldDistV, "%.4f"}, {&CStlProfil_L::m_fTanAlpha, fldTanAlpha, "%.3f"},
        {&CStlProfil_L::m_fIt, fldIt, "%.3e"}, {&CStlProfil_L::m_fIw, fldIw, "%.3e"},
        {&CStlProfil_L::m_fWy2, fldWy2, "%.3e"}, {&CStlProfil_L::m_fWz2, fldWz2, "%.3e"},
        {&CStlProfil_L::m_fWpy, fldWpy, "%.3e"}, {&CStlProfil_L::m_fWpz, fldWpz, "%.3e"},
        {&CStlProfil_L::m_fWu, fldWu, "%.3e"}, {&CStlProfil_L::m_fWv, fldWv, "%.3e"},
        {&CStlProfil_L::m_fWpu, fldWpu, "%.3e"}, {&CStlProfil_L::m_fWpv, fldWpv, "%.3e"},
        {&CStlProfil_L::m_fShearArea, fldShearArea, "%.3e"},
    };
    CStlProfil::DoFieldExchange(pDX);
    for (const SField& f : kFields) {
        const bool bDimension = f.nFieldId == fldHeight || f.nFieldId == fldWidth || f.nFieldId == fldThickness
                                || f.nFieldId == fldRadius;
        const WORD wFlags = bDimension ? WORD(QVF_DEFAULT | QVF_FIXEDMIN | QVF_USERMIN) : QVF_DEFAULT;
        ExchangeFloat(pDX, f.pMember, f.nFieldId, wFlags, 0, f.pszFormat, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    if (CTekKjoringRec* pRun = CTekKjoringRec::FromRecord(GetRootRecord()))
        pRun->DoChildFieldExchange(pDX, this, kListType);
}

CString CStlProfil_L::WriteTableLine()
{
    return FormatTableLine();
}

BOOL CStlProfil_L::ReadTableLine(const char* pszValues)
{
    ReadTableValues(pszValues);
    ComputeDerivedValues();
    ComputeSectionValues();
    return TRUE;
}

BOOL CStlProfil_L::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    const DWORD dwAfterEntry = QVP_VALIDATEAFTER | QVP_USERENTRY;
    const bool bDimension = nFieldId == fldHeight || nFieldId == fldWidth || nFieldId == fldThickness
                            || nFieldId == fldRadius;
    if (bDimension && !IsDimensionAccepted(pValue, dwFlags, nFieldId == fldRadius))
        return FALSE;
    if (bDimension && (dwFlags & dwAfterEntry) == dwAfterEntry && IsComputedTable())
        ComputeDerivedValues();
    return CStlProfil::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}

void CStlProfil_L::PutDerived(double dValue, int nFieldId)
{
    PutFieldFloat(float(dValue), QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr, nFieldId);
}

void CStlProfil_L::StoreComputed(int nSymbolId, double dValue, int nFieldId, double dTolerance)
{
    CheckAgainstTable(GetFieldString(fldName).c_str(), nSymbolId, dValue, nFieldId, dTolerance);
}

double CStlProfil_L::DerivedShearArea()
{
    return Ratio(Dim(fldArea) * Dim(fldHeight), Dim(fldHeight) + Dim(fldWidth));
}

double CStlProfil_L::DerivedSurface()
{
    return 2 * (Dim(fldHeight) + Dim(fldWidth)) - (2 - kPi / 2) * Dim(fldRadius);
}

void CStlProfil_L::ComputeDerivedValues()
{
    const BOOL bComputed = IsComputedTable();
    if (bComputed)
        ComputeSectionValues();
    if (Dim(fldShearArea) < kZero || bComputed)
        PutDerived(DerivedShearArea(), fldShearArea);
    if (Dim(fldSurface) < kZero || bComputed)
        PutDerived(DerivedSurface(), fldSurface);
}

void CStlProfil_L::ComputeSectionValues()
{
    const SValues v = ComputeValues(Dim(fldHeight), Dim(fldWidth), Dim(fldThickness), Dim(fldRadius));
    if (!v.bValid)
        return;
    StoreComputed(symArea, v.dArea, fldArea, 1.0);
    StoreComputed(symWeight, v.dWeight, fldWeight, 1.0);
    StoreComputed(symCz, v.dCz, fldCz, 1.0);
    StoreComputed(symCy, v.dCy, fldCy, 1.0);
    StoreComputed(symIy, v.dIy, fldIy, 1.0);
    StoreComputed(symIz, v.dIz, fldIz, 1.0);
    StoreComputed(symWy, v.dWy, fldWy, 1.0);
    StoreComputed(symWz, v.dWz, fldWz, 1.0);
    StoreComputed(symIt, v.dIt, fldIt, 1.0);
    StoreComputed(symIw, v.dIw, fldIw, 1.0);
    StoreComputed(symTanAlpha, v.dTanAlpha, fldTanAlpha, 0.0);
    StoreComputed(symIu, v.dIu, fldIu, 0.0);
    StoreComputed(symIv, v.dIv, fldIv, 0.0);
    StoreComputed(0, v.dDistU, fldDistU, 0.0);
    StoreComputed(0, v.dDistV, fldDistV, 0.0);
    StoreComputed(symWu, v.dWu, fldWu, 0.0);
    StoreComputed(symWv, v.dWv, fldWv, 0.0);
    StoreComputed(symWpy, 0.0, fldWpy, 1.0);
    StoreComputed(symWpz, 0.0, fldWpz, 1.0);
}

// ---- Classification ----

double CStlProfil_L::LegPartLength(int nPart)
{
    const double h = Dim(fldHeight), b = Dim(fldWidth);
    return std::min(nPart % 2 == 0 ? h : b, (h + b) / 2);
}

BOOL CStlProfil_L::GetOutstandPart(CQvRecordList* pCorners, int nPart, double& rRootStress, double& rTipStress,
                                   double& rLength)
{
    if (nPart != 0 && nPart != 1)
        return FALSE;
    rRootStress = CornerNormalStress(pCorners, 4);
    rTipStress = CornerNormalStress(pCorners, nPart == 0 ? 0 : 5);
    rLength = LegPartLength(nPart);
    return TRUE;
}

int CStlProfil_L::ClassifyLegs(CQvRecordList* pCorners, double dEps)
{
    if (MinCornerNormalStress(pCorners) > kZero)
        return 1;
    const double h = Dim(fldHeight), b = Dim(fldWidth), t = Dim(fldThickness);
    if (IsAbove(Ratio(h, t), 15 * dEps) || IsAbove(Ratio(h + b, 2 * t), 11.5 * dEps))
        return 4;
    return 3;
}

double CStlProfil_L::EffectiveLegLength(CQvRecordList* pCorners, double dEps, int nPart)
{
    const double h = Dim(fldHeight), b = Dim(fldWidth), t = Dim(fldThickness);
    const double dCt = std::min(Ratio(nPart % 2 == 0 ? h : b, t), Ratio(h + b, 2 * t));
    const double dLength = LegPartLength(nPart);
    double dEffective = dLength, dAlpha = 0;
    const int nClass = ClassifyOutstandPart(pCorners, dEps, dCt, nPart, dEffective, dAlpha);
    return nClass == 4 ? dEffective : dLength;
}

BOOL CStlProfil_L::ClassifyInput(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CStalKapTverrResult*& rResult,
                                 CQvRecordList*& rCorners, double& rEps)
{
    rResult = PointResultOf(pForce);
    rCorners = rResult ? rResult->GetCornerList() : nullptr;
    // Without corner stresses there is nothing to classify.
    if (!rResult || !rCorners || rCorners->GetCount() <= 0 || !pMaterial)
        return FALSE;
    // The temperature reductions apply unless the section is compressed.
    rEps = pMaterial->Epsilon(GetMaxThickness(), ForceValue(pForce, frcN) >= 0);
    return rEps > kZero;
}

void CStlProfil_L::WriteWebBucklingFlag(CStalKapTverrResult* pResult, CQvRecordList* pCorners,
                                        CStaalMatQvRec* pMaterial, int nFlangeClass, int nCheckedFlange,
                                        double dWebArea, double dFlangeArea, double dSlenderness)
{
    int nFlag = 1;
    if (GetCompressedFlange(pCorners) == nCheckedFlange)
        nFlag = WebBucklingFlag(WebBucklingFactor(nFlangeClass), pMaterial->ModulusOverYield(GetMaxThickness(), true),
                                dWebArea, dFlangeArea, dSlenderness);
    pResult->SetFieldInt(nFlag, CStalKapTverrResult::fldWebBuckling);
}

int CStlProfil_L::GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry)
{
    CStalKapTverrResult* pResult = nullptr;
    CQvRecordList* pCorners = nullptr;
    double dEps = 0;
    if (!ClassifyInput(pForce, pMaterial, pResult, pCorners, dEps))
        return 0;
    const int nClass = ClassifyLegs(pCorners, dEps);
    if (nClass == 4)
        ComputeEffectiveSection(pResult, EffectiveLegLength(pCorners, dEps, 0),
                                EffectiveLegLength(pCorners, dEps, 1), GeometryUsesPrincipalAxes(pGeometry));
    else
        FillSectionFields(pResult);
    const double h = Dim(fldHeight), b = Dim(fldWidth), t = Dim(fldThickness);
    WriteWebBucklingFlag(pResult, pCorners, pMaterial, nClass, 2, h * t, b * t, Ratio(h, t));
    return nClass;
}

BOOL CStlProfil_L::GeometryUsesPrincipalAxes(CQvRecord* pGeometry)
{
    // The member geometry record decides; until it answers, the effective
    // section is given in the y and z axes.
    return FALSE;
}

void CStlProfil_L::ComputeEffectiveSection(CStalKapTverrResult* pResult, double dL0, double dL1, BOOL bPrincipal)
{
    const double b = Dim(fldWidth);
    const SEffective e = ComputeEffective(b, Dim(fldThickness), dL0, dL1);
    double I1 = e.dIy, I2 = e.dIz;
    if (bPrincipal) {
        const double a = GetPrincipalAngle();
        const double s = std::sin(a), c = std::cos(a);
        I1 = e.dIy * c * c + e.dIz * s * s + e.dProduct * std::sin(2 * a);
        I2 = e.dIy * s * s + e.dIz * c * c - e.dProduct * std::sin(2 * a);
    }
    pResult->SetFieldFloat(float(e.dArea), CStalKapTverrResult::fldArea);
    pResult->SetFieldFloat(float(I1), CStalKapTverrResult::fldIy);
    pResult->SetFieldFloat(float(I2), CStalKapTverrResult::fldIz);
    pResult->SetFieldFloat(float(e.dYe - (b - Dim(fldCz))), CStalKapTverrResult::fldShiftY);
    pResult->SetFieldFloat(float(e.dZe - Dim(fldCy)), CStalKapTverrResult::fldShiftZ);
}

// ---- Section queries ----

double CStlProfil_L::GetRadiusOfGyration(int nAxis)
{
    return Gyration(GetSecondMoment(nAxis, 3, nullptr), Dim(fldArea));
}

double CStlProfil_L::ResultValue(CStalKapTverrResult* pResult, int nFieldId)
{
    return pResult ? pResult->GetFieldFloat(nFieldId) : 0.0;
}

double CStlProfil_L::GetSectionModulus(int nAxis, int nClass, CStalKapTverrResult* pResult)
{
    const double h = Dim(fldHeight), b = Dim(fldWidth), cy = Dim(fldCy), cz = Dim(fldCz);
    switch (nClass) {
    case 1:
    case 2:
        return nAxis == axisY ? Dim(fldWpy) : Dim(fldWpz);
    case 3: {
        // The smaller of the two elastic moduli, where the table gives both.
        auto smaller = [](double w, double w2) { const double m = std::min(w, w2); return m < kZero ? w : m; };
        switch (nAxis) {
        case axisY: return smaller(Dim(fldWy), Dim(fldWy2));
        case axisZ: return smaller(Dim(fldWz), Dim(fldWz2));
        case axisU: return Dim(fldWu) < kZero ? Ratio(Dim(fldIu), Dim(fldDistU)) : Dim(fldWu);
        case axisV: return Dim(fldWv) < kZero ? Ratio(Dim(fldIv), Dim(fldDistV)) : Dim(fldWv);
        default: return 0.0;
        }
    }
    case 4: {
        const double I = GetSecondMoment(nAxis, 4, pResult);
        const double sy = ResultValue(pResult, CStalKapTverrResult::fldShiftY);
        const double sz = ResultValue(pResult, CStalKapTverrResult::fldShiftZ);
        const double a = GetPrincipalAngle(), s = std::sin(a), c = std::cos(a);
        switch (nAxis) {
        case axisY: {
            const double z = cy + sz;
            return Ratio(I, std::max(z, h - z));
        }
        case axisZ: {
            const double y = cz - sy;
            return Ratio(I, std::max(y, b - y));
        }
        case axisU: {
            const double e4 = s * (cz - sy) - c * (cy + sz);
            const double dTop = std::fabs(e4 + h * c), dTip = std::fabs(e4 - b * s);
            return Ratio(I, dTop >= dTip ? dTop : dTip);
        }
        case axisV: {
            const double d = (cy + sz) * s + (cz - sy) * c;
            return Ratio(I, std::max({std::fabs(d), std::fabs(d - b * c), std::fabs(d - h * s)}));
        }
        default: return 0.0;
        }
    }
    default:
        return 0.0;
    }
}

double CStlProfil_L::GetSecondMoment(int nAxis, int nClass, CStalKapTverrResult* pResult)
{
    if (nClass == 4) {
        if (nAxis == axisY || nAxis == axisU)
            return ResultValue(pResult, CStalKapTverrResult::fldIy);
        if (nAxis == axisZ || nAxis == axisV)
            return ResultValue(pResult, CStalKapTverrResult::fldIz);
        return 0.0;
    }
    switch (nAxis) {
    case axisY: return Dim(fldIy);
    case axisZ: return Dim(fldIz);
    case axisU: return Dim(fldIu);
    case axisV: return Dim(fldIv);
    default: return 0.0;
    }
}

double CStlProfil_L::GetArea(int nClass, CStalKapTverrResult* pResult)
{
    return nClass == 4 ? ResultValue(pResult, CStalKapTverrResult::fldArea) : Dim(fldArea);
}

double CStlProfil_L::GetShearArea(int nAxis, int nClass)
{
    if (nClass < 1 || nClass > 4)
        return 0.0;
    if (nAxis == axisY)
        return Dim(fldWidth) * Dim(fldThickness);
    if (nAxis == axisZ || nClass <= 2)
        return Dim(fldShearArea);
    return 0.0;
}

BOOL CStlProfil_L::GetWebAreaAndSlenderness(double& rWebArea, double& rSlenderness)
{
    rWebArea = Dim(fldHeight) * Dim(fldThickness);
    rSlenderness = Ratio(Dim(fldHeight), Dim(fldThickness));
    return TRUE;
}

BOOL CStlProfil_L::GetMajorAxis(int& rAxis)
{
    // The program has no lateral-torsional buckling check for this shape.
    if (CQmtDocument* pDocument = GetDocument())
        pDocument->ShowCheckWarning(kWarningNoLateralBuckling, TRUE, 0);
    return FALSE;
}

double CStlProfil_L::GetFibreDistance(int nAxis)
{
    if (nAxis == axisY)
        return Dim(fldHeight) - Dim(fldCy);
    if (nAxis == axisZ)
        return Dim(fldCz);
    return 0.0;
}

double CStlProfil_L::GetShearCentreDistance(int nAxis, BOOL bOffset)
{
    // The shear centre lies where the leg centre lines cross.
    double dFromFibre = 0;
    if (nAxis == axisY)
        dFromFibre = Dim(fldHeight) - Dim(fldThickness) / 2;
    else if (nAxis == axisZ)
        dFromFibre = Dim(fldThickness) / 2;
    else
        return 0.0;
    return bOffset ? GetFibreDistance(nAxis) - dFromFibre : dFromFibre;
}

double CStlProfil_L::GetMonosymmetryTerm(int nAxis)
{
    const double h = Dim(fldHeight), b = Dim(fldWidth), t = Dim(fldThickness);
    const double Iy = GetSecondMoment(axisY, 3, nullptr), Iz = GetSecondMoment(axisZ, 3, nullptr);
    if (nAxis == axisY) {
        const double zs = GetShearCentreDistance(axisY, TRUE);
        const double c = Dim(fldCy), d = h - t / 2 - c;
        return Ratio(zs * Iy - b * t * d * d * d + t / 4 * (std::pow(c, 4) - std::pow(d, 4)), Iz);
    }
    if (nAxis == axisZ) {
        const double ys = Dim(fldCz) - t / 2;
        const double c = ys, d = (b - t / 2) - c;
        return Ratio(ys * Iz + h * t * c * c * c + t / 4 * (std::pow(c, 4) - std::pow(d, 4)), Iy);
    }
    return 0.0;
}

double CStlProfil_L::GetTorsionalCriticalTerm(double dE, double dG, double dLength)
{
    const double It = GetTorsionConstant(), Iw = GetWarpingConstant();
    if (It < kZero || Iw < kZero || !(dLength > kZero))
        return 0.0;
    const double u0 = GetShearCentreDistance(axisU, TRUE);
    const double iu = GetRadiusOfGyration(axisU), iv = GetRadiusOfGyration(axisV);
    const double i02 = iu * iu + iv * iv + u0 * u0;
    if (!(i02 > kZero))
        return 0.0;
    const double dPiL2 = std::pow(kPi / dLength, 2);
    const double dNT = (dPiL2 * dE * Iw + dG * It) / i02;
    const double dNv = dPiL2 * dE * GetSecondMoment(axisV, 3, nullptr);
    double x1 = 0, x2 = 0;
    if (!SolveQuadratic(1 - u0 * u0 / i02, -(dNT + dNv), dNT * dNv, x1, x2))
        return 0.0;
    return x1;
}

int CStlProfil_L::GetCompressedFlange(CQvRecordList* pCorners)
{
    return CompressedOf(CornerNormalStress(pCorners, 0), CornerNormalStress(pCorners, 4));
}

// ---- Corners and stresses ----

double CStlProfil_L::GetCornerY(int nCorner)
{
    const double cz = Dim(fldCz), b = Dim(fldWidth), t = Dim(fldThickness);
    switch (nCorner) {
    case 0: case 4: return cz;
    case 1: case 2: return cz - t;
    case 3: case 5: return cz - b;
    default: return 0.0;
    }
}

double CStlProfil_L::GetCornerZ(int nCorner)
{
    const double cy = Dim(fldCy), h = Dim(fldHeight), t = Dim(fldThickness);
    switch (nCorner) {
    case 0: case 1: return h - cy;
    case 2: case 3: return t - cy;
    case 4: case 5: return -cy;
    default: return 0.0;
    }
}

double CStlProfil_L::GetPrincipalAngle()
{
    return std::atan(Dim(fldTanAlpha));
}

double CStlProfil_L::GetCornerV(int nCorner)
{
    const double a = GetPrincipalAngle(), s = std::sin(a), c = std::cos(a);
    const double h = Dim(fldHeight), b = Dim(fldWidth), t = Dim(fldThickness);
    const double hv = Dim(fldCz) * s - Dim(fldCy) * c;
    switch (nCorner) {
    case 0: return hv + h * c;
    case 1: return hv + h * c - t * s;
    case 2: return hv + t * (c - s);
    case 3: return hv - b * s + t * c;
    case 4: return hv;
    case 5: return hv - b * s;
    default: return 0.0;
    }
}

double CStlProfil_L::GetCornerMinusU(int nCorner)
{
    const double a = GetPrincipalAngle(), s = std::sin(a), c = std::cos(a);
    const double h = Dim(fldHeight), b = Dim(fldWidth), t = Dim(fldThickness);
    const double hw = Dim(fldCy) * s + Dim(fldCz) * c;
    switch (nCorner) {
    case 0: return hw - h * s;
    case 1: return hw - h * s - t * c;
    case 2: return hw - t * (s + c);
    case 3: return hw - b * c - t * s;
    case 4: return hw;
    case 5: return hw - b * c;
    default: return 0.0;
    }
}

double CStlProfil_L::GetShearStressY(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    if (nCorner == 0 || nCorner == 1)
        return 0.0;
    return CStlProfil::GetShearStressY(pForce, pResult, -1, nClass);
}

double CStlProfil_L::GetShearStressZ(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    if (nCorner == 3 || nCorner == 5)
        return 0.0;
    return CStlProfil::GetShearStressZ(pForce, pResult, -1, nClass);
}

double CStlProfil_L::GetTorsionStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    const double t = Dim(fldThickness);
    const bool bTip = nCorner == 0 || nCorner == 1 || nCorner == 3 || nCorner == 5;
    const double dWall = bTip ? t : 2 * JunctionDiameter(t, t, Dim(fldRadius));
    return std::fabs(Stress(ForceValue(pForce, frcT) * dWall, GetTorsionConstant()));
}

double CStlProfil_L::PrincipalStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass,
                                     int nComponent)
{
    const double a = GetPrincipalAngle(), s = std::sin(a), c = std::cos(a);
    const double N = ForceValue(pForce, frcN);
    const bool bEffective = nClass == 4;
    const double sy = bEffective ? ResultValue(pResult, CStalKapTverrResult::fldShiftY) : 0.0;
    const double sz = bEffective ? ResultValue(pResult, CStalKapTverrResult::fldShiftZ) : 0.0;
    switch (nComponent) {
    case 2: { // bending about u
        const double d = sy * s + sz * c;
        const double M = ForceValue(pForce, frcMy) + (bEffective ? N * d : 0.0);
        if (nCorner < 0)
            return std::fabs(Stress(M, GetSectionModulus(axisU, nClass, pResult)));
        return -Stress(M * (GetCornerV(nCorner) - d), GetSecondMoment(axisU, nClass, pResult));
    }
    case 3: { // bending about v
        const double d = sy * c - sz * s;
        const double M = ForceValue(pForce, frcMz) - (bEffective ? N * d : 0.0);
        if (nCorner < 0)
            return std::fabs(Stress(M, GetSectionModulus(axisV, nClass, pResult)));
        return Stress(M * (GetCornerMinusU(nCorner) - d), GetSecondMoment(axisV, nClass, pResult));
    }
    case 5: // shear along the vertical leg
        if (nCorner == 3 || nCorner == 5)
            return 0.0;
        return std::fabs(Stress(ForceValue(pForce, frcVz) * c + ForceValue(pForce, frcVy) * s, Dim(fldShearArea)));
    case 4: // shear along the horizontal leg
        if (nCorner == 0 || nCorner == 1)
            return 0.0;
        return std::fabs(Stress(ForceValue(pForce, frcVy) * c + ForceValue(pForce, frcVz) * s,
                                Dim(fldWidth) * Dim(fldThickness)));
    default:
        return 0.0;
    }
}

BOOL CStlProfil_L::WritePrincipalCornerStresses(CQvRecord* pForce, CStalKapTverrResult* pResult,
                                                CQvRecordList* pCorners, int nClass)
{
    if (!pCorners)
        return FALSE;
    pCorners->RemoveAll();
    for (int i = 0; i < kCornerCount; ++i) {
        const POSITION pos = pCorners->AddTail();
        CQvRecord* pCorner = pos ? pCorners->GetRecordAt(pos) : nullptr;
        if (!pCorner)
            return FALSE;
        pCorner->SetFieldInt(i, CHjorneSpenning::fldCorner);
    }
    // Component by component, in the order of the family's routine.
    static const int kComponents[] = {1, 2, 3, 5, 4, 6};
    for (const int nComponent : kComponents) {
        for (int i = 0; i < kCornerCount; ++i) {
            CQvRecord* pCorner = pCorners->GetAt(i);
            if (!pCorner)
                return FALSE;
            double dValue = 0;
            if (nComponent == 1)
                dValue = GetAxialStress(pForce, pResult, i, nClass);
            else if (nComponent == 6)
                dValue = GetTorsionStress(pForce, pResult, i, nClass);
            else
                dValue = PrincipalStress(pForce, pResult, i, nClass, nComponent);
            // A stress that cannot be formed leaves the point unchecked.
            if (!std::isfinite(dValue) || std::fabs(dValue) > kNotComputed)
                return FALSE;
            pCorner->SetFieldFloat(float(dValue), nComponent);
        }
    }
    return TRUE;
}
