#pragma once
// CKSnittDelKBDial: "Snittinndeling", how densely the spans are divided
// into the sections whose results are shown: all, every second, or every
// second with extra sections near the supports. One choice holds for every
// span; it is stored on OK.

#include "beamviews/dialogs/KSnittDelKBInfo.h"
#include "statics/app/BjelkeDialog.h"

class CKSnittDelKBDial : public CBjelkeDialog {
    DECLARE_DYNAMIC(CKSnittDelKBDial)
public:
    // pRunRecord: the run whose spans are divided.
    explicit CKSnittDelKBDial(CQvRecord* pRunRecord, CWnd* pParentWnd = nullptr);

    // OK stores the choice; the dialog stays open while it is refused.
    void OnOK() override;

protected:
    void InitControls() override;

private:
    CKSnittDelKBInfo m_info;
};
