#pragma once
// CStlSectionRules: rules that several steel shapes share beyond the
// section interface: guarded stresses, the closed sections' biaxial
// exponents, compressed-flange test and reduced moments, and the writing of
// an effective section into the point result.

#include "platform/core/WinTypes.h"

class CQvRecordList;
class CStalKapTverrResult;
class CStlRectSum;

class CStlSectionRules {
public:
    // Values of the point result's flange-induced web buckling flag.
    enum : int { webNotChecked = 0, webOk = 1, webNotOk = 2 };

    // dForce / dSectionValue / 1000 (MPa): 0 for a force at or below zero;
    // no stress (infinity, as the interface's own stresses give it) when the
    // section value is zero, negative or not finite, so that the point
    // fails instead of passing on a NaN.
    static double Stress(double dForce, double dSectionValue);

    // The biaxial exponents of the closed sections: alpha = beta =
    // 1.66 / (1 - 1.13 n^2) capped at 6 (also where the denominator is zero
    // or negative), code 4; codes 1-3 with FLT_MAX when a utilisation is
    // missing.
    static BOOL BiaxialExponents(double n, double uy, double uz, double& rAlpha, double& rBeta, int& rCode);
    // 1 when the top corner's N + My stress is below the bottom's and
    // negative, 2 the other way round, else 0.
    static int CompressedFlange(CQvRecordList* pCorners, int nTopCorner, int nBottomCorner);
    // The largest |Vz shear + torsion stress| over the first nCount corner
    // records; -FLT_MAX without any.
    static double MaxAbsShearWithTorsion(CQvRecordList* pCorners, int nCount);

    // The moment utilisation m of a plated closed section reduced for the
    // axial utilisation n (with the section's share dShare of the area
    // outside the flanges) and for the shear utilisations along and across
    // the bending plane; rMr gets the axial-only reduction (FLT_MAX without
    // an axial force). dAf and dLever are the flanges' area and lever arm,
    // dM the moment.
    static double ReducedMoment(double n, double m, double vAlong, double vAcross, double dShare, double dWpl,
                                double dAf, double dLever, double dM, double& rMr);

    // The share of the area outside the flanges of a section with two
    // unequal flanges, as the reduced moment takes it: (A - 1.5 max(Ao, Au)
    // - 0.5 min(Ao, Au)) / A between 0 and 0.5.
    static double UnequalFlangesShare(double dArea, double dUpper, double dLower);

    // The corner records of a point result; none without one.
    static CQvRecordList* CornersOf(CStalKapTverrResult* pResult);
    // Aeff, the centroid shifts from (dRefY, dRefZ) and the effective second
    // moments, with plain sets in the order 21, 25, 24, 22, 23.
    static void WriteEffectiveSection(CStalKapTverrResult* pResult, const CStlRectSum& rSection, double dRefY,
                                      double dRefZ);
    // The same from the values; a value that is not a number (a wall of
    // thickness 0) is written as 0, which leaves the point unchecked.
    static void WriteEffectiveValues(CStalKapTverrResult* pResult, double dArea, double dIy, double dIz,
                                     double dShiftY, double dShiftZ);
    static void SetWebBucklingFlag(CStalKapTverrResult* pResult, int nFlag);
};
