// The member check of one combination: the stability checks and their
// interaction with the points' section utilisations.
#include "steel/member/StalStavQvElem.h"

#include "framework/records/QvRecordList.h"
#include "platform/core/String.h"
#include "resources/framework_resourcesIds.h"
#include "steel/checks/NotComputed.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalBuckling.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/checks/StalWarnings.h"
#include "steel/checks/SteelZero.h"
#include "steel/member/StalGeomQvRec.h"
#include "steel/member/StalTverrsnitt.h"
#include "steel/profiles/StlProfil.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <utility>

namespace {

// IsHotFire compares with a strict greater-than, so steel at exactly 50 in fire mode still takes
// the ordinary reduction curves and at 51 takes the fire ones.
constexpr double kHotFire = 50.0;
// Above this temperature in fire mode RunMemberCheck refuses a member of class 4 altogether,
// whatever its points can offer. At exactly 350 class 4 is still allowed.
constexpr double kClass4FireLimit = 350.0;
using MR = CStalKapStavResult; // the member's result record
using P = CStalKapTverrResult;

// The member check writes a field only where its value changes: from one
// alternative of a combination to the next most values stay (the
// slendernesses, the reduction factors, what is not computed). A field that
// holds the value already, bit for bit, is left as it is.
bool Holds(float held, float value)
{
    // Comparing bits instead of values settles two cases: 0.0 and -0.0 count as different and are
    // written, while a NaN equals the same NaN and is not written again on each run.
    return std::bit_cast<std::uint32_t>(held) == std::bit_cast<std::uint32_t>(value);
}

void Put(CQvRecord* pRecord, int nFieldId, double value)
{
    // The clamp comes before the narrowing because a double outside the float range has no defined
    // conversion. An infinite value is therefore stored as FLT_MAX, which is also the mark that
    // NotComputed writes.
    const float stored = float(std::clamp(value, -double(FLT_MAX), double(FLT_MAX)));
    if (!Holds(pRecord->GetFieldFloat(nFieldId), stored))
        pRecord->SetFieldFloat(stored, nFieldId);
}

void PutInt(CQvRecord* pRecord, int nFieldId, int value)
{
    if (pRecord->GetFieldInt(nFieldId) != value)
        pRecord->SetFieldInt(value, nFieldId);
}

// Put into fields nFirstFieldId, nFirstFieldId + 1, ... in one write,
// unless the fields hold those values already, bit for bit (held: the
// fields as the record holds them). An alternative of a combination finds
// as a rule the values of the one checked before it where they stay.
template <std::size_t N>
void PutAllUnlessHeld(CQvRecord* pRecord, int nFirstFieldId, const double (&values)[N],
                      const std::array<float, N>& held)
{
    // The values are narrowed first so that they are compared as the record would hold them. The
    // comparison goes by position, so held must list the fields in the order of their ids,
    // starting at nFirstFieldId.
    std::array<float, N> floats;
    for (std::size_t i = 0; i < N; ++i)
        floats[i] = float(std::clamp(values[i], -double(FLT_MAX), double(FLT_MAX)));
    if (std::ranges::equal(floats, held, Holds))
        return;
    // One differing value is enough to write all N fields, including those that already match.
    pRecord->SetFieldFloats(nFirstFieldId, floats);
}

void NotComputed(CQvRecord* pRecord, std::initializer_list<int> fields)
{
    // FLT_MAX stands for a figure that was not computed. A plain 0 would read as a check that was
    // made and found no load.
    for (const int nFieldId : fields)
        Put(pRecord, nFieldId, FLT_MAX);
}

} // namespace

// The working state of one combination's check, made new in CheckRecords. RunMemberCheck fills it
// in order: class, which checks apply, reduction factors and slendernesses, and shear resistance.
// CheckPoint then reads these and gathers the maxima, which WriteMemberResult stores. The
// reduction factors start at 1, so a check that is never made reduces nothing.
struct CStalStavQvElem::SCheck {
    CStaalKapStavRec* pCapacity = nullptr;
    CStalKapStavResult* pResult = nullptr;
    CStaalMatQvRec* pSteel = nullptr;
    CStalGeomQvRec* pGeometry = nullptr;
    std::vector<SCheckPoint> points;
    int nClass = 0;
    // bBraced, bFree and bLT change meaning on the way. They first say that a check is asked for
    // and applies, and after the slendernesses are known they also require a member slender enough
    // to need it. CheckPoint and WriteMemberResult see the narrowed flags.
    bool bBraced = false, bFree = false, bTorsional = false, bLT = false, bCompressed = false;
    int nLtAxis = 0;
    double gammaM = 1.0;
    double chiY = 1, chiZ = 1, chiT = 1, chiZEff = 1, chiLT = 1;
    double lamY = 0, lamZ = 0, lamT = 0, lamLT = 0;
    bool bShear = false;
    double chiW = 0, lamW = 0, tauB = 0;
    // Makes the first point fill the governing values even when its utilisation is 0. Otherwise
    // the capacity and factors of an unloaded member would stay at their start values instead of
    // coming from a real point.
    bool bFirstPoint = true;
    bool bHotFire = false;
    // The member maxima, with the values at the governing point.
    struct SBuckling {
        double utn = 0, nChi = 0, mu = 0, k = 1, capacity = 0;
    } y, z;
    struct SLateral {
        double utn = 0, mdb = 0, mu = FLT_MAX, k = 1;
    } lt;
    double utnS = 0, vonMises = 0, shear = 0;
    int nWeb = 0;
    // The shape terms of the interaction factors about y and z (W of the
    // member's class, at most 3, over Wel, less 1) of the geometry of the
    // points checked last: the profile's own moduli, which the points of
    // one geometry share.
    struct SShapeTerms {
        // Tells which geometry the two terms belong to. CheckPoint empties them when a point
        // brings another geometry, so a member with one profile throughout works each term out at
        // most once.
        CStalGeomQvRec* pGeometry = nullptr;
        std::optional<double> y, z;
    } shape;
};

