#pragma once
// CTKapStalAnalSnittView: the table where the user types the sets of
// section forces, one a row: N, My, Mz, Vy, Vz, Mx and the moment factors
// of the set (BetaMy, BetaMz, C1, C2, C3, zg). The headers name the axes U
// and V when the member's section is shown in its principal axes.

#include "framework/forms/QmtAlfaFormView.h"
#include "programs/pelsto/model/TKapStalAnalSnittInfo.h"
#include "programs/pelsto/views/StalAnalTegneinfoKraft.h"

class CSpreadControl;

class CTKapStalAnalSnittView : public CQmtAlfaFormView {
    DECLARE_DYNCREATE(CTKapStalAnalSnittView)
public:
    CTKapStalAnalSnittView();

    void OnInitialUpdate() override;
    void InitControls() override;
    CQvSpreadInfo* GetSpreadInfo() override { return &m_info; }

    CSpreadControl* GetGrid() const;
    void FormatGrid(CSpreadControl& rGrid);
    void SetHeaderTexts(CSpreadControl& rGrid, BOOL bPrincipalAxes);

private:
    CTKapStalAnalSnittInfo m_info;
    CStalAnalTegneinfoKraft m_helpInfo;
};
