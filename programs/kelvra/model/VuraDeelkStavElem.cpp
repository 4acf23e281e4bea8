/*
 * Checks a steel member for a combination, derives its moment factors, places section points
 * around a change of section and moves a failing stretch to its next profile. For the factors,
 * MomentFactors gathers the moments along the member, MomentFactorsOf reduces them to one factor
 * per axis, and the result goes into the capacity record that CapacityOf finds. Prepared data of a
 * combination is used in place of a walk through the lists when it exists. Adding, removing or
 * clearing combinations goes to the base class first and then to the capacity list, so that both
 * stay in step.
 */
#include "programs/kelvra/model/VuraDeelkStavElem.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordCast.h"
#include "framework/records/QvRecordList.h"
#include "framework/records/QvRecordValues.h"
#include "programs/kelvra/model/StatikkStalStavKB.h"
#include "programs/kelvra/model/VuraDeelkKapStavRec.h"
#include "platform/core/StringTable.h"
#include "resources/kelvramodel_resourcesIds.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/ResultLists.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/member/StalGeomQvRec.h"
#include "steel/member/StalTverrsnitt.h"

#include <algorithm>
#include <cmath>
#include <string>

IMPLEMENT_SERIAL(CVuraDeelkStavElem, CStalStavQvElem, VERSIONABLE_SCHEMA | 510)

namespace {

constexpr double kZero = 1e-19;
// Existing points this close to both sides of a change are kept.
constexpr float kKeepReach = 0.25f;
// A failure beyond the span by more than this is no position on it.
constexpr double kFailureReach = 1.0;

// The factor of the moment diagram: psi of the end moments, the share of
// the moment left after the straight line between them (after NS 3472,
// the equivalent uniform moment of ENV 1993-1-1, figure 5.5.3).
double MomentFactor(double M0, double M1, double MQ, double S, int n, double Mmax, double Mmin)
{
    // The ratio is turned over when it exceeds 1, so psi stays within -1 to 1 whichever end has
    // the larger moment. End moments of 100 and 50 give 2, then 0.5, and betaPsi = 1.8 - 0.35 =
    // 1.45. A zero M1 gives psi 0 without a division.
    double psi = std::fabs(M1) <= kZero ? 0.0 : M0 / M1;
    if (std::fabs(psi) > 1.0)
        psi = 1.0 / psi;
    const double betaPsi = 1.8 - 0.7 * psi;
    // The mean deviation from the straight line over the largest one tells the shape of the
    // diagram, from 0 to 1. S is a signed sum, so deviations to opposite sides cancel. A ratio of
    // 0.5 gives betaQ 1.4 and one of 0.6333 gives 1.3; the branches meet at these limits, so betaQ
    // does not jump.
    const double r = MQ < kZero ? 0.0 : std::fabs(S / n) / MQ;
    double betaQ = 0.0;
    if (r < 0.5)
        betaQ = 1.8 - 0.8 * r;
    else if (r < 0.6333)
        betaQ = 1.4 - 0.75 * (r - 0.5);
    else
        betaQ = 1.3 - 0.5454 * (r - 0.6333);
    // Mmax is at least 0 and Mmin at most 0, so dM is the range of the moment including zero. With
    // no end moments and a diagram on one side, MQ equals dM and the result is betaQ alone; with a
    // straight diagram MQ is 0 and betaPsi remains.
    const double dM = std::fabs(Mmin) + std::fabs(Mmax);
    return dM < kZero ? betaPsi : betaPsi + (MQ / dM) * (betaQ - betaPsi);
}

} // namespace

CStatikkStalStavKB* CVuraDeelkStavElem::GetStalStatics()
{
    return dynamic_cast<CStatikkStalStavKB*>(GetStatikkObject());
}

// ---- The checks of a combination ----

BOOL CVuraDeelkStavElem::CheckForCombination(CKombQvRec* pCombination, int /*nIndex*/, int nMethod, BOOL bIncrease,
                                             BOOL& rbChanged)
{
    m_nMethod = nMethod;
    const CPreparedScope prepared(*this, pCombination);
    if (bIncrease) {
        const BOOL bAnswer = Calculate(pCombination, nullptr);
        // The flag is only set here, not reset, so a caller can pass the same variable for several
        // members and learn whether one of them changed.
        if (WasProfilChanged())
            rbChanged = TRUE;
        return bAnswer;
    }
    // Without the increase the member's own mark is cleared before the check, and rbChanged keeps
    // the value the caller gave it.
    ClearProfilChanged();
    return CheckAllCombinations(pCombination, nullptr);
}