bool CStalStavQvElem::IsHotFire(CStaalMatQvRec* pSteel)
{
    // Without a steel record the answer is no, so this may be asked before RunMemberCheck has
    // tested that there is one.
    return pSteel && pSteel->IsFireMode() && pSteel->GetTemperature() > kHotFire;
}

double CStalStavQvElem::RelativeSlenderness(double dRadius, double dLength, bool bActive, double dEps, double dBetaA,
                                            double& rSlenderness)
{
    // The plain slenderness goes back through rSlenderness for the result record, while the return
    // value is the relative one that the reduction curves take. Both are formed for an inactive
    // check too, only without the warning.
    rSlenderness = CStalBuckling::Slenderness(dRadius, dLength);
    if (rSlenderness > 250.0 && bActive)
        CStalWarnings::Raise(this, CStalWarnings::warnSlenderness);
    return CStalBuckling::RelativeSlenderness(rSlenderness, dEps, dBetaA);
}

double CStalStavQvElem::Reduction(const SCheck& check, double dRelSlenderness, double dAlpha, bool bActive)
{
    bool bGuard = false;
    const double chi = CStalBuckling::BucklingReduction(dRelSlenderness, dAlpha, check.bHotFire, bGuard);
    if (bGuard && bActive)
        CStalWarnings::Raise(this, CStalWarnings::warnSlenderness);
    return chi;
}

// Where flexural buckling about an axis writes its values; betaA only
// about y.
struct CStalStavQvElem::SFlexuralFields {
    int nAxis, nCurve, nAlpha, nBetaA, nChi, nLambda, nRelLambda;
};

double CStalStavQvElem::FlexuralBuckling(SCheck& rCheck, const SFlexuralFields& f, double dLength, bool bActive,
                                         double& rRelSlenderness)
{
    CStalKapStavResult* pResult = rCheck.pResult;
    CStalGeomQvRec* pGeometry = rCheck.pGeometry;
    const double eps = rCheck.pSteel->Epsilon(pGeometry->GetMaxThickness(), true);
    const double i = pGeometry->GetRadiusOfGyration(f.nAxis);
    double lambda = 0.0, lam = 0.0, betaA = 1.0;
    // Up to class 3 the whole section works, so betaA is 1 and one slenderness serves every point.
    // In class 4 the effective area follows each point's own result, so the points must be gone
    // through.
    if (rCheck.nClass < 4) {
        lam = RelativeSlenderness(i, dLength, bActive, eps, 1.0, lambda);
    } else {
        // The most slender of the points' effective sections; the smallest
        // betaA is reported.
        lam = -1.0;
        // The start values suit a maximum and a minimum. A slenderness that comes out as NaN also
        // leaves lam as it was, since std::max keeps its first argument then. If no point gives a
        // number, lam stays -1 and chi becomes 0 below.
        betaA = FLT_MAX;
        for (const SCheckPoint& point : rCheck.points) {
            CStalGeomQvRec* pOwn = point.section.pGeometry;
            const double gross = pOwn ? pOwn->GetArea(1, nullptr) : 0.0;
            // The effective share of the area: 4000 effective of 5000 gross gives 0.8. A point
            // without geometry or area gets 0 instead of a division by zero.
            const double ba = gross > kSteelZero ? pOwn->GetArea(4, point.pResult) / gross : 0.0;
            double l = 0.0;
            lam = std::max(lam, RelativeSlenderness(i, dLength, bActive, eps, ba, l));
            lambda = std::max(lambda, l);
            betaA = std::min(betaA, ba);
        }
    }
    const int nCurve = BucklingCurveOf(pGeometry, rCheck.pSteel, f.nAxis);
    const double alpha = CStalBuckling::ImperfectionFactor(nCurve);
    rRelSlenderness = lam;
    PutInt(pResult, f.nCurve, nCurve);
    Put(pResult, f.nAlpha, alpha);
    if (f.nBetaA >= 0)
        Put(pResult, f.nBetaA, betaA);
    Put(pResult, f.nLambda, lambda);
    Put(pResult, f.nRelLambda, lam);
    // A slenderness that cannot be formed fails only an active check.
    const double chi = lam >= 0.0 && std::isfinite(lam) ? Reduction(rCheck, lam, alpha, bActive) : 0.0;
    // Stored whether the check is active or not. When it is off, WriteMemberResult later marks chi
    // as not computed but leaves the curve, alpha and the slendernesses standing for information.
    Put(pResult, f.nChi, chi);
    // An inactive check answers 1 even where its stored chi is lower, so it neither stops
    // RunMemberCheck nor reduces anything in the interaction.
    return bActive ? chi : 1.0;
}

