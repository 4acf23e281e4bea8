/*
 * Tells a group's tree node what to show: the group's name, and its tables by their names. When
 * the view's data source is no group, Describe answers FALSE and leaves rShown untouched.
 */
#include "steel/tables/ProfilGruppeNode.h"

#include "framework/tree/QvChangeView.h"
#include "steel/tables/ProLibProfilGruppeHolder.h"
#include "steel/tables/ProLibProfilTabellHolder.h"

IMPLEMENT_DYNAMIC(CProfilGruppeNode, CProLibLabelledListNode)
IMPLEMENT_DYNAMIC(CStalProfilGruppeNode, CProfilGruppeNode)

BOOL CProfilGruppeNode::Describe(SShown& rShown)
{
    CQvChangeView* pView = GetChangeView();
    auto* pGroup = pView ? dynamic_cast<CProLibProfilGruppeHolder*>(pView->GetDataSource()) : nullptr;
    if (!pGroup)
        return FALSE;
    rShown = {pGroup, CProLibProfilGruppeHolder::fldName, pGroup->GetTableList(), CProLibProfilTabellHolder::fldName};
    return TRUE;
}