double CVuraDeelkStavElem::ComputeMomentFactor(CQvRecord* pCombination, int nAxis)
{
    // Both axes are computed for each call and one is returned; a value other than axisY gives the
    // z factor.
    const SMomentFactors factors = MomentFactors(pCombination);
    return nAxis == axisY ? factors.y : factors.z;
}

CVuraDeelkStavElem::SMomentFactors CVuraDeelkStavElem::MomentFactors(CQvRecord* pCombination)
{
    if (GetLength() < kZero)
        return {};
    // The points that have forces of the combination, in order of position,
    // with both moments read in one walk.
    std::vector<SPointMoments> moments;
    const auto take = [&moments](CStalTverrsnitt* pPoint, CStaalKapSnittRec* pForces) {
        moments.push_back({pPoint->GetPosition(), pForces->GetFieldFloat(CStaalKapSnittRec::fldMy),
                           pForces->GetFieldFloat(CStaalKapSnittRec::fldMz)});
    };
    if (const SPreparedCombination* pPrepared = PreparedCombination(pCombination)) {
        moments.reserve(pPrepared->points.size());
        for (const SPreparedPoint& point : pPrepared->points)
            take(point.pPoint, point.pForces);
    } else {
        // Points without forces of this combination are left out, so the first and last points
        // that do have forces supply the end moments.
        CQvRecordList* pPoints = GetChildListById(QVL_SECTIONS);
        for (POSITION pos = pPoints ? pPoints->GetHeadPosition() : nullptr; pos;)
            if (auto* pPoint = QvRecordAs<CStalTverrsnitt>(pPoints->GetNextRecord(pos)))
                if (CStaalKapSnittRec* pForces = pPoint->PointCapacityOfCombination(pCombination))
                    take(pPoint, pForces);
    }
    return MomentFactorsOf(moments);
}

CVuraDeelkStavElem::SMomentFactors CVuraDeelkStavElem::MomentFactorsOf(const std::vector<SPointMoments>& moments)
{
    const double L = GetLength();
    // The empty case must leave here: the end moments are read from the first and last entries,
    // and the mean divides by their number.
    if (L < kZero || moments.empty())
        return {};
    const auto factor = [&moments, L](double SPointMoments::*M) {
        const double M0 = moments.front().*M;
        const double M1 = moments.back().*M;
        double MQ = 0.0, S = 0.0, Mmax = 0.0, Mmin = 0.0;
        for (const SPointMoments& m : moments) {
            // This is the straight line between the end moments minus the actual moment. With M0 =
            // 0, M1 = 100, L = 4 and a moment of 80 at x = 2, q = 50 - 80 = -30. The points must
            // be in order of position, since the first and last stand for the member's ends.
            const double q = M0 + (M1 - M0) * m.x / L - m.*M;
            MQ = std::max(MQ, std::fabs(q));
            S += q;
            Mmax = std::max(Mmax, m.*M);
            Mmin = std::min(Mmin, m.*M);
        }
        return MomentFactor(M0, M1, MQ, S, int(moments.size()), Mmax, Mmin);
    };
    return {factor(&SPointMoments::My), factor(&SPointMoments::Mz)};
}

// Gives the change at x a point on each side, kChangeOffset away, with the geometry of that side.
// A point already near is moved rather than joined by another. With x = 500, tolerance 10 and
// points at 400 and 505, the one at 505 becomes the right point and only the left is added; with
// points at 400 and 600 both are added.
void CVuraDeelkStavElem::PlaceSectionsAroundChange(float x, float tolerance, CTGeomQvRec* pLeft,
                                                   CTGeomQvRec* pRight)
{
    CQvTverrElem* pBefore = nullptr;
    CQvTverrElem* pAfter = nullptr;
    float before = -1000.0f, after = 0.0f;
    for (CQvRecord* pRecord : RecordsOf(GetChildListById(QVL_SECTIONS))) {
        auto* pPoint = dynamic_cast<CQvTverrElem*>(pRecord);
        if (!pPoint)
            continue;
        after = pPoint->GetPosition();
        if (after <= x) {
            pBefore = pPoint;
            before = after;
        } else {
            pAfter = pPoint;
            // The search ends at the first point beyond x, so it relies on the list being in order
            // of position.
            break;
        }
    }
    if (before >= x - kKeepReach && after <= x + kKeepReach)
        return;
    const auto move = [](CQvTverrElem* pPoint, float position, CTGeomQvRec* pGeometry) {
        pPoint->SetFieldFloat(position, CQvTverrElem::fldPosition);
        pPoint->PutFieldRecord(pGeometry, QVP_VALIDATEAFTER, nullptr, CQvTverrElem::fldGeometry);
    };
    if (before < x - tolerance && after > x + tolerance) {
        AddSnitt(x - kChangeOffset, pLeft);
        AddSnitt(x + kChangeOffset, pRight);
    } else if (pAfter && after <= x + tolerance) {
        move(pAfter, x + kChangeOffset, pRight);
        AddSnitt(x - kChangeOffset, pLeft);
    } else if (pBefore) {
        move(pBefore, x - kChangeOffset, pLeft);
        AddSnitt(x + kChangeOffset, pRight);
    } else {
        // No point to move: both sides get a new one.
        AddSnitt(x - kChangeOffset, pLeft);
        AddSnitt(x + kChangeOffset, pRight);
    }
}

