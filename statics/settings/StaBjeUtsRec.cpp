/*
 * Keeps the choices for a statics printout as boolean fields, with a reference to one combination
 * among them and a list of span choices beside them. The member table and the defaults run in
 * parallel by field number, and the questions about figures read the choices through those same
 * numbers. The report goes to a print file in memory, where the document's calculation status
 * decides which sign rules are written.
 */
#include "statics/settings/StaBjeUtsRec.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "resources/beamapp_resourcesIds.h"
#include "statics/beam/StatBjelkQvRec.h"
#include "statics/loads/FeltValgRec.h"
#include "statics/results/ResultLists.h"

IMPLEMENT_SERIAL(CStaBjeUtsRec, CQvRecord, VERSIONABLE_SCHEMA | 510)

namespace {

// The defaults of the choices; field 12 is the combination.
constexpr BOOL kDefaults[CStaBjeUtsRec::kChoiceCount] = {
    TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, FALSE, TRUE, TRUE, TRUE, TRUE, FALSE, FALSE, TRUE, TRUE, TRUE, TRUE, TRUE,
};

// The calculation status: statics, horizontal plane, second order.
constexpr DWORD kHorizontal = 0x1000;
// The two are separate bits, so a status can carry both: 0x3000 is horizontal plane and second
// order together.
constexpr DWORD kSecondOrder = 0x2000;

// The sign rules: the vertical plane, then the horizontal one.
constexpr UINT kVerticalSigns[] = {IDS_SIGN_LOADS, IDS_SIGN_MOMENT_LOAD, IDS_SIGN_MOMENT, IDS_SIGN_SHEAR,
                                   IDS_SIGN_SUPPORT_FORCE, IDS_SIGN_SUPPORT_MOMENT, IDS_SIGN_DISPLACEMENT};
constexpr UINT kHorizontalSigns[] = {IDS_SIGN_AXIS_X, IDS_SIGN_AXIS_Z, IDS_SIGN_AXIS_Y, IDS_SIGN_HORIZONTAL_LOADS};

} // namespace

CStaBjeUtsRec::CStaBjeUtsRec() = default;
CStaBjeUtsRec::~CStaBjeUtsRec() = default;

void CStaBjeUtsRec::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeInfoFlags(pDX, QVI_KEEPSTATUS);
    using R = CStaBjeUtsRec;
    // The position in this table is the field number, just as in kDefaults. The nullptr at 12
    // holds the place of the combination, which is a record and no BOOL; without it the members of
    // fields 13 to 17 would each land one field too low.
    BOOL R::*const members[kChoiceCount] = {
        &R::m_bMaterial, &R::m_bGeometry, &R::m_bGeometryFigure, &R::m_bLoads, &R::m_bLoadFigures,
        &R::m_bCombinations, &R::m_bCombinationFigures, &R::m_bDeflections, &R::m_bDeflectionCurves,
        &R::m_bSummaryUltimate, &R::m_bSummaryServiceability, &R::m_bUnused11, nullptr, &R::m_bUnused13,
        &R::m_bCurvesServiceability, &R::m_bCurvesUltimate, &R::m_bSupportsUltimate, &R::m_bSupportsServiceability,
    };
    for (int nField = 0; nField < kChoiceCount; ++nField) {
        if (nField == fldCombination)
            ExchangeRecord(pDX, &R::m_combination, fldCombination, 0);
        else
            ExchangeBool(pDX, members[nField], nField, QVF_DEFAULT, 0, kDefaults[nField]);
    }
}

void CStaBjeUtsRec::OnInitNew()
{
    CQvRecord::OnInitNew();
    // Only a list that is missing is added, so a repeated call keeps the lists there are and the
    // choices in them.
    for (const int nListId : {QVL_SPANCHOICES, QVL_COMBCHOICES})
        if (!m_lists.Contains(nListId))
            m_lists.Add(this, nListId, new CQvRecordList);
}

CQvRecord* CStaBjeUtsRec::CreateChildRecord(CQvRecordList* pList, int, int)
{
    // Records are made here for the span list alone; the combination list, like an unknown one,
    // gets nullptr.
    switch (m_lists.IdOf(pList)) {
    case QVL_SPANCHOICES:
        return new CFeltValgRec;
    default:
        return nullptr;
    }
}

