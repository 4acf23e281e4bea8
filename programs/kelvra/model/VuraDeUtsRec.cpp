/*
 * Writes the steel design part of a beam run's report behind the statics part that the base class
 * produces. WriteReport hands over to WriteDesign, which walks the combinations by index. That one
 * index picks both the combination in the run and the print choice in this record, so the two
 * lists must keep the same order. A combination that gets a heading has its graphics printed
 * before its tables. The m_first flags are shared by the tables of one report.
 */
#include "programs/kelvra/model/VuraDeUtsRec.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/app/QvAppInfo.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/KnuteOpplStlBList.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/KombValgVuraDeRec.h"
#include "programs/kelvra/model/FeltValgDimensRec.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "programs/kelvra/model/results/SteelResultIndex.h"
#include "resources/kelvraresults_resourcesIds.h"
#include "statics/beam/settings/StaBjeBerRec.h"
#include "statics/beam/settings/StaBjeEnvelopePrinter.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/KombQvRec.h"

#include <algorithm>
#include <iterator>

IMPLEMENT_SERIAL(CVuraDeUtsRec, CStaBjeUtsRec, VERSIONABLE_SCHEMA | 510)

namespace {

using Choice = CKombValgVuraDeRec;

constexpr int kHeadingLevel = 1;

CString NameOf(CQvRecord* pRecord)
{
    // Stays empty for a null record, so a caller can use the text without a test.
    CString text;
    if (pRecord)
        pRecord->FormatField(text, CKombQvRec::fldName, 0, 0);
    return text;
}

CKombQvRec* CombinationAt(CBeamRunLink* pRun, int nCombination)
{
    // A missing run, a missing list, an index out of range and a record of another type all give
    // null, so callers need only one test.
    CQvRecordList* pCombinations = pRun ? pRun->List(QVL_COMBINATIONS) : nullptr;
    return pCombinations && nCombination >= 0 && nCombination < pCombinations->GetCount()
               ? dynamic_cast<CKombQvRec*>(pCombinations->GetAt(nCombination))
               : nullptr;
}

bool HasDesign(DWORD dwStatus)
{
    // The status is a set of bits, so the design bit is masked out and other bits do not matter.
    return (dwStatus & CQmtDocument::kDesignResults) != 0;
}

void ShowProgress()
{
    CQvAppInfo::Get().ShowStatusMessage(IDS_PRINT_WRITING_CHECKS, FALSE);
}

} // namespace

void CVuraDeUtsRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CStaBjeUtsRec::DoFieldExchange(pDX);
    ExchangeBool(pDX, &CVuraDeUtsRec::m_bMaxUtilisations, fldMaxUtilisations, QVF_DEFAULT, 0, TRUE);
}

CQvRecord* CVuraDeUtsRec::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    // The choices must be of this type because the printing below reads its field numbers from
    // them.
    if (GetChildListId(pList) == QVL_COMBCHOICES)
        return new CKombValgVuraDeRec;
    return CStaBjeUtsRec::CreateChildRecord(pList, nKindValue, nFieldId);
}

CQvRecord* CVuraDeUtsRec::ChoiceOf(int nCombination) const
{
    // Null stands for "nothing chosen": WantsGraphics then answers FALSE and
    // PrintCombinationHeading prints nothing.
    CQvRecordList* pChoices = GetCombinationChoices();
    return pChoices && nCombination >= 0 && nCombination < pChoices->GetCount() ? pChoices->GetAt(nCombination)
                                                                                : nullptr;
}

BOOL CVuraDeUtsRec::WantsGraphics(int nCombination)
{
    CQvRecord* pChoice = ChoiceOf(nCombination);
    return pChoice && pChoice->GetFieldInt(Choice::fldUtilisationGraphic);
}

BOOL CVuraDeUtsRec::PrintCombinationHeading(CQmtPrintFile& file, int nCombination)
{
    // TRUE means that the heading was written and that combination and choice both exist;
    // PrintCombinationTables relies on this and does not test the choice again.
    CKombQvRec* pCombination = CombinationAt(GetRun(), nCombination);
    CQvRecord* pChoice = ChoiceOf(nCombination);
    if (!pCombination || !pChoice || !CKombStlBjRec::IsSteelType(pCombination->GetType()))
        return FALSE;
    BOOL bChosen = FALSE;
    // Runs over consecutive field numbers, so a new table choice counts here only if its number
    // lies between these two.
    for (int nField = Choice::fldUtilisations; nField <= Choice::fldPlakne; ++nField)
        bChosen = bChosen || pChoice->GetFieldInt(nField);
    // The choice's own span list, as far as the run has spans.
    CQvRecordList* pSpans = pChoice->GetChildListById(QVL_SPANCHOICES);
    // GetRun() needs no test here, since a combination was found through it above.
    CQvRecordList* pMembers = GetRun()->List(QVL_MEMBERS);
    // The shorter list sets the limit: with 5 span choices and 3 members only the first 3 are
    // looked at, and a missing list gives 0.
    const int nSpans = pSpans && pMembers ? std::min(pSpans->GetCount(), pMembers->GetCount()) : 0;
    // A stress choice for a single span is enough to give the combination its heading, even with
    // no table chosen.
    for (int i = 0; i < nSpans; ++i)
        bChosen = bChosen || pSpans->GetAt(i)->GetFieldInt(CFeltValgDimensRec::fldStresses);
    if (!bChosen)
        return FALSE;
    CString heading = AfxLoadString(IDS_PRINT_DESIGN_COMBINATION);
    // The name is put in by replacement, not by formatting, so a percent sign in it stays plain
    // text.
    heading.Replace("%s", NameOf(pCombination));
    file.WriteHeading(heading, 0);
    file.NewLines(1);
    return TRUE;
}