double CStalStavQvElem::TorsionalBuckling(SCheck& rCheck)
{
    const bool bActive = rCheck.bTorsional;
    CStaalMatQvRec* pSteel = rCheck.pSteel;
    CStalGeomQvRec* pGeometry = rCheck.pGeometry;
    // The member keeps lengths in mm, hence the division by 1000 for metres. The factor 1000 on
    // the moduli matches the one on the yield strength in the slenderness below, so the two must
    // be changed together.
    const double ncr = pGeometry->GetTorsionalCriticalTerm(1000.0 * pSteel->Modulus(true),
                                                           1000.0 * pSteel->ShearModulus(true), m_fFreeLength / 1000.0);
    double A = pGeometry->GetArea(3, nullptr);
    if (rCheck.nClass == 4) {
        A = FLT_MAX;
        for (const SCheckPoint& point : rCheck.points)
            if (CStalGeomQvRec* pOwn = point.section.pGeometry)
                A = std::min(A, pOwn->GetArea(4, point.pResult));
    }
    const double fy = pSteel->YieldStrength(pGeometry->GetMaxThickness(), true);
    const double lamT = std::sqrt(1000.0 * A * fy / ncr);
    // A critical load of 0 gives an infinite root and a negative one gives NaN. The negated
    // comparison catches NaN as well, which a plain test for below 0 would let through.
    if (!(lamT >= 0.0) || !std::isfinite(lamT))
        return bActive ? 0.0 : 1.0;
    // Kept for an inactive check too, since RunMemberCheck reads lamT when it decides whether
    // buckling about z can be left out.
    rCheck.lamT = lamT;
    double chiT = 1.0;
    if (lamT > 0.2 && bActive)
        chiT = Reduction(rCheck, lamT,
                         CStalBuckling::ImperfectionFactor(BucklingCurveOf(pGeometry, pSteel, CStlProfil::axisZ)),
                         true);
    // Reads back the chi that FlexuralBuckling stored for the z axis, so that call must come
    // first. The z fields then show the lower factor: with 0.62 stored and chiT 0.55 they become
    // 0.55 and lamT. The value in rCheck.chiZ stays 0.62, because the lateral-torsional
    // interaction uses flexural buckling alone.
    if (chiT < rCheck.pResult->Value(MR::fldChiZ)) {
        Put(rCheck.pResult, MR::fldChiZ, chiT);
        Put(rCheck.pResult, MR::fldRelLambdaZ, lamT);
    }
    return chiT;
}

double CStalStavQvElem::CriticalMoment(SCheck& rCheck, double dLength)
{
    CStaalMatQvRec* pSteel = rCheck.pSteel;
    CStalGeomQvRec* pGeometry = rCheck.pGeometry;
    const int nAxis = rCheck.nLtAxis;
    const int nOther = nAxis == CStlProfil::axisY ? CStlProfil::axisZ : CStlProfil::axisY;
    // The sign of the moment at the middle point decides the side of the
    // shear centre.
    const CStaalKapSnittRec* pMiddle = rCheck.points[rCheck.points.size() / 2].pForces;
    // The index size / 2 picks the third of five points and also the third of four. The points
    // must not be empty, which RunMemberCheck has made sure of. A moment of exactly 0 counts as
    // not positive.
    const bool bPositive = (nAxis == CStlProfil::axisY ? pMiddle->GetMy() : pMiddle->GetMz()) > 0.0f;
    CStaalKapStavRec* c = rCheck.pCapacity;
    // The lateral stiffness comes from the second moment about the other axis, since a member bent
    // about one axis buckles sideways about the other. The C factors and zg are taken from the
    // capacity record, so they can differ between combinations.
    const CStalBuckling::SCriticalMoment m{c->GetC1(),
                                           c->GetC2(),
                                           c->GetC3(),
                                           c->GetZg(),
                                           pGeometry->GetSignedOffset(nAxis, bPositive),
                                           1000.0 * pSteel->Modulus(true),
                                           1000.0 * pSteel->ShearModulus(true),
                                           dLength / 1000.0,
                                           pGeometry->GetSecondMoment(nOther, 3, nullptr),
                                           pGeometry->GetTorsionConstant(),
                                           pGeometry->GetWarpingConstant()};
    return CStalBuckling::CriticalMoment(m);
}

