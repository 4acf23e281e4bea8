/*
 * Carries section forces into the capacity records of a steel member and gathers the check results
 * into its summary. Forces come either from stored combinations (FillFromCombinations) or, for one
 * combination at a time, from the working forces of each alternative. The second way needs an
 * order: PrepareCombination and ResetSummary, then FillFromWorkingResults and FoldResults per
 * alternative, then StoreSummary, which moves the summary into the combination's results.
 * CollectResults afterwards reuses the same summary record across the combinations. Points laid
 * out by LayOutPoints only save look-ups and are dropped when the sections change.
 */
#include "programs/kelvra/model/StatikkStalStavKB.h"

#include "framework/records/QvRecordCast.h"
#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "platform/core/CacheFetch.h"
#include "steel/geometry/StalSummaryRules.h"
#include "statics/beam/results/TKombKBSnittRec.h"
#include "statics/beam/run/RunResultRecords.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/TekKjoringRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/ResultLists.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/member/StalTverrsnitt.h"
#include "steel/tables/ProLibGeomQvRec.h"

#include <cfloat>
#include <vector>

IMPLEMENT_SERIAL(CStatikkStalStavKB, CStatikkStavKB, VERSIONABLE_SCHEMA | 510)

using namespace StalSummary;

namespace {

using R = CStalKapStavResult;

// Points around a change of geometry within this share of the length are
// moved there.
constexpr float kChangeTolerance = 0.005f;
// Compared with the method text of the results as it stands, so it must match the text the checks
// write, letter for letter.
constexpr char kElastic[] = "Elastisk";

bool IsChecked(CQvRecord* pCombination)
{
    const int nType = CStalTverrsnitt::CombinationType(pCombination);
    return nType == QV_COMB_ULTIMATE || nType == QV_COMB_FIRE;
}

bool IsFire(CQvRecord* pCombination)
{
    return CStalTverrsnitt::CombinationType(pCombination) == QV_COMB_FIRE;
}

// The method text: the first one, and "Elastisk" once any check was
// elastic.
void TakeMethod(CQvRecord& rSummary, CQvRecord& rResult)
{
    const CString text = rResult.GetFieldString(R::fldMethod);
    // Results in the order other, elastic, other leave "Elastisk": the first fills the empty text,
    // the second replaces it and the third changes nothing.
    if (rSummary.GetFieldString(R::fldMethod).IsEmpty() || text == kElastic)
        rSummary.SetFieldString(text, R::fldMethod);
}

// The lowest critical temperature of the fire results, as long as each of
// them has one: once one has none ("not computed"), neither has the
// summary. rbNone: nothing folded yet; the summary's value is then no
// result's.
void TakeLowerTemperature(CStalKapStavResult& rSummary, CStalKapStavResult& rResult, bool& rbNone)
{
    const float theta = rResult.GetFieldFloat(R::fldThetaCr);
    const bool bComputed = rResult.IsThetaCrComputed();
    const bool bKeptComputed = rSummary.IsThetaCrComputed();
    // Results of 620, 580, not computed and 500 give 620, 580, not computed and again not
    // computed: once the kept value is missing, no later one gets in. A reset summary also reads
    // as not computed, and rbNone is what lets the first result in all the same.
    if (rbNone || (bKeptComputed && (!bComputed || theta < rSummary.GetFieldFloat(R::fldThetaCr))))
        rSummary.SetFieldFloat(bComputed ? theta : R::kThetaCrNotComputed, R::fldThetaCr);
    rbNone = false;
}

// The point's section forces of the combination, which the fill reads, and
// its capacity record of the combination, which the fill writes, asked for
// without waiting for them.
void FetchCombinationRecords(CStalTverrsnitt& rPoint, CTKombSnittRec* pForces, CKombQvRec* pCombination)
{
    // The size is that of the derived record, although the pointer is to its base.
    QvFetchLines(pForces, sizeof(CTKombKBSnittRec));
    QvFetchLines(FindResultFor(rPoint.GetChildListById(QVL_CAPACITYRESULTS), pCombination),
                 sizeof(CStaalKapSnittRec), true);
}

} // namespace

CStalKapStavResult* CStatikkStalStavKB::GetSummary() const
{
    const POSITION pos = m_pSummary ? m_pSummary->GetHeadPosition() : nullptr;
    return pos ? QvRecordAs<CStalKapStavResult>(m_pSummary->GetRecordAt(pos)) : nullptr;
}

