#include "steel/member/StalStavQvElem.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordCast.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/CacheFetch.h"
#include "platform/core/ValueScope.h"
#include "statics/model/FormatVersion.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TekKjoringRec.h"
#include "statics/model/results/ResultLists.h"
#include "steel/checks/HjorneSpenning.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalBuckling.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/checks/StalWarnings.h"
#include "steel/checks/SteelZero.h"
#include "steel/member/StalGeomQvRec.h"
#include "steel/member/StalKonsentrertLast.h"
#include "steel/member/StalTverrsnitt.h"
#include "steel/profiles/StlProfil.h"
#include "steel/tables/ProLibProfil.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <tuple>
#include <vector>

IMPLEMENT_SERIAL(CStalStavQvElem, CStavQvElem, VERSIONABLE_SCHEMA | 510)

namespace {

// The buckling-length fields and the base member's factor fields they
// follow.
struct SLengthTie {
    int nLengthField;
    int nFactorField;
};
constexpr SLengthTie kLengthTies[] = {{CStalStavQvElem::fldFreeLength, CStavQvElem::fldValue4},
                                      {CStalStavQvElem::fldBracedLength, CStavQvElem::fldValue3},
                                      {CStalStavQvElem::fldLtbLength, CStavQvElem::fldValue5}};

// The steel material's fire temperature for the lifetime of the scope.
class CTemperatureScope {
public:
    CTemperatureScope(CStaalMatQvRec* pSteel, double dTemperature)
        : m_pSteel(pSteel), m_dOld(pSteel ? pSteel->GetTemperature() : 20.0)
    {
        if (m_pSteel)
            m_pSteel->SetFireMode(dTemperature);
    }
    ~CTemperatureScope()
    {
        if (m_pSteel)
            m_pSteel->SetFireMode(m_dOld);
    }
    CTemperatureScope(const CTemperatureScope&) = delete;
    CTemperatureScope& operator=(const CTemperatureScope&) = delete;

private:
    CStaalMatQvRec* m_pSteel;
    double m_dOld;
};

// The records of the points' checks lie far apart, and the checks are bound
// by fetching them: all of them are asked for at once, the corner lists
// walked side by side, so that each check finds its own at hand instead of
// waiting for them one by one.
void FetchPointRecords(const std::vector<CStalStavQvElem::SPreparedPoint>& points)
{
    struct SWalk {
        CQvRecordList* pList;
        POSITION pos;
    };
    thread_local std::vector<SWalk> walks;
    walks.clear();
    for (const CStalStavQvElem::SPreparedPoint& point : points) {
        QvFetchObject(point.pForces);
        QvFetchObject(point.pResult);
    }
    for (const CStalStavQvElem::SPreparedPoint& point : points)
        if (CQvRecordList* pCorners = point.pResult->GetCornerList()) {
            QvFetchObject(pCorners);
            walks.push_back({pCorners, pCorners->GetHeadPosition()});
        }
    for (bool bAny = !walks.empty(); bAny;) {
        bAny = false;
        for (SWalk& walk : walks)
            if (walk.pos) {
                QvFetchLines(walk.pList->GetNextRecord(walk.pos), sizeof(CHjorneSpenning));
                bAny = true;
            }
    }
}

// The capacity records of a combination lie far apart, one in each point's
// list, and finding them (SoleCapacityOf) is bound by fetching them and
// their neighbours: each point's list is walked to the index as the point
// is met, asking for the record there, and then the records beside them
// and the point results they link are asked for, stage by stage, for all
// the points at once.
class CCapacityFetch {
public:
    explicit CCapacityFetch(int nIndex) : m_nIndex(nIndex), m_found(Found()) { m_found.clear(); }

    void Add(CStalTverrsnitt* pPoint)
    {
        CQvRecordList* pList = pPoint->GetChildListById(QVL_CAPACITYRESULTS);
        const POSITION pos = pList ? pList->FindIndex(m_nIndex) : nullptr;
        if (!pos)
            return;
        QvFetchLines(pList->GetRecordAt(pos), sizeof(CStaalKapSnittRec));
        m_found.push_back({pList, pos, pos, pos});
    }

