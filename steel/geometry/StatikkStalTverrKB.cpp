#include "steel/geometry/StatikkStalTverrKB.h"

#include "framework/records/QvRecordCast.h"
#include "framework/records/QvRecordList.h"
#include "statics/beam/common/RunProgram.h"
#include "steel/geometry/StalSummaryRules.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TekKjoringRec.h"
#include "statics/model/results/ResultLists.h"
#include "statics/model/results/TKombSnittRec.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/member/StalTverrsnitt.h"
#include "statics/model/BeamProgram.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <type_traits>

IMPLEMENT_SERIAL(CStatikkStalTverrKB, CStatikkTverr, VERSIONABLE_SCHEMA | 510)

namespace {

using R = CStalKapTverrResult;
using K = CStaalKapSnittRec;

constexpr float kZero = 1e-19f;
constexpr double kMomentUnit = 1.0e6; // N mm per kN m
constexpr double kForceUnit = 1.0e3;  // N per kN

// The last of the values that the summary is made of (the torsion came
// later and is not summarised).
constexpr int kLastValue = R::fldLambdaW;

// Of a largest and a smallest value, the one of the larger magnitude; the
// smallest on a tie.
float Governing(float largest, float smallest)
{
    return std::fabs(smallest) >= std::fabs(largest) ? smallest : largest;
}

// The first record of the list (GetAt(0) without moving its cursor).
CQvRecord* FirstOf(CQvRecordList* pList)
{
    const POSITION pos = pList->GetHeadPosition();
    return pos ? pList->GetRecordAt(pos) : nullptr;
}

} // namespace

CStalKapTverrResult* CStatikkStalTverrKB::GetSummary() const
{
    return m_pSummary ? QvRecordAs<CStalKapTverrResult>(FirstOf(m_pSummary)) : nullptr;
}

CStatikkStalTverrKB* CStatikkStalTverrKB::OfPoint(CQvRecord* pPoint)
{
    CQvRecordList* pList = pPoint ? pPoint->GetChildListById(QVL_STATICS) : nullptr;
    return pList ? QvRecordAs<CStatikkStalTverrKB>(FirstOf(pList)) : nullptr;
}

CStalTverrsnitt* CStatikkStalTverrKB::GetSection() const
{
    CQvRecordList* pList = GetList();
    return pList ? dynamic_cast<CStalTverrsnitt*>(pList->GetOwnerRecord()) : nullptr;
}

// ---- Record ----

void CStatikkStalTverrKB::OnAttach(BOOL bLoadingOrReplaying)
{
    if (!bLoadingOrReplaying && m_pSummary && m_pSummary->GetCount() == 0)
        m_pSummary->AddTail();
    CStatikkTverr::OnAttach(bLoadingOrReplaying);
}

void CStatikkStalTverrKB::OnInitNew()
{
    CStatikkTverr::OnInitNew();
    if (!m_pSummary)
        m_pSummary = CTekKjoringRec::CreateOwnedList(this, kSummaryListId);
}

CQvRecord* CStatikkStalTverrKB::CreateChildRecord(CQvRecordList* pList, int /*nKindValue*/, int /*nFieldId*/)
{
    return pList && pList == m_pSummary ? new CStalKapTverrResult : nullptr;
}

CQvRecordList* CStatikkStalTverrKB::GetChildListById(int nListId)
{
    return nListId == kSummaryListId ? m_pSummary : CStatikkTverr::GetChildListById(nListId);
}

int CStatikkStalTverrKB::GetChildListId(CQvRecordList* pList)
{
    return pList && pList == m_pSummary ? kSummaryListId : CStatikkTverr::GetChildListId(pList);
}

// ---- The section forces into the capacity records ----

BOOL CStatikkStalTverrKB::FillFromCombination(CStalTverrsnitt* pSection, CTKombSnittRec* pForces,
                                              CKombQvRec* pCombination, CQvRecord* pMemberCapacity, int nRotation)
{
    if (!pSection || !pForces)
        return FALSE;
    const auto f = [pForces](int nFieldId) { return pForces->GetFieldFloat(nFieldId); };
    if (ProgramOfRun(*pSection).HasVerticalLayouts())
        return StorePlanarForces(pSection, pCombination, pMemberCapacity, nRotation, Governing(f(1), f(4)),
                                 Governing(f(7), f(10)));
    // Fields 1/2 hold the largest and smallest moment as calculated
    // (hogging positive); shown, the smallest is the largest negated.
    const float Mv = Governing(-f(2), -f(1));
    const float Vv = Governing(f(3), f(4));
    const float Mh = Governing(f(7), f(8));
    const float Vh = Governing(f(9), f(10));
    // Compression governs where there is any; else tension.
    const float N = f(6) >= -kZero && f(5) >= kZero ? f(5) : f(6);
    return StoreForces(pSection, pCombination, pMemberCapacity, nRotation, Mv, Vv, Mh, Vh, N);
}

