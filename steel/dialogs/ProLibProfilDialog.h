#pragma once
// CProLibProfilDialog: a modal dialog over one profile of a table: it binds
// its fields to the profile (BindControls) once the dialog is made and
// shows their values. CProLibProfInnDialog keeps what the user types in the
// dialog and stores it into the profile only on OK; without a profile OK
// stays disabled, so that nothing is ever stored into a profile that the
// dialog only shows for want of one.

#include "framework/dialogs/QvDialog.h"

class CProLibProfil;

class CProLibProfilDialog : public CQvDialog {
    DECLARE_DYNAMIC(CProLibProfilDialog)
public:
    CProLibProfilDialog(UINT nIDTemplate, CWnd* pParentWnd);

    virtual void BindControls() {}
    virtual void SetProfil(CProLibProfil* pProfil) { m_pProfil = pProfil; }
    CProLibProfil* GetProfil() const { return m_pProfil; }
    // The document whose root the dialog binds; set by its creator.
    void SetDocument(CQvDocument* pDocument) { m_pDocument = pDocument; }

    BOOL OnInitDialog() override;

protected:
    CProLibProfil* m_pProfil = nullptr;
};

class CProLibProfInnDialog : public CProLibProfilDialog {
    DECLARE_DYNAMIC(CProLibProfInnDialog)
public:
    using CProLibProfilDialog::CProLibProfilDialog;

    // The typed values from the fields (bSave) or into them.
    virtual void DoDataExchange(BOOL bSave) {}

    // The typed values start as the profile's stored values.
    BOOL OnInitDialog() override;
    // Every field stores its text; the dialog closes only when all did.
    void OnOK() override;

protected:
    // An accepted field refreshes the typed values; every field is kept
    // from storing at once, and the dialog redraws what was typed.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The typed values changed: the sketch follows.
    virtual void OnTypedValuesChanged() {}
};
