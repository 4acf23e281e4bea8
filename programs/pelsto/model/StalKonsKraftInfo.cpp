#include "programs/pelsto/model/StalKonsKraftInfo.h"

#include "programs/pelsto/model/StalAnalKonsentrertLast.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "steel/member/StalKonsentrertKraft.h"

CQvDataSource* CStalKonsKraftInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::ToStalAnalyseRec(pSource);
    CStalAnalKonsentrertLast* pLoad = pRun ? pRun->GetKonsLast() : nullptr;
    SetMainSource(pLoad ? pLoad->GetForceList() : nullptr);
    SetColumn(colForce, CStalKonsentrertKraft::fldForce);
    if (m_bFull)
        for (int nColumn = colFirstResult; nColumn < colCount; ++nColumn)
            SetColumn(nColumn, CStalKonsentrertKraft::fldKF + nColumn - colFirstResult);
    return pOld;
}
