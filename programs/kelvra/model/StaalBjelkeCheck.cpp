// CStaalBjelkeQvRec: the check of the members inside the combination loop
// of the calculation, and the members' summaries over the checks.
#include "programs/kelvra/model/StaalBjelkeQvRec.h"

#include "framework/records/QvCalcProgressWindow.h"
#include "framework/records/QvRecordList.h"
#include "framework/records/QvUserCancelException.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/StringTable.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/StaalFireState.h"
#include "programs/kelvra/model/StaalMatKBRec.h"
#include "programs/kelvra/model/StatikkStalStavKB.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "resources/framework_resourcesIds.h"
#include "resources/kelvramodel_resourcesIds.h"
#include "statics/beam/run/RunResultRecords.h"
#include "statics/engine/BeamEngine.h"
#include "statics/engine/BeamMemberStatics.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/ResultLists.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalWarnings.h"

#include <optional>
#include <string>
#include <utility>

namespace {

constexpr double kAmbient = 20.0;

// The steel temperature of a fire combination; 20 degrees for a
// combination that keeps none.
double TemperatureOf(CKombQvRec* pCombination)
{
    auto* pSteel = dynamic_cast<CKombStlBjRec*>(pCombination);
    return pSteel ? pSteel->GetTemperature() : kAmbient;
}

bool IsCheckedType(CKombQvRec* pCombination)
{
    const int nType = pCombination ? pCombination->GetType() : QV_COMB_SKIPPED;
    return nType == QV_COMB_ULTIMATE || nType == QV_COMB_FIRE;
}

// The steel of the run at the combination's temperature while the scope
// lives (a fire combination's; any other leaves it alone), and back at 20
// degrees outside fire mode on every path out.
class CCombinationFireScope {
public:
    CCombinationFireScope(CStaalBjelkeQvRec& run, CKombQvRec* pCombination)
        : m_run(run), m_pCombination(pCombination)
    {
        m_run.SetFireState(m_pCombination);
    }
    ~CCombinationFireScope() { m_run.ResetFireState(m_pCombination); }
    CCombinationFireScope(const CCombinationFireScope&) = delete;
    CCombinationFireScope& operator=(const CCombinationFireScope&) = delete;

private:
    CStaalBjelkeQvRec& m_run;
    CKombQvRec* m_pCombination;
};

// A member whose check could not be made: the user is told the
// combination and the span, and why where the reason is known (bClass4:
// the section is class 4 in fire), in one message.
void ReportMemberNotChecked(CStaalBjelkeQvRec& run, CKombQvRec* pCombination, CStavQvElem* pMember, bool bClass4)
{
    const int nSpan = pMember->GetListIndex() + 1;
    CString text = AfxLoadString(IDS_MEMBER_NOT_CHECKED);
    text.Replace("%i", std::to_string(nSpan).c_str());
    text.Replace("%s", pCombination->GetFieldString(CKombQvRec::fldName));
    // A fire combination hot enough to leave the steel no strength.
    const auto* pMaterial = dynamic_cast<const CStaalMatQvRec*>(run.GetMaterial());
    if (pMaterial && pMaterial->IsFireMode() && !(pMaterial->YieldStrength(0.0, true) > 0.0)) {
        CString reason = AfxLoadString(IDS_MEMBER_NO_STRENGTH);
        CString temperature;
        temperature.Format("%.0f", pMaterial->GetTemperature());
        reason.Replace("%s", temperature);
        text += "\n" + reason;
    } else if (bClass4) {
        text += "\n" + AfxLoadString(IDS_STAL_WARN_FIRE_CLASS4);
    }
    AfxMessageBox(text, MB_OK | MB_ICONERROR, IDS_MEMBER_NOT_CHECKED);
}

} // namespace

