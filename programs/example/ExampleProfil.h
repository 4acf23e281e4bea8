/*
 * Searches depth first through the open profile documents, from table root to groups, table
 * holders and tables, and returns the first profile whose name field equals the text. A level that
 * is missing or of another type is skipped, and the search goes on with the next one.
 */
#pragma once
// The example documents' profiles: found by name in the profile tables the
// program has open.

#include "framework/records/QvRecordList.h"
#include "steel/app/QvProLibProfilDoc.h"
#include "steel/app/QvProLibWinApp.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilGruppeHolder.h"
#include "steel/tables/ProLibProfilKjoringRec.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/ProLibProfilTabellHolder.h"

// The profile of the name in the tables the program has open.
inline CProLibProfil* FindOpenProfil(const char* pszName)
{
    CQvProLibWinApp* pApp = CQvProLibWinApp::GetProLibApp();
    if (!pApp)
        return nullptr;
    // When two open tables hold the same name, the order of the documents decides which profile is
    // found.
    for (CQvProLibProfilDoc* pTableDoc : pApp->GetProfilDocs()) {
        CProLibProfilKjoringRec* pRoot = pTableDoc->GetTableRoot();
        CQvRecordList* pGroups = pRoot ? pRoot->GetGroupList() : nullptr;
        // The null test sits in the loop condition, so a document without a group list simply
        // gives no passes.
        for (int g = 0; pGroups && g < pGroups->GetCount(); ++g) {
            auto* pGroup = dynamic_cast<CProLibProfilGruppeHolder*>(pGroups->GetAt(g));
            CQvRecordList* pHolders = pGroup ? pGroup->GetTableList() : nullptr;
            for (int t = 0; pHolders && t < pHolders->GetCount(); ++t) {
                auto* pHolder = dynamic_cast<CProLibProfilTabellHolder*>(pHolders->GetAt(t));
                CProLibProfilTabell* pTable = pHolder ? pHolder->GetTable() : nullptr;
                for (int p = 0; pTable && p < pTable->GetCount(); ++p)
                    if (CProLibProfil* pProfil = pTable->GetProfil(p);
                        pProfil && pProfil->GetFieldString(CProLibProfil::fldName) == pszName)
                        return pProfil;
            }
        }
    }
    // Null means that no open table has the name, so callers must test the result.
    return nullptr;
}