CQvRecord* CStaBjeUtsRec::ResolvePointer(int nFieldId, int nStoredIndex)
{
    // The combination is stored as an index, which is turned back into a record through the run's
    // own list of combinations.
    if (nFieldId == fldCombination)
        return ResolveInRunList(this, QVL_COMBINATIONS, nStoredIndex);
    return CQvRecord::ResolvePointer(nFieldId, nStoredIndex);
}

CStatBjelkQvRec* CStaBjeUtsRec::GetRun()
{
    return CStatBjelkQvRec::ToStatBjelkRec(GetRootRecord());
}

BOOL CStaBjeUtsRec::HasInputFigures()
{
    return GetChoice(fldGeometryFigure) || GetChoice(fldLoadFigures) || GetChoice(fldCombinationFigures);
}

BOOL CStaBjeUtsRec::HasResultFigures()
{
    return GetChoice(fldDeflectionCurves) || GetChoice(fldCurvesServiceability) || GetChoice(fldCurvesUltimate);
}

// The span choices.

void CStaBjeUtsRec::AddSpan()
{
    // The -1 selects the appending branch of InsertSpan.
    InsertSpan(-1);
}

void CStaBjeUtsRec::InsertSpan(int nIndex)
{
    CQvRecordList* pSpans = GetSpanChoices();
    if (!pSpans)
        return;
    // With three spans, index 1 inserts before the second, while -1, 3 and 7 all append.
    const POSITION pos = nIndex < 0 || nIndex >= pSpans->GetCount() ? pSpans->AddTail() : pSpans->InsertBeforeIndex(nIndex);
    // Field 0 is set so that a new span starts out chosen.
    if (CQvRecord* pChoice = pSpans->GetRecordAt(pos))
        pChoice->SetFieldBool(TRUE, 0);
}

void CStaBjeUtsRec::RemoveSpan(int nIndex)
{
    CQvRecordList* pSpans = GetSpanChoices();
    if (pSpans && nIndex >= 0 && nIndex < pSpans->GetCount())
        pSpans->RemoveAtIndex(nIndex);
}

// The report.

std::unique_ptr<CQmtPrintFile> CStaBjeUtsRec::WriteReport(CQmtDocument& document)
{
    auto pFile = std::make_unique<CQmtPrintFile>();
    pFile->SetRunRecord(document.GetRunRecord());
    // A file that could not be opened is still returned, so the result is never null and the
    // caller has to ask the file itself whether it is open.
    if (!pFile->Open(nullptr, CQvPrintFile::memoryFile | CQvPrintFile::temporaryFile))
        return pFile;
    const DWORD dwStatus = document.GetCalcStatus();
    // Status 0 leaves the file open but without any text.
    if (dwStatus != 0)
        WriteSignConventions(*pFile, dwStatus);
    return pFile;
}

void CStaBjeUtsRec::WriteTheoryNote(CQmtPrintFile& file, DWORD dwStatus)
{
    file.NewLines(1);
    file.SetTextFont(CQmtPrintFile::fontFixedTexts);
    file.TextFromResource(dwStatus & kSecondOrder ? IDS_SECOND_ORDER_NOTE : IDS_FIRST_ORDER_NOTE);
    file.NewLines(1);
}

void CStaBjeUtsRec::WriteSignConventions(CQmtPrintFile& file, DWORD dwStatus)
{
    file.HeadingFromResource(IDS_SIGN_CONVENTIONS, 0);
    file.NewLines(1);
    file.SetTextFont(CQmtPrintFile::fontFixedTexts);
    file.NewLines(file.GetBlankLines(CQmtPrintFile::blanksBeforeParagraph));
    // The parameter is generic because the two sign tables differ in length and so in type; taken
    // by reference, each keeps its length for the loop.
    const auto writeLines = [&file](const auto& ids) {
        for (const UINT nId : ids) {
            file.TextFromResource(nId);
            file.NewLines(1);
        }
    };
    writeLines(kVerticalSigns);
    // The horizontal rules come in addition: seven lines without the bit, eleven with it.
    if (dwStatus & kHorizontal)
        writeLines(kHorizontalSigns);
}
