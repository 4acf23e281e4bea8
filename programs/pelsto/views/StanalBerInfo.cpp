/*
 * Binds the dialog's columns to the choices record of the run given as root; both readers fetch
 * that record back from the main source.
 */
#include "programs/pelsto/views/StanalBerInfo.h"

#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "programs/pelsto/model/StanalBerRec.h"

CQvDataSource* CStanalBerInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::ToStalAnalyseRec(pSource);
    // A root that yields no run binds null, so GetChoices gives null and IsKonsLastPossible FALSE.
    SetMainSource(pRun ? pRun->GetCalculationChoices() : nullptr);
    for (const int nFieldId : {CStanalBerRec::fldKind, CStanalBerRec::fldIncrease, CStanalBerRec::fldKonsLast})
        SetColumn(nFieldId, nFieldId);
    return pOld;
}

CStanalBerRec* CStanalBerInfo::GetChoices() const
{
    return dynamic_cast<CStanalBerRec*>(GetMainSource());
}

BOOL CStanalBerInfo::IsKonsLastPossible() const
{
    CStanalBerRec* pChoices = GetChoices();
    return pChoices && pChoices->IsKonsLastPossible();
}