void CVuraDeUtsRec::PrintGraphics(CQmtPrintFile& file, int nCombination, DWORD dwStatus)
{
    // Tests its own conditions, including the design status and the graphics choice, and leaves
    // without output when one fails.
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetRootRecord());
    CKombQvRec* pCombination = CombinationAt(pRun, nCombination);
    CStaBjeEnvelopePrinter* pPrinter = CStaBjeEnvelopePrinter::Get();
    if (!pCombination || !pPrinter || !HasDesign(dwStatus) || !CKombStlBjRec::IsSteelType(pCombination->GetType())
        || !WantsGraphics(nCombination))
        return;
    // The record of the combination itself, wherever it lies.
    const int nIndex = SteelResultIndex(pRun, pCombination);
    // A negative index means there is no result record to draw from.
    if (nIndex >= 0)
        pPrinter->PrintUtilisations(file, *pRun, CStaalBjelkeQvRec::listSectionResults, nIndex);
}

std::unique_ptr<CQmtPrintFile> CVuraDeUtsRec::WriteReport(CQmtDocument& document)
{
    // The statics part is written first, and its file is returned whether or not a design part
    // follows.
    std::unique_ptr<CQmtPrintFile> pFile = CStaBjeUtsRec::WriteReport(document);
    CStaalBjelkeQvRec* pRun = ToStaalBjelkeQvRec(GetRootRecord());
    if (pFile && pFile->GetFile() && pRun && pRun->IsSteelModel())
        WriteDesign(*pFile, *pRun, document.GetCalcStatus());
    return pFile;
}

void CVuraDeUtsRec::WriteDesign(CQmtPrintFile& file, CStaalBjelkeQvRec& run, DWORD dwStatus)
{
    // Set anew for each report, so that a second report starts its tables like the first one did.
    std::fill(std::begin(m_first), std::end(m_first), TRUE);
    auto* pNodes = dynamic_cast<CKnuteOpplStlBList*>(run.List(QVL_NODES));
    // Without the steel results the report is the statics alone.
    if (!pNodes || !HasDesign(dwStatus))
        return;
    if (m_bMaxUtilisations) {
        ShowProgress();
        // The null combination asks for the maxima instead of one combination's values; the flag
        // is the same one the utilisation tables per combination use.
        pNodes->PrintUtilisations(file, m_first[firstUtilisations], nullptr);
    }
    CQvRecordList* pCombinations = run.List(QVL_COMBINATIONS);
    for (int i = 0; pCombinations && i < pCombinations->GetCount(); ++i) {
        // Without a heading both the graphics and the tables of this combination are left out.
        if (!PrintCombinationHeading(file, i))
            continue;
        if (WantsGraphics(i)) {
            // The heading's line ends before the pictures, which take the
            // place below the last line ended.
            file.HeadingFromResource(IDS_PRINT_UTILISATION_GRAPHICS, kHeadingLevel);
            file.NewLines(1);
            PrintGraphics(file, i, dwStatus);
        }
        PrintCombinationTables(file, run, *pNodes, i);
    }
}

void CVuraDeUtsRec::PrintCombinationTables(CQmtPrintFile& file, CStaalBjelkeQvRec& run, CKnuteOpplStlBList& nodes,
                                           int nCombination)
{
    CKombQvRec* pCombination = CombinationAt(&run, nCombination);
    CQvRecord* pChoice = ChoiceOf(nCombination);
    CQvRecordList* pOptionsList = run.List(QVL_CALCSETTINGS);
    // Only the first settings record counts; without one, both flags below are FALSE.
    CQvRecord* pOptions = pOptionsList && pOptionsList->GetCount() > 0 ? pOptionsList->GetAt(0) : nullptr;
    const BOOL bSecondOrder = pOptions && pOptions->GetFieldInt(CStaBjeBerRec::fldSecondOrder);
    const BOOL bBothPlanes = pOptions && pOptions->GetFieldInt(CStaBjeBerRec::fldPlanes) == CStaBjeBerRec::planesBoth;
    // Reads the choice without a null test, which holds because the heading was printed first.
    const auto chosen = [pChoice](int nField) { return pChoice->GetFieldInt(nField) != 0; };
    if (chosen(Choice::fldUtilisations)) {
        ShowProgress();
        nodes.PrintUtilisations(file, m_first[firstUtilisations], pCombination);
    }
    if (chosen(Choice::fldFreeBuckling)) {
        ShowProgress();
        // Free buckling gets TRUE only for second order in both planes, while braced buckling
        // below gets the order alone: second order in one plane passes FALSE here and TRUE there.
        nodes.PrintFreeBuckling(file, m_first[firstFreeBuckling], pCombination, bSecondOrder && bBothPlanes);
    }
    if (chosen(Choice::fldBracedBuckling)) {
        ShowProgress();
        nodes.PrintBracedBuckling(file, m_first[firstBracedBuckling], pCombination, bSecondOrder);
    }
    if (chosen(Choice::fldVipping)) {
        ShowProgress();
        nodes.PrintLateralTorsional(file, m_first[firstLateralTorsional], pCombination);
    }
    if (chosen(Choice::fldPlakne)) {
        ShowProgress();
        nodes.PrintPlateBuckling(file, m_first[firstPlateBuckling], pCombination);
    }
    ShowProgress();
    // Called for each combination that has a heading, with no choice tested here; the span choices
    // go along as the selection.
    nodes.PrintStresses(file, m_first[firstStresses], pCombination, pChoice->GetChildListById(QVL_SPANCHOICES));
}
