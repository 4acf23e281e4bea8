#include "beamviews/lists/SoyleGeomListInfo.h"

#include "statics/beam/geometry/SoylOpplQvElem.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"

CQvDataSource* CSoyleGeomListInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(pSource);
    SetMainSource(pRun ? pRun->List(QVL_COLUMNS) : nullptr);
    SetColumn(colName, CSoylOpplQvElem::fldName);
    return pOld;
}
