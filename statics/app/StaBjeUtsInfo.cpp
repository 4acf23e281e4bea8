/*
 * Binds the print-content choices of a beam run to two grids whenever a root source is set. Both
 * classes let the base take the new root first, look up the run's print settings through it,
 * choose the main source and then map columns to fields; what the base returned goes back to the
 * caller. Without a run or settings the main source is null and no column is mapped. The span
 * columns differ: the first grid ties each to a fixed record, the second finds the record row by
 * row in GetRowSource.
 */
#include "statics/app/StaBjeUtsInfo.h"

#include "framework/records/QvRecordList.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/settings/KombValgRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/beam/settings/StaBjeUtsRec.h"

CQvDataSource* CStaBjeUtsInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CBeamRunLink* pRun = CBeamRunLink::Of(pSource);
    CStaBjeUtsRec* pSettings = pRun ? pRun->GetPrintSettings() : nullptr;
    SetMainSource(pSettings);
    if (!pSettings)
        return pOld;
    for (int nField = 0; nField < CStaBjeUtsRec::kChoiceCount; ++nField)
        SetColumn(nField, nField);
    CQvRecordList* pSpans = pSettings->GetSpanChoices();
    // A missing span list ends the loop at once and leaves the grid without span columns. With two
    // spans, columns 18 and 19 get records 0 and 1.
    for (int n = 0; pSpans && n < pSpans->GetCount(); ++n)
        SetColumn(kFirstSpanColumn + n, 0, 0, pSpans->GetAt(n));
    return pOld;
}

CQvDataSource* CStaBjeKombUtsInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CBeamRunLink* pRun = CBeamRunLink::Of(pSource);
    CStaBjeUtsRec* pSettings = pRun ? pRun->GetPrintSettings() : nullptr;
    SetMainSource(pSettings ? pSettings->GetCombinationChoices() : nullptr);
    if (!pSettings)
        return pOld;
    // The combination's own fields, through the choice's reference.
    CQvRecordList* pCombinations = pRun->List(QVL_COMBINATIONS);
    SetColumn(colName, CKombValgRec::fldCombination, CKombQvRec::fldName, pCombinations);
    SetColumn(colType, CKombValgRec::fldCombination, CKombQvRec::fldType, pCombinations);
    // The fields keep their order from colFirstChoice on: field 3 lands in column 2 + 3 - 1 = 4.
    for (int nField = CKombValgRec::fldFirstChoice; nField <= CKombValgRec::fldLastChoice; ++nField)
        SetColumn(colFirstChoice + nField - CKombValgRec::fldFirstChoice, nField);
    const int nSpans = pSettings->GetSpanChoices() ? pSettings->GetSpanChoices()->GetCount() : 0;
    // No record is given here because it differs from row to row; the settings' span list only
    // tells how many columns there are.
    for (int n = 0; n < nSpans; ++n)
        SetColumn(kFirstSpanColumn + n, -1, 0);
    return pOld;
}

CQvRecord* CStaBjeKombUtsInfo::GetRowSource(int nColumn, CQvRecord* pRowRecord)
{
    // Columns 0 to 6 get no record from here. Column 9 takes span choice 9 - 7 = 2 of the row's
    // own list.
    if (nColumn < kFirstSpanColumn || !pRowRecord)
        return nullptr;
    CQvRecordList* pSpans = pRowRecord->GetChildListById(QVL_SPANCHOICES);
    return pSpans ? pSpans->GetAt(nColumn - kFirstSpanColumn) : nullptr;
}
