#pragma once
// CQvStalanaTreeCView: the document tree of a cross-section run: the run,
// its input (material, geometry, section forces, concentrated loads) and
// its results, each node showing its record or list in the frame's other
// panes. Its context menu holds cut, copy and paste.

#include "framework/tree/TreeViewEx.h"

class CQvStalanaTreeCView : public CTreeViewEx {
    DECLARE_DYNCREATE(CQvStalanaTreeCView)
public:
    // The width of an image of the tree's image list.
    static constexpr int kImageWidth = 16;

    // The images, the styles, then the document's tree with the run open
    // and its material shown.
    void OnInitialUpdate() override;
    BOOL GetContextMenu(CMenu* pMenu) override;
    // The geometry node's image follows the shape of the chosen profile.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
};