// Each segment that has a profile and an area below 1e19 replaces the one found before, so the
// last such segment gives the answer; nullptr if there is none.
CStalGeomQvRec* CVuraDeelkStavElem::GetGoverningGeometry()
{
    CStalGeomQvRec* pGoverning = nullptr;
    for (CQvRecord* pSegment : RecordsOf(GetChildListById(QVL_SEGMENTS)))
        if (auto* pGeometry = dynamic_cast<CStalGeomQvRec*>(pSegment->GetFieldRecord(CStavAvsVariabRec::fldGeometry)))
            if (pGeometry->GetStlProfil() && pGeometry->GetArea(1, nullptr) < 1e19)
                pGoverning = pGeometry;
    return pGoverning;
}

// ---- The steel member's questions ----

void CVuraDeelkStavElem::ComputeMomentFactors(CQvRecord* pCombination)
{
    StoreMomentFactors(pCombination, MomentFactors(pCombination));
}

void CVuraDeelkStavElem::ComputeMomentFactors(CQvRecord* pCombination, const std::vector<SPointMoments>& moments)
{
    StoreMomentFactors(pCombination, MomentFactorsOf(moments));
}

void CVuraDeelkStavElem::StoreMomentFactors(CQvRecord* pCombination, const SMomentFactors& factors)
{
    // Mz's factor first, as ComputeBetaMz then ComputeBetaMy store them.
    if (CStaalKapStavRec* pCapacity = CapacityOf(pCombination)) {
        pCapacity->SetBetaMz(float(factors.z));
        pCapacity->SetBetaMy(float(factors.y));
    }
}

// Stores the factor as well as returning it. When both axes are needed, ComputeMomentFactors
// stores the two from a single walk through the points.
double CVuraDeelkStavElem::ComputeBetaMy(CQvRecord* pCombination)
{
    const double beta = ComputeMomentFactor(pCombination, axisY);
    if (CStaalKapStavRec* pCapacity = CapacityOf(pCombination))
        pCapacity->SetBetaMy(float(beta));
    return beta;
}

double CVuraDeelkStavElem::ComputeBetaMz(CQvRecord* pCombination)
{
    const double beta = ComputeMomentFactor(pCombination, axisZ);
    if (CStaalKapStavRec* pCapacity = CapacityOf(pCombination))
        pCapacity->SetBetaMz(float(beta));
    return beta;
}

CStaalKapStavRec* CVuraDeelkStavElem::CapacityOf(CQvRecord* pCombination)
{
    const SPreparedCombination* pPrepared = PreparedCombination(pCombination);
    // Prepared data settles the answer even when its record is null; the list is searched only for
    // a combination that is not prepared.
    return pPrepared ? pPrepared->pCapacity : CapacityRecordOf(pCombination);
}

BOOL CVuraDeelkStavElem::SelectNextProfil()
{
    const double position = FirstFailurePosition();
    // A position past the end by more than the reach means that no place of failure is known, and
    // the base class chooses. On a length of 6000, 6000.8 still counts as a place on the member
    // and 6001.5 does not.
    if (position > GetLength() + kFailureReach)
        return CStalStavQvElem::SelectNextProfil();
    auto* pGeometry = dynamic_cast<CStalGeomQvRec*>(GetAvsnittGeometri(float(position), FALSE));
    if (!pGeometry)
        return FALSE;
    // The place of failure is cleared only after a geometry was found there; otherwise it stays
    // and the answer is FALSE.
    ClearFirstFailure();
    return pGeometry->SelectNextProfilInTable();
}

// ---- Record ----

void CVuraDeelkStavElem::DoFieldExchange(CQvDataExchange* pDX)
{
    CStalStavQvElem::DoFieldExchange(pDX);
    ExchangeInheritedFloat(pDX, fldLtbLength, QVF_DEFAULT | QVF_FIXEDMIN | QVF_USERMIN | QVF_USERMAX, 0, "%.0f",
                           0.0f, 0.0f, 0.0f, 0.0f, 100000.0f);
}

CQvRecord* CVuraDeelkStavElem::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    // The capacity records have to be of this derived type, because it is what opens the section
    // stresses.
    switch (GetChildListId(pList)) {
    case QVL_STATICS:
        return new CStatikkStalStavKB;
    case kCapacityListId:
        return new CVuraDeelkKapStavRec;
    default:
        return CStalStavQvElem::CreateChildRecord(pList, nKindValue, nFieldId);
    }
}

