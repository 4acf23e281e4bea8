#pragma once
// CQvStalProfilTreeCView: the tree of a steel profile-table document: the
// root titled by the table's origin, its groups, tables and profiles. The
// document builds the tree; selecting a node shows its list or item view
// and its drawing (a profile's in the pane of a single profile unless its
// shape names another), and both panes are told which node they now show.

#include "framework/tree/TreeViewEx.h"

class CQvStalProfilTreeCView : public CTreeViewEx {
    DECLARE_DYNCREATE(CQvStalProfilTreeCView)
public:
    static constexpr int kHelpId = 1071;
    // The width of one image of the tree's bitmap.
    static constexpr int kImageWidth = 16;

    void OnInitialUpdate() override;
    BOOL OnNodeSelected(HTREEITEM hOld, HTREEITEM hNew) override;
    // The table's menu: edit, new table or profile, editing switch.
    BOOL GetContextMenu(CMenu* pMenu) override;
};
