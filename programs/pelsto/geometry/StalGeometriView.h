#pragma once
// CStalGeometriView: the form of the run's cross-section: the chosen
// profile's name, the span, and the buckling checks about y and z and the
// lateral-torsional check, each with its length, which can be typed only
// while its check is on; the choice of the principal axes U and V is
// offered only for a profile that has them.

#include "framework/forms/QmtAlfaFormView.h"
#include "programs/pelsto/geometry/StalAnalTegneinfoKraft.h"
#include "programs/pelsto/model/StalGeomQvInfo.h"

class CStalGeometriView : public CQmtAlfaFormView {
    DECLARE_DYNCREATE(CStalGeometriView)
public:
    // The message that the cross-section changed (wparam set: refresh).
    static constexpr UINT kSectionChanged = 0x8067;

    CStalGeometriView();

    void OnInitialUpdate() override;
    void InitControls() override;
    CQvSpreadInfo* GetSpreadInfo() override { return &m_info; }
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Each length is open while its check is on; "Bruk U og V" is shown
    // only for a profile with principal axes.
    void SetControlStates();
    void ShowUVChoice();

private:
    CStalGeomQvInfo m_info;
    CStalAnalTegneinfoKraft m_helpInfo;
};
