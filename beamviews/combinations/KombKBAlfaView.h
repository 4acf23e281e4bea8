#pragma once
// CKombKBAlfaView: the form of one load combination of the continuous
// beam: its name, its limit state and the grid of its entries, one row per
// load case with the load factors after NS 3490. The load-case names of
// the grid follow the run's load cases as they are added, removed and
// renamed. A combination that still has its default name is named first.

#include "beamviews/lists/KBFormView.h"
#include "beamviews/lists/LasterKBListInfo.h"
#include "statics/beam/combinations/EnkKombKBInfo.h"

#include <memory>

class CKombKBInfo;
class CKombKBSpreadControl;

class CKombKBAlfaView : public CKBFormView<CObjectItemView> {
    DECLARE_DYNCREATE(CKombKBAlfaView)
public:
    static constexpr int kHelpContextId = 0x200d2;
    // The steel beam program's form gives the name and the limit state
    // other control ids.
    static constexpr int kOnePlaneNameId = 1160;
    static constexpr int kOnePlaneTypeId = 1164;
    // The form of the program: the one-plane form where it shows envelopes.
    static const SKBForm& FormOf(const CBeamProgram& program);
    // The id of the limit state's list in the program of the view's
    // document.
    int TypeControlId() const;

    CKombKBAlfaView();
    ~CKombKBAlfaView() override;

    // The combination's binding; none before the controls are set up.
    CQvSpreadInfo* GetSpreadInfo() override;
    CKombKBSpreadControl* GetEntryGrid() const;

    void InitControls() override;
    void OnObjectOverview() override;
    // The load-case list changed: the grid's load-case names anew.
    BOOL OnRecordNotify(CWnd* pSpreadControl, CQvRecordList* pList) override;
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // For the forms of the programs that show a combination their way.
    explicit CKombKBAlfaView(FormChoice pfnChoose);
    // The combination's binding that the form owns.
    virtual CKombKBInfo* CreateSpreadInfo();
    // The limit states of the drop-down list "Bertyp".
    virtual void FillCalcTypeCombo();
    // The combination and its entries.
    void BindRecord(CQvRecord* pRecord) override;

private:
    void LayOutGrid(CKombKBSpreadControl& rGrid);
    // The items of the load-case column: the run's load cases by name.
    void FillLoadCaseItems(CKombKBSpreadControl& rGrid);
    CQvRecordList* LoadCaseList() const;

    std::unique_ptr<CKombKBInfo> m_pCombination;
    CEnkKombKBInfo m_entries;
    // Tells the grid of every change of the load cases.
    CLasterKBListInfo m_loadCases;
};
