/*
 * Binds the steel print choices to the dialog, one info to the settings record and the other to
 * its list of combination choices. Both reach the settings through the run of the root source, and
 * the main source becomes null where there are none. Check columns read fields of the choice
 * itself, while span columns get their record from GetRowSource.
 */
#include "programs/kelvra/views/VuraDeUtsInfo.h"

#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/FeltValgDimensRec.h"
#include "programs/kelvra/model/KombValgVuraDeRec.h"
#include "programs/kelvra/model/VuraDeUtsRec.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/StatikkIds.h"

namespace {

CVuraDeUtsRec* PrintSettingsOf(CQvDataSource* pSource)
{
    CBeamRunLink* pRun = CBeamRunLink::Of(pSource);
    return pRun ? dynamic_cast<CVuraDeUtsRec*>(pRun->GetPrintSettings()) : nullptr;
}

} // namespace

CQvDataSource* CVuraDeUtsInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CVuraDeUtsRec* pSettings = PrintSettingsOf(pSource);
    SetMainSource(pSettings);
    if (pSettings)
        SetColumn(colMaxUtilisations, CVuraDeUtsRec::fldMaxUtilisations);
    return pOld;
}

CQvDataSource* CVuraDeKombUtsInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CVuraDeUtsRec* pSettings = PrintSettingsOf(pSource);
    CQvRecordList* pChoices = pSettings ? pSettings->GetCombinationChoices() : nullptr;
    SetMainSource(pChoices);
    if (!pChoices)
        return pOld;
    SetColumn(colCombination, 0);
    SetColumn(colCombination + 1, 0);
    // Fields and columns run in step: fldUtilisations goes to column 2 and the next field to 3.
    // The fields must stay consecutive and end by column 7, since the spans begin at 8.
    for (int nField = CKombValgVuraDeRec::fldUtilisations; nField <= CKombValgVuraDeRec::fldPlakne; ++nField)
        SetColumn(colFirstCheck + nField - CKombValgVuraDeRec::fldUtilisations, nField);
    CQvRecordList* pFirstSpans = pChoices->GetCount() > 0 ? pChoices->GetAt(0)->GetChildListById(QVL_SPANCHOICES)
                                                          : nullptr;
    m_nSpans = pFirstSpans ? pFirstSpans->GetCount() : 0;
    for (int n = 0; n < m_nSpans; ++n)
        SetColumn(kFirstSpanColumn + n, -1, CFeltValgDimensRec::fldStresses);
    return pOld;
}

// Column 10 asks for span index 2; a row with only two span choices gives null.
CQvRecord* CVuraDeKombUtsInfo::GetRowSource(int nColumn, CQvRecord* pRowRecord)
{
    if (nColumn < kFirstSpanColumn || !pRowRecord)
        return nullptr;
    CQvRecordList* pSpans = pRowRecord->GetChildListById(QVL_SPANCHOICES);
    const int n = nColumn - kFirstSpanColumn;
    return pSpans && n < pSpans->GetCount() ? pSpans->GetAt(n) : nullptr;
}