CVuraDeelkStavElem* CStatikkStalStavKB::GetMember() const
{
    // The member is the owner of the list this object lies in. An object in no list, or under
    // another kind of owner, has none, so callers have to test for null.
    CQvRecordList* pList = GetList();
    return pList ? dynamic_cast<CVuraDeelkStavElem*>(pList->GetOwnerRecord()) : nullptr;
}

std::vector<CStatikkStalTverrKB*> CStatikkStalStavKB::SectionStatics() const
{
    std::vector<CStatikkStalTverrKB*> statics;
    CVuraDeelkStavElem* pMember = GetMember();
    CQvRecordList* pPoints = pMember ? pMember->GetChildListById(QVL_SECTIONS) : nullptr;
    if (!pPoints)
        return statics;
    statics.reserve(std::size_t(pPoints->GetCount()));
    // A point without a statics object still takes its place in the result, as null.
    for (POSITION pos = pPoints->GetHeadPosition(); pos;)
        statics.push_back(CStatikkStalTverrKB::OfPoint(pPoints->GetNextRecord(pos)));
    return statics;
}

// Keeps the points in list order, so that an index here is the point's place in the member's list,
// as PointAt expects. Either every point is laid out or none is. The pointers hold until the
// sections change or ForgetPoints is called.
void CStatikkStalStavKB::LayOutPoints()
{
    m_passPoints.clear();
    CVuraDeelkStavElem* pMember = GetMember();
    CQvRecordList* pPoints = pMember ? pMember->GetChildListById(QVL_SECTIONS) : nullptr;
    if (!pPoints)
        return;
    m_passPoints.reserve(std::size_t(pPoints->GetCount()));
    for (POSITION pos = pPoints->GetHeadPosition(); pos;) {
        CQvRecord* pPoint = pPoints->GetNextRecord(pos);
        auto* pSection = QvRecordAs<CStalTverrsnitt>(pPoint);
        CStatikkStalTverrKB* pStatics = CStatikkStalTverrKB::OfPoint(pPoint);
        CStalKapTverrResult* pSummary = pStatics ? pStatics->GetSummary() : nullptr;
        // A point the check cannot take is looked up as it always is: only
        // whole points are laid out.
        if (!pSection || !pStatics || !pSummary) {
            m_passPoints.clear();
            return;
        }
        m_passPoints.push_back({pSection, pStatics, pSummary, pSection->GetPosition(),
                                pSection->GetChildListById(QVL_CAPACITYRESULTS),
                                pSection->GetChildListById(CStalTverrsnitt::kResultListId), true});
    }
}

void CStatikkStalStavKB::ForgetPoints()
{
    m_passPoints.clear();
}

CStatikkStalStavKB::SPointStatics CStatikkStalStavKB::PointAt(std::size_t nIndex, CQvRecord* pPoint) const
{
    // The index alone is not enough: the record must also be the one laid out there, or a changed
    // list would give another point's statics. Otherwise the point is looked up afresh, with the
    // section and statics alone filled in; either may be null.
    if (nIndex < m_passPoints.size() && m_passPoints[nIndex].pSection == pPoint)
        return m_passPoints[nIndex];
    return {QvRecordAs<CStalTverrsnitt>(pPoint), CStatikkStalTverrKB::OfPoint(pPoint)};
}

int CStatikkStalStavKB::RotationCode() const
{
    CVuraDeelkStavElem* pMember = GetMember();
    // The geometry at the member's start decides for the whole member; without one the code is 0.
    CTGeomQvRec* pGeometry = pMember ? pMember->GetAvsnittGeometri(0.0f, FALSE) : nullptr;
    return pGeometry ? pGeometry->GetFieldInt(CProLibGeomQvRec::fldOrientation) : 0;
}

// ---- Record ----

void CStatikkStalStavKB::OnAttach(BOOL bLoadingOrReplaying)
{
    // GetSummary reads the head of this list, so an object newly attached needs one record there.
    // Loading and replaying are left to bring their own.
    if (!bLoadingOrReplaying && m_pSummary && m_pSummary->GetCount() == 0)
        m_pSummary->AddTail();
    CStatikkStavKB::OnAttach(bLoadingOrReplaying);
}

void CStatikkStalStavKB::OnInitNew()
{
    CStatikkStavKB::OnInitNew();
    // An existing list is kept, so a repeated call does not lose the summary.
    if (!m_pSummary)
        m_pSummary = CTekKjoringRec::CreateOwnedList(this, kSummaryListId);
}

