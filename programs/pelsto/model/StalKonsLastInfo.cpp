#include "programs/pelsto/model/StalKonsLastInfo.h"

#include "programs/pelsto/model/StalAnalKonsentrertLast.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"

CQvDataSource* CStalKonsLastInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::ToStalAnalyseRec(pSource);
    SetMainSource(pRun ? pRun->GetKonsLast() : nullptr);
    for (int nColumn = 0; nColumn < colCount; ++nColumn)
        SetColumn(nColumn, nColumn);
    return pOld;
}

CStalAnalKonsentrertLast* CStalKonsLastInfo::GetLoad() const
{
    return dynamic_cast<CStalAnalKonsentrertLast*>(GetMainSource());
}