    void Finish()
    {
        // The places beside (the lists' nodes)...
        for (SAt& at : m_found) {
            at.pList->GetPrevRecord(at.before);
            at.pList->GetNextRecord(at.after);
            for (const POSITION beside : {at.before, at.after})
                if (beside)
                    QvFetchLines(beside, 1);
        }
        // ...then the records there, and the point results that the records
        // at the index link.
        for (const SAt& at : m_found) {
            for (const POSITION beside : {at.before, at.after})
                if (beside)
                    QvFetchLines(at.pList->GetRecordAt(beside), sizeof(CStaalKapSnittRec));
            if (auto* pForces = QvRecordAs<CStaalKapSnittRec>(at.pList->GetRecordAt(at.pos)))
                if (CQvRecord* pResult = pForces->StoredPointResult())
                    QvFetchLines(pResult, sizeof(CStalKapTverrResult));
        }
    }

private:
    struct SAt {
        CQvRecordList* pList;
        POSITION pos, before, after;
    };
    // The room of the thread's fetches, kept from call to call.
    static std::vector<SAt>& Found()
    {
        thread_local std::vector<SAt> found;
        return found;
    }

    const int m_nIndex;
    std::vector<SAt>& m_found;
};

} // namespace

// ---- The checks ----

BOOL CStalStavQvElem::Calculate(CQvRecord* pCombination, CStaalKapStavRec* pCapacity)
{
    const CFlagScope searching(m_bSearching);
    m_bAllPassed = FALSE;
    m_bProfilChanged = FALSE;
    // The check of the profile the search ends on is the final one: its
    // warnings are held back until the search ends, then shown.
    std::vector<CStalWarnings::SRaised> warnings;
    BOOL bResult = FALSE;
    {
        // The search shows no warnings but that no table is open.
        const CQmtDocument::CWarningsScope quiet(GetDocument(), FALSE);
        for (;;) {
            warnings.clear();
            {
                const CStalWarnings::CHoldBack held(warnings);
                bResult = CheckAllCombinations(pCombination, pCapacity);
            }
            if (bResult && m_bAllPassed)
                break;
            // Where no profile follows, the failure stays where the check
            // found it.
            const double failure = m_dFirstFailure;
            if (!SelectNextProfil()) {
                m_dFirstFailure = failure;
                break;
            }
            m_bProfilChanged = TRUE;
        }
    }
    const CQmtDocument::CWarningsScope shown(GetDocument(), TRUE);
    CStalWarnings::Replay(warnings);
    // A check that could not be made says nothing of the profiles.
    if (bResult && !m_bAllPassed)
        CStalWarnings::Raise(this, CStalWarnings::warnNoProfilHolds);
    return bResult;
}