CQvRecord* CStatikkStalStavKB::CreateChildRecord(CQvRecordList* pList, int /*nKindValue*/, int /*nFieldId*/)
{
    // The null test matters before OnInitNew, when m_pSummary may itself be null and a null list
    // would compare equal to it.
    return pList && pList == m_pSummary ? new CStalKapStavResult : nullptr;
}

CQvRecordList* CStatikkStalStavKB::GetChildListById(int nListId)
{
    return nListId == kSummaryListId ? m_pSummary : CStatikkStavKB::GetChildListById(nListId);
}

int CStatikkStalStavKB::GetChildListId(CQvRecordList* pList)
{
    return pList && pList == m_pSummary ? kSummaryListId : CStatikkStavKB::GetChildListId(pList);
}

void CStatikkStalStavKB::OnSnittChanged()
{
    // The laid-out points go first, before the base and the placing of sections below work on the
    // changed list.
    ForgetPoints();
    CStatikkStavKB::OnSnittChanged();
    if (CVuraDeelkStavElem* pMember = GetMember())
        PlaceSectionsAtSegmentChanges(pMember);
}

// ---- Points and forces ----

void CStatikkStalStavKB::PlaceSectionsAtSegmentChanges(CVuraDeelkStavElem* pMember)
{
    if (!pMember)
        return;
    // A member of length 6 gives a tolerance of 0.03 around each change.
    const float tolerance = kChangeTolerance * pMember->GetLength();
    const std::vector<CQvRecord*> segments = RecordsOf(pMember->GetChildListById(QVL_SEGMENTS));
    // Starts at the second segment and compares each start with the end before it; a member with
    // one segment or none has no change to place.
    for (std::size_t i = 1; i < segments.size(); ++i) {
        CQvRecord* pFirst = segments[i - 1];
        CQvRecord* pSecond = segments[i];
        auto* pLeft = dynamic_cast<CTGeomQvRec*>(pFirst->GetFieldRecord(CStavAvsVariabRec::fldEndGeometry));
        auto* pRight = dynamic_cast<CTGeomQvRec*>(pSecond->GetFieldRecord(CStavAvsVariabRec::fldGeometry));
        // Geometries are compared as records, not by content: two equal geometries in separate
        // records still count as a change, and so does a missing one beside a present one.
        if (pLeft != pRight)
            pMember->PlaceSectionsAroundChange(pFirst->GetFieldFloat(CStavAvsVariabRec::fldEnd), tolerance, pLeft,
                                               pRight);
    }
}

// Fills the capacity records from results already stored, for each ultimate or fire combination. A
// member without a run has nothing to fill and answers TRUE. A point that fails turns the answer
// to FALSE, but the remaining points and combinations are still filled.
BOOL CStatikkStalStavKB::FillFromCombinations(const std::vector<CRunResultRecords>& combinations,
                                               std::size_t nMember)
{
    CVuraDeelkStavElem* pMember = GetMember();
    if (!pMember || !pMember->GetRunRecord())
        return TRUE;
    const int nRotation = RotationCode();
    // The points with their statics, found once for all the combinations:
    // filling a point's capacity record leaves the points as they are.
    std::vector<SPointStatics> points;
    for (CQvRecord* pPoint : RecordsOf(pMember->GetChildListById(QVL_SECTIONS)))
        points.push_back({QvRecordAs<CStalTverrsnitt>(pPoint), CStatikkStalTverrKB::OfPoint(pPoint)});
    BOOL bAll = TRUE;
    std::vector<CTKombSnittRec*> forces;
    for (const CRunResultRecords& records : combinations) {
        CKombQvRec* pEach = records.Combination();
        if (!IsChecked(pEach))
            continue;
        forces = records.SectionForces(nMember);
        // Padded with null to the number of points, so that forces[i] can be read for each of them
        // even when the records hold fewer.
        forces.resize(points.size(), nullptr);
        CStaalKapStavRec* pCapacity = pMember->CapacityRecordOf(pEach);
        // The points' records of the combination lie far apart: all of them
        // are asked for first, so that the fill finds each at hand.
        for (std::size_t i = 0; i < points.size(); ++i)
            if (points[i].pSection)
                FetchCombinationRecords(*points[i].pSection, forces[i], pEach);
        // bAll comes last in the condition, so that an earlier failure does not keep later points
        // from being filled.
        for (std::size_t i = 0; i < points.size(); ++i)
            bAll = points[i].pStatics
                   && points[i].pStatics->FillFromCombination(points[i].pSection, forces[i], pEach, pCapacity,
                                                              nRotation)
                   && bAll;
        // This form is given the combination alone and no moments, so it has to wait until every
        // point is filled.
        pMember->ComputeMomentFactors(pEach);
    }
    return bAll;
}