CStatikkStalTverrKB::SProfileMoments CStatikkStalTverrKB::WriteWorkingForces(CQvRecord& rCapacity,
                                                                            const SWorkingForces& forces,
                                                                            int nRotation)
{
    return WriteForces(rCapacity, nRotation, float(-forces.mv / kMomentUnit), float(forces.vv / kForceUnit),
                float(forces.mh / kMomentUnit), float(forces.vh / kForceUnit), float(forces.n / kForceUnit));
}

BOOL CStatikkStalTverrKB::StoreForces(CStalTverrsnitt* pSection, CKombQvRec* pCombination,
                                      CQvRecord* pMemberCapacity, int nRotation, float Mv, float Vv, float Mh,
                                      float Vh, float N)
{
    CQvRecord* pCapacity = pSection ? LinkCapacity(pSection, pCombination, pMemberCapacity) : nullptr;
    if (!pCapacity)
        return FALSE;
    WriteForces(*pCapacity, nRotation, Mv, Vv, Mh, Vh, N);
    return TRUE;
}

CQvRecord* CStatikkStalTverrKB::LinkCapacity(CStalTverrsnitt* pSection, CKombQvRec* pCombination,
                                             CQvRecord* pMemberCapacity)
{
    return LinkCapacity(pSection->GetChildListById(QVL_CAPACITYRESULTS),
                        pSection->GetChildListById(CStalTverrsnitt::kResultListId), pCombination, pMemberCapacity);
}

CQvRecord* CStatikkStalTverrKB::LinkCapacity(CQvRecordList* pCapacities, CQvRecordList* pResults,
                                             CKombQvRec* pCombination, CQvRecord* pMemberCapacity)
{
    CQvRecord* pCapacity = FindResultFor(pCapacities, pCombination);
    if (!pCapacity) {
        // A new capacity record links the first free result: one is made
        // for it.
        if (pResults)
            pResults->AddTail();
        pCapacity = AddResultFor(pCapacities, pCombination);
    }
    if (!pCapacity)
        return nullptr;
    StalSummary::SetLink(*pCapacity, pCombination, 0);
    if (pCapacity->GetFieldInt(1) != 0)
        pCapacity->SetFieldInt(0, 1);
    StalSummary::SetLink(*pCapacity, pMemberCapacity, K::fldMemberCapacity);
    return pCapacity;
}

BOOL CStatikkStalTverrKB::StorePlanarForces(CStalTverrsnitt* pSection, CKombQvRec* pCombination,
                                            CQvRecord* pMemberCapacity, int nRotation, float M, float V)
{
    CQvRecord* pCapacity = pSection ? LinkCapacity(pSection, pCombination, pMemberCapacity) : nullptr;
    if (!pCapacity)
        return FALSE;
    // The vertical plane's pair by the rotation of the profile, the other
    // forces 0; each field written once.
    float my = 0.0f, vz = 0.0f, mz = 0.0f, vy = 0.0f;
    switch (nRotation) {
    case 1:
        mz = M;
        vy = -V;
        break;
    case 2:
        my = M;
        vz = -V;
        break;
    case 3:
        mz = -M;
        vy = V;
        break;
    default:
        my = -M;
        vz = V;
        break;
    }
    WriteForceBlock(*pCapacity, 0.0f, mz, my, vz, vy);
    return TRUE;
}

CStatikkStalTverrKB::SProfileMoments CStatikkStalTverrKB::WriteForces(CQvRecord& rCapacity, int nRotation, float Mv,
                                                                     float Vv, float Mh, float Vh, float N)
{
    // The pair in the vertical plane, then the horizontal one, in the
    // profile's axes: My and Vz, Mz and Vy.
    struct SForces {
        float my, vz, mz, vy;
    };
    SForces turned{Mv, Vv, Mh, Vh};
    switch (nRotation) {
    case 1:
        turned = {-Mh, Vh, Mv, -Vv};
        break;
    case 2:
        turned = {-Mv, -Vv, -Mh, -Vh};
        break;
    case 3:
        turned = {Mh, -Vh, -Mv, Vv};
        break;
    default:
        break;
    }
    WriteForceBlock(rCapacity, N, turned.mz, turned.my, turned.vz, turned.vy);
    return {turned.my, turned.mz};
}

void CStatikkStalTverrKB::WriteForceBlock(CQvRecord& rCapacity, float N, float Mz, float My, float Vz, float Vy)
{
    // Fields N, Mz, My, Vz and Vy follow one another: one block, written
    // in that order as field by field.
    static_assert(K::fldMz == K::fldN + 1 && K::fldMy == K::fldN + 2 && K::fldVz == K::fldN + 3
                  && K::fldVy == K::fldN + 4);
    const std::array<float, 5> values{N, Mz, My, Vz, Vy};
    rCapacity.SetFieldFloats(K::fldN, values);
}

// ---- The summary ----

using namespace StalSummary;

