/*
 * Takes the grid's rows from the column list of the run behind the root, or clears the main source
 * when there is no run.
 */
#include "beamviews/lists/SoyleGeomListInfo.h"

#include "statics/beam/geometry/SoylOpplQvElem.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/StatikkIds.h"

CQvDataSource* CSoyleGeomListInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CBeamRunLink* pRun = CBeamRunLink::Of(pSource);
    SetMainSource(pRun ? pRun->List(QVL_COLUMNS) : nullptr);
    SetColumn(colName, CSoylOpplQvElem::fldName);
    return pOld;
}
