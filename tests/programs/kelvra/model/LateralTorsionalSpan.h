#pragma once
// A beam that both steel programs check for lateral-torsional buckling
// alike: spans of IPE 300 in S355 (E = 210000, G = 80000 MPa, GammaM 1.1)
// under a uniform load q, in an ultimate combination of 1.2 q ("K1") and
// a fire combination of q at 600 C ("B1"). Each program's run has to give
// a span with a lateral-torsional buckling length Llt the figures of the
// hand calculation below, and a span with Llt 0 none.
//
// Hand calculation (load at the shear centre, doubly symmetric profile):
// Mcr = C1 pi^2 E Iz / Llt^2 sqrt((Llt / pi)^2 G It / (E Iz) + Iw / Iz);
// the elastic check takes the elastic modulus: lambda_LT = sqrt(Wel fy /
// Mcr); rolled, alpha_LT = 0.21: phi = (1 + lambda_LT^2 + 0.21 (lambda_LT -
// 0.4)) / 2, chi_LT = 1 / (phi + sqrt(phi^2 - lambda_LT^2)); UtnLT = M /
// (chi_LT Wel fy / GammaM). In fire at 600 C fy x ky = 0.47, E and G x kE
// = 0.31, GammaM 1.0 and chi_LT x 0.8333. The critical temperature takes
// mu0 = the fire combination's utilisation at 20 C (GammaM 1.0).
// IPE 300: Iz = 6.038e6 mm4, It = 2.012e5 mm4, Iw = 1.259e11 mm6, Wel =
// 5.571e5 mm3.
// A span of 7.5 m with Llt 7500 and C1 1.0 under q = 8 kN/m: M = 1.2 q
// L^2 / 8 = 67.5 kNm, Mcr = 67.92 kNm, lambda_LT = 1.706, chi_LT = 0.3026:
// UtnLT 1.241. In fire M = 56.25 kNm, Mcr = 21.06 kNm, lambda_LT = 2.101,
// chi_LT = 0.8333 x 0.2056: UtnLT 3.53; at 20 C UtnLT = 0.940 = mu0: 436 C.
// With Llt 0 the span's largest stress alone, sigma = M / Wel, gives mu0 =
// 0.284 and 672 C.

#include "platform/core/WinTypes.h"

class CKelvraTestDocument;
class CKombQvRec;
class CLastKBRec;

namespace LateralTorsionalSpan {

constexpr double kWel = 5.571e5; // mm3, IPE 300
constexpr float kUltimateFactor = 1.2f;
constexpr float kFireTemperature = 600.0f; // C

// UtnLT of the hand calculation of a moment M (kNm) over a lateral-torsional
// length Llt (mm) with the factor C1, at 20 C (GammaM 1.1, or 1.0 with
// bFireGammaM) or in fire at 600 C.
double HandUtnLT(double M, double Llt, double C1, bool bFire, bool bFireGammaM = false);
// The critical temperature (C) of the degree of utilisation mu0; FLT_MAX
// above 1.
double CriticalTemperature(double mu0);

} // namespace LateralTorsionalSpan

class CLateralTorsionalSpan {
public:
    // The load q (kN/m) on every span and the ultimate combination, with
    // bFire the fire combination too, added to the document's steel run.
    CLateralTorsionalSpan(CKelvraTestDocument& doc, float q, bool bFire);

    // The calculation through the run's calculation options, with the
    // steel check (elastic, a failing member taking the next profile with
    // bIncrease) and without deflections: the run flags.
    DWORD Calculate(BOOL bIncrease = FALSE);
    CKombQvRec* Ultimate() const { return m_pUltimate; }
    CKombQvRec* Fire() const { return m_pFire; }
    // The span's lateral-torsional utilisation and critical temperature of
    // the combination; FLT_MAX for a value not computed.
    double UtnLT(int nSpan, CKombQvRec* pCombination) const;
    double ThetaCr(int nSpan, CKombQvRec* pCombination) const;
    // The span's C1 in its capacity records of the combinations.
    void SetC1(int nSpan, float c1) const;

private:
    CKelvraTestDocument& m_doc;
    CLastKBRec* m_pLoad;
    CKombQvRec* m_pUltimate;
    CKombQvRec* m_pFire;
};

// The document's first span of 7.5 m takes Llt 7500 and q = 8 kN/m; the
// calculation gives it the ultimate and fire figures of the hand
// calculation above, and no critical temperature, since lateral-torsional
// buckling governs at 20 C.
void ExpectSingleSpanHandFigures(CKelvraTestDocument& doc);
