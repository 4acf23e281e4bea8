/*
 * Builds the lines that name, by span number, the members without lateral-torsional values, either
 * for want of a length or because the check was left out. Both questions hand a predicate to Line,
 * which walks the member list and puts the matching numbers into a resource text. The slenderness
 * question first asks for calculated design results; it then reads the result of the one
 * combination or, with none, the member's summary followed by its results per combination.
 */
#include "programs/kelvra/model/results/LateralTorsionalNote.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/StatikkStalStavKB.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "resources/kelvraresults_resourcesIds.h"
#include "statics/model/loads/KombQvRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/member/StalStavQvElem.h"

#include <cfloat>

namespace {

using R = CStalKapStavResult;

bool IsComputed(CStalKapStavResult& rResult, int nFieldId)
{
    // FLT_MAX in a field means not computed, so a utilisation of 0 still counts as computed.
    return rResult.GetFieldFloat(nFieldId) < FLT_MAX;
}

// The check of the combination was made, and lateral-torsional buckling
// applied but was left out: its slenderness was below 0,4.
bool IsLeftOutBySlenderness(CStalStavQvElem& rMember, CStalKapStavResult* pResult)
{
    // The cross-section utilisation shows that the check ran at all; without that test a member
    // not yet checked would look like one left out. The value of nAxis is not read here.
    int nAxis = 0;
    return pResult && rMember.HasLateralTorsionalLength() && IsComputed(*pResult, R::fldUtnS)
           && !IsComputed(*pResult, R::fldUtnLT) && rMember.IsVippingChecked(nAxis, pResult->GetCapacity());
}

CStalKapStavResult* SummaryOf(CStalStavQvElem& rMember)
{
    auto* pSteelMember = dynamic_cast<CVuraDeelkStavElem*>(&rMember);
    CStatikkStalStavKB* pStatics = pSteelMember ? pSteelMember->GetStalStatics() : nullptr;
    return pStatics ? pStatics->GetSummary() : nullptr;
}

bool HasDesignResults(CQvRecordList* pMembers)
{
    CQvRecord* pRun = pMembers ? pMembers->GetOwnerRecord() : nullptr;
    CQmtDocument* pDocument = pRun ? pRun->GetDocument() : nullptr;
    return pDocument && (pDocument->GetCalcStatus() & CQmtDocument::kDesignResults);
}

} // namespace

// The number is the position in the list plus one, counted before the filter: matches at index 0
// and 2 give "1, 3". No match, or no list, gives an empty string.
template <class Question>
CString CLateralTorsionalNote::Line(unsigned nText, Question isNamed) const
{
    CString spans;
    for (int i = 0; m_pMembers && i < m_pMembers->GetCount(); ++i) {
        auto* pMember = dynamic_cast<CStalStavQvElem*>(m_pMembers->GetAt(i));
        if (!pMember || !isNamed(*pMember))
            continue;
        CString number;
        number.Format("%i", i + 1);
        spans += (spans.IsEmpty() ? "" : ", ") + number;
    }
    if (spans.IsEmpty())
        return spans;
    CString text = AfxLoadString(nText);
    text.Replace("%s", spans);
    return text;
}

CString CLateralTorsionalNote::WithoutLength() const
{
    return Line(IDS_PRINT_LTB_LENGTH_ZERO,
                [](CStalStavQvElem& rMember) { return !rMember.HasLateralTorsionalLength(); });
}

CString CLateralTorsionalNote::BelowSlenderness(Medium medium) const
{
    if (!HasDesignResults(m_pMembers))
        return CString();
    const unsigned nText = medium == Medium::Print ? IDS_PRINT_LTB_LOW_SLENDERNESS : IDS_LTB_LOW_SLENDERNESS;
    if (m_pCombination)
        return Line(nText, [this](CStalStavQvElem& rMember) {
            return IsLeftOutBySlenderness(rMember, rMember.ResultRecordOf(m_pCombination));
        });
    return Line(nText, [](CStalStavQvElem& rMember) {
        CStalKapStavResult* pSummary = SummaryOf(rMember);
        // A value from one combination is enough for the summary to show a number, so the span
        // needs no note even if another combination left the check out.
        if (!pSummary || IsComputed(*pSummary, R::fldUtnLT))
            return false;
        CQvRecordList* pResults = rMember.GetChildListById(R::kRecordType);
        for (int r = 0; pResults && r < pResults->GetCount(); ++r)
            if (IsLeftOutBySlenderness(rMember, dynamic_cast<CStalKapStavResult*>(pResults->GetAt(r))))
                return true;
        return false;
    });
}
