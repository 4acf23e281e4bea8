#pragma once
// CVuraDeeBerRec: the calculation options of a steel run (the one record of
// list 1211): the beam's statics and displacements, and whether the steel
// members are checked, elastically or plastically, and whether a failing
// member may take a larger profile. It runs the design cycle: the statics
// with the checks inside, repeated while members take larger profiles.

#include "statics/beam/settings/StaBjeBerRec.h"

class CStaalBjelkeQvRec;

class CVuraDeeBerRec : public CStaBjeBerRec {
    DECLARE_SERIAL(CVuraDeeBerRec)
public:
    // Dunmar's record holds the same three fields behind its two.
    enum : int {
        fldSteel = 5,
        fldMethod = 6,
        fldIncrease = 7,
        fldDunmarSteel = 2,
        fldDunmarMethod = 3,
        fldDunmarIncrease = 4,
    };

    void DoFieldExchange(CQvDataExchange* pDX) override;

    // The calculation: a pass of statics and checks, repeated with the
    // whole statics while a member took a larger profile; then the
    // members' summaries. A cancel or a failure leaves every geometry on
    // the profile it had when the calculation started.
    DWORD GetRunFlags(int nUnused) override;
    // A check refused for class 4 in fire in the growing cycle, which fails
    // the calculation, was told with its combination and span.
    BOOL HasToldItsFailure() const override { return m_bFailureTold; }

    // The check and the section increase, whichever program's layout the
    // record has.
    void SetSteelCheck(BOOL bCheck, BOOL bIncrease)
    {
        m_bSteel = bCheck;
        m_bIncrease = bIncrease;
    }

private:
    // The steel beam program's cycle: the whole statics, then the forces of
    // every ultimate and fire combination into the capacity records and the
    // checks, repeated while a member took a larger profile. A failure
    // leaves no results and every geometry on its first profile.
    DWORD GetPlanarRunFlags(int nUnused, CStaalBjelkeQvRec& run);

    BOOL m_bSteel = FALSE;
    int m_nMethod = 0;
    BOOL m_bIncrease = FALSE;
    BOOL m_bFailureTold = FALSE;
};