double CStalStavQvElem::LtbSlenderness(SCheck& rCheck, double fy)
{
    CStalGeomQvRec* pGeometry = rCheck.pGeometry;
    const int nAxis = rCheck.nLtAxis;
    double W = pGeometry->GetSectionModulus(nAxis, rCheck.nClass, nullptr);
    if (rCheck.nClass == 4) {
        // In class 4 the effective modulus differs from point to point, and the smallest one is
        // used for the whole member. Points without geometry are skipped.
        W = FLT_MAX;
        for (const SCheckPoint& point : rCheck.points)
            if (CStalGeomQvRec* pOwn = point.section.pGeometry)
                W = std::min(W, pOwn->GetSectionModulus(nAxis, 4, point.pResult));
    }
    const double Wel = pGeometry->GetSectionModulus(nAxis, 3, nullptr);
    const double Wpl = pGeometry->GetSectionModulus(nAxis, 1, nullptr);
    // Asked for lateral-torsional buckling only (LtbLength).
    const double mcr = CriticalMoment(rCheck, double(m_fLtbLength));
    double betaW = 1.0;
    // The elastic modulus steps in when the class's own modulus is smaller than it, or when there
    // is no plastic modulus to divide by; betaW then stays 1. Otherwise betaW is the ratio to the
    // plastic modulus: in class 3 with Wel 500 and Wpl 560 it becomes 0.893, and in class 1 it is
    // 1.
    if ((Wel > W && rCheck.nClass < 4) || std::fabs(Wpl) < kSteelZero)
        W = Wel;
    else
        betaW = W / Wpl;
    Put(rCheck.pResult, MR::fldBetaW, betaW);
    Put(rCheck.pResult, MR::fldMcr, mcr);
    // A critical moment of 0 or below makes this infinite or NaN. LateralTorsionalBuckling turns
    // that into 0, on which RunMemberCheck gives up the combination.
    return std::sqrt(1000.0 * W * fy / mcr);
}

double CStalStavQvElem::LateralTorsionalBuckling(SCheck& rCheck)
{
    // Not asked for: the shape is not asked whether it can be checked.
    if (!rCheck.bLT) {
        rCheck.lamLT = 0.0;
        return 1.0;
    }
    const double fy = rCheck.pSteel->YieldStrength(rCheck.pGeometry->GetMaxThickness(), true);
    const double lam = LtbSlenderness(rCheck, fy);
    // No critical moment: the check cannot be carried out.
    if (!(lam >= 0.0) || !std::isfinite(lam))
        return 0.0;
    const double chi =
        CStalBuckling::LtbReduction(lam, CStalBuckling::LtbImperfection(rCheck.pGeometry->IsRolled()), rCheck.bHotFire);
    rCheck.lamLT = lam;
    Put(rCheck.pResult, MR::fldChiLT, chi);
    Put(rCheck.pResult, MR::fldRelLambdaLT, lam);
    return chi;
}

bool CStalStavQvElem::ShearBuckling(SCheck& rCheck)
{
    double Aw = 0.0, hwtw = 0.0;
    // A false answer only leaves shear buckling out: the caller stores it in bShear and goes on.
    // This differs from the other stability checks, where a 0 stops the whole member check.
    if (!rCheck.pGeometry->GetWebAreaAndSlenderness(Aw, hwtw))
        return false;
    CStaalMatQvRec* pSteel = rCheck.pSteel;
    const double t = rCheck.pGeometry->GetMaxThickness();
    if (!CStalBuckling::ShearBuckling(hwtw, pSteel->Epsilon(t, true), pSteel->Eta(), rCheck.chiW, rCheck.lamW))
        return false;
    // The design shear stress at buckling. With chiW 0.8, yield strength 355 and gammaM 1.1 it is
    // 284 / 1.905, about 149. gammaM must already be set in rCheck.
    rCheck.tauB = rCheck.chiW * pSteel->YieldStrength(t, true) / (std::numbers::sqrt3 * rCheck.gammaM);
    // CheckPoint divides by tauB whenever bShear is set, so a resistance of practically 0 has to
    // switch the check off here.
    return rCheck.tauB > kSteelZero;
}

BOOL CStalStavQvElem::CheckMember(CStaalKapStavRec* pCapacity, CStalKapStavResult* pResult, BOOL& rPassed)
{
    // Records and sections are two lists matched by index and live for this call only. If the
    // search stops at a point without records, the lists may differ in length, and CheckPointsOf
    // then refuses the combination.
    SPreparedCombination records;
    Sections sections;
    FindCapacityRecords(pCapacity, records, sections);
    return CheckRecords(records, sections, pResult, rPassed);
}

BOOL CStalStavQvElem::CheckRecords(const SPreparedCombination& records, const Sections& sections,
                                   CStalKapStavResult* pResult, BOOL& rPassed)
{
    // Set before anything can refuse, so a caller that looks only at rPassed never takes an
    // unchecked member for one that holds.
    rPassed = FALSE;
    // In the critical temperature run this field carries the utilisation instead. A passed check
    // has at most 1.0 there, so 2.0 cannot be mistaken for one, and it is in place before the
    // check can be refused.
    if (m_bInCriticalRun)
        Put(pResult, MR::fldThetaCr, 2.0);
    SCheck check;
    check.pCapacity = records.pCapacity;
    check.pResult = pResult;
    check.pSteel = GetSteel();
    check.bHotFire = IsHotFire(check.pSteel);
    check.pGeometry = GetGeometry();
    // CheckPointsOf comes first because it fills check.points. It does so even when it answers
    // false, and the loop below then clears the results of the points that were found.
    if (CheckPointsOf(records, sections, check.points) && RunMemberCheck(check, rPassed))
        return TRUE;
    // Not checked: no figure of an earlier run (another temperature, grade
    // or profile) stays behind as if it were this one's.
    MarkNotComputed(*pResult, MR::fldCurveY, MR::fldPlateBuckling, {MR::fldClass});
    // Covers the fields that CheckPoint writes, also for points that were done before a later one
    // stopped the check. What the section check wrote outside these two ranges is left alone.
    for (const SCheckPoint& point : check.points) {
        MarkNotComputed(*point.pResult, P::fldUtnY, P::fldUtnLT);
        MarkNotComputed(*point.pResult, P::fldShearBuckling, P::fldLambdaW);
    }
    return FALSE;
}

