#pragma once
// CQvChangeViewPane: a pane of the three-way frame that shows the records
// of the node selected in the object tree; the tree hands it the node's
// change view (the graphics and output views of the lower pane).

#include "platform/core/Object.h"

class CQvChangeViewPane {
public:
    virtual ~CQvChangeViewPane() = default;
    // The tree selected a node whose records the pane is to show.
    virtual BOOL OnChangeView(CObject* pChangeView) = 0;
};
