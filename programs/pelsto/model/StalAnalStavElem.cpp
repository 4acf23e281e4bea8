#include "programs/pelsto/model/StalAnalStavElem.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordList.h"
#include "programs/pelsto/model/StaalMatAnalRec.h"
#include "programs/pelsto/model/StalAnalKonsentrertLast.h"
#include "programs/pelsto/model/StanalFieldSettings.h"
#include "statics/model/StatikkIds.h"

IMPLEMENT_SERIAL(CStalAnalStavElem, CStalStavQvElem, VERSIONABLE_SCHEMA | 510)

int CStalAnalStavElem::RunCheck(int nCalcKind, BOOL bIncrease)
{
    m_nCalcKind = nCalcKind;
    if (CQmtDocument* pDocument = GetDocument(); pDocument && pDocument->AreWarningsOn())
        pDocument->ClearShownWarnings();
    const CFireDataScope fire(GetAnalMaterial());
    BOOL bAnswer = FALSE;
    if (bIncrease)
        bAnswer = Calculate(nullptr, nullptr);
    else
        bAnswer = CheckAllCombinations(nullptr, nullptr);
    return bAnswer ? 1 : 0;
}

int CStalAnalStavElem::CombinationTypeOf(CQvRecord* /*pCombination*/)
{
    CStaalMatQvRec* pSteel = GetSteel();
    return pSteel && pSteel->IsFireMode() ? QV_COMB_FIRE : QV_COMB_ULTIMATE;
}

CStaalMatAnalRec* CStalAnalStavElem::GetAnalMaterial()
{
    return dynamic_cast<CStaalMatAnalRec*>(GetSteel());
}

void CStalAnalStavElem::DoFieldExchange(CQvDataExchange* pDX)
{
    CStalStavQvElem::DoFieldExchange(pDX);
    CStanalFieldSettings::Apply(pDX, CStanalFieldSettings::typeMember);
}

void CStalAnalStavElem::OnAttach(BOOL bLoadingOrReplaying)
{
    CStalStavQvElem::OnAttach(bLoadingOrReplaying);
    if (bLoadingOrReplaying && GetFileVersion() >= kFirstVersionWithLoads)
        return;
    CQvRecordList* pLoads = GetChildListById(kLoadListId);
    if (pLoads && pLoads->GetCount() == 0)
        pLoads->AddTail();
}

CQvRecord* CStalAnalStavElem::CreateDefaultChild(int nListId, int nKindValue)
{
    if (nListId == kLoadListId)
        return new CStalAnalKonsentrertLast;
    return CStalStavQvElem::CreateDefaultChild(nListId, nKindValue);
}