// However the calculation ends (a cancel or a failure inside a fire
// combination included), the steel is back at 20 degrees outside fire mode
// and no combination is in check.
class CStaalBjelkeQvRec::CRunScope {
public:
    explicit CRunScope(CStaalBjelkeQvRec& run) : m_run(run) {}
    ~CRunScope()
    {
        // No record of this run is kept for the next.
        m_run.ForgetPreparedMembers();
        m_run.ForgetMemberPoints();
        m_run.m_scratchMembers.clear();
        m_run.m_scratchStatics.clear();
        m_run.m_pFireState.reset();
        m_run.m_pCombinationInCheck = nullptr;
    }
    CRunScope(const CRunScope&) = delete;
    CRunScope& operator=(const CRunScope&) = delete;

private:
    CStaalBjelkeQvRec& m_run;
};

int CStaalBjelkeQvRec::RunCalculation(BOOL bSecondOrder, BOOL bImperfection, BOOL bHorizontal)
{
    const CRunScope scope(*this);
    return CProLibKjorQvRec::RunCalculation(bSecondOrder, bImperfection, bHorizontal);
}

int CStaalBjelkeQvRec::CollectSpanDisplacements()
{
    // Dunmar's statics leave the deflections to this step: integrated from
    // the serviceability combinations' section moments.
    if (Program().GetSolver() == CBeamProgram::solverPlanar
        && !CStatikkStalStavKB::CalculateDeflections(*this))
        return 0;
    return CProLibKjorQvRec::CollectSpanDisplacements();
}

// ---- The mode of a pass ----

void CStaalBjelkeQvRec::SetCheckMode(BOOL bCheckOn, BOOL bSecondOrder, int nPlanes)
{
    m_pCombinationInCheck = nullptr;
    m_bCheckOn = bCheckOn;
    m_bProfileChanged = FALSE;
    m_bCheckRefused = FALSE;
    m_bSecondOrder = bSecondOrder;
    m_nPlanes = nPlanes;
}

void CStaalBjelkeQvRec::SetCheckMethod(int nMethod, BOOL bIncrease)
{
    m_nMethod = nMethod;
    m_bIncrease = bIncrease;
}

BOOL CStaalBjelkeQvRec::TakeProfileChanged()
{
    m_pCombinationInCheck = nullptr;
    return m_bProfileChanged;
}

void CStaalBjelkeQvRec::HonourCancel()
{
    if (CQvCalcProgressWindow* pWindow = CQvRecord::GetCalcProgressWindow()) {
        pWindow->PumpMessage();
        if (CQvRecord::IsCalcCancelRequested())
            throw CQvUserCancelException();
    }
}

BOOL CStaalBjelkeQvRec::HasFireCombination()
{
    for (CQvRecord* pRecord : RecordsOf(GetChildListById(QVL_COMBINATIONS)))
        if (pRecord->GetFieldInt(CKombQvRec::fldType) == QV_COMB_FIRE)
            return TRUE;
    return FALSE;
}

// ---- The fire state ----

void CStaalBjelkeQvRec::SetFireState(CKombQvRec* pCombination)
{
    if (!pCombination || pCombination->GetType() != QV_COMB_FIRE)
        return;
    m_pFireState.reset();
    m_pFireState = std::make_unique<CStaalFireState>(dynamic_cast<CStaalMatKBRec*>(GetMaterial()),
                                                     TemperatureOf(pCombination));
}

void CStaalBjelkeQvRec::ResetFireState(CKombQvRec* pCombination)
{
    if (pCombination && pCombination->GetType() == QV_COMB_FIRE)
        m_pFireState.reset();
}

// ---- The combination loop ----

BOOL CStaalBjelkeQvRec::OnMeshBuilt(const CBeamMesh& mesh)
{
    if (!IsSteelModel())
        return CProLibKjorQvRec::OnMeshBuilt(mesh);
    LayOutScratch();
    PassBucklingSettings(&mesh);
    return TRUE;
}

