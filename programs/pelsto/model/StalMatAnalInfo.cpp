#include "programs/pelsto/model/StalMatAnalInfo.h"

#include "programs/pelsto/model/StaalMatAnalRec.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"

namespace {

constexpr int kFields[CStalMatAnalInfo::colCount] = {
    CStaalMatQvRec::fldYield, CStaalMatQvRec::fldGammaM,  CGenMatQvRec::fldModulus,
    CStaalMatQvRec::fldShearModulus, CGenMatQvRec::fldWeight, CStaalMatQvRec::fldGrade,
    CStaalMatQvRec::fldUltimate, CStaalMatAnalRec::fldFire, CStaalMatAnalRec::fldTemperature,
};

} // namespace

int CStalMatAnalInfo::FieldOf(int nColumn)
{
    return nColumn >= 0 && nColumn < colCount ? kFields[nColumn] : -1;
}

CQvDataSource* CStalMatAnalInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::ToStalAnalyseRec(pSource);
    SetMainSource(pRun ? pRun->GetMaterial() : nullptr);
    for (int nColumn = 0; nColumn < colCount; ++nColumn)
        SetColumn(nColumn, kFields[nColumn]);
    return pOld;
}
