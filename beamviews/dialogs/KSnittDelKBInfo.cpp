/*
 * Finds the record to edit by walking from the root source to its run, the run's member list, the
 * first member and the first record of that member's division list.
 */
#include "beamviews/dialogs/KSnittDelKBInfo.h"

#include "framework/records/QvRecordList.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/spans/KSnittDelKBRec.h"
#include "statics/model/StatikkIds.h"

CQvDataSource* CKSnittDelKBInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CBeamRunLink* pRun = CBeamRunLink::Of(pSource);
    CQvRecordList* pMembers = pRun ? pRun->List(QVL_MEMBERS) : nullptr;
    CQvRecord* pFirst = pMembers && pMembers->GetCount() > 0 ? pMembers->GetAt(0) : nullptr;
    CQvRecordList* pDivisions = pFirst ? pFirst->GetChildListById(QVL_SECTIONDIVISION) : nullptr;
    // A missing link on the way, an empty list included, gives a null main source; the column is
    // set all the same.
    SetMainSource(pDivisions && pDivisions->GetCount() > 0 ? pDivisions->GetAt(0) : nullptr);
    SetColumn(colDivision, CKSnittDelKBRec::fldMode);
    return pOld;
}