// Writes one alternative's forces over those of the alternative before, in the records found by
// PrepareCombination. pForces[i] belongs to the prepared point i. A differing count answers FALSE
// before anything is written, since forces would otherwise land on the wrong points.
BOOL CStatikkStalStavKB::FillFromWorkingResults(const CStatikkStalTverrKB::SWorkingForces* pForces,
                                                std::size_t nCount, const SPrepared& prepared)
{
    const std::vector<CStalStavQvElem::SPreparedPoint>& points = prepared.pRecords->points;
    if (points.size() != nCount)
        return FALSE;
    // The moment factors take the moments as written, at the positions
    // the combination was prepared with.
    m_moments.resize(nCount);
    for (std::size_t i = 0; i < nCount; ++i) {
        // The returned moments are kept rather than the incoming ones, because the rotation code
        // may have a say in what is written.
        const CStatikkStalTverrKB::SProfileMoments written =
            CStatikkStalTverrKB::WriteWorkingForces(*points[i].pForces, pForces[i], prepared.nRotation);
        m_moments[i] = {prepared.positions[i], written.my, written.mz};
    }
    prepared.pMember->ComputeMomentFactors(prepared.pCombination, m_moments);
    return TRUE;
}

// ---- One combination's records ----

const CStatikkStalStavKB::SPrepared* CStatikkStalStavKB::PrepareCombination(CKombQvRec* pCombination)
{
    // Whatever was prepared before is dropped first, so that a failure below leaves no records of
    // another combination in use.
    ForgetCombination();
    CVuraDeelkStavElem* pMember = GetMember();
    std::vector<SPointStatics> linked;
    // The order of the tests counts: the points' capacity records are linked to the member's
    // before the member prepares its own set from them. Null is answered for a combination that is
    // neither ultimate nor fire, and when a link or the member's preparation fails.
    if (!pMember || !IsChecked(pCombination) || !LinkPointCapacities(*pMember, pCombination, linked)
        || !pMember->PrepareCombination(pCombination))
        return nullptr;
    const CStalStavQvElem::SPreparedCombination* pRecords = pMember->PreparedCombination(pCombination);
    // The prepared points are the linked ones as a rule, whose statics
    // objects, and where they were laid out for the pass their summaries
    // and positions, are known.
    const std::vector<CStalStavQvElem::SPreparedPoint>& points = pRecords->points;
    m_prepared.pointSummaries.reserve(points.size());
    m_prepared.positions.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        CStalTverrsnitt* pPoint = points[i].pPoint;
        // Place and record must both agree before a linked point's data is used; a prepared point
        // that is out of step is looked up by itself.
        const bool bLinked = i < linked.size() && linked[i].pSection == pPoint;
        if (bLinked && linked[i].bLaidOut) {
            m_prepared.pointSummaries.push_back(linked[i].pSummary);
            m_prepared.positions.push_back(linked[i].position);
            continue;
        }
        CStatikkStalTverrKB* pStatics = bLinked ? linked[i].pStatics : CStatikkStalTverrKB::OfPoint(pPoint);
        // A missing summary is stored as null rather than left out, so that pointSummaries,
        // positions and the prepared points keep the same indices.
        m_prepared.pointSummaries.push_back(pStatics ? pStatics->GetSummary() : nullptr);
        m_prepared.positions.push_back(pPoint->GetPosition());
    }
    m_prepared.pCombination = pCombination;
    // ForgetCombination goes by this pointer, so it is set only once the member holds prepared
    // records.
    m_prepared.pMember = pMember;
    m_prepared.pRecords = pRecords;
    m_prepared.nRotation = RotationCode();
    // The caller gets a pointer into this object. Its contents last until the next
    // PrepareCombination or ForgetCombination.
    return &m_prepared;
}