void CStaalBjelkeQvRec::PassBucklingSettings(const CBeamMesh* pMesh)
{
    if (!IsSteelModel())
        return;
    const bool bFlexural = Program().ChecksFlexuralBuckling();
    const std::vector<CStatikkStalStavKB*> statics = MemberStatics();
    for (std::size_t s = 0; s < statics.size(); ++s) {
        if (!statics[s])
            continue;
        if (!bFlexural) {
            statics[s]->PassBucklingSettings(std::nullopt);
            continue;
        }
        // The buckling lengths from the supports and releases around the
        // member's first calculation element: a member the mesh did not
        // reach keeps its settings.
        const int nSpan = int(s);
        if (!pMesh || nSpan >= pMesh->SpanCount() || pMesh->ElementCount(nSpan) <= 0)
            continue;
        const int nElement = pMesh->FirstElement(nSpan);
        statics[s]->PassBucklingSettings(CStatikkStalStavKB::SFlexuralSettings{
            m_bSecondOrder, m_nPlanes, CBeamMemberStatics::BucklingLength(*pMesh, nElement, 2),
            CBeamMemberStatics::BucklingLength(*pMesh, nElement, 3)});
    }
}

void CStaalBjelkeQvRec::LayOutScratch()
{
    m_scratchStart.clear();
    ForgetMemberPoints();
    m_scratchMembers = Members();
    m_scratchStatics = MemberStatics();
    // The members' points stand for the pass: each member finds its points'
    // statics objects once.
    for (CStatikkStalStavKB* pStatics : m_scratchStatics)
        if (pStatics)
            pStatics->LayOutPoints();
    std::size_t nPoints = 0;
    for (CStavQvElem* pMember : m_scratchMembers) {
        m_scratchStart.push_back(nPoints);
        CQvRecordList* pPoints = pMember->GetChildListById(QVL_SECTIONS);
        nPoints += pPoints ? std::size_t(pPoints->GetCount()) : 0;
    }
    m_scratchStart.push_back(nPoints);
    m_scratch.assign(nPoints, {});
}

void CStaalBjelkeQvRec::ForgetMemberPoints()
{
    for (CStatikkStalStavKB* pStatics : m_scratchStatics)
        if (pStatics)
            pStatics->ForgetPoints();
}

void CStaalBjelkeQvRec::BeforeCombination(CKombQvRec* pCombination)
{
    CProLibKjorQvRec::BeforeCombination(pCombination);
    SetFireState(pCombination);
    // The statics model has no steel members to check.
    if (!m_bCheckOn || !IsSteelModel())
        return;
    m_pCombinationInCheck = IsCheckedType(pCombination) && !StaticsGoOnUnchecked() ? pCombination : nullptr;
    if (m_pCombinationInCheck) {
        ResetMemberSummaries();
        PrepareMembers(m_pCombinationInCheck);
    }
}

bool CStaalBjelkeQvRec::PrepareMembers(CKombQvRec* pCombination)
{
    m_prepared.clear();
    m_prepared.reserve(m_scratchStatics.size());
    for (std::size_t m = 0; m < m_scratchStatics.size(); ++m) {
        CStatikkStalStavKB* pStatics = m_scratchStatics[m];
        const CStatikkStalStavKB::SPrepared* pPrepared = pStatics ? pStatics->PrepareCombination(pCombination) : nullptr;
        if (!pPrepared) {
            // The member cannot be checked for the combination: the
            // alternatives refuse their checks.
            ReportMemberNotChecked(*this, pCombination, m_scratchMembers[m], false);
            ForgetPreparedMembers();
            return false;
        }
        m_prepared.push_back(pPrepared);
    }
    return true;
}

void CStaalBjelkeQvRec::ForgetPreparedMembers()
{
    m_prepared.clear();
    for (CStatikkStalStavKB* pStatics : m_scratchStatics)
        if (pStatics)
            pStatics->ForgetCombination();
}

