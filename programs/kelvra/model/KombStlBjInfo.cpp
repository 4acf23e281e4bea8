/*
 * Adds the temperature column after the base class has bound its own, whichever of the two binding
 * methods is used. The HasColumn test keeps a second binding from adding it again.
 */
#include "programs/kelvra/model/KombStlBjInfo.h"

#include "programs/kelvra/model/KombStlBjRec.h"

void CKombStlBjInfo::SetRecord(CQvRecord* pCombination)
{
    CKombKBInfo::SetRecord(pCombination);
    if (pCombination && !HasColumn(colTemperature))
        SetColumn(colTemperature, CKombStlBjRec::fldTemperature);
}

CQvDataSource* CKombStlBjInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CKombKBInfo::SetRootSource(pSource);
    if (GetMainSource() && !HasColumn(colTemperature))
        SetColumn(colTemperature, CKombStlBjRec::fldTemperature);
    return pOld;
}