BOOL CStalStavQvElem::CheckAllCombinations(CQvRecord* pCombination, CStaalKapStavRec* pCapacity)
{
    const CProLibProfil::CLookupScope tables;
    m_dFirstFailure = kNoFailure;
    CStaalMatQvRec* pSteel = GetSteel();
    const bool bFire = pSteel && pSteel->IsFireMode();
    if (bFire)
        CriticalTemperature(pCombination, pCapacity);
    m_bAllPassed = TRUE;
    // The points' sections hold for the whole run (the critical
    // temperature's run above had its own).
    const SPreparedCombination* pPrepared = pCapacity ? nullptr : PreparedCombination(pCombination);
    SRun run;
    if (pPrepared) {
        PrepareRun(run, *pPrepared, pSteel);
    } else {
        run.points = Points();
        run.sections.reserve(run.points.size());
        for (CStalTverrsnitt* pPoint : run.points)
            run.sections.push_back(pPoint->LookUpSection());
    }
    const CValueScope<const SRun*> running(m_pRun, &run);
    // Every point is checked, so that the member reads no stale results;
    // for one combination only its own records, so that the others keep
    // the results of their own forces and temperature.
    const std::vector<CStalTverrsnitt*>& points = run.points;
    BOOL bResult = points.empty() ? FALSE : TRUE;
    if (pPrepared) {
        FetchPointRecords(pPrepared->points);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const SPreparedPoint& point = pPrepared->points[i];
            bResult = point.pPoint->CheckCapacity(point.pForces, point.pResult, pPrepared->nType, run.sections[i])
                      && bResult;
        }
    } else {
        CQvRecord* pOnly = pCapacity ? pCapacity->GetReference() : pCombination;
        for (CStalTverrsnitt* pPoint : points)
            bResult = pPoint->CheckSection(pOnly) && bResult;
    }
    if (!bResult)
        m_bAllPassed = FALSE;
    bool bExceeded = false;
    if (pPrepared) {
        if (IsMemberCheckedType(pPrepared->nType))
            CheckSelected(*pPrepared, run.sections, pPrepared->pResult, bFire, bResult, bExceeded);
    } else {
        // Each selected combination's records found once for its check.
        SPreparedCombination records;
        Sections sections;
        for (CStaalKapStavRec* pSelected : SelectCapacities(pCombination, pCapacity))
            if (IsMemberCheckedType(CombinationTypeOf(pSelected->GetReference()))) {
                FindCapacityRecords(pSelected, records, sections);
                CheckSelected(records, sections, pSelected->GetMemberResult(), bFire, bResult, bExceeded);
            }
    }
    // Only a check that was made can find the capacity exceeded, and any
    // such one does; a combination with a check that could not be made
    // fails the calculation, which says so instead. The critical
    // temperature's run at 20 C is no check of its own.
    if (bResult && bExceeded && !m_bSearching && !m_bInCriticalRun)
        CStalWarnings::Raise(this, CStalWarnings::warnCapacityExceeded);
    return bResult;
}

void CStalStavQvElem::CheckSelected(const SPreparedCombination& records, const Sections& sections,
                                    CStalKapStavResult* pResult, bool bFire, BOOL& rbResult, bool& rbExceeded)
{
    BOOL bPassed = FALSE;
    const BOOL bChecked = pResult && CheckRecords(records, sections, pResult, bPassed);
    rbResult = bChecked && rbResult;
    rbExceeded = rbExceeded || (bChecked && !bPassed);
    m_bAllPassed = m_bAllPassed && bPassed;
    // Written where it changes (no other value equals the largest float).
    using MR = CStalKapStavResult;
    if (pResult && !bFire && pResult->GetFieldFloat(MR::fldThetaCr) != MR::kThetaCrNotComputed)
        pResult->SetThetaCrNotComputed();
}

void CStalStavQvElem::PrepareRun(SRun& rRun, const SPreparedCombination& prepared, CStaalMatQvRec* pSteel)
{
    rRun.points.reserve(prepared.points.size());
    rRun.sections.reserve(prepared.points.size());
    for (const SPreparedPoint& point : prepared.points) {
        rRun.points.push_back(point.pPoint);
        // The points of one geometry share its section.
        const CStalTverrsnitt::SSection section =
            !rRun.sections.empty() && rRun.sections.back().pGeometry == point.pGeometry
                ? rRun.sections.back()
                : CStalTverrsnitt::SectionOf(point.pGeometry, this, pSteel);
        rRun.sections.push_back(section);
    }
}

