#pragma once
// CTResStalAnalSnittView: the summary of the results, one row per set of
// section forces; the stress utilisation column is a little wider. Under
// the grid, a note says why a critical temperature of a fire calculation
// is shown as not computed.

#include "framework/forms/QvGridNote.h"
#include "programs/pelsto/model/results/TResStalAnalSnittInfo.h"
#include "programs/pelsto/results/StanalResultView.h"

class CTResStalAnalSnittView : public CStanalResultView {
    DECLARE_DYNCREATE(CTResStalAnalSnittView)
public:
    CTResStalAnalSnittView();

    void InitControls() override;

protected:
    // The note follows the results.
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT nType, int cx, int cy) override;

private:
    // The note under the grid, shown while the table has a critical
    // temperature that is not computed.
    void ShowThetaCrNote();

    CTResStalAnalSnittInfo m_info;
    CQvGridNote m_note;
};
