#include "beamviews/combinations/KombinasjonerKBListInfo.h"

#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/KombQvRec.h"

CQvDataSource* CKombinasjonerKBListInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(pSource);
    SetMainSource(pRun ? pRun->List(QVL_COMBINATIONS) : nullptr);
    SetColumn(colName, CKombQvRec::fldName);
    return pOld;
}