void CStalStavQvElem::FindCapacityRecords(CStaalKapStavRec* pCapacity, SPreparedCombination& rRecords,
                                          Sections& rSections)
{
    rRecords.pCombination = pCapacity->GetReference();
    rRecords.nType = CombinationTypeOf(rRecords.pCombination);
    rRecords.pCapacity = pCapacity;
    rRecords.pResult = pCapacity->GetMemberResult();
    rRecords.points.clear();
    std::vector<CStalTverrsnitt*> points;
    if (m_pRun) {
        points = m_pRun->points;
        rSections = m_pRun->sections;
    } else {
        points = Points();
        rSections.clear();
        for (CStalTverrsnitt* pPoint : points)
            rSections.push_back(pPoint->LookUpSection());
    }
    const int nIndex = pCapacity->GetListIndex();
    for (CStalTverrsnitt* pPoint : points) {
        CStaalKapSnittRec* pForces = pPoint->PointCapacityOf(pCapacity, nIndex);
        CStalKapTverrResult* pResult = pForces ? pForces->GetPointResult() : nullptr;
        if (!pResult)
            return;
        rRecords.points.push_back({pPoint, pPoint->GetStalGeometry(), pForces, pResult});
    }
}

// ---- One combination's records ----

BOOL CStalStavQvElem::PrepareCombination(CQvRecord* pCombination)
{
    ForgetPreparedCombination();
    CStaalKapStavRec* pCapacity = CapacityRecordOf(pCombination);
    CStalKapStavResult* pResult = pCapacity ? pCapacity->GetMemberResult() : nullptr;
    // The result that the summaries find by the capacity record is the one
    // that the check writes.
    if (!pResult || FindResultFor(GetChildListById(kResultListId), pCapacity) != pResult)
        return FALSE;
    const int nIndex = CapacityIndexOf(pCapacity);
    // The member's points in order (Points), taken straight into the kept
    // list, whose room stays from combination to combination; the walk
    // asks for each point's record of the combination as it passes.
    std::vector<SPreparedPoint>& points = m_prepared.points;
    CCapacityFetch fetch(nIndex);
    CQvRecordList* pPoints = GetChildListById(QVL_SECTIONS);
    for (POSITION pos = pPoints ? pPoints->GetHeadPosition() : nullptr; pos;)
        if (auto* pPoint = QvRecordAs<CStalTverrsnitt>(pPoints->GetNextRecord(pos))) {
            points.push_back({pPoint, nullptr, nullptr, nullptr});
            fetch.Add(pPoint);
        }
    fetch.Finish();
    for (SPreparedPoint& point : points) {
        point.pForces = point.pPoint->SoleCapacityOf(pCombination, pCapacity, nIndex);
        point.pResult = point.pForces ? point.pForces->GetPointResult() : nullptr;
        if (!point.pResult) {
            points.clear();
            return FALSE;
        }
        point.pGeometry = point.pPoint->GetStalGeometry();
    }
    m_prepared.pCombination = pCombination;
    m_prepared.nType = CombinationTypeOf(pCombination);
    m_prepared.pCapacity = pCapacity;
    m_prepared.pResult = pResult;
    return TRUE;
}

int CStalStavQvElem::CapacityIndexOf(CStaalKapStavRec* pCapacity)
{
    // The combinations are prepared in the order of their records as a
    // rule: the record lies right after the one prepared before.
    CQvRecordList* pList = pCapacity->GetList();
    const int nNext = m_nPreparedIndex + 1;
    m_nPreparedIndex = pList && pList->GetAt(nNext) == pCapacity ? nNext : pCapacity->GetListIndex();
    return m_nPreparedIndex;
}

void CStalStavQvElem::ForgetPreparedCombination()
{
    m_prepared.pCombination = nullptr;
    m_prepared.pCapacity = nullptr;
    m_prepared.pResult = nullptr;
    m_prepared.points.clear();
}

const CStalStavQvElem::SPreparedCombination* CStalStavQvElem::PreparedCombination(CQvRecord* pCombination) const
{
    return pCombination && m_prepared.pCombination == pCombination ? &m_prepared : nullptr;
}

CStalStavQvElem::CPreparedScope::CPreparedScope(CStalStavQvElem& rMember, CQvRecord* pCombination)
    : m_rMember(rMember)
{
    // Records kept for another combination stay as their keeper left them.
    if (pCombination && !rMember.m_prepared.pCombination)
        m_bPrepared = rMember.PrepareCombination(pCombination) != FALSE;
}

