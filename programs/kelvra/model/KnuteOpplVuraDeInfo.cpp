/*
 * Extends the beam's node table by one column, bound through the node's right member to a field of
 * that member. Creating a row and locking a cell are decided by the column's content number, and
 * other columns go to the base class.
 */
#include "programs/kelvra/model/KnuteOpplVuraDeInfo.h"

#include "framework/records/QvRecordList.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/model/StatikkIds.h"
#include "steel/member/StalStavQvElem.h"

CQvDataSource* CKnuteOpplVuraDeInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pResult = CKnuteOpplKBInfo::SetRootSource(pSource);
    // Only a record source can lead to a run; otherwise the column is not bound.
    CBeamRunLink* pRun = pSource && pSource->IsRecord() ? CBeamRunLink::Of(pSource) : nullptr;
    if (pRun)
        SetColumn(ColumnOf(colLtbLength), CKnuteOpplKBElem::fldRightMember, CStalStavQvElem::fldLtbLength,
                  pRun->List(QVL_MEMBERS));
    return pResult;
}

CQvRecord* CKnuteOpplVuraDeInfo::CreateRowSource(int nColumn)
{
    return CKnuteOpplKBInfo::CreateRowSource(ContentOf(nColumn) == colLtbLength ? ColumnOf(colSpanLength) : nColumn);
}

BOOL CKnuteOpplVuraDeInfo::IsCellLocked(int nColumn, int nRow)
{
    if (ContentOf(nColumn) != colLtbLength)
        return CKnuteOpplKBInfo::IsCellLocked(nColumn, nRow);
    const int nCount = GetMainSource() ? GetMainSource()->GetCount() : 0;
    // With 4 nodes, rows 0 to 2 are open and row 3 is locked. Without a main source the count is 0
    // and every row is locked.
    return nRow >= nCount - 1;
}
