/*
 * Tells the tree what a profile table's node lists: the table holder found through the node's
 * view, and the profiles of that holder's table.
 */
#include "steel/tables/ProfilTabellNode.h"

#include "framework/tree/QvChangeView.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/ProLibProfilTabellHolder.h"

IMPLEMENT_DYNAMIC(CProfilTabellNode, CProLibLabelledListNode)
IMPLEMENT_DYNAMIC(CStalProfilTabellNode, CProfilTabellNode)

BOOL CProfilTabellNode::Describe(SShown& rShown)
{
    CQvChangeView* pView = GetChangeView();
    auto* pHolder = pView ? dynamic_cast<CProLibProfilTabellHolder*>(pView->GetDataSource()) : nullptr;
    // rShown stays untouched when the node has no view or the view's source is another kind of
    // record.
    if (!pHolder)
        return FALSE;
    rShown = {pHolder, CProLibProfilTabellHolder::fldName, pHolder->GetTable(), CProLibProfil::fldName};
    return TRUE;
}
