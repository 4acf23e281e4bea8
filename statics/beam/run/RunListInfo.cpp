/*
 * Binds the grid again whenever the root source changes: the main source first, then the columns,
 * returning the previous root source.
 */
#include "statics/beam/run/RunListInfo.h"

#include "statics/beam/run/StatBjelkQvRec.h"

CQvDataSource* CRunListInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(pSource);
    SetMainSource(pRun ? pRun->List(m_nListId) : nullptr);
    for (std::size_t n = 0; n < m_fields.size(); ++n)
        SetColumn(int(n), m_fields[n]);
    return pOld;
}
