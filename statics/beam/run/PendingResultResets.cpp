/*
 * Keeps how far a run has come as one index, m_nNext, which Take and ResetSkipped move forward and
 * never back. Combinations from that index on still hold old results. The destructor resets those,
 * and the two extremes unless ResetExtremes came first, so an early exit and a normal end take the
 * same way out.
 */
#include "statics/beam/run/PendingResultResets.h"

#include "statics/beam/run/CancelPauseScope.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/ResultLists.h"

#include <unordered_set>

CPendingResultResets::CPendingResultResets(CStatBjelkQvRec& run, bool bDefer)
    : m_run(run), m_bDefer(bDefer), m_bExtremesPending(bDefer)
{
    // Both lists then stay empty and no extreme is pending, so the destructor returns at its first
    // test.
    if (!bDefer)
        return;
    m_members = RecordsOfClass<CStavQvElem>(run.List(QVL_MEMBERS));
    m_combinations = RecordsOfClass<CKombQvRec>(run.List(QVL_COMBINATIONS));
}

CPendingResultResets::~CPendingResultResets()
{
    if (m_nNext >= m_combinations.size() && !m_bExtremesPending)
        return;
    const CCancelPauseScope paused;
    const std::unordered_set<const CQvRecord*> pending(m_combinations.begin() + std::ptrdiff_t(m_nNext),
                                                       m_combinations.end());
    if (!pending.empty())
        for (CStavQvElem* pMember : m_members)
            pMember->ResetKombSnitt(pending);
    if (m_bExtremesPending)
        for (const int nIndex : {QV_EXTREME_ULTIMATE, QV_EXTREME_SERVICEABILITY})
            m_run.ResetCombinationResults(nullptr, nIndex);
}

void CPendingResultResets::Take(std::size_t nIndex)
{
    if (nIndex >= m_nNext)
        m_nNext = nIndex + 1;
}

void CPendingResultResets::ResetSkipped(std::size_t nIndex)
{
    // A combination below m_nNext already belongs to the run; resetting it here would wipe results
    // just written.
    if (nIndex >= m_nNext && nIndex < m_combinations.size())
        for (CStavQvElem* pMember : m_members)
            pMember->ResetKombSnitt(m_combinations[nIndex], -1);
    Take(nIndex);
}

void CPendingResultResets::ResetExtremes()
{
    for (const int nIndex : {QV_EXTREME_ULTIMATE, QV_EXTREME_SERVICEABILITY})
        m_run.ResetCombinationResults(nullptr, nIndex);
    m_bExtremesPending = false;
}