bool CStalStavQvElem::RunMemberCheck(SCheck& rCheck, BOOL& rPassed)
{
    CStalKapStavResult* pResult = rCheck.pResult;
    // No points, material or profile: nothing is checked, and nothing passes.
    if (rCheck.points.empty() || !rCheck.pSteel || !rCheck.pGeometry || !rCheck.pGeometry->GetStlProfil())
        return false;
    rCheck.gammaM = rCheck.pSteel->GammaM(true);

    // The member's class: the largest of its points'.
    const bool bHot350 = rCheck.pSteel->IsFireMode() && rCheck.pSteel->GetTemperature() > kClass4FireLimit;
    // Starts from the temperature alone; the loop withdraws it when a class 4 point has no
    // geometry that uses corner points. One such point is enough to refuse the member.
    bool bClass4Allowed = !bHot350;
    // Two classes are followed. nStored is the largest class held in the point results and is what
    // gets reported, while rCheck.nClass is the one designed with. With elastic theory a point
    // stored as class 1 is reported as 1 but designed as 3.
    int nStored = 0;
    for (SCheckPoint& point : rCheck.points) {
        const int nClass = point.pPoint->SectionClassOf(point.pForces, point.pResult, FALSE, point.section);
        point.nDesignClass = nClass;
        if (point.section.pGeometry)
            nStored = std::max(nStored, point.pResult->GetSectionClass());
        rCheck.nClass = std::max(rCheck.nClass, nClass);
        if (nClass == 4 && !(point.section.pGeometry && point.section.pGeometry->UsesCornerPoints()))
            bClass4Allowed = false;
        // Compression is negative. One compressed point makes the buckling checks apply to the
        // whole member, and the tolerance keeps rounding noise around 0 from doing so.
        rCheck.bCompressed = rCheck.bCompressed || point.pForces->GetN() < -kSteelZero;
    }
    PutInt(pResult, MR::fldClass, nStored);
    if (rCheck.nClass < 1)
        return false;
    // The class was already written above, so it can still be seen after the refusal. The warning
    // is raised only when the temperature is the reason.
    if (rCheck.nClass == 4 && !bClass4Allowed) {
        if (bHot350)
            CStalWarnings::Raise(this, CStalWarnings::warnFireClass4, CheckPlace(rCheck.pCapacity));
        return false;
    }
    const bool bPlastic = rCheck.nClass < 3;

    // What is asked for and applies (the Is...Checked of the combination).
    const bool bFreeAsked = m_bFreeBuckling && rCheck.bCompressed;
    // A member in tension throughout has no flexural buckling, so a check asked for is passed over
    // and a buckling length of 0 does not matter for it.
    rCheck.bBraced = m_bBracedBuckling && rCheck.bCompressed;
    // Both constants must be present, since a profile without one of them is not checked for
    // torsional buckling here. The buckling about z goes on regardless.
    rCheck.bTorsional = bFreeAsked && rCheck.pGeometry->GetTorsionConstant() > kSteelZero
                       && rCheck.pGeometry->GetWarpingConstant() > kSteelZero;
    rCheck.bFree = bFreeAsked || rCheck.bTorsional;
    // IsVippingChecked of the member's geometry.
    rCheck.bLT = m_bLateralBuckling && rCheck.pGeometry->GetMajorAxis(rCheck.nLtAxis)
                 && LateralMomentApplies(rCheck.points, rCheck.nLtAxis);
    // The critical temperature holds only for a member that needs no
    // stability check, neither at 20 C nor at the combination's
    // temperature: a check asked for counts also where its slenderness at
    // 20 C leaves it out below, since the slenderness grows as the steel
    // heats.
    const bool bStability = rCheck.bBraced || rCheck.bFree || rCheck.bLT;
    if (bStability && !m_bInCriticalRun)
        Put(pResult, MR::fldThetaCr, MR::kThetaCrNotComputed);

    // A buckling check that applies over a length of 0 has no slenderness;
    // a restraint all along is the check switched off, never assumed.
    if ((rCheck.bBraced && !(m_fBracedLength > 0.0f)) || (bFreeAsked && !(m_fFreeLength > 0.0f))
        || (rCheck.bLT && !(m_fLtbLength > 0.0f)))
        return false;
    constexpr SFlexuralFields kY{CStlProfil::axisY, MR::fldCurveY, MR::fldImperfectionY, MR::fldBetaA,
                                 MR::fldChiY,        MR::fldLambdaY, MR::fldRelLambdaY};
    constexpr SFlexuralFields kZ{CStlProfil::axisZ, MR::fldCurveZ, MR::fldImperfectionZ, -1,
                                 MR::fldChiZ,        MR::fldLambdaZ, MR::fldRelLambdaZ};
    // The order matters: TorsionalBuckling compares with the chi that the z call has just stored,
    // and the slendernesses set here decide below which checks remain.
    rCheck.chiY = FlexuralBuckling(rCheck, kY, m_fBracedLength, rCheck.bBraced, rCheck.lamY);
    rCheck.chiZ = FlexuralBuckling(rCheck, kZ, m_fFreeLength, bFreeAsked, rCheck.lamZ);
    rCheck.chiT = TorsionalBuckling(rCheck);
    rCheck.chiZEff = std::min(rCheck.chiZ, rCheck.chiT);
    // A factor of 0 means that an active check could not be carried out, as inactive ones answer
    // 1. Stopping here also keeps CheckPoint from dividing by 0.
    if (rCheck.chiY < kSteelZero || rCheck.chiZ < kSteelZero || rCheck.chiT < kSteelZero)
        return false;
    rCheck.chiLT = LateralTorsionalBuckling(rCheck);
    if (rCheck.chiLT < kSteelZero)
        return false;

    // Members this stocky need no reduction, so the checks are dropped once their slendernesses
    // are known. Buckling about z goes only when both modes are below the limit: lamZ 0.15 with
    // lamT 0.30 keeps it. With a flag off, CheckPoint gives utilisation 0 and WriteMemberResult
    // marks the group as not computed.
    rCheck.bBraced = rCheck.bBraced && !(rCheck.lamY < 0.2);
    rCheck.bFree = rCheck.bFree && !(rCheck.lamZ < 0.2 && rCheck.lamT < 0.2);
    rCheck.bLT = rCheck.bLT && !(rCheck.lamLT < 0.4);

    // Must come before the points, which divide their shear stress by the tauB found here.
    rCheck.bShear = ShearBuckling(rCheck);
    for (const SCheckPoint& point : rCheck.points)
        if (!CheckPoint(rCheck, point))
            return false;

    const CString method = AfxLoadString(bPlastic ? IDS_STAL_METHOD_PLASTIC : IDS_STAL_METHOD_ELASTIC);
    if (pResult->GetFieldString(MR::fldMethod) != method)
        pResult->SetFieldString(method, MR::fldMethod);
    WriteMemberResult(rCheck);
    // The largest utilisation decides, and checks that are off contribute 0. With 0.93, 0.41, 0,
    // 0.78 and 0.50 the member passes at 0.93, unless some point's web buckling has state 2, which
    // fails it whatever the figures say.
    const double H = std::max({rCheck.y.utn, rCheck.z.utn, rCheck.lt.utn, rCheck.utnS, rCheck.shear});
    rPassed = H <= 1.0 && rCheck.nWeb != 2;
    // A member with a stability check asked for gets no critical
    // temperature, as one that fails at 20 C.
    if (m_bInCriticalRun)
        Put(pResult, MR::fldThetaCr, rPassed && !bStability ? H : 2.0);
    return true;
}

