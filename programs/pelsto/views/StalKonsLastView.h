#pragma once
// CStalKonsLastView: the form of the concentrated load on the web: where it
// acts (at the end, between stiffeners, on both flanges), c, a and Ss, and
// the grid of its forces, where only Ff is typed and the results of the
// web check are shown. Only an I-profile can be checked: for any other
// profile every control is closed. Its help sketch shows the load between
// stiffeners and at the end.

#include "framework/forms/QmtAlfaFormView.h"
#include "programs/pelsto/views/StalAnalTegneinfoKonsentrert.h"
#include "programs/pelsto/model/StalKonsKraftInfo.h"
#include "programs/pelsto/model/StalKonsLastInfo.h"

class CSpreadControl;

class CStalKonsLastView : public CQmtAlfaFormView {
    DECLARE_DYNCREATE(CStalKonsLastView)
public:
    CStalKonsLastView();

    void OnInitialUpdate() override;
    void InitControls() override;
    CQvSpreadInfo* GetSpreadInfo() override { return &m_loadInfo; }
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    CSpreadControl* GetGrid() const;
    // Font, widths, cell types and header texts of the forces' grid.
    void SetupGrid();
    // Which controls are open, from the profile, the end and the stiffeners.
    void SetControlStates();

private:
    CStalKonsLastInfo m_loadInfo;
    CStalKonsKraftInfo m_forceInfo;
    CStalAnalTegneinfoKonsentrert m_helpSketch;
};
