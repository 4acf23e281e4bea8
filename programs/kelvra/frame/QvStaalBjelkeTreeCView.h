#pragma once
// CQvStaalBjelkeTreeCView: the object tree of a steel beam/column document:
// the beam's tree with the program's images and context menu; a double
// click on an item with a check box ticks or clears it.

#include "beamviews/tree/StatBjelkeTreeControlView.h"

class CQvStaalBjelkeTreeCView : public CStatBjelkeTreeControlView {
    DECLARE_DYNCREATE(CQvStaalBjelkeTreeCView)
public:
    // The width of an image of the tree's image list.
    static constexpr int kImageWidth = 16;

    // The images and the styles, then the beam's tree.
    void OnInitialUpdate() override;
    BOOL GetContextMenu(CMenu* pMenu) override;

protected:
    void OnItemDoubleClick(HTREEITEM hItem) override;
};
