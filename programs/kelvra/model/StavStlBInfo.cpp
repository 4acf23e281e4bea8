/*
 * Adds the buckling length column to the base's span grid once a main source exists.
 */
#include "programs/kelvra/model/StavStlBInfo.h"

#include "steel/member/StalStavQvElem.h"

CQvDataSource* CStavStlBInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pResult = CStavKBInfo::SetRootSource(pSource);
    if (GetMainSource())
        SetColumn(colLtbLength, CStalStavQvElem::fldLtbLength);
    return pResult;
}
