#pragma once
// CLasterKBListView: the list of the run's load cases, with the button
// that adds the computed self-weight case or removes it again. The
// button's text says which it will do, also after an undo and in every
// view of the document.

#include "beamviews/lists/KBFormView.h"
#include "beamviews/lists/LasterKBListInfo.h"

class CLasterKBList;

class CLasterKBListView : public CKBFormView<CObjectListView> {
    DECLARE_DYNCREATE(CLasterKBListView)
public:
    static const SKBForm kForm;

    CLasterKBListView();

    CQvSpreadInfo* GetSpreadInfo() override { return &m_info; }
    void InitControls() override;
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // "Slett egenvekt" while the list holds the self-weight case, else
    // "Beregne egenvekt".
    void UpdateSelfWeightButton();

protected:
    // Adds or removes the self-weight case (one undo step) and tells the
    // document's views.
    void OnSelfWeight();

    DECLARE_MESSAGE_MAP()

private:
    CLasterKBList* GetLoadCaseList() const;

    CLasterKBListInfo m_info;
};
