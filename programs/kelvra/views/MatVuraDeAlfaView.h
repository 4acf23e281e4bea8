#pragma once
// CMatVuraDeAlfaView: the form of the steel material of a steel run: the
// steel grade, GammaM, Fy, Fu, E, G and the specific weight Rho of the
// run's one material. A chosen grade gives Fy, Fu and Rho (the material
// record takes them from the grade), so these are read-only while a grade
// is chosen; "Ukjent" lets them be typed again.

#include "beamviews/lists/KBFormView.h"
#include "programs/kelvra/model/StalMatBjelInfo.h"

class CMatVuraDeAlfaView : public CKBFormView<CQmtAlfaFormView> {
    DECLARE_DYNCREATE(CMatVuraDeAlfaView)
public:
    static constexpr int kHelpContextId = 0x201f8;

    CMatVuraDeAlfaView();

    CQvSpreadInfo* GetSpreadInfo() override { return &m_info; }
    void InitControls() override;
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Fy, Fu and Rho read-only unless the grade list shows "Ukjent".
    void SetGradeLock();

private:
    CStalMatBjelInfo m_info;
};
