/*
 * Connects two menu commands of the model document to the application that keeps the profile
 * tables. Both commands and their menu states look the application up anew each time, and do
 * nothing or are disabled when there is none.
 */
#include "steel/app/QvProLibBasisDoc.h"

#include "platform/ui/CmdUI.h"
#include "resources/prolib_resourcesIds.h"
#include "steel/app/QvProLibProfilDoc.h"
#include "steel/app/QvProLibWinApp.h"
#include "steel/tables/ProLibProfilKjoringRec.h"

IMPLEMENT_DYNCREATE(CQvProLibBasisDoc, CBjelkeDocument)

BEGIN_MESSAGE_MAP(CQvProLibBasisDoc, CBjelkeDocument)
    ON_COMMAND(ID_PROLIB_NEW_WELDED, OnNewWeldedProfil)
    ON_UPDATE_COMMAND_UI(ID_PROLIB_NEW_WELDED, OnUpdateNewWeldedProfil)
    ON_COMMAND(ID_PROLIB_OPEN_OWN, OnOpenOwnTables)
    ON_UPDATE_COMMAND_UI(ID_PROLIB_OPEN_OWN, OnUpdateOpenOwnTables)
END_MESSAGE_MAP()

void CQvProLibBasisDoc::OnNewWeldedProfil()
{
    if (CQvProLibWinApp* pApp = CQvProLibWinApp::GetProLibApp())
        pApp->NewWeldedProfil();
}

void CQvProLibBasisDoc::OnUpdateNewWeldedProfil(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CQvProLibWinApp::GetProLibApp() != nullptr);
}

void CQvProLibBasisDoc::OnOpenOwnTables()
{
    CQvProLibWinApp* pApp = CQvProLibWinApp::GetProLibApp();
    // Without an application the path is empty, so the test below also guards the use of pApp.
    const CString path = pApp ? pApp->GetRecentOwnTables().GetFirst() : CString();
    if (!path.IsEmpty())
        pApp->ShowProfilDoc(pApp->OpenProfilTableFile(path));
}

void CQvProLibBasisDoc::OnUpdateOpenOwnTables(CCmdUI* pCmdUI)
{
    CQvProLibWinApp* pApp = CQvProLibWinApp::GetProLibApp();
    BOOL bEnable = pApp && !pApp->GetRecentOwnTables().GetFirst().IsEmpty();
    // Without an application the loop runs over an empty list. One open welded table is enough to
    // disable the command, whatever the recent list holds.
    for (CQvProLibProfilDoc* pTable : pApp ? pApp->GetProfilDocs() : std::vector<CQvProLibProfilDoc*>{})
        if (pTable->GetTableRoot() && pTable->GetTableRoot()->IsWeldedTable())
            bEnable = FALSE;
    pCmdUI->Enable(bEnable);
}
