/*
 * Binds one geometry record to the grid, either given directly or found in the run when the root
 * source is set.
 */
#include "beamviews/lists/GenGeomInfo.h"

#include "framework/records/QvRecord.h"
#include "statics/beam/geometry/TverrGeomKBList.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TGeomQvRec.h"

namespace {
constexpr int kGeneralKind = 0;
} // namespace

// Maps the columns one to one while none exist; later calls just change the main source, so the
// first call settles the column count.
void CGenGeomInfo::Bind(CQvRecord* pGeometry, int nColumns)
{
    if (!pGeometry)
        return;
    if (GetColumnCount() == 0) {
        // The qualified call bypasses the override below, which would itself choose a geometry and
        // come back into Bind.
        if (!GetRootSource())
            CQvSpreadInfo::SetRootSource(pGeometry->GetRootRecord());
        for (int nColumn = 0; nColumn < nColumns; ++nColumn)
            SetColumn(nColumn, nColumn);
    }
    SetMainSource(pGeometry);
}

void CGenGeomInfo::SetRecord(CQvRecord* pGeometry)
{
    Bind(pGeometry, kColumnCount);
}

void CGenGeomInfo::SetRecordForClipboard(CQvRecord* pGeometry)
{
    Bind(pGeometry, kClipboardColumns);
}

// Without a run or a geometry list the main source is left as it was.
CQvDataSource* CGenGeomInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CBeamRunLink* pRun = CBeamRunLink::Of(pSource);
    auto* pList = pRun ? dynamic_cast<CTverrGeomKBList*>(pRun->List(QVL_GEOMETRIES)) : nullptr;
    if (pList)
        SetRecord(pList->FindGeometryOfKind(kGeneralKind));
    return pOld;
}