bool CStalStavQvElem::CheckPointsOf(const SPreparedCombination& records, const Sections& sections,
                                    std::vector<SCheckPoint>& rPoints)
{
    rPoints.clear();
    rPoints.reserve(records.points.size());
    // Stops at the shorter list, so points and sections stay paired. The design class starts at 0
    // and is filled in by RunMemberCheck.
    for (std::size_t i = 0; i < records.points.size() && i < sections.size(); ++i) {
        const SPreparedPoint& point = records.points[i];
        rPoints.push_back({point.pPoint, point.pForces, point.pResult, sections[i], 0});
    }
    return records.points.size() == sections.size();
}

// The moment and the compressed corner may come from different points. Corners are no longer read
// once a compressed one is found. The axis must already have been set by GetMajorAxis.
bool CStalStavQvElem::LateralMomentApplies(const std::vector<SCheckPoint>& points, int nAxis)
{
    const bool bY = nAxis == CStlProfil::axisY;
    bool bMoment = false, bCompressed = false;
    for (const SCheckPoint& point : points) {
        bMoment = bMoment || std::fabs(bY ? point.pForces->GetMy() : point.pForces->GetMz()) > kSteelZero;
        if (CStalGeomQvRec* pOwn = bCompressed ? nullptr : point.section.pGeometry) {
            CQvRecordList* pCorners = point.pResult->GetCornerList();
            bCompressed = (bY ? pOwn->MinCornerStressNy(pCorners) : pOwn->MinCornerStressNz(pCorners)) < -kSteelZero;
        }
        if (bMoment && bCompressed)
            return true;
    }
    return false;
}