void CVuraDeelkStavElem::SetAvsnittGeometri(CTGeomQvRec* pGeometry, BOOL bFlag)
{
    CStalStavQvElem::SetAvsnittGeometri(pGeometry, bFlag);
    CQvRecordList* pSegments = GetChildListById(QVL_SEGMENTS);
    // Only a lone segment is stretched over the whole member; several segments keep their own
    // limits.
    if (!pSegments || pSegments->GetCount() != 1)
        return;
    CQvRecord* pSegment = pSegments->GetAt(0);
    pSegment->SetFieldFloat(0.0f, CStavAvsVariabRec::fldStart);
    pSegment->PutFieldFloat(GetLength(), QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr, CStavAvsVariabRec::fldEnd);
}

void CVuraDeelkStavElem::AddCombination(CKombQvRec* pCombination, int nIndex)
{
    CStalStavQvElem::AddCombination(pCombination, nIndex);
    InsertCapacityRecord(pCombination, nIndex);
}

CQvRecord* CVuraDeelkStavElem::InsertCapacityRecord(CKombQvRec* pCombination, int nIndex)
{
    CQvRecordList* pCapacities = GetChildListById(kCapacityListId);
    if (!pCapacities)
        return nullptr;
    // The new capacity record links the first free result: one is made
    // for it.
    if (CQvRecordList* pResults = GetChildListById(kResultListId))
        pResults->AddTail();
    // A negative index or one at or past the end appends. With three records, index 1 inserts
    // before the record at index 1, and index 3 appends.
    const POSITION pos = nIndex < 0 || nIndex >= pCapacities->GetCount() ? pCapacities->AddTail()
                                                                         : pCapacities->InsertBeforeIndex(nIndex);
    CQvRecord* pCapacity = pos ? pCapacities->GetRecordAt(pos) : nullptr;
    if (pCapacity && pCombination)
        pCapacity->SetFieldRecord(pCombination, 0);
    return pCapacity;
}

CQvRecord* CVuraDeelkStavElem::GiveCapacityRecord(CKombQvRec* pCombination)
{
    if (!pCombination)
        return nullptr;
    // Looking first keeps a second record from being made for the same combination. A new one goes
    // to the end of the list, whatever the place of its combination.
    if (CQvRecord* pCapacity = FindResultFor(GetChildListById(kCapacityListId), pCombination))
        return pCapacity;
    return InsertCapacityRecord(pCombination, -1);
}

// Copies the capacity values of another span into this member's record of the same combination,
// making that record if needed. An entry that refers to no combination gives null in the cast and
// is passed over.
void CVuraDeelkStavElem::TakeSplitSpanRecords(CStavQvElem& rSpan)
{
    for (CQvRecord* pRecord : RecordsOf(rSpan.GetChildListById(kCapacityListId)))
        if (auto* pCapacity = dynamic_cast<CStaalKapStavRec*>(pRecord))
            if (CQvRecord* pOwn = GiveCapacityRecord(dynamic_cast<CKombQvRec*>(pCapacity->GetReference())))
                TakeRecordValues(*pOwn, *pCapacity);
}

void CVuraDeelkStavElem::RemoveCombination(CKombQvRec* pCombination, int nIndex)
{
    CStalStavQvElem::RemoveCombination(pCombination, nIndex);
    CQvRecordList* pCapacities = GetChildListById(kCapacityListId);
    // An index of -1 finds the record by its combination; with another index the position alone
    // decides and no combination is passed.
    if (nIndex == -1)
        RemoveResultFor(pCapacities, pCombination, -1);
    else
        RemoveResultFor(pCapacities, nullptr, nIndex);
}

void CVuraDeelkStavElem::ClearCombinations()
{
    CStalStavQvElem::ClearCombinations();
    if (CQvRecordList* pCapacities = GetChildListById(kCapacityListId))
        pCapacities->RemoveAll();
}

CString CVuraDeelkStavElem::CheckPlace(CStaalKapStavRec* pCapacity)
{
    CQvRecord* pCombination = pCapacity ? pCapacity->GetReference() : nullptr;
    if (!pCombination)
        return CString();
    CString place = AfxLoadString(IDS_MEMBER_CHECK_PLACE);
    // The list index counts from 0, so the first member is shown as 1. The number goes in before
    // the name, so that a combination name containing %i is left as it is.
    place.Replace("%i", std::to_string(GetListIndex() + 1).c_str());
    place.Replace("%s", pCombination->GetFieldString(CKombQvRec::fldName));
    return place;
}
