#pragma once
// CPendingResultResets: the result records the planar run resets where it
// first writes them, rather than in sweeps over all of them before: the
// section records of every combination (a combination's records reset
// themselves as its entries are added) and the extremes. A run that stops
// (a failure or a cancel) leaves those it had not come to reset, as the
// sweeps before would have left them: the destructor resets them.
//
// A run whose changes are recorded for undo resets everything before, as
// each change is recorded: then nothing is pending.

#include <cstddef>
#include <vector>

class CKombQvRec;
class CStatBjelkQvRec;
class CStavQvElem;

class CPendingResultResets {
public:
    // Every combination of the run and the extremes pending with bDefer;
    // nothing without.
    CPendingResultResets(CStatBjelkQvRec& run, bool bDefer);
    ~CPendingResultResets();
    CPendingResultResets(const CPendingResultResets&) = delete;
    CPendingResultResets& operator=(const CPendingResultResets&) = delete;

    // Whether the run leaves the resets to the steps that first write the
    // records.
    bool IsDeferring() const { return m_bDefer; }
    // Combination nIndex of the run's list (and every one before) is the
    // run's now: its records reset themselves as they are written.
    void Take(std::size_t nIndex);
    // Combination nIndex, which the run does not calculate, reset now when
    // it is pending; taken.
    void ResetSkipped(std::size_t nIndex);
    // The extremes reset; no longer pending.
    void ResetExtremes();

private:
    CStatBjelkQvRec& m_run;
    const bool m_bDefer;
    std::vector<CStavQvElem*> m_members;
    std::vector<CKombQvRec*> m_combinations;
    // The combinations from this index on are pending.
    std::size_t m_nNext = 0;
    bool m_bExtremesPending;
};