void CStatikkStalStavKB::ForgetCombination()
{
    // The member's own prepared records are released before the pointer to it is cleared.
    if (m_prepared.pMember)
        m_prepared.pMember->ForgetPreparedCombination();
    m_prepared.pCombination = nullptr;
    m_prepared.pMember = nullptr;
    m_prepared.pRecords = nullptr;
    m_prepared.pointSummaries.clear();
    m_prepared.positions.clear();
}

// Gives each point a capacity record tied to the member's record of the combination. It stops at
// the first point that cannot have one; rLinked then holds only the points before it and is of no
// use to the caller.
BOOL CStatikkStalStavKB::LinkPointCapacities(CVuraDeelkStavElem& rMember, CKombQvRec* pCombination,
                                             std::vector<SPointStatics>& rLinked)
{
    CStaalKapStavRec* pCapacity = rMember.CapacityRecordOf(pCombination);
    CQvRecordList* pPoints = rMember.GetChildListById(QVL_SECTIONS);
    if (!pCapacity || !pPoints)
        return FALSE;
    rLinked.reserve(std::size_t(pPoints->GetCount()));
    for (CQvRecord* pPoint : RecordsOf(pPoints)) {
        // One entry is added per point, so the size of rLinked is the place of the current point
        // in the list.
        const SPointStatics point = PointAt(rLinked.size(), pPoint);
        if (!point.pStatics || !point.pSection)
            return FALSE;
        // A laid-out point brings its two lists along and spares the look-up by list id.
        CQvRecord* pLinked =
            point.bLaidOut
                ? CStatikkStalTverrKB::LinkCapacity(point.pCapacities, point.pResults, pCombination, pCapacity)
                : CStatikkStalTverrKB::LinkCapacity(point.pSection, pCombination, pCapacity);
        if (!pLinked)
            return FALSE;
        rLinked.push_back(point);
    }
    return TRUE;
}

// ---- The summary ----

void CStatikkStalStavKB::FetchPointSummariesToReset() const
{
    for (const SPointStatics& point : m_passPoints)
        QvFetchObject(point.pSummary, true);
}

// Empties the summaries of the member and its points before a combination is folded. Without it
// the largest values of the previous combination would be stored in the next one's results.
BOOL CStatikkStalStavKB::ResetSummary()
{
    // FLT_MAX marks that no moment factor has been taken yet; StoreSummary tests for it before it
    // writes any.
    m_fBetaMy = FLT_MAX;
    m_fBetaMz = FLT_MAX;
    if (CStalKapStavResult* pSummary = GetSummary()) {
        pSummary->SetFieldRecord(nullptr, R::fldCapacity);
        for (const int nFieldId : {R::fldCurveY, R::fldCurveZ, R::fldClass, R::fldWebBuckling, R::fldPlateBuckling})
            pSummary->SetFieldInt(0, nFieldId);
        // The ranges run by field number, so a field moved in or out of them changes what is
        // emptied here.
        ZeroFieldRange(*pSummary, R::fldImperfectionY, R::fldVonMises);
        ZeroFieldRange(*pSummary, R::fldShearBuckling, R::fldLambdaW);
        pSummary->SetFieldString("", R::fldMethod);
        pSummary->SetThetaCrNotComputed();
    }
    // Tells FoldMember that the next fire result is the first, whatever the summary's temperature
    // reads.
    m_bNoTemperatureFolded = true;
    // Every point's summary, of the points laid out for the pass as long as
    // they are the member's.
    CVuraDeelkStavElem* pMember = GetMember();
    CQvRecordList* pPoints = pMember ? pMember->GetChildListById(QVL_SECTIONS) : nullptr;
    std::size_t nIndex = 0;
    // Index and position step together, since PointAt compares the point at that index with the
    // record walked to.
    for (POSITION pos = pPoints ? pPoints->GetHeadPosition() : nullptr; pos; ++nIndex) {
        const SPointStatics point = PointAt(nIndex, pPoints->GetNextRecord(pos));
        if (point.pSummary)
            CStatikkStalTverrKB::ResetSummary(*point.pSummary);
        else if (point.pStatics)
            point.pStatics->ResetSummary();
    }
    return TRUE;
}

void CStatikkStalStavKB::FetchPointSummaries(const SPrepared& prepared, bool bIntoResults)
{
    // Storing reads the summaries and writes the results, folding does the reverse; bIntoResults
    // says which of the two records is fetched for writing.
    for (std::size_t i = 0; i < prepared.pointSummaries.size(); ++i)
        if (CStalKapTverrResult* pSummary = prepared.pointSummaries[i]) {
            QvFetchObject(prepared.pRecords->points[i].pResult, bIntoResults);
            QvFetchObject(pSummary, !bIntoResults);
        }
}

