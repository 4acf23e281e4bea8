#pragma once
// CPropertyPage: a page of a property sheet, a dialog template shown under
// the sheet's tab. The sheet makes the page's window when the user first
// opens its tab. Activation: OnSetActive when the page comes to the front,
// OnKillActive when it is left (also before OK and Apply); FALSE from
// OnKillActive keeps the page in front and the sheet open. OnApply runs
// for every page that has a window when the user presses OK or Apply;
// FALSE brings that page to the front and stops. SetModified enables the
// sheet's Apply button. Enter and Escape on a page are the sheet's OK and
// Cancel.

#include "platform/ui/Dialog.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    // The tab's text is string nIDCaption, else the template's caption.
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);

    virtual BOOL OnSetActive() { return TRUE; }
    virtual BOOL OnKillActive() { return TRUE; }
    // By default OnOK, then TRUE.
    virtual BOOL OnApply();
    // Cancel: by default OnCancel.
    virtual void OnReset();
    // Whether Cancel may close the sheet (asked of the page in front).
    virtual BOOL OnQueryCancel() { return TRUE; }
    // The page's own OK and Cancel, called by OnApply and OnReset; they do
    // not end anything.
    void OnOK() override {}
    void OnCancel() override {}

    void SetModified(BOOL bChanged = TRUE);
    BOOL IsModified() const { return m_bModified; }
    CPropertySheet* GetSheet() const { return m_pSheet; }
    CString GetCaption() const;

protected:
    // The page's window lies inside the sheet's.
    QvWindow* CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs) override;
    // Enter and Escape (the dialog's OK and Cancel commands) go to the sheet.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    friend class CPropertySheet;
    UINT m_nIDCaption;
    CPropertySheet* m_pSheet = nullptr;
    BOOL m_bModified = FALSE;
};
