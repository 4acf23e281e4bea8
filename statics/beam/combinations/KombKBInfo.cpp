/*
 * Binds a combination's type and name to grid columns. Setting a root goes on to bind the run's
 * first combination, by way of SetRecordByIndex and SetRecord. A root that is no run, or a run
 * without combinations, leaves the main source unchanged.
 */
#include "statics/beam/combinations/KombKBInfo.h"

#include "framework/records/QvRecord.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TekKjoringRec.h"

void CKombKBInfo::SetRecord(CQvRecord* pCombination)
{
    if (!pCombination)
        return;
    // The base version is named outright: this class's override would bind combination 0 first.
    if (!GetRootSource())
        CQvSpreadInfo::SetRootSource(pCombination->GetRootRecord());
    if (GetColumnCount() == 0) {
        SetColumn(0, CKombQvRec::fldType);
        SetColumn(1, CKombQvRec::fldName);
    }
    SetMainSource(pCombination);
}

void CKombKBInfo::SetRecordByIndex(CQvDataSource* pRoot, int nIndex)
{
    CTekKjoringRec* pRun = pRoot && pRoot->IsRecord() ? CTekKjoringRec::FromRecord(static_cast<CQvRecord*>(pRoot))
                                                       : nullptr;
    CQvRecordList* pList = pRun ? pRun->GetChildListById(QVL_COMBINATIONS) : nullptr;
    if (pList && nIndex >= 0 && nIndex < pList->GetCount())
        SetRecord(pList->GetAt(nIndex));
}

CQvDataSource* CKombKBInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pRoot = CQvSpreadInfo::SetRootSource(pSource);
    SetRecordByIndex(pSource, 0);
    return pRoot;
}
