#pragma once
// The beam that both steel programs check alike: two spans of 6 m of IPE
// 300 in S355 on pinned supports under 20 kN/m, held against
// lateral-torsional buckling, in an ultimate and two fire combinations.
// Each program's run has to give every span the figures of the hand
// calculation below: the utilisation of the stresses and, in fire, the
// critical temperature.
//
// Hand calculation. Over the middle support M = qL^2/8 and V = 5qL/8.
// IPE 300: h = 300, tw = 7.1 mm, Iy = 8.356e7 mm4; the largest von Mises
// stress lies at the top of the web over the middle support: sigma = M 150
// / Iy, tau = V / (h tw). S355 up to 40 mm: fy = 355 MPa, GammaM = 1.1, fd
// = 322.73 MPa; in fire fy x ky at the steel's temperature and GammaM 1.0:
// ky = 0.89 at 450 C, 0.625 at 550 C. The critical temperature from mu0 =
// sigma / 355: 39.19 ln(1 / (0.9674 mu0^3.833) - 1) + 482.
// "K1", ultimate, 1.2 times the load: von Mises 207.23 MPa, 0.642.
// "B1", fire at 450 C, the load: 172.69 MPa against 315.95 MPa, 0.547;
// mu0 = 0.486, 589 C.
// "B2", fire at 550 C, 1.2 times the load: 207.23 MPa against 221.88 MPa,
// 0.934; mu0 = 0.584, 559 C.

#include "platform/core/WinTypes.h"

#include <vector>

class CKelvraTestDocument;
class CKombQvRec;
class CScriptedResponder;
class CLastKBRec;

namespace TwoSpanBeam {

constexpr float kL = 6000.0f; // mm
constexpr double kLm = 6.0;   // m
constexpr float kQ = 20.0f;   // kN/m
constexpr double kIy = 8.356e-5, kShearArea = 0.300 * 0.0071, kTop = 0.150; // m
constexpr double kFy = 355.0, kFd = kFy / 1.1;                               // MPa

// The largest von Mises stress (MPa) over the middle support under q.
double VonMises(double q);
// The critical temperature (C) of the degree of utilisation mu0.
double CriticalTemperature(double mu0);

} // namespace TwoSpanBeam

class CTwoSpanChecks {
public:
    // The load and the combinations, added to the document's steel run of
    // two spans of the length kL, each of an IPE 300, held against
    // lateral-torsional buckling from here on.
    explicit CTwoSpanChecks(CKelvraTestDocument& doc);

    // The calculation through the run's calculation options, with the
    // steel check (elastic, larger profiles where bIncrease) and without
    // deflections: the run flags.
    DWORD Calculate(BOOL bIncrease = FALSE);
    // Every span's result of every combination, and the middle support's
    // point result, as the hand calculation has them.
    void ExpectHandFigures() const;
    // A fire combination of the load at the temperature beside them,
    // which the hand calculation leaves out.
    CKombQvRec* AddFire(const char* pszName, float temperature, float factor);
    // With a lateral-torsional buckling length of 1 m on every span, too
    // short for the check at 20 C (lambda_LT' of the ultimate combination
    // below 0,4): no span has a critical temperature in a fire combination,
    // nor in its largest utilisations over the combinations.
    void ExpectNoCriticalTemperatureWithAShortLtbLength();
    // On a beam of HEA 240, whose section turns class 4 in fire between
    // 500 and 600 C: the critical temperature of the fire combination at
    // 450 C stays at or below that degree, under the formula's value.
    void ExpectTheCriticalTemperatureBelowClass4();
    // On a beam of HEA 240: a fire combination at 600 C, where the section
    // is class 4 and the steel is not checked, is told in one message
    // naming the combination and the first span. Without the increase the
    // calculation keeps its statics (the supports of the ultimate
    // combination carry 3/8, 10/8 and 3/8 of its load over a span) without
    // check results; with it the calculation fails as any check that
    // cannot be made, with the profile it started on.
    void ExpectClass4FireRefusalToldOnce(const CScriptedResponder& responder, BOOL bIncrease);

private:
    CKelvraTestDocument& m_doc;
    CLastKBRec* m_pLoad;
    std::vector<CKombQvRec*> m_combinations;
};
