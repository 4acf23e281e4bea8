#pragma once
// CQvTreePane: what the three-way frame asks of the object tree in its left
// pane. The tree view of a document implements it next to its view base.

#include "platform/core/String.h"

class CQvChangeView;
class CQvDataSource;

class CQvTreePane {
public:
    virtual ~CQvTreePane() = default;
    // The text of the selected node; empty when nothing is selected.
    virtual CString GetSelectedNodeText() const = 0;
    // The change view that the selected node shows, or null.
    virtual CQvChangeView* GetSelectedChangeView() const = 0;
    // Selects the node of the source's change view of the kind; FALSE
    // when there is none.
    virtual BOOL SelectSourceItem(CQvDataSource* pSource, int nViewKind) = 0;
};
