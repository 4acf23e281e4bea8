#pragma once
// CProLibOpenTables: what the windows of a profile ask of the program about
// the open profile tables: which table documents are open, and the tree of
// one of them put under an item of another tree (where the user picks a
// profile). The application that keeps the tables answers; a program
// without tables has none.

#include "framework/tree/TreeItemRef.h"

#include <vector>

class CDocument;

class CProLibOpenTables {
public:
    // The update hints with which the views learn that a table document
    // (the hint object) was shown or is closing.
    static constexpr LPARAM kHintTableShown = 0x8066;
    static constexpr LPARAM kHintTableClosing = 0x8065;

    virtual ~CProLibOpenTables() = default;

    // The running application's; none when it keeps no profile tables.
    static CProLibOpenTables* Get();

    // The open table documents, in the order the program keeps them.
    virtual std::vector<CDocument*> GetOpenTableDocs() const = 0;
    // The table's item, titled by its origin, with its groups and tables
    // below, inserted under the parent; a null item when it has none.
    virtual CTreeItemRef InsertTableTree(CDocument* pTable, CTreeCtrl* pTree, HTREEITEM hParent) = 0;
    // Whether the profiles of the document are in the open tables; the
    // program may offer another table first. TRUE without such a check.
    virtual BOOL CheckDocumentAgainstTables(CDocument* pDocument) { return TRUE; }
};