bool CStalStavQvElem::CheckPoint(SCheck& rCheck, const SCheckPoint& point)
{
    CStalTverrsnitt* pPoint = point.pPoint;
    CStaalKapSnittRec* pForces = point.pForces;
    CStalKapTverrResult* pResult = point.pResult;
    CStalGeomQvRec* pOwn = point.section.pGeometry;
    const double fd = point.section.fd;
    // Written as a negation so that a design strength of NaN is refused too. One such point makes
    // the check of the whole member fail to be carried out.
    if (!pOwn || !(fd > kSteelZero))
        return false;
    constexpr int Y = CStlProfil::axisY, Z = CStlProfil::axisZ;
    // The lower-case values are the point's utilisations from its section check, which therefore
    // must have run before. N is the force itself, whose sign later picks the lateral-torsional
    // formula.
    const double n = pResult->GetN(), my = pResult->GetMy(), mz = pResult->GetMz();
    const double N = pForces->GetN();
    // The resistances of the section check's own class, so that the
    // capacities shown are those the utilisations divide by.
    // Worked out where a governing value takes them.
    const int nClass = point.nDesignClass;
    const auto NplRd = [&] { return 1000.0 * pOwn->GetArea(nClass, pResult) * fd; };
    const auto MyRd = [&] { return 1000.0 * pOwn->GetSectionModulus(Y, nClass, pResult) * fd; };
    const auto MzRd = [&] { return 1000.0 * pOwn->GetSectionModulus(Z, nClass, pResult) * fd; };
    CQvRecordList* pCorners = pResult->GetCornerList();

    CStaalKapStavRec* c = rCheck.pCapacity;
    // Class 4 is treated as 3 here, so its shape term is 0 and the effective section does not
    // enter the interaction factors.
    const int nW = std::min(rCheck.nClass, 3);
    if (rCheck.shape.pGeometry != pOwn)
        rCheck.shape = {pOwn, std::nullopt, std::nullopt};
    const auto shapeTerm = [&](int nAxis) {
        std::optional<double>& rTerm = nAxis == Y ? rCheck.shape.y : rCheck.shape.z;
        if (!rTerm) {
            const double Wel = pOwn->GetSectionModulus(nAxis, 3, pResult);
            // The gain of the class's modulus over the elastic one: 560 against 500 gives 0.12,
            // and class 3 gives 0. It is held at 0 from below, and a missing elastic modulus gives
            // 0 instead of a division by zero.
            rTerm = Wel > kSteelZero ? std::max(0.0, pOwn->GetSectionModulus(nAxis, nW, pResult) / Wel - 1.0) : 0.0;
        }
        return *rTerm;
    };
    double muY = 0.0, muZ = 0.0, muLT = FLT_MAX;
    double ky = 1.0, kz = 1.0, kLT = 1.0;
    // When a check is off its k stays 1, so its moment still enters the other axis's sum at full
    // value.
    if (rCheck.bBraced)
        ky = CStalBuckling::InteractionFactor(shapeTerm(Y), rCheck.lamY, c->GetBetaMy(), n, rCheck.gammaM,
                                              rCheck.chiY, muY);
    if (rCheck.bFree)
        kz = CStalBuckling::InteractionFactor(shapeTerm(Z), rCheck.lamZ, c->GetBetaMz(), n, rCheck.gammaM,
                                              rCheck.chiZEff, muZ);
    const bool bLtY = rCheck.nLtAxis == Y;
    // Without any compression in the member kLT stays 1 and muLT stays at the mark for not
    // computed. The slenderness and chi are those of the axis across the bending, because that is
    // the way the member moves sideways.
    if (rCheck.bLT && rCheck.bCompressed)
        kLT = CStalBuckling::LtbInteractionFactor(bLtY ? rCheck.lamZ : rCheck.lamY,
                                                  bLtY ? c->GetBetaMy() : c->GetBetaMz(), n, rCheck.gammaM,
                                                  bLtY ? rCheck.chiZ : rCheck.chiY, muLT);

    // Both moments count in each sum; only the axial share is raised by the factor of its own
    // axis. With ky 1.1, my 0.4, kz 1.0, mz 0.1, n 0.3 and chiY 0.75 this is 0.44 + 0.10 + 0.40 =
    // 0.94.
    const double utnY = rCheck.bBraced ? ky * my + kz * mz + n / rCheck.chiY : 0.0;
    const double utnZ = rCheck.bFree ? ky * my + kz * mz + n / rCheck.chiZEff : 0.0;
    double utnLT = 0.0;
    if (rCheck.bLT) {
        const double m = bLtY ? my : mz;
        if (N >= 0.0) {
            double mr = m;
            if (N >= kSteelZero) {
                // Tension relieves the compressed flange.
                const double s = bLtY ? pOwn->MinCornerStressNy(pCorners) : pOwn->MinCornerStressNz(pCorners);
                // The smaller value is taken, so tension never raises the moment share. A corner
                // stress of -150 with fd 320 gives 0.469; against m 0.6 it governs, and with chiLT
                // 0.8 the utilisation is 0.586.
                mr = std::min(m, std::fabs(s) / fd);
            }
            utnLT = mr / rCheck.chiLT;
        } else {
            // In compression the axial share is divided by the lower of the two flexural factors,
            // without the torsional one. The moment about the other axis is added without the
            // lateral-torsional reduction.
            utnLT = kLT * m / rCheck.chiLT + n / std::min(rCheck.chiZ, rCheck.chiY) + (bLtY ? kz * mz : ky * my);
        }
    }
    // Each run of fields in one write: the point results are many, and cold.
    PutAllUnlessHeld(pResult, P::fldUtnY, {utnY, utnZ, utnLT},
                     {pResult->GetUtnY(), pResult->GetUtnZ(), pResult->GetUtnLT()});
    const std::array<float, 3> heldShear{pResult->GetShearBuckling(), pResult->GetChiW(), pResult->GetLambdaW()};
    double shear = 0.0;
    if (rCheck.bShear) {
        // The corners are read only here: a member check is bound by them.
        const double tauMax = pOwn->GetMaxAbsValue(pCorners, pCorners ? pCorners->GetCount() : 0);
        // bShear guarantees a tauB above 0. When it is off, the local value stays 0 so that the
        // FLT_MAX written to the record never reaches the maxima.
        shear = tauMax / rCheck.tauB;
        PutAllUnlessHeld(pResult, P::fldShearBuckling, {shear, rCheck.chiW, rCheck.lamW}, heldShear);
    } else {
        PutAllUnlessHeld(pResult, P::fldShearBuckling, {FLT_MAX, FLT_MAX, FLT_MAX}, heldShear);
    }

    const bool bFirst = std::exchange(rCheck.bFirstPoint, false);
    // All five values are taken from the same point, so the reported factors belong to the
    // reported utilisation. On a tie the earlier point stays, and NplRd is worked out only when a
    // point takes over.
    if (bFirst || utnY > rCheck.y.utn)
        rCheck.y = {utnY, n / rCheck.chiY, muY, ky, rCheck.chiY * NplRd()};
    if (bFirst || utnZ > rCheck.z.utn)
        rCheck.z = {utnZ, n / rCheck.chiZEff, muZ, kz, rCheck.chiZEff * NplRd()};
    if (bFirst || utnLT > rCheck.lt.utn)
        rCheck.lt = {utnLT, rCheck.chiLT * (bLtY ? MyRd() : MzRd()), muLT, kLT};
    const double utnS = pResult->GetUtnS();
    const int nWeb = pResult->GetWebBuckling();
    rCheck.utnS = std::max(rCheck.utnS, utnS);
    rCheck.vonMises = std::max(rCheck.vonMises, double(pResult->GetVonMises()));
    rCheck.shear = std::max(rCheck.shear, shear);
    rCheck.nWeb = std::max(rCheck.nWeb, nWeb);
    // Keeps the smallest position among failing points. The value is a member of the element and
    // is only lowered here, so it runs across combinations until it is reset elsewhere.
    if (std::max({utnY, utnZ, utnS, shear, utnLT}) > 1.0 || nWeb == 2)
        m_dFirstFailure = std::min(m_dFirstFailure, double(pPoint->GetPosition()));
    return true;
}

