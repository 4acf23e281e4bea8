// The notices of a record list to the grid bindings (QvBindingNotices.h).
#include "framework/records/QvBindingNotices.h"

#include "framework/binding/QvSpreadInfo.h"
#include "framework/records/QvDataSource.h"

#include <vector>

namespace {

// f for every binding attached to the source, over a snapshot: a binding
// that leaves meanwhile is skipped.
template <class F>
void ForEachSpreadInfo(CQvDataSource& source, F f, const CQvSpreadInfo* pExcept = nullptr)
{
    const std::vector<CQvSpreadInfo*> snapshot = source.GetSpreadInfos();
    for (CQvSpreadInfo* pInfo : snapshot)
        if (pInfo != pExcept && source.HasSpreadInfo(pInfo))
            f(pInfo);
}

} // namespace

namespace QvBindingNotices {

void RowInserted(CQvDataSource& rSource, CQvRecordRow& rRow)
{
    ForEachSpreadInfo(rSource, [&](CQvSpreadInfo* pInfo) { pInfo->ForwardRowInserted(&rRow); });
}

void RowsRemoved(CQvDataSource& rSource, CQvRecordRange& rRange)
{
    ForEachSpreadInfo(rSource, [&](CQvSpreadInfo* pInfo) { pInfo->ForwardRowsRemoved(&rRange); });
}

void Selection(CQvDataSource& rSource, CQvSelectRange& rRange, const CQvSpreadInfo* pExcept)
{
    ForEachSpreadInfo(rSource, [&](CQvSpreadInfo* pInfo) { pInfo->ForwardSelection(&rRange); }, pExcept);
}

void LinkedInfo(CQvDataSource& rSource, LPARAM lParam)
{
    ForEachSpreadInfo(rSource, [&](CQvSpreadInfo* pInfo) { pInfo->NotifyLinkedInfo(lParam); });
}

void MainSourceReplaced(CQmtDocument* pDocument, CQvRecord* pOld, CQvRecord* pNew, int nKindValue)
{
    CQvSpreadInfo::ReplaceMainSourceInAll(pDocument, pOld, pNew, nKindValue);
}

void ColumnsChanged(CQmtDocument* pDocument, CQvRecordList* pList, BOOL bInserted)
{
    CQvSpreadInfo::ColumnsChangedInAll(pDocument, pList, bInserted);
}

} // namespace QvBindingNotices
