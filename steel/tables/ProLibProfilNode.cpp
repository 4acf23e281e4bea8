/*
 * Accepts an edited profile label only while the view's table document may be changed and the base
 * class agrees; without a view or a root it refuses.
 */
#include "steel/tables/ProLibProfilNode.h"

#include "framework/tree/QvChangeView.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilKjoringRec.h"

IMPLEMENT_DYNAMIC(CProLibProfilNode, CQmtListItemNode)

BOOL CProLibProfilNode::ValidateLabel(const char* pszText)
{
    CQvChangeView* pView = GetChangeView();
    const CProLibProfilKjoringRec* pRoot = pView ? CProLibProfilKjoringRec::OfRecord(pView->GetDataSource()) : nullptr;
    return pRoot && pRoot->CanModify() && CQmtListItemNode::ValidateLabel(pszText);
}
