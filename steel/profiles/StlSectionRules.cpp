/*
 * Combines corner stresses, utilisations and section values into figures that several shapes need,
 * and stores effective sections in a point result. The functions keep no state of their own:
 * callers pass in numbers, corner records or the result record, and get values back or have fields
 * written. Guarded division comes from StlSectionMath and the moment reductions for shear from
 * CStlProfil, whose kNotComputed marks a utilisation that is absent.
 */
#include "steel/profiles/StlSectionRules.h"

#include "framework/records/QvRecordList.h"
#include "steel/checks/HjorneSpenning.h"
#include "steel/profiles/StlSectionMath.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/profiles/StlProfil.h"
#include "steel/profiles/StlRectSum.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using R = CStalKapTverrResult;
using C = CHjorneSpenning;

} // namespace

double CStlSectionRules::Stress(double dForce, double dSectionValue)
{
    return StlSectionMath::Stress(dForce, dSectionValue);
}

BOOL CStlSectionRules::BiaxialExponents(double n, double uy, double uz, double& rAlpha, double& rBeta, int& rCode)
{
    // Code 1 means that both utilisations are missing, 2 that only uz is, 3 that only uy is.
    const double dMissing = CStlProfil::kNotComputed;
    if (uy >= dMissing || uz >= dMissing) {
        rCode = uy >= dMissing ? (uz >= dMissing ? 1 : 3) : 2;
        rAlpha = rBeta = dMissing;
        return FALSE;
    }
    // Where 1.66 / d would exceed 6 (d at or below 1.66 / 6, which takes in
    // a zero or negative d) the cap holds.
    constexpr double kCap = 6.0;
    const double d = 1.0 - 1.13 * n * n;
    // n = 0.5 gives d = 0.7175 and exponents of about 2.31; n = 0.9 gives d = 0.0847, under the
    // limit of about 0.2767, so 6. A NaN fails the comparison and also takes the cap.
    rAlpha = rBeta = d > 1.66 / kCap ? 1.66 / d : kCap;
    rCode = 4;
    return TRUE;
}

int CStlSectionRules::CompressedFlange(CQvRecordList* pCorners, int nTopCorner, int nBottomCorner)
{
    const double dTop = CStlProfil::CornerFieldValue(pCorners, nTopCorner, C::fldSigmaN)
                        + CStlProfil::CornerFieldValue(pCorners, nTopCorner, C::fldSigmaMy);
    const double dBottom = CStlProfil::CornerFieldValue(pCorners, nBottomCorner, C::fldSigmaN)
                           + CStlProfil::CornerFieldValue(pCorners, nBottomCorner, C::fldSigmaMy);
    // Compression is negative: -120 at the top and -40 at the bottom give 1, while equal stresses
    // or two tensions give 0.
    return StlSectionMath::CompressedOf(dTop, dBottom);
}

double CStlSectionRules::MaxAbsShearWithTorsion(CQvRecordList* pCorners, int nCount)
{
    double dMax = -double(CStlProfil::kNotComputed);
    const int n = pCorners ? std::min(nCount, pCorners->GetCount()) : 0;
    for (int i = 0; i < n; ++i) {
        CQvRecord* pCorner = pCorners->GetAt(i);
        if (pCorner)
            dMax = std::max(dMax, std::fabs(double(pCorner->GetFieldFloat(C::fldTauVz))
                                            + double(pCorner->GetFieldFloat(C::fldTauT))));
    }
    return dMax;
}

double CStlSectionRules::ReducedMoment(double n, double m, double vAlong, double vAcross, double dShare, double dWpl,
                                       double dAf, double dLever, double dM, double& rMr)
{
    if (m < CStlProfil::kZero) {
        rMr = CStlProfil::kNotComputed;
        return CStlProfil::kNotComputed;
    }
    const bool bAxial = n > CStlProfil::kZero;
    // With n = 0.4 and dShare = 0.4 the divisor is 0.6 / 0.8 = 0.75. Without axial force rMr only
    // reports kNotComputed, so the next step starts from m instead.
    rMr = bAxial ? CStlProfil::UtilisationRatio(m, (1.0 - n) / (1.0 - 0.5 * dShare)) : double(CStlProfil::kNotComputed);
    const double dReduced = CStlProfil::ReducedMomentWithShear(bAxial ? rMr : m, n, m, vAlong, dWpl, dAf, dLever, dM);
    // Shear across the bending plane acts on the value already reduced for axial force and for
    // shear along it.
    return CStlProfil::ShearReducedUtilisation(dReduced, vAcross);
}

double CStlSectionRules::UnequalFlangesShare(double dArea, double dUpper, double dLower)
{
    // An area of 100 with flanges of 30 and 20 leaves 100 - 45 - 10 = 45, a share of 0.45; with
    // equal flanges this is the area less both.
    const double dRest = dArea - 1.5 * std::max(dUpper, dLower) - 0.5 * std::min(dUpper, dLower);
    return std::clamp(StlSectionMath::Ratio(dRest, dArea), 0.0, 0.5);
}

CQvRecordList* CStlSectionRules::CornersOf(CStalKapTverrResult* pResult)
{
    return pResult ? pResult->GetCornerList() : nullptr;
}

void CStlSectionRules::WriteEffectiveSection(CStalKapTverrResult* pResult, const CStlRectSum& rSection, double dRefY,
                                             double dRefZ)
{
    // The shift is centroid minus reference, so dRefY and dRefZ must be given in the axes the
    // rectangles were added in.
    WriteEffectiveValues(pResult, rSection.Area(), rSection.SecondMomentY(), rSection.SecondMomentZ(),
                         rSection.CentroidY() - dRefY, rSection.CentroidZ() - dRefZ);
}

void CStlSectionRules::WriteEffectiveValues(CStalKapTverrResult* pResult, double dArea, double dIy, double dIz,
                                            double dShiftY, double dShiftZ)
{
    if (!pResult)
        return;
    auto put = [pResult](double dValue, int nFieldId) {
        pResult->SetFieldFloat(std::isfinite(dValue) ? float(dValue) : 0.0f, nFieldId);
    };
    put(dArea, R::fldArea);
    put(dShiftZ, R::fldShiftZ);
    put(dShiftY, R::fldShiftY);
    put(dIy, R::fldIy);
    put(dIz, R::fldIz);
}

void CStlSectionRules::SetWebBucklingFlag(CStalKapTverrResult* pResult, int nFlag)
{
    // A result field like the others the check writes: no listener is told
    // of each point's flag, the views take the results when the run ends.
    if (pResult)
        pResult->SetFieldInt(nFlag, R::fldWebBuckling);
}
