/*
 * Takes the rows from the load-case list of the run behind the root; a root without a run gives no
 * main source. Record changes go on to the owning view.
 */
#include "beamviews/lists/LasterKBListInfo.h"

#include "beamviews/lists/LasterKBListView.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/LastQvRec.h"

CQvDataSource* CLasterKBListInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CBeamRunLink* pRun = CBeamRunLink::Of(pSource);
    SetMainSource(pRun ? pRun->List(QVL_LOADCASES) : nullptr);
    SetColumn(colName, CLastQvRec::fldName);
    return pOld;
}

void CLasterKBListInfo::OnColumnsChanged(CQvRecordList* /*pList*/, BOOL /*bInserted*/)
{
    // An owner of another type is passed over.
    if (auto* pView = dynamic_cast<CLasterKBListView*>(GetOwner()))
        pView->UpdateSelfWeightButton();
}
