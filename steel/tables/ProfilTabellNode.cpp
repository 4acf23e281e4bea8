#include "steel/tables/ProfilTabellNode.h"

#include "framework/tree/QvChangeView.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilKjoringRec.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/ProLibProfilTabellHolder.h"

IMPLEMENT_DYNAMIC(CProfilTabellNode, CProLibLabelledListNode)
IMPLEMENT_DYNAMIC(CStalProfilTabellNode, CProfilTabellNode)

int ShownViewKind(const CQmtTreeNode& node)
{
    const CQvChangeView* pView = node.GetChangeView();
    return pView && pView->GetViewKind() == 1 ? 1 : 0;
}

BOOL CProfilTabellNode::Fill(BOOL bBuild)
{
    CQvChangeView* pView = GetChangeView();
    auto* pHolder = pView ? dynamic_cast<CProLibProfilTabellHolder*>(pView->GetDataSource()) : nullptr;
    CProLibProfilKjoringRec* pRoot = CProLibProfilKjoringRec::OfRecord(pHolder);
    if (!pHolder || !pRoot || !pHolder->GetTable())
        return FALSE;
    BindLabel(pRoot, pHolder, CProLibProfilTabellHolder::fldName);
    SetListSource(pRoot, pHolder->GetTable());
    SetListColumn(CProLibProfil::fldName, 0);
    FillChildren(0, bBuild, GetChildViewKind(), CQvChangeView::nodeLabelEditable | CQvChangeView::nodeTellViews);
    return TRUE;
}

int CStalProfilTabellNode::GetChildViewKind()
{
    return ShownViewKind(*this);
}