BOOL CStaalBjelkeQvRec::MergeKombResults(CKombQvRec* pCombination, const CBeamPointForces& forces)
{
    const BOOL bBase = CProLibKjorQvRec::MergeKombResults(pCombination, forces);
    if (!m_bCheckOn || !m_pCombinationInCheck)
        return bBase;
    // The alternative's forces into the run's own scratch: no load case's
    // results are touched.
    if (forces.Count() != m_scratch.size())
        return FALSE;
    for (std::size_t p = 0; p < m_scratch.size(); ++p) {
        const SSectionValues& v = forces.At(p);
        m_scratch[p] = {v[1], v[2], v[4], v[5], v[6]};
    }
    // Every member's records were found once for the combination, or its
    // check was refused and told.
    const std::vector<CStatikkStalStavKB*>& statics = m_scratchStatics;
    BOOL bFilled = statics.size() + 1 == m_scratchStart.size() && m_prepared.size() == statics.size();
    for (std::size_t m = 0; bFilled && m < statics.size(); ++m)
        bFilled = statics[m]->FillFromWorkingResults(m_scratch.data() + m_scratchStart[m],
                                                     m_scratchStart[m + 1] - m_scratchStart[m], *m_prepared[m]);
    // The combination in check alone, over the members of the pass.
    BOOL bChanged = FALSE;
    const BOOL bChecked =
        bFilled && CheckMembers(m_scratchMembers, m_pCombinationInCheck, m_nMethod, m_bIncrease, bChanged);
    // A refused check was told: the statics go on without checks.
    if (!bChecked && StaticsGoOnUnchecked()) {
        m_pCombinationInCheck = nullptr;
        return bBase;
    }
    m_bProfileChanged = m_bProfileChanged || bChanged;
    if (bFilled && !m_bProfileChanged)
        for (std::size_t m = 0; m < statics.size(); ++m) {
            // Each member's records are asked for once, a member ahead: the
            // next one's come in while this one folds.
            if (m == 0)
                CStatikkStalStavKB::FetchPointSummaries(*m_prepared[m], false);
            if (m + 1 < statics.size())
                CStatikkStalStavKB::FetchPointSummaries(*m_prepared[m + 1], false);
            statics[m]->FoldResults(*m_prepared[m]);
        }
    return bBase && bFilled && bChecked;
}

void CStaalBjelkeQvRec::AfterCombination(CKombQvRec* pCombination)
{
    if (m_bCheckOn && m_pCombinationInCheck && IsCheckedType(pCombination) && !m_bProfileChanged)
        StoreMemberSummaries();
    ForgetPreparedMembers();
    m_pCombinationInCheck = nullptr;
    ResetFireState(pCombination);
    CProLibKjorQvRec::AfterCombination(pCombination);
}

// ---- The members ----

std::vector<CStavQvElem*> CStaalBjelkeQvRec::Members()
{
    return RecordsOfClass<CStavQvElem>(GetChildListById(QVL_MEMBERS));
}

std::vector<CStatikkStalStavKB*> CStaalBjelkeQvRec::MemberStatics()
{
    std::vector<CStatikkStalStavKB*> statics;
    for (CStavQvElem* pMember : Members())
        statics.push_back(dynamic_cast<CStatikkStalStavKB*>(pMember->GetStatikkObject()));
    return statics;
}

template <class F>
BOOL CStaalBjelkeQvRec::ForEachOf(const std::vector<CStatikkStalStavKB*>& statics, F f)
{
    for (CStatikkStalStavKB* pStatics : statics)
        if (!pStatics || !f(*pStatics))
            return FALSE;
    return TRUE;
}

template <class F>
BOOL CStaalBjelkeQvRec::ForEachMemberStatics(F f)
{
    return ForEachOf(MemberStatics(), f);
}

BOOL CStaalBjelkeQvRec::CheckMembersForCombinations(CKombQvRec* pCombination, BOOL bOnly, int nMethod,
                                                    BOOL bIncrease, BOOL& rbChanged)
{
    rbChanged = FALSE;
    const std::vector<CKombQvRec*> all = RecordsOfClass<CKombQvRec>(GetChildListById(QVL_COMBINATIONS));
    if (all.empty())
        return TRUE;
    const std::vector<CKombQvRec*> combinations = bOnly ? std::vector<CKombQvRec*>{pCombination} : all;
    for (CKombQvRec* pEach : combinations) {
        const CCombinationFireScope fire(*this, pEach);
        BOOL bChanged = FALSE;
        if (!CheckMembers(Members(), pEach, nMethod, bIncrease, bChanged))
            return FALSE;
        rbChanged = rbChanged || bChanged;
    }
    return TRUE;
}

