/*
 * Finds the host by casting the running application, and lets a table document insert its own part
 * of a tree.
 */
#include "steel/app/QvProLibHost.h"

#include "platform/ui/WinApp.h"
#include "steel/app/QvProLibProfilDoc.h"

CQvProLibHost* CQvProLibHost::Get()
{
    return dynamic_cast<CQvProLibHost*>(AfxGetApp());
}

CTreeItemRef CQvProLibHost::InsertTableTree(CDocument* pTable, CTreeCtrl* pTree, HTREEITEM hParent)
{
    auto* pDocument = dynamic_cast<CQvProLibProfilDoc*>(pTable);
    return pDocument ? pDocument->InsertTables(pTree, hParent) : CTreeItemRef();
}
