#pragma once
// The formulas of the stability checks of a steel member after NS 3472:
// flexural and lateral-torsional buckling reduction, the elastic critical
// moment, the interaction factors, shear buckling of the web and the
// critical temperature in fire. Plain numbers in, plain numbers out; the
// member check (CStalStavQvElem) gathers the section and material values.

class CStalBuckling {
public:
    CStalBuckling() = delete;

    // Imperfection factor of buckling curve a0 (0) to d (4); 1.0 for any
    // other code (no curve).
    static double ImperfectionFactor(int nCurve);
    // Slenderness Lk / i with Lk in mm and i in m.
    static double Slenderness(double dRadius, double dLength);
    // sqrt(betaA) lambda / (93.9 eps).
    static double RelativeSlenderness(double dSlenderness, double dEps, double dBetaA);
    // chi of flexural buckling: 1 below lambda' 0.2; 0 when phi no longer
    // exceeds lambda' (bGuard is then set); times 1/1.2 in fire above 50 C.
    static double BucklingReduction(double dRelSlenderness, double dAlpha, bool bHotFire, bool& rGuard);
    // chi_LT: 1 below lambda_LT' 0.4; times 1/1.2 in fire above 50 C.
    static double LtbReduction(double dRelSlenderness, double dAlphaLT, bool bHotFire);
    // alpha_LT of a rolled or a welded section.
    static double LtbImperfection(bool bRolled) { return bRolled ? 0.21 : 0.49; }

    // The terms of the elastic critical moment: E and G in kN/m2, L in m,
    // second moment about the other axis, It and Iw in m4 and m6, zg in mm
    // and zj in m.
    struct SCriticalMoment {
        double C1, C2, C3, zg, zj;
        double E, G, L, Iz, It, Iw;
    };
    // Mcr in kNm; 0 when it cannot be formed (no length or stiffness).
    static double CriticalMoment(const SCriticalMoment& m);

    // ky or kz: f the plastic shape term (W/Wel - 1, at least 0), lambda'
    // and beta of the axis, n and chi of the point; mu (at most 0.9, 0 when
    // positive while n/(gammaM chi) exceeds 1) into rMu; k at most 1.5.
    static double InteractionFactor(double f, double dRelSlenderness, double dBeta, double n, double dGammaM,
                                    double dChi, double& rMu);
    // kLT with lambda' and chi of the other axis; at most 1.
    static double LtbInteractionFactor(double dRelSlenderness, double dBeta, double n, double dGammaM, double dChi,
                                       double& rMu);

    // Shear buckling of a web of slenderness hw/tw: FALSE when it does not
    // apply (no eps or eta, or hw/tw up to 72 eps/eta); else chi_w and
    // lambda_w'.
    static bool ShearBuckling(double dWebSlenderness, double dEps, double dEta, double& rChiW, double& rLambdaW);

    // theta_cr (C) of the overall utilisation mu0 at ambient temperature:
    // FLT_MAX above 1; capped at 350 C for class 4 and at 1200 C always.
    static double CriticalTemperature(double dMu0, int nClass);
};
