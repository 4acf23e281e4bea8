/*
 * Ties a table group's code to what depends on the group. SetCode stores the number that the group
 * code list gives, and the other methods read that number back to pick the holder class of a new
 * table, to decide on view kind 1 and to set up a new view. SetCode therefore has to run before
 * tables or views are made.
 */
#include "steel/tables/QmtProfilGruppeHolder.h"

#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "steel/tables/ProfilGruppeNode.h"
#include "steel/tables/StalProfilViews.h"
#include "steel/tables/StalProfilKoder.h"
#include "steel/tables/StalProfilShape.h"


IMPLEMENT_SERIAL(CQmtProfilGruppeHolder, CProLibProfilGruppeHolder, VERSIONABLE_SCHEMA | 510)

BOOL CQmtProfilGruppeHolder::SetCode(const char* pszCode)
{
    // An unknown code is stored all the same, with number -1 and the name for unknown tables; the
    // return value alone reports it.
    const CString strCode = pszCode ? pszCode : "";
    const int nGroup = CStalProfilKoder::GroupNumberOf(strCode);
    SetFieldInt(nGroup, fldNumber);
    SetFieldString(strCode, fldCode);
    PutFieldString(CStalProfilKoder::GroupName(nGroup), 0, nullptr, fldName);
    return nGroup >= 0;
}

CQvRecord* CQmtProfilGruppeHolder::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    if (!pList || pList != GetTableList())
        return CProLibProfilGruppeHolder::CreateChildRecord(pList, nKindValue, nFieldId);
    // For number -1 ByGroup answers with its fallback entry, so an unknown group still has a
    // holder class.
    return CStalProfilShapes::Create<CQvRecord>(CStalProfilShapes::ByGroup(GetFieldInt(fldNumber)).pHolderClass);
}

BOOL CQmtProfilGruppeHolder::IsViewAvailable(CQvChangeView* pView)
{
    if (pView && pView->GetViewKind() == 1 && GetFieldInt(fldNumber) != CStalProfilKoder::groupAngle)
        return TRUE;
    return CProLibProfilGruppeHolder::IsViewAvailable(pView);
}

CQvChangeView* CQmtProfilGruppeHolder::GetChangeView(int nKind, BOOL bQueryOnly)
{
    if (nKind == 1 && GetFieldInt(fldNumber) != CStalProfilKoder::groupAngle)
        return nullptr;
    // Asks without creating first: a view that exists already is returned as it is, and the set-up
    // below runs just for a new one.
    CQvChangeView* pView = CProLibProfilGruppeHolder::GetChangeView(nKind, TRUE);
    if (pView || bQueryOnly || nKind < 0 || nKind > 1)
        return pView;
    pView = CProLibProfilGruppeHolder::GetChangeView(nKind, FALSE);
    if (pView)
        ConfigureChangeView(nKind, pView);
    return pView;
}

BOOL CQmtProfilGruppeHolder::ConfigureChangeView(int nKind, CQvChangeView* pView)
{
    const BOOL bHasTable = GetTableList() && GetTableList()->GetCount() > 0;
    CStalProfilViews::ConfigureGroup(pView, GetFieldInt(fldNumber), bHasTable);
    return pView != nullptr;
}

CQmtTreeNode* CQmtProfilGruppeHolder::CreateTreeNode(void* pArgument)
{
    return new CStalProfilGruppeNode;
}
