#pragma once
// CBjelkeDialog: the base of the dialogs of the continuous-beam programs
// (calculation options, print contents, geometry choice, generation). It
// edits the records of a run's document and fills its controls after the
// framework has bound them, before they show their values.

#include "framework/dialogs/QvDialog.h"

class CQvRecord;

class CBjelkeDialog : public CQvDialog {
    DECLARE_DYNAMIC(CBjelkeDialog)
public:
    // pRunRecord: the run whose document the dialog edits (none: no
    // document).
    CBjelkeDialog(UINT nIDTemplate, BOOL bFlag, CQvRecord* pRunRecord, CWnd* pParentWnd = nullptr);

    // The run whose document the dialog edits.
    void SetRunRecord(CQvRecord* pRunRecord);

    // The framework's initialisation (controls bound, centred), then
    // InitControls, then the bound controls show their values.
    BOOL OnInitDialog() override;

protected:
    // The dialog's own filling of its controls and bindings.
    virtual void InitControls() {}
};
