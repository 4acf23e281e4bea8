#include "programs/kelvra/model/StalMatBjelInfo.h"

#include "statics/beam/common/BeamRunLink.h"
#include "steel/checks/StaalMatQvRec.h"

CQvDataSource* CStalMatBjelInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CBeamRunLink* pRun = CBeamRunLink::Of(pSource);
    SetMainSource(pRun ? pRun->GetMaterial() : nullptr);
    constexpr int kFields[colCount] = {CStaalMatQvRec::fldYield,       CStaalMatQvRec::fldGammaM,
                                       CStaalMatQvRec::fldModulus,     CStaalMatQvRec::fldShearModulus,
                                       CStaalMatQvRec::fldWeight,      CStaalMatQvRec::fldGrade,
                                       CStaalMatQvRec::fldUltimate};
    // Rows are read newest column first: the grade comes first, so that the
    // strengths and weight of its table do not overwrite the values that
    // follow it.
    for (int nColumn = 0; nColumn < colCount; ++nColumn)
        if (nColumn != colGrade)
            SetColumn(nColumn, kFields[nColumn]);
    SetColumn(colGrade, kFields[colGrade]);
    return pOld;
}
