#include "beamviews/combinations/KombGenererInfo.h"

#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"

CQvDataSource* CKombGenererInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(pSource);
    SetMainSource(pRun ? pRun->List(QVL_LOADCASES) : nullptr);
    SetColumn(colName, CLastQvRec::fldName);
    SetColumn(colCategory, CLastKBRec::fldCategory);
    SetColumn(colDominant, CLastKBRec::fldDominant);
    return pOld;
}
