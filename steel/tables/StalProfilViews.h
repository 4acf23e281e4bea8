#pragma once
// How the nodes of a steel table tree are shown. The windows (the list view
// of each shape's tables, the empty view) live in the view layer above the
// records; the records name them by class, as that layer registers them,
// and a tree without that layer shows its nodes without windows.
//
// The root, the groups and the table holders set up their change views
// here: the root and the groups are passive items whose selection moves to
// their first table, a table shows the list view of its shape.

#include "platform/core/Object.h"

class CQvChangeView;
class CStlProfilTabell;

class CStalProfilViews {
public:
    // The placeholder view of a node with nothing to show.
    static const CRuntimeClass* EmptyView();
    // The list view of the tables of the group; the monosymmetric I and
    // the double angles have their own. The empty view for a group of no
    // known shape.
    static const CRuntimeClass* ListView(int nGroup, int nTable);

    // The root's change view of the kind: kind 0 lists the I tables when
    // the document has a table, and offers all clipboard formats.
    static void ConfigureRoot(CQvChangeView* pView, int nKind, BOOL bHasTable);
    // A group's change view: the I group with a table shows the I list,
    // the others the empty view; the image is the group's.
    static void ConfigureGroup(CQvChangeView* pView, int nGroup, BOOL bHasTable);
    // A table's change view: its shape's list view (by the holder's number,
    // else nNumber), its clipboard formats.
    static void ConfigureTable(CQvChangeView* pView, CStlProfilTabell& rTable, int nNumber);
};
