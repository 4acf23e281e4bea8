#pragma once
// CTResStalAnalSnittView: the summary of the results, one row per set of
// section forces; the stress utilisation column is a little wider. Under
// the grid, a note says why a critical temperature of a fire calculation
// is shown as not computed.

#include "programs/pelsto/model/results/TResStalAnalSnittInfo.h"
#include "programs/pelsto/results/StanalResultView.h"

class CTResStalAnalSnittView : public CStanalResultView {
    DECLARE_DYNCREATE(CTResStalAnalSnittView)
public:
    CTResStalAnalSnittView();

protected:
    // The note under the grid, while the table has a critical temperature
    // that is not computed.
    CString GridNoteText() override;

private:
    CTResStalAnalSnittInfo m_info;
};
