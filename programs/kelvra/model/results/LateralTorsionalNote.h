#pragma once
// CLateralTorsionalNote: the lines under a table of member results that
// say why spans show no lateral-torsional values ("****"): the spans whose
// length Llt is 0 are not checked, and in the spans whose relative
// slenderness is below 0,4 lateral-torsional buckling does not govern, so
// the check is left out. Each line names its spans; it is empty when no
// span is such.

#include "platform/core/String.h"

class CKombQvRec;
class CQvRecordList;

class CLateralTorsionalNote {
public:
    // The members of the run and the combination shown, or none for the
    // extremes over the combinations.
    CLateralTorsionalNote(CQvRecordList* pMembers, CKombQvRec* pCombination)
        : m_pMembers(pMembers), m_pCombination(pCombination)
    {
    }

    // "Felt 1, 3 er ikke kontrollert for vipping fordi Llt er 0."
    CString WithoutLength() const;
    // "Felt 2: λLT' er under 0,4; vipping er ikke dimensjonerende.", for
    // the calculated design: of the combination, or with none the spans
    // whose extremes show no lateral-torsional utilisation and whose check
    // was left out so in one of the combinations. The printed line names
    // the slenderness "LambdaLT'", as the printed tables do.
    enum class Medium { Screen, Print };
    CString BelowSlenderness(Medium medium) const;

private:
    template <class Question>
    CString Line(unsigned nText, Question isNamed) const;

    CQvRecordList* m_pMembers;
    CKombQvRec* m_pCombination;
};
