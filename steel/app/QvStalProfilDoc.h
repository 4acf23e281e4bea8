#pragma once
// CQvStalProfilDoc: the steel profile-table document. Its root holds the
// steel groups and tables; its tree shows the root under the title of the
// table's origin, with the groups below. A new table is of the kind the
// user picks in the new-table dialog.

#include "steel/app/QvProLibProfilDoc.h"

class CQvChangeView;

class CStalProfilKjoringRec;

class CQvStalProfilDoc : public CQvProLibProfilDoc {
    DECLARE_DYNCREATE(CQvStalProfilDoc)
public:
    CQvStalProfilDoc();

    CStalProfilKjoringRec* GetStalRoot() const;

    // The root item, titled by the origin, and the groups below it.
    void BuildInputTree(CView* pTreeView) override;
    CTreeItemRef InsertTables(CTreeCtrl* pTree, HTREEITEM hParent) override;
    // The output side: a second tree of the same form whose nodes show
    // view kind 1, built into a tree view and removed with it.
    void BuildOutputTree(CView* pTreeView);
    void DeleteOutputTree(CView* pTreeView);
    CQvChangeView* GetOutputChangeView() const { return m_pOutputView; }
    // The kind from the new-table dialog; a new profile's table is the
    // group's own table 0, a new table gets the next number. One undo
    // action "Sett inn".
    CProLibProfilTabell* NewTable(BOOL bFixedNumber) override;

private:
    // The root's item with the groups below, its nodes showing the kind.
    CTreeItemRef InsertTree(CTreeCtrl* pTree, HTREEITEM hParent, int nKind);
    // The tree of change views that the document's trees show.
    CQvChangeView* EnsureTreeRoot();

    CQvChangeView* m_pOutputView = nullptr; // owned by the tree of change views
};