CStalStavQvElem::CPreparedScope::~CPreparedScope()
{
    if (m_bPrepared)
        m_rMember.ForgetPreparedCombination();
}

BOOL CStalStavQvElem::CriticalTemperature(CQvRecord* pCombination, CStaalKapStavRec* pCapacity)
{
    if (m_bInCriticalRun)
        return FALSE;
    {
        const CFlagScope running(m_bInCriticalRun);
        const CTemperatureScope ambient(GetSteel(), 20.0);
        // Failures at 20 C are no positions of the run that asked.
        const CValueScope<double> failure(m_dFirstFailure, m_dFirstFailure);
        CheckAllCombinations(pCombination, pCapacity);
    }
    for (CStaalKapStavRec* pSelected : SelectCapacities(pCombination, pCapacity)) {
        CStalKapStavResult* pResult = pSelected->GetMemberResult();
        if (!pResult || CombinationTypeOf(pSelected->GetReference()) != QV_COMB_FIRE)
            continue;
        const double mu0 = pResult->Value(CStalKapStavResult::fldThetaCr);
        const int nClass = pResult->GetFieldInt(CStalKapStavResult::fldClass);
        double theta = CStalBuckling::CriticalTemperature(mu0, nClass);
        // The temperature holds for a section of class 1-3 only: it goes no
        // higher than the first degree at which the section turns class 4.
        if (nClass != 4 && theta < FLT_MAX)
            theta = std::min(theta, FirstClass4Temperature(pSelected, theta));
        pResult->SetFieldFloat(float(std::min(theta, double(CStalKapStavResult::kThetaCrNotComputed))),
                               CStalKapStavResult::fldThetaCr);
    }
    return TRUE;
}

double CStalStavQvElem::FirstClass4Temperature(CStaalKapStavRec* pCapacity, double dUpTo)
{
    CStaalMatQvRec* pSteel = GetSteel();
    SPreparedCombination records;
    Sections sections;
    std::vector<SCheckPoint> points;
    if (pSteel)
        FindCapacityRecords(pCapacity, records, sections);
    if (!pSteel || !CheckPointsOf(records, sections, points))
        return FLT_MAX;
    // The points' corner stresses are those of the run at 20 C; a later
    // check at the combination's temperature classifies them anew.
    const auto class4At = [&](int nTemperature) {
        const CTemperatureScope heated(pSteel, nTemperature);
        return std::ranges::any_of(points, [pSteel](const SCheckPoint& point) {
            return point.section.pGeometry && point.section.pGeometry->GetSectionClass(point.pForces, pSteel) == 4;
        });
    };
    // Below 100 C the steel keeps its properties at 20 C. Above, the
    // reduction factors run straight from one whole hundred to the next,
    // so that within a hundred the fire classification's epsilon moves one
    // way only: class 4 there starts at the hundred's first degree or holds
    // to its last, and the first degree of class 4 is found by halving.
    const int nLast = int(std::floor(dUpTo));
    for (int nFrom = 100; nFrom <= nLast; nFrom += 100) {
        if (class4At(nFrom))
            return nFrom;
        const int nTo = std::min(nFrom + 99, nLast);
        if (nTo == nFrom || !class4At(nTo))
            continue;
        int nBelow = nFrom, nAt = nTo;
        while (nAt - nBelow > 1) {
            const int nMiddle = nBelow + (nAt - nBelow) / 2;
            (class4At(nMiddle) ? nAt : nBelow) = nMiddle;
        }
        return nAt;
    }
    return FLT_MAX;
}

int CStalStavQvElem::CombinationTypeOf(CQvRecord* pCombination)
{
    return CStalTverrsnitt::CombinationType(pCombination);
}

bool CStalStavQvElem::IsMemberCheckedType(int nType)
{
    CStaalMatQvRec* pSteel = GetSteel();
    if (pSteel && pSteel->IsFireMode())
        return nType == QV_COMB_FIRE;
    return nType == QV_COMB_ULTIMATE || nType == QV_COMB_STEEL;
}

