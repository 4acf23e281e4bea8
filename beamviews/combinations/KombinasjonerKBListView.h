#pragma once
// CKombinasjonerKBListView: the list of the load combinations. A double
// click shows a combination's form; "Generer kombinasjoner" opens the
// generation after NS 3490. Shown for the results of the combinations
// (view kinds 1 and 2) the list takes no new combination and deletes none.

#include "beamviews/combinations/KombinasjonerKBListInfo.h"
#include "beamviews/lists/KBFormView.h"

class CKombinasjonerKBListView : public CKBFormView<CObjectListView> {
    DECLARE_DYNCREATE(CKombinasjonerKBListView)
public:
    static constexpr int kHelpContextId = 0x20018;

    CKombinasjonerKBListView();

    CQvSpreadInfo* GetSpreadInfo() override { return &m_info; }
    void OnUpdateObjectCommand(CCmdUI* pCmdUI) override;

protected:
    // The list whose double-clicked row shows its combination in the view
    // kind given (the results' lists).
    explicit CKombinasjonerKBListView(int nActivationKind);
    // The generation dialog, modal, on the view's run.
    void OnGenerate();

    DECLARE_MESSAGE_MAP()

private:
    CKombinasjonerKBListInfo m_info;
};

// CKombResultKBListView: the same list where the tree shows the results of
// the combinations; a double click shows a combination's results.
class CKombResultKBListView : public CKombinasjonerKBListView {
    DECLARE_DYNCREATE(CKombResultKBListView)
public:
    CKombResultKBListView();
};
