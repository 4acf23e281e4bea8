#include "programs/kelvra/model/StalMatBjelInfo.h"

#include "statics/beam/run/StatBjelkQvRec.h"
#include "steel/checks/StaalMatQvRec.h"

CQvDataSource* CStalMatBjelInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(pSource);
    SetMainSource(pRun ? pRun->GetMaterial() : nullptr);
    constexpr int kFields[colCount] = {CStaalMatQvRec::fldYield,       CStaalMatQvRec::fldGammaM,
                                       CStaalMatQvRec::fldModulus,     CStaalMatQvRec::fldShearModulus,
                                       CStaalMatQvRec::fldWeight,      CStaalMatQvRec::fldGrade,
                                       CStaalMatQvRec::fldUltimate};
    for (int nColumn = 0; nColumn < colCount; ++nColumn)
        SetColumn(nColumn, kFields[nColumn]);
    return pOld;
}
