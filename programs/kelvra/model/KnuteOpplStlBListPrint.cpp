// The printout of the member checks of a steel run, one table per check.
#include "programs/kelvra/model/KnuteOpplStlBList.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/FeltValgDimensRec.h"
#include "programs/kelvra/model/results/LateralTorsionalNote.h"
#include "programs/kelvra/model/results/StalStavFriKnekkInfo.h"
#include "programs/kelvra/model/results/StalStavPlakneInfo.h"
#include "programs/kelvra/model/results/StalStavResInfo.h"
#include "programs/kelvra/model/results/StalStavStyrtKnekkInfo.h"
#include "programs/kelvra/model/results/StalStavVippInfo.h"
#include "programs/kelvra/model/results/StalTverrSpennInfo.h"
#include "resources/framework_resourcesIds.h"
#include "resources/kelvraresults_resourcesIds.h"
#include "statics/beam/common/BeamPrint.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/spans/KnuteOpplKBInfo.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/KombQvRec.h"
#include "steel/member/StalStavQvElem.h"

#include <algorithm>
#include <functional>

namespace {

// The first table of a kind explains its columns, the later ones do not.
constexpr int kFirstStyle = 3;
// Used from the second table of a kind onwards, when the caller's mark has been cleared.
constexpr int kLaterStyle = 7;
constexpr int kFirstStressStyle = 0;
constexpr int kLaterStressStyle = 4;
// The font of the texts that stand for a table.
constexpr int kNoteFont = 7;
// Table titles: inside a combination, and of the summary.
constexpr int kCombinationLevel = 1;
constexpr int kSummaryLevel = 0;

// The list knows its run only through its owner record, so the print methods test the result for
// null before they use it.
CStatBjelkQvRec* RunOf(CQvRecordList& list)
{
    return CStatBjelkQvRec::ToStatBjelkRec(list.GetOwnerRecord());
}

// Whether some span answers the question for its capacity record of the
// combination.
bool AnySpan(CStatBjelkQvRec& run, CKombQvRec* pCombination,
             const std::function<bool(CStalStavQvElem&, CStaalKapStavRec*)>& question)
{
    // Stops at the first span that answers yes. A missing or empty list gives false, and elements
    // of another class are skipped.
    CQvRecordList* pMembers = run.List(QVL_MEMBERS);
    for (int i = 0; pMembers && i < pMembers->GetCount(); ++i)
        if (auto* pMember = dynamic_cast<CStalStavQvElem*>(pMembers->GetAt(i)))
            if (question(*pMember, pMember->CapacityRecordOf(pCombination)))
                return true;
    return false;
}

// The info must be bound to the run and combination before it prints. Without a combination the
// first table gets level 0 and style 3, and the next one of its kind gets level 0 and style 7.
void PrintTable(CQmtPrintFile& file, CStalStavTableInfo& info, CStatBjelkQvRec& run, CKombQvRec* pCombination,
                UINT nTitle, BOOL& rbFirst)
{
    info.SetCombination(&run, pCombination);
    info.PrintTable(file, nTitle, pCombination ? kCombinationLevel : kSummaryLevel,
                    rbFirst ? kFirstStyle : kLaterStyle);
    // Cleared only once a table is really printed. A check that prints just its "not checked" text
    // leaves the mark set, so the next table of that kind still explains its columns.
    rbFirst = FALSE;
}

// The title and the text that says why the table is left out.
void PrintNotChecked(CQmtPrintFile& file, UINT nTitle, UINT nText)
{
    file.HeadingFromResource(nTitle, kCombinationLevel);
    file.NewLines(1);
    file.SetTextFont(kNoteFont);
    file.WriteText(AfxLoadString(nText));
    file.NewLines(1);
}

} // namespace

void CKnuteOpplStlBList::PrintUtilisations(CQmtPrintFile& file, BOOL& rbFirst, CKombQvRec* pCombination)
{
    if (CStatBjelkQvRec* pRun = RunOf(*this)) {
        // Kept beyond the call to PrintTable because the note about the critical temperature
        // further down asks the same object.
        CStalStavResInfo info;
        PrintTable(file, info, *pRun, pCombination,
                   pCombination ? IDS_PRINT_UTILISATIONS : IDS_PRINT_MAX_UTILISATIONS, rbFirst);
        // Why spans show no lateral-torsional values.
        const CLateralTorsionalNote note(pRun->List(QVL_MEMBERS), pCombination);
        // Either line may be empty, and then no note is written for it. The notes must follow the
        // table directly, since they are placed under it.
        for (const CString& line : {note.WithoutLength(), note.BelowSlenderness(CLateralTorsionalNote::Medium::Print)})
            if (!line.IsEmpty())
                file.WriteNoteUnderTable(line);
        if (info.HasThetaCrNotComputed())
            file.WriteNoteUnderTable(AfxLoadString(IDS_STAL_THETACR_NOT_COMPUTED));
    }
}

void CKnuteOpplStlBList::PrintFreeBuckling(CQmtPrintFile& file, BOOL& rbFirst, CKombQvRec* pCombination,
                                           BOOL bSecondOrderBoth)
{
    // The info is created here but bound to the combination only in PrintCheck, and only when some
    // span was checked.
    CStalStavFriKnekkInfo info;
    // A null question stands for "never checked": with second order in both planes the text is
    // printed without asking the spans.
    PrintCheck(file, rbFirst, pCombination, info, bSecondOrderBoth ? nullptr : &CStalStavQvElem::IsFriKnekkingChecked,
               IDS_PRINT_FREE_BUCKLING, IDS_PRINT_FREE_NOT_CHECKED);
}