void CStalStavQvElem::WriteMemberResult(SCheck& rCheck)
{
    CStalKapStavResult* pResult = rCheck.pResult;
    Put(pResult, MR::fldUtnS, rCheck.utnS);
    Put(pResult, MR::fldVonMises, rCheck.vonMises);
    // The flexural buckling groups: utilisation, n/chi, capacity, mu, k and
    // chi; all not computed when the check is off.
    struct SGroup {
        bool bOn;
        const SCheck::SBuckling& values;
        std::array<int, 6> fields;
    };
    for (const SGroup& group :
         {SGroup{rCheck.bBraced, rCheck.y, {MR::fldUtnY, MR::fldNChiY, MR::fldNkyd, MR::fldMuY, MR::fldKy, MR::fldChiY}},
          SGroup{rCheck.bFree, rCheck.z, {MR::fldUtnZ, MR::fldNChiZ, MR::fldNkzd, MR::fldMuZ, MR::fldKz, MR::fldChiZ}}}) {
        // The names follow the order of the six ids in the two groups above, so a change in one
        // order must be made in the other.
        const auto& [nUtn, nNChi, nCapacity, nMu, nK, nChi] = group.fields;
        if (!group.bOn) {
            NotComputed(pResult, {nUtn, nNChi, nCapacity, nMu, nK, nChi});
            continue;
        }
        // chi is not written for an active group, since FlexuralBuckling and TorsionalBuckling
        // have already stored it.
        Put(pResult, nUtn, group.values.utn);
        Put(pResult, nNChi, group.values.nChi);
        Put(pResult, nCapacity, group.values.capacity);
        Put(pResult, nMu, group.values.mu);
        Put(pResult, nK, group.values.k);
    }
    if (rCheck.bLT) {
        Put(pResult, MR::fldUtnLT, rCheck.lt.utn);
        Put(pResult, MR::fldMdb, rCheck.lt.mdb);
        Put(pResult, MR::fldMuLT, rCheck.bCompressed ? rCheck.lt.mu : FLT_MAX);
        Put(pResult, MR::fldKLT, rCheck.lt.k);
    } else {
        // This list is longer than the one written above because LateralTorsionalBuckling may have
        // stored chi, slenderness, betaW and Mcr before the check was dropped as not slender
        // enough.
        NotComputed(pResult, {MR::fldUtnLT, MR::fldMdb, MR::fldMuLT, MR::fldKLT, MR::fldChiLT, MR::fldRelLambdaLT,
                              MR::fldBetaW, MR::fldMcr});
    }
    PutInt(pResult, MR::fldWebBuckling, rCheck.nWeb);
    // 0 means not checked, 1 checked and held, 2 exceeded: a utilisation of 1.04 gives 2. The
    // plate buckling field then takes the worse of this and the web state, so web 1 with shear 2
    // is reported as 2.
    const int nShear = !rCheck.bShear ? 0 : rCheck.shear > 1.0 ? 2 : 1;
    PutInt(pResult, MR::fldPlateBuckling, std::max(rCheck.nWeb, nShear));
    if (rCheck.bShear) {
        Put(pResult, MR::fldShearBuckling, rCheck.shear);
        Put(pResult, MR::fldChiW, rCheck.chiW);
        Put(pResult, MR::fldLambdaW, rCheck.lamW);
    } else {
        NotComputed(pResult, {MR::fldShearBuckling, MR::fldChiW, MR::fldLambdaW});
    }
}
