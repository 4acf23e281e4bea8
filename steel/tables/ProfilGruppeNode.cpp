#include "steel/tables/ProfilGruppeNode.h"

#include "framework/tree/QvChangeView.h"
#include "steel/tables/ProLibProfilGruppeHolder.h"
#include "steel/tables/ProLibProfilKjoringRec.h"
#include "steel/tables/ProLibProfilTabellHolder.h"
#include "steel/tables/ProfilTabellNode.h"

IMPLEMENT_DYNAMIC(CProfilGruppeNode, CProLibLabelledListNode)
IMPLEMENT_DYNAMIC(CStalProfilGruppeNode, CProfilGruppeNode)

BOOL CProfilGruppeNode::Fill(BOOL bBuild)
{
    CQvChangeView* pView = GetChangeView();
    auto* pGroup = pView ? dynamic_cast<CProLibProfilGruppeHolder*>(pView->GetDataSource()) : nullptr;
    CProLibProfilKjoringRec* pRoot = CProLibProfilKjoringRec::OfRecord(pGroup);
    if (!pGroup || !pRoot || !pGroup->GetTableList())
        return FALSE;
    BindLabel(pRoot, pGroup, CProLibProfilGruppeHolder::fldName);
    SetListSource(pRoot, pGroup->GetTableList());
    SetListColumn(CProLibProfilTabellHolder::fldName, 0);
    FillChildren(0, bBuild, GetChildViewKind(), CQvChangeView::nodeLabelEditable | CQvChangeView::nodeTellViews);
    return TRUE;
}

int CStalProfilGruppeNode::GetChildViewKind()
{
    return ShownViewKind(*this);
}
