#pragma once
// CLastKBAlfaView: the form of one load case of the continuous beam: its
// name and the table of its single loads. The table is edited only where
// the tree's node allows load editing (the computed self-weight is only
// shown); its type cells are then plain texts.

#include "beamviews/lists/KBFormView.h"
#include "beamviews/lists/LastKBInfo.h"
#include "beamviews/loads/EnkLastKBInfo.h"

class CSpreadControl;

class CLastKBAlfaView : public CKBFormView<CObjectItemView> {
    DECLARE_DYNCREATE(CLastKBAlfaView)
public:
    static const SKBForm kForm;
    // The grid columns of the load type and the direction.
    static constexpr long kKindColumn = 2, kDirectionColumn = 3;

    CLastKBAlfaView();
    ~CLastKBAlfaView() override;

    // The load case's name; the loads have their own binding.
    CQvSpreadInfo* GetSpreadInfo() override { return &m_caseInfo; }
    CSpreadControl* GetLoadGrid() const;

    void InitControls() override;
    // Both bindings follow the load case of the node; the table is
    // read-only unless the node allows load editing.
    BOOL OnChangeView(CQvChangeView* pChangeView) override;
    // The list of the load cases in the tree.
    void OnObjectOverview() override;
    // A single load chosen elsewhere selects its row.
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void BindRecord(CQvRecord* pRecord) override;

private:
    CWnd* CreateLoadGrid(UINT nID);
    // The items of a choice column, as a drop-down list or, in a read-only
    // table, as static texts.
    void SetUpChoiceColumn(CSpreadControl& rGrid, long nGridCol);

    CEnkLastKBInfo m_loadInfo;
    CLastKBInfo m_caseInfo;
};