std::vector<CStaalKapStavRec*> CStalStavQvElem::SelectCapacities(CQvRecord* pCombination, CStaalKapStavRec* pCapacity)
{
    std::vector<CStaalKapStavRec*> selected;
    if (pCapacity || pCombination) {
        if (CStaalKapStavRec* pOne = pCapacity ? pCapacity : CapacityRecordOf(pCombination))
            selected.push_back(pOne);
        return selected;
    }
    for (CQvRecord* pRecord : RecordsOf(GetChildListById(kCapacityListId)))
        if (auto* pOne = dynamic_cast<CStaalKapStavRec*>(pRecord))
            selected.push_back(pOne);
    return selected;
}

BOOL CStalStavQvElem::SelectNextProfil()
{
    CStalGeomQvRec* pGeometry = GetGeometry();
    return pGeometry ? pGeometry->SelectNextProfilInTable() : FALSE;
}

CStalGeomQvRec* CStalStavQvElem::GetGeometry()
{
    return dynamic_cast<CStalGeomQvRec*>(GetAvsnittGeometri(0.0f, FALSE));
}

// ---- What the checks ask ----

CStaalMatQvRec* CStalStavQvElem::GetSteel()
{
    return dynamic_cast<CStaalMatQvRec*>(GetFieldRecord(fldMaterial));
}

void CStalStavQvElem::PreparePointsForRepeatedPass()
{
    std::vector<CStalTverrsnitt*> steel;
    for (CQvRecord* pRecord : RecordsOf(GetChildListById(QVL_SECTIONS))) {
        if (auto* pSteel = QvRecordAs<CStalTverrsnitt>(pRecord))
            steel.push_back(pSteel);
        else if (auto* pPoint = dynamic_cast<CQvTverrElem*>(pRecord))
            pPoint->PrepareForRepeatedPass();
    }
    CStalTverrsnitt::PrepareAllForRepeatedPass(steel);
}

void CStalStavQvElem::ResetPointResultsStillAwaiting()
{
    for (CQvRecord* pRecord : RecordsOf(GetChildListById(QVL_SECTIONS)))
        if (auto* pPoint = QvRecordAs<CStalTverrsnitt>(pRecord))
            pPoint->ResetResultsStillAwaiting();
}

std::vector<CStalTverrsnitt*> CStalStavQvElem::Points()
{
    std::vector<CStalTverrsnitt*> points;
    CQvRecordList* pList = GetChildListById(QVL_SECTIONS);
    if (!pList)
        return points;
    points.reserve(std::size_t(pList->GetCount()));
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        if (auto* pPoint = QvRecordAs<CStalTverrsnitt>(pList->GetNextRecord(pos)))
            points.push_back(pPoint);
    return points;
}

bool CStalStavQvElem::AnyPointCompressed(CStaalKapStavRec* pCapacity)
{
    for (CStalTverrsnitt* pPoint : Points())
        if (pPoint->IsCompressed(pCapacity))
            return true;
    return false;
}

BOOL CStalStavQvElem::IsFriKnekkingChecked(CStaalKapStavRec* pCapacity)
{
    return m_bFreeBuckling && (!pCapacity || AnyPointCompressed(pCapacity));
}

BOOL CStalStavQvElem::IsStyrtKnekkingChecked(CStaalKapStavRec* pCapacity)
{
    return m_bBracedBuckling && (!pCapacity || AnyPointCompressed(pCapacity));
}

BOOL CStalStavQvElem::IsTorsionalBucklingChecked(CStaalKapStavRec* pCapacity)
{
    CStalGeomQvRec* pGeometry = GetGeometry();
    return IsFriKnekkingChecked(pCapacity) && pGeometry && pGeometry->GetTorsionConstant() > kSteelZero
           && pGeometry->GetWarpingConstant() > kSteelZero;
}

