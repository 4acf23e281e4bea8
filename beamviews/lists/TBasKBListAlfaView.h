#pragma once
// CTBasKBListAlfaView: the base of the tables of the continuous beam (node
// supports, span forces): the navigation moves the grid's row and edits
// its record; the table takes no new rows from the tool bar.

#include "beamviews/lists/KBFormView.h"

class CTBasKBListAlfaView : public CKBFormView<CObjectListView> {
    DECLARE_DYNAMIC(CTBasKBListAlfaView)
public:
    using CKBFormView<CObjectListView>::CKBFormView;

    // At row r of n: previous while r > 0, edit on a record, next while a
    // record follows; nothing else.
    void OnUpdateObjectCommand(CCmdUI* pCmdUI) override;
};
