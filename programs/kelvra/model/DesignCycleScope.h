#pragma once
// CDesignCycleScope: the state a design cycle may leave half-changed. Unless
// the cycle commits, it ends with every cross-section geometry on the
// profile it had at the start (its name, section values and the beam's
// self-weight follow), the profile copies the cycle added removed, the
// steel at 20 degrees outside fire mode, no working copies and no result
// bits: also while a cancel passes through. Committed or not, no point
// result of an earlier pass is left waiting for its reset.

#include <vector>

class CProLibGeomQvRec;
class CQvRecord;
class CStaalBjelkeQvRec;

class CDesignCycleScope {
public:
    explicit CDesignCycleScope(CStaalBjelkeQvRec& run);
    ~CDesignCycleScope();
    CDesignCycleScope(const CDesignCycleScope&) = delete;
    CDesignCycleScope& operator=(const CDesignCycleScope&) = delete;

    // The cycle finished: the larger profiles stay.
    void Commit() { m_bCommitted = true; }

private:
    void Restore();

    struct SProfile {
        CProLibGeomQvRec* pGeometry;
        CQvRecord* pProfil;
    };
    CStaalBjelkeQvRec& m_run;
    std::vector<SProfile> m_profiles;
    int m_nCopies = 0;
    bool m_bCommitted = false;
};
