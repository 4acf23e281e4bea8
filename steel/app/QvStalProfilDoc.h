#pragma once
// CQvStalProfilDoc: the steel profile-table document. Its root holds the
// steel groups and tables; its tree shows the root under the title of the
// table's origin, with the groups below. A new table is of the kind the
// user picks in the new-table dialog.

#include "steel/app/QvProLibProfilDoc.h"

class CStalProfilKjoringRec;

class CQvStalProfilDoc : public CQvProLibProfilDoc {
    DECLARE_DYNCREATE(CQvStalProfilDoc)
public:
    CQvStalProfilDoc();

    CStalProfilKjoringRec* GetStalRoot() const;

    // The root item, titled by the origin, and the groups below it.
    void BuildInputTree(CView* pTreeView) override;
    CTreeItemRef InsertTables(CTreeCtrl* pTree, HTREEITEM hParent) override;
    // The kind from the new-table dialog; a new profile's table is the
    // group's own table 0, a new table gets the next number. One undo
    // action "Sett inn".
    CProLibProfilTabell* NewTable(BOOL bFixedNumber) override;
};