void CStatikkStalTverrKB::ResetSummary()
{
    if (CStalKapTverrResult* pSummary = GetSummary())
        ResetSummary(*pSummary);
}

void CStatikkStalTverrKB::ResetSummary(CStalKapTverrResult& rSummary)
{
    rSummary.SetFieldRecord(nullptr, R::fldCapacity);
    ZeroFieldRange(rSummary, R::fldClass, kLastValue);
}

namespace {

// The take-over rules on a field that the records read through their
// accessor get.
template <class T>
bool TakeOverBy(R& S, R& r, T (R::*get)() const, int nFieldId)
{
    return TakeOver(S, (S.*get)(), (r.*get)(), nFieldId);
}

template <class T>
void TakeLargerBy(R& S, R& r, T (R::*get)() const, int nFieldId)
{
    if constexpr (std::is_same_v<T, int>)
        TakeLargerInt(S, (S.*get)(), (r.*get)(), nFieldId);
    else
        TakeLargerFloat(S, (S.*get)(), (r.*get)(), nFieldId);
}

// The values taken over as the summary's by CollectResults, in order.
struct STakenOver {
    float (R::*get)() const;
    int nFieldId;
};
constexpr STakenOver kTakenOver[] = {{&R::GetUtnZ, R::fldUtnZ},
                                     {&R::GetUtnY, R::fldUtnY},
                                     {&R::GetUtnLT, R::fldUtnLT},
                                     {&R::GetUtnS, R::fldUtnS},
                                     {&R::GetShearBuckling, R::fldShearBuckling}};

} // namespace

void CStatikkStalTverrKB::FoldInto(CStalKapTverrResult& S, CStalKapTverrResult& r)
{
    // The result's link taken over (TakeLink), both links read as held.
    if (CQvRecord* pCapacity = r.CapacityLink(); S.CapacityLink() != pCapacity)
        S.SetFieldRecord(pCapacity, R::fldCapacity);
    TakeOverBy(S, r, &R::GetUtnLT, R::fldUtnLT);
    TakeOverBy(S, r, &R::GetUtnZ, R::fldUtnZ);
    TakeOverBy(S, r, &R::GetUtnY, R::fldUtnY);
    if (TakeOverBy(S, r, &R::GetUtnS, R::fldUtnS)) {
        // The forces with their utilisation and code (N to Code), then the
        // interaction values (Nv to Beta).
        CopyFloatRange(S, r, R::fldN, R::fldUtn);
        S.SetFieldInt(r.GetCode(), R::fldCode);
        CopyFloatRange(S, r, R::fldNv, R::fldBeta);
    }
    TakeLargerBy(S, r, &R::GetVonMises, R::fldVonMises);
    if (r.GetSectionClass() > S.GetSectionClass()) {
        S.SetFieldInt(r.GetSectionClass(), R::fldClass);
        CopyFloatRange(S, r, R::fldArea, R::fldShiftZ);
    }
    TakeLargerBy(S, r, &R::GetWebBuckling, R::fldWebBuckling);
    if (TakeOverBy(S, r, &R::GetShearBuckling, R::fldShearBuckling))
        CopyFloatRange(S, r, R::fldChiW, R::fldLambdaW);
}

BOOL CStatikkStalTverrKB::CollectResults()
{
    CStalTverrsnitt* pSection = GetSection();
    CStalKapTverrResult* pSummary = GetSummary();
    if (!pSection || !pSummary)
        return TRUE;
    for (const STakenOver& taken : kTakenOver)
        pSummary->SetFieldFloat(0.0f, taken.nFieldId);
    pSummary->SetFieldFloat(0.0f, R::fldVonMises);
    pSummary->SetFieldInt(0, R::fldWebBuckling);
    // The results are read from the list: those of an earlier pass that
    // this one never asked for go back on their start values first.
    pSection->ResetResultsStillAwaiting();
    // The walk writes the summary alone, which lies in a list of its own.
    CQvRecordList* pResults = pSection->GetChildListById(CStalTverrsnitt::kResultListId);
    for (POSITION pos = pResults ? pResults->GetHeadPosition() : nullptr; pos;) {
        auto* pResult = QvRecordAs<CStalKapTverrResult>(pResults->GetNextRecord(pos));
        if (!pResult)
            continue;
        for (const STakenOver& taken : kTakenOver)
            TakeOverBy(*pSummary, *pResult, taken.get, taken.nFieldId);
        TakeLargerBy(*pSummary, *pResult, &R::GetVonMises, R::fldVonMises);
        TakeLargerBy(*pSummary, *pResult, &R::GetWebBuckling, R::fldWebBuckling);
    }
    return TRUE;
}

void CStatikkStalTverrKB::StoreInto(CStalKapTverrResult& rResult, CStalKapTverrResult& rSummary)
{
    // The result keeps its own link to its capacity record.
    CopyFieldRange(rResult, rSummary, R::fldClass, kLastValue);
}