BOOL CStalStavQvElem::IsVippingChecked(int& rAxis, CStaalKapStavRec* pCapacity)
{
    CStalGeomQvRec* pGeometry = GetGeometry();
    if (!m_bLateralBuckling || !pGeometry || !pGeometry->GetMajorAxis(rAxis))
        return FALSE;
    if (!pCapacity)
        return TRUE;
    SPreparedCombination records;
    Sections sections;
    FindCapacityRecords(pCapacity, records, sections);
    std::vector<SCheckPoint> points;
    return CheckPointsOf(records, sections, points) && LateralMomentApplies(points, rAxis);
}

BOOL CStalStavQvElem::HasWeb()
{
    CStalGeomQvRec* pGeometry = GetGeometry();
    double dArea = 0.0, dSlenderness = 0.0;
    return pGeometry && pGeometry->GetWebAreaAndSlenderness(dArea, dSlenderness);
}

double CStalStavQvElem::LtbLength()
{
    int nAxis = 0;
    return IsVippingChecked(nAxis, nullptr) ? double(m_fLtbLength) : 0.0;
}

bool CStalStavQvElem::HasLateralTorsionalLength()
{
    return GetFieldFloat(fldLtbLength) > 0.0f;
}

bool CStalStavQvElem::IsCheckedForLateralTorsional()
{
    return GetFieldInt(fldLateralBuckling) != 0 && HasLateralTorsionalLength();
}

std::vector<int> CStalStavQvElem::ChecksWithoutLength() const
{
    std::vector<int> checks;
    for (const auto& [bAsked, length, nFlag] : {std::tuple{m_bBracedBuckling, m_fBracedLength, int(fldBracedBuckling)},
                                                {m_bFreeBuckling, m_fFreeLength, int(fldFreeBuckling)},
                                                {m_bLateralBuckling, m_fLtbLength, int(fldLateralBuckling)}})
        if (bAsked && !(length > 0.0f))
            checks.push_back(nFlag);
    return checks;
}

int CStalStavQvElem::BucklingCurveOf(int nAxis)
{
    return BucklingCurveOf(GetGeometry(), GetSteel(), nAxis);
}

int CStalStavQvElem::BucklingCurveOf(CStalGeomQvRec* pGeometry, CStaalMatQvRec* pSteel, int nAxis)
{
    if (!pGeometry)
        return CStlProfil::curveNone;
    if (pSteel && pSteel->IsFireMode())
        return CStlProfil::curveC;
    const double fy = pSteel ? pSteel->YieldStrength(pGeometry->GetMaxThickness(), false) : 0.0;
    return pGeometry->GetBucklingCurve(nAxis, fy);
}

double CStalStavQvElem::GetMomentFactorC1(CQvRecord* pCombination)
{
    CStaalKapStavRec* pCapacity = CapacityRecordOf(pCombination);
    return pCapacity ? pCapacity->GetC1() : -1.0;
}

double CStalStavQvElem::GetMomentFactorC2(CQvRecord* pCombination)
{
    CStaalKapStavRec* pCapacity = CapacityRecordOf(pCombination);
    return pCapacity ? pCapacity->GetC2() : -1.0;
}

double CStalStavQvElem::GetMomentFactorC3(CQvRecord* pCombination)
{
    CStaalKapStavRec* pCapacity = CapacityRecordOf(pCombination);
    return pCapacity ? pCapacity->GetC3() : -1.0;
}

CStaalKapStavRec* CStalStavQvElem::CapacityRecordOf(CQvRecord* pCombination)
{
    return pCombination ? dynamic_cast<CStaalKapStavRec*>(FindResultFor(GetChildListById(kCapacityListId), pCombination))
                        : nullptr;
}

CStalKapStavResult* CStalStavQvElem::ResultRecordOf(CQvRecord* pCombination)
{
    return dynamic_cast<CStalKapStavResult*>(
        FindResultFor(GetChildListById(kResultListId), CapacityRecordOf(pCombination)));
}

// ---- Record ----