// Takes the results of the alternative just checked into the summaries, before the next
// alternative overwrites them. Without a member summary the points are not folded either.
void CStatikkStalStavKB::FoldResults(const SPrepared& prepared)
{
    CStalKapStavResult* pSummary = GetSummary();
    if (!pSummary)
        return;
    const CStalStavQvElem::SPreparedCombination& records = *prepared.pRecords;
    FoldMember(*pSummary, *records.pResult, records.pCapacity, prepared.pCombination);
    for (std::size_t i = 0; i < prepared.pointSummaries.size(); ++i)
        if (prepared.pointSummaries[i])
            CStatikkStalTverrKB::FoldInto(*prepared.pointSummaries[i], *records.points[i].pResult);
}

void CStatikkStalStavKB::FoldMember(CStalKapStavResult& S, CStalKapStavResult& r, CStaalKapStavRec* pCapacity,
                                    CKombQvRec* pCombination)
{
    TakeLink(S, r, R::fldCapacity);
    // Where TakeOver answers true, the values behind the ratio are copied along with it, so that
    // they belong to the alternative that gave it. Lateral-torsional buckling and the two axes are
    // each taken separately and may stem from different alternatives.
    if (TakeOver(S, r, R::fldUtnLT)) {
        CopyFields(S, r, {R::fldChiLT, R::fldRelLambdaLT, R::fldMcr, R::fldMdb, R::fldMuLT, R::fldKLT});
        // The moment factors follow the same alternative. They are held in this object, since the
        // capacity record gets new ones with the next alternative.
        if (pCapacity) {
            m_fBetaMy = pCapacity->GetBetaMy();
            m_fBetaMz = pCapacity->GetBetaMz();
        }
    }
    if (TakeOver(S, r, R::fldUtnZ))
        CopyFields(S, r, {R::fldCurveZ, R::fldImperfectionZ, R::fldChiZ, R::fldLambdaZ, R::fldRelLambdaZ, R::fldNkzd,
                          R::fldNChiZ, R::fldMuZ, R::fldKz});
    if (TakeOver(S, r, R::fldUtnY))
        CopyFields(S, r, {R::fldCurveY, R::fldImperfectionY, R::fldChiY, R::fldLambdaY, R::fldRelLambdaY, R::fldNkyd,
                          R::fldNChiY, R::fldMuY, R::fldKy});
    TakeLargerFloat(S, r, R::fldUtnS);
    TakeLargerFloat(S, r, R::fldVonMises);
    // The section class brings its own beta factors. With class 2 kept, a result of class 3
    // replaces all three fields; a second result of class 3 replaces none.
    if (r.GetFieldInt(R::fldClass) > S.GetFieldInt(R::fldClass))
        CopyFields(S, r, {R::fldClass, R::fldBetaA, R::fldBetaW});
    TakeMethod(S, r);
    TakeLargerInt(S, r, R::fldPlateBuckling);
    TakeLargerInt(S, r, R::fldWebBuckling);
    if (TakeOver(S, r, R::fldShearBuckling))
        CopyFields(S, r, {R::fldChiW, R::fldLambdaW});
    // Other combinations would put their temperature field among the fire results, so they are
    // kept out.
    if (IsFire(pCombination))
        TakeLowerTemperature(S, r, m_bNoTemperatureFolded);
}

