#pragma once
// CMatAnalAlfaView: the form of the run's material. The grade is chosen
// from the grades to NS 3472; while one is chosen, fy, fu and Rho follow
// it and cannot be typed ("Ukjent" lets the user type them). E and G are
// never typed. The temperature is open only in a fire calculation.

#include "framework/forms/QmtAlfaFormView.h"
#include "framework/help/TegneInfo.h"
#include "programs/pelsto/model/StalMatAnalInfo.h"

class CMatAnalAlfaView : public CQmtAlfaFormView {
    DECLARE_DYNCREATE(CMatAnalAlfaView)
public:
    CMatAnalAlfaView();

    void InitControls() override;
    CQvSpreadInfo* GetSpreadInfo() override { return &m_info; }
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Which edits are open, from the grade and the fire choice.
    void SetControlStates();

private:
    CStalMatAnalInfo m_info;
    CTegneInfo m_helpInfo;
};
