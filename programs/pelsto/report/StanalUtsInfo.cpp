/*
 * Points the binding at the first record of the run's printout list, or at nothing when there is
 * no run or the list is empty.
 */
#include "programs/pelsto/report/StanalUtsInfo.h"

#include "framework/records/QvRecordList.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "programs/pelsto/model/StanalUtsRec.h"

CQvDataSource* CStanalUtsInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::ToStalAnalyseRec(pSource);
    CQvRecordList* pList = pRun ? pRun->GetChildListById(CStalAnalyseQvRec::listPrintout) : nullptr;
    SetMainSource(pList && pList->GetCount() > 0 ? pList->GetAt(0) : nullptr);
    // Column and field numbers are kept equal; the dialog binds its tree items by field number.
    for (int nField = CStanalUtsRec::fldMaterial; nField <= CStanalUtsRec::fldKonsLast; ++nField)
        SetColumn(nField, nField);
    return pOld;
}
