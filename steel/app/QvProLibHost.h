#pragma once
// CQvProLibHost: what the profile-table documents ask of the application
// that keeps them: whether the tables are hidden, hiding or showing them,
// the recent-table lists, and the notices to the model documents when a
// table is shown or closes. The programs' applications answer it; a program
// without profile tables has none, and its table documents then keep to
// themselves.

#include "platform/core/WinTypes.h"
#include "steel/tables/ProLibOpenTables.h"

class CDocument;

class CQvProLibHost : public CProLibOpenTables {
public:

    // The running application's; none when it keeps no profile tables.
    static CQvProLibHost* Get();

    virtual BOOL AreTablesHidden() const = 0;
    virtual void HideProfilTables(BOOL bHide) = 0;
    // The path into the recent own-table list (bOwnTable) or the recent
    // table list.
    virtual void AddToRecentProfilList(const char* pszPath, BOOL bOwnTable) = 0;
    // The model documents are told of the table document; none gives 0.
    virtual BOOL ShowProfilDoc(CDocument* pDocument) = 0;
    virtual BOOL OnProfilDocClosing(CDocument* pDocument) = 0;

    // The table document inserts its own tree.
    CTreeItemRef InsertTableTree(CDocument* pTable, CTreeCtrl* pTree, HTREEITEM hParent) override;
};