// Builds the summary over all combinations from the results of each, so those must have been
// stored first. It keeps the ratios, the class, the method and the temperature, but not the
// factors behind the ratios as FoldMember does. The answer is TRUE even without a member or
// summary.
BOOL CStatikkStalStavKB::CollectResults()
{
    CVuraDeelkStavElem* pMember = GetMember();
    CStalKapStavResult* pSummary = GetSummary();
    if (pMember && pSummary) {
        CStalKapStavResult& S = *pSummary;
        // The fields folded below start at zero, or else values of the last combination folded
        // would count as results.
        for (const int nFieldId : {R::fldUtnLT, R::fldUtnZ, R::fldUtnY, R::fldUtnS, R::fldVonMises})
            S.SetFieldFloat(0.0f, nFieldId);
        for (const int nFieldId : {R::fldClass, R::fldPlateBuckling})
            S.SetFieldInt(0, nFieldId);
        S.SetFieldString("", R::fldMethod);
        S.SetThetaCrNotComputed();
        // A flag of its own, so that the one used for folding a combination's alternatives is left
        // alone.
        bool bNoTemperature = true;
        // The walk writes the summary alone, which lies in a list of its own.
        CQvRecordList* pResults = pMember->GetChildListById(R::kRecordType);
        for (POSITION pos = pResults ? pResults->GetHeadPosition() : nullptr; pos;) {
            auto* pResult = QvRecordAs<CStalKapStavResult>(pResults->GetNextRecord(pos));
            if (!pResult)
                continue;
            CQvRecord* pCombination = pResult->GetCombination();
            if (!IsChecked(pCombination))
                continue;
            CStalKapStavResult& r = *pResult;
            // The link leads to the capacity record of the combination that governs
            // lateral-torsional buckling, not of those that govern the other ratios.
            if (TakeOver(S, r, R::fldUtnLT))
                S.SetFieldRecord(r.GetFieldRecord(R::fldCapacity), R::fldCapacity);
            for (const int nFieldId : {R::fldUtnZ, R::fldUtnY, R::fldUtnS})
                TakeOver(S, r, nFieldId);
            TakeLargerFloat(S, r, R::fldVonMises);
            TakeLargerInt(S, r, R::fldClass);
            TakeLargerInt(S, r, R::fldPlateBuckling);
            TakeMethod(S, r);
            if (IsFire(pCombination))
                TakeLowerTemperature(S, r, bNoTemperature);
        }
    }
    // The sections collect their own results whether or not the member has a summary.
    for (CStatikkStalTverrKB* pSection : SectionStatics())
        if (pSection)
            pSection->CollectResults();
    return TRUE;
}

// Writes the folded summary over the combination's results, which until then hold those of the
// last alternative only. It has to run before the summary is reset or the prepared records are
// forgotten.
void CStatikkStalStavKB::StoreSummary(const SPrepared& prepared)
{
    CStalKapStavResult* pSummary = GetSummary();
    if (!pSummary)
        return;
    const CStalStavQvElem::SPreparedCombination& records = *prepared.pRecords;
    // The result keeps its own link to its capacity record.
    CopyFieldRange(*records.pResult, *pSummary, R::fldCurveY, R::fldThetaCr);
    // Factors still at FLT_MAX were never taken and must not overwrite those in the record. They
    // leave that value only where FoldMember had a capacity record, so pCapacity needs no test
    // here as long as the summary is reset for each combination.
    if (m_fBetaMy != FLT_MAX && m_fBetaMz != FLT_MAX) {
        records.pCapacity->SetBetaMy(m_fBetaMy);
        records.pCapacity->SetBetaMz(m_fBetaMz);
    }
    // The prepared points hold each the sole capacity record of the
    // combination, whose result the section's own look-up finds.
    for (std::size_t i = 0; i < prepared.pointSummaries.size(); ++i)
        if (prepared.pointSummaries[i])
            CStatikkStalTverrKB::StoreInto(*records.points[i].pResult, *prepared.pointSummaries[i]);
}

// Sets which buckling checks the member makes. Without flexural settings both flexural checks are
// switched off and the lengths stay as they were, while the lateral-torsional check is still
// decided by the span.
void CStatikkStalStavKB::PassBucklingSettings(const std::optional<SFlexuralSettings>& flexural)
{
    CVuraDeelkStavElem* pMember = GetMember();
    if (!pMember)
        return;
    if (flexural) {
        pMember->SetFieldFloat(float(flexural->dLengthV), CStalStavQvElem::fldBracedLength);
        pMember->SetFieldFloat(float(flexural->dLengthH), CStalStavQvElem::fldFreeLength);
    }
    // A first-order pass switches on both flexural checks. A second-order pass switches this one
    // off, and keeps the other below only with nPlanes 0; with nPlanes 1 both are off.
    pMember->SetFieldBool(flexural && !flexural->bSecondOrder ? TRUE : FALSE, CStalStavQvElem::fldBracedBuckling);
    pMember->SetFieldBool(flexural && (!flexural->bSecondOrder || flexural->nPlanes == 0) ? TRUE : FALSE,
                          CStalStavQvElem::fldFreeBuckling);
    // A span without a lateral-torsional length is held against it.
    pMember->SetFieldBool(pMember->HasLateralTorsionalLength() ? TRUE : FALSE,
                          CStalStavQvElem::fldLateralBuckling);
}