void CKnuteOpplStlBList::PrintBracedBuckling(CQmtPrintFile& file, BOOL& rbFirst, CKombQvRec* pCombination,
                                             BOOL bSecondOrder)
{
    CStalStavStyrtKnekkInfo info;
    // Works as for free buckling, except that the flag here does not ask for second order in both
    // planes.
    PrintCheck(file, rbFirst, pCombination, info, bSecondOrder ? nullptr : &CStalStavQvElem::IsStyrtKnekkingChecked,
               IDS_PRINT_BRACED_BUCKLING, IDS_PRINT_BRACED_NOT_CHECKED);
}

void CKnuteOpplStlBList::PrintCheck(CQmtPrintFile& file, BOOL& rbFirst, CKombQvRec* pCombination,
                                    CStalStavTableInfo& info, BOOL (CStalStavQvElem::*pfnChecked)(CStaalKapStavRec*),
                                    UINT nTitle, UINT nNotChecked)
{
    CStatBjelkQvRec* pRun = RunOf(*this);
    if (!pRun)
        return;
    // The null test must come first, because the lambda calls through the member pointer. The
    // spans are asked only when there is a question to ask.
    if (!pfnChecked || !AnySpan(*pRun, pCombination, [pfnChecked](CStalStavQvElem& m, CStaalKapStavRec* c) {
            return (m.*pfnChecked)(c) != FALSE;
        })) {
        // Returns without touching rbFirst, for the reason given in PrintTable.
        PrintNotChecked(file, nTitle, nNotChecked);
        return;
    }
    PrintTable(file, info, *pRun, pCombination, nTitle, rbFirst);
}

void CKnuteOpplStlBList::PrintLateralTorsional(CQmtPrintFile& file, BOOL& rbFirst, CKombQvRec* pCombination)
{
    CStatBjelkQvRec* pRun = RunOf(*this);
    if (!pRun)
        return;
    // IsVippingChecked also takes an axis argument, so it does not fit the member pointer of
    // PrintCheck and the same steps are written out here. The axis is not used afterwards.
    if (!AnySpan(*pRun, pCombination, [](CStalStavQvElem& m, CStaalKapStavRec* c) {
            int nAxis = 0;
            return m.IsVippingChecked(nAxis, c) != FALSE;
        })) {
        PrintNotChecked(file, IDS_PRINT_VIPPING, IDS_PRINT_VIPPING_NOT_CHECKED);
        return;
    }
    CStalStavVippInfo info;
    PrintTable(file, info, *pRun, pCombination, IDS_PRINT_VIPPING, rbFirst);
}

void CKnuteOpplStlBList::PrintPlateBuckling(CQmtPrintFile& file, BOOL& rbFirst, CKombQvRec* pCombination)
{
    CStatBjelkQvRec* pRun = RunOf(*this);
    if (!pRun)
        return;
    // Only the presence of a web counts. The capacity record is ignored, so the answer is the same
    // for every combination, and one span with a web is enough to print the table.
    if (!AnySpan(*pRun, pCombination, [](CStalStavQvElem& m, CStaalKapStavRec*) { return m.HasWeb() != FALSE; })) {
        PrintNotChecked(file, IDS_PRINT_PLAKNE, IDS_PRINT_PLAKNE_NOT_CHECKED);
        return;
    }
    CStalStavPlakneInfo info;
    PrintTable(file, info, *pRun, pCombination, IDS_PRINT_PLAKNE, rbFirst);
}

void CKnuteOpplStlBList::PrintStresses(CQmtPrintFile& file, BOOL& rbFirst, CKombQvRec* pCombination,
                                       CQvRecordList* pSpanChoices)
{
    CStatBjelkQvRec* pRun = RunOf(*this);
    CQvRecordList* pMembers = pRun ? pRun->List(QVL_MEMBERS) : nullptr;
    // Without members or choices nothing is printed, not even the heading.
    if (!pMembers || !pSpanChoices)
        return;
    // A choice list shorter than the spans ends the walk.
    const int nSpans = std::min(pMembers->GetCount(), pSpanChoices->GetCount());
    // The heading waits for the first chosen span, so a combination with no chosen span leaves no
    // empty heading.
    bool bHeading = true;
    // Span and choice are paired by index. With 4 spans and 3 choices only indices 0 to 2 are
    // visited, and the last span is left out.
    for (int i = 0; i < nSpans; ++i) {
        if (!pSpanChoices->GetAt(i)->GetFieldInt(CFeltValgDimensRec::fldStresses))
            continue;
        if (bHeading) {
            file.HeadingFromResource(IDS_PRINT_STRESSES, kCombinationLevel);
            file.NewLines(1);
            bHeading = false;
        }
        // Takes the zero-based index of the span, not a number counted among the chosen spans.
        PrintSpanNumber(&file, i);
        // A new info for each span, because it is bound to a single member.
        CStalTverrSpennInfo info;
        info.SetMember(pRun, pMembers->GetAt(i), pCombination);
        // The mark belongs to the caller and lasts beyond this combination. If spans 0 and 2 are
        // chosen first, span 0 gets style 0 and span 2 style 4, and the next combination starts
        // with style 4.
        info.PrintTable(file, rbFirst ? kFirstStressStyle : kLaterStressStyle);
        rbFirst = FALSE;
    }
}
