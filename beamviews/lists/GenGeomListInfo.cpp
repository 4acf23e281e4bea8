/*
 * Binds the run's geometry list to the grid and settles a new geometry's kind before the base
 * inserts its row.
 */
#include "beamviews/lists/GenGeomListInfo.h"

#include "statics/beam/geometry/TverrGeomKBList.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TGeomQvRec.h"

CQvDataSource* CGenGeomListInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CBeamRunLink* pRun = CBeamRunLink::Of(pSource);
    // Without a run the main source is null, and InsertRow then goes straight to the base.
    SetMainSource(pRun ? pRun->List(QVL_GEOMETRIES) : nullptr);
    SetColumn(colName, CTGeomQvRec::fldName);
    SetColumn(colKind, CTGeomQvRec::fldKind);
    return pOld;
}

CTverrGeomKBList* CGenGeomListInfo::GetGeometryList() const
{
    return dynamic_cast<CTverrGeomKBList*>(GetMainSource());
}

// A negative kind means no choice was made, so it returns before anything is inserted. The scope
// object must outlive the base call, which creates the row while the kind is in force.
BOOL CGenGeomListInfo::InsertRow(int nColumn, int nRow, DWORD dwPutFlags, CObject* pSender)
{
    CTverrGeomKBList* pList = GetGeometryList();
    if (!pList)
        return CQvSpreadInfo::InsertRow(nColumn, nRow, dwPutFlags, pSender);
    const int nKind = pList->NewGeometryKind();
    if (nKind < 0)
        return FALSE;
    // The kind holds for this one insertion.
    const auto kind = pList->NewGeomTypeScope(nKind);
    return CQvSpreadInfo::InsertRow(nColumn, nRow, dwPutFlags, pSender);
}