BOOL CStaalBjelkeQvRec::CheckMembers(const std::vector<CStavQvElem*>& members, CKombQvRec* pCombination, int nMethod,
                                     BOOL bIncrease, BOOL& rbChanged)
{
    if (!IsCheckedType(pCombination))
        return TRUE;
    bool bFirst = true;
    for (CStavQvElem* pMember : members) {
        if (!std::exchange(bFirst, false))
            HonourCancel();
        auto* pSteel = dynamic_cast<CVuraDeelkStavElem*>(pMember);
        BOOL bChanged = FALSE;
        // A section class 4 in fire, which refuses the check, is told with
        // the member's message.
        CStalWarnings::CTakeOver class4(CStalWarnings::warnFireClass4);
        if (!pSteel || !pSteel->CheckForCombination(pCombination, -1, nMethod, bIncrease, bChanged)) {
            ReportMemberNotChecked(*this, pCombination, pMember, class4.Taken());
            m_bCheckRefused = m_bCheckRefused || class4.Taken();
            return FALSE;
        }
        class4.Release();
        rbChanged = rbChanged || bChanged;
    }
    return TRUE;
}

BOOL CStaalBjelkeQvRec::ResetMemberSummaries()
{
    const std::vector<CStatikkStalStavKB*> statics = MemberStatics();
    for (std::size_t m = 0; m < statics.size(); ++m) {
        // The next member's summaries come in while this one's are reset.
        if (m == 0 && statics[m])
            statics[m]->FetchPointSummariesToReset();
        if (m + 1 < statics.size() && statics[m + 1])
            statics[m + 1]->FetchPointSummariesToReset();
        if (!statics[m] || !statics[m]->ResetSummary())
            return FALSE;
    }
    return TRUE;
}

void CStaalBjelkeQvRec::StoreMemberSummaries()
{
    for (std::size_t m = 0; m < m_prepared.size(); ++m) {
        // The next member's records come in while this one's are stored.
        if (m == 0)
            CStatikkStalStavKB::FetchPointSummaries(*m_prepared[m], true);
        if (m + 1 < m_prepared.size())
            CStatikkStalStavKB::FetchPointSummaries(*m_prepared[m + 1], true);
        m_scratchStatics[m]->StoreSummary(*m_prepared[m]);
    }
}

BOOL CStaalBjelkeQvRec::FillCapacitiesFromCombinations()
{
    // The result records of each checked combination found once at the
    // points of the run's members, for every member's fill.
    const CRunResultRecords layout(GetChildListById(QVL_MEMBERS), nullptr, nullptr);
    std::vector<CRunResultRecords> combinations;
    for (CKombQvRec* pCombination : RecordsOfClass<CKombQvRec>(GetChildListById(QVL_COMBINATIONS)))
        if (IsCheckedType(pCombination))
            combinations.emplace_back(layout, nullptr, pCombination);
    std::size_t nMember = 0;
    return ForEachMemberStatics(
        [&](CStatikkStalStavKB& statics) { return statics.FillFromCombinations(combinations, nMember++); });
}

void CStaalBjelkeQvRec::ResetResultsStillAwaiting()
{
    for (CStavQvElem* pMember : Members())
        if (auto* pSteel = dynamic_cast<CStalStavQvElem*>(pMember))
            pSteel->ResetPointResultsStillAwaiting();
}

BOOL CStaalBjelkeQvRec::CollectMemberResults()
{
    return ForEachMemberStatics([](CStatikkStalStavKB& statics) { return statics.CollectResults(); });
}