void CStalStavQvElem::DoFieldExchange(CQvDataExchange* pDX)
{
    CStavQvElem::DoFieldExchange(pDX);
    using M = CStalStavQvElem;
    ExchangeBool(pDX, &M::m_bFreeBuckling, fldFreeBuckling, QVF_DEFAULT, 0, FALSE);
    ExchangeBool(pDX, &M::m_bBracedBuckling, fldBracedBuckling, QVF_DEFAULT, 0, FALSE);
    ExchangeBool(pDX, &M::m_bLateralBuckling, fldLateralBuckling, QVF_DEFAULT, 0, FALSE);
    ExchangeFloat(pDX, &M::m_fFreeLength, fldFreeLength, QVF_DEFAULT, 0, "%.0f", 0.0f, 0, 0, 0, 0);
    ExchangeFloat(pDX, &M::m_fBracedLength, fldBracedLength, QVF_DEFAULT, 0, "%.0f", 0.0f, 0, 0, 0, 0);
    ExchangeFloat(pDX, &M::m_fLtbLength, fldLtbLength, QVF_DEFAULT, 0, "%.0f", 0.0f, 0, 0, 0, 0);
    if (CTekKjoringRec* pRun = GetRunRecord())
        pRun->DoChildFieldExchange(pDX, this, kRecordType);
}

BOOL CStalStavQvElem::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    if ((dwFlags & QVP_VALIDATEAFTER) && !m_bAdjusting && (dwFlags & QVV_FLOAT)) {
        const CFlagScope adjusting(m_bAdjusting);
        const DWORD dwPut = dwFlags & ~DWORD(QVV_FLOAT);
        const double L = GetLength();
        if (nFieldId == fldLength) {
            for (const SLengthTie& tie : kLengthTies)
                PutFieldFloat(float(L * GetFieldFloat(tie.nFactorField)), dwPut, pOrigin, tie.nLengthField);
        }
        for (const SLengthTie& tie : kLengthTies)
            if (nFieldId == tie.nLengthField && L > 0.0)
                PutFieldFloat(float(GetFieldFloat(nFieldId) / L), dwPut, pOrigin, tie.nFactorField);
    }
    return CStavQvElem::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}

void CStalStavQvElem::SetSplitKeptLengths(const std::vector<float>& lengths)
{
    // Put, so that the factor that ties the length to the span follows.
    if (lengths.size() == 1 && std::isfinite(lengths[0]))
        PutFieldFloat(std::min(lengths[0], GetLength()), QVP_VALIDATEAFTER, nullptr, fldLtbLength);
}

void CStalStavQvElem::OnInitNew()
{
    CStavQvElem::OnInitNew();
    for (const int nListId : {int(kCapacityListId), int(kResultListId), int(kLoadListId)})
        AddOwnedList(nListId, TRUE);
}

CQvRecord* CStalStavQvElem::CreateDefaultChild(int nListId, int nKindValue)
{
    switch (nListId) {
    case QVL_SECTIONS:
        return new CStalTverrsnitt;
    case kCapacityListId:
        return new CStaalKapStavRec;
    case kResultListId:
        return new CStalKapStavResult;
    case kLoadListId:
        return new CStalKonsentrertLast;
    default:
        return CStavQvElem::CreateDefaultChild(nListId, nKindValue);
    }
}

void CStalStavQvElem::CopyFrom(CQvRecord* pRecord)
{
    CopyChildListsFrom(pRecord, {kCapacityListId, kResultListId, kLoadListId});
    CStavQvElem::CopyFrom(pRecord);
}

BOOL CStalStavQvElem::GetFormatFlags(DWORD& rFlags)
{
    return CStavQvElem::GetFormatFlags(rFlags)
           && ApplyFileVersion(GetFileVersion(), rFlags, kFirstVersionWithLoads, QVFF_OPTIONALFIELDS);
}

BOOL CStalStavQvElem::IsChildListInFile(CQvDataSource* pList)
{
    if (pList == GetChildListById(kLoadListId) && GetFileVersion() < kFirstVersionWithLoads)
        return FALSE;
    return CStavQvElem::IsChildListInFile(pList);
}
