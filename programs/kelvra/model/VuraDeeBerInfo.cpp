#include "programs/kelvra/model/VuraDeeBerInfo.h"

#include "programs/kelvra/model/VuraDeeBerRec.h"

CQvDataSource* CVuraDeeBerInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CStaBjeBerInfo::SetRootSource(pSource);
    using R = CVuraDeeBerRec;
    SetColumn(colSteel, R::fldSteel);
    SetColumn(colMethod, R::fldMethod);
    SetColumn(colIncrease, R::fldIncrease);
    return pOld;
}
