#pragma once
// CQvPropertyPage: a page of a CQvPropertySheet that edits the sheet's
// property info. It binds its controls as the framework's dialogs do. When
// it comes to the front it takes its values from the info (LoadFromInfo)
// and shows them (ShowValues); when it is left it reads them back
// (ReadValues) and gives them to the info (StoreToInfo). A value that
// cannot be read keeps the page in front (and the sheet open) with the
// focus on the refusing field. Nothing is applied page by page: the sheet
// applies the info after OK.

#include "framework/forms/QvFormData.h"
#include "platform/ui/sheet/PropertyPage.h"

class CQvPropertyInfo;
class CTegneInfo;

class CQvPropertyPage : public CPropertyPage {
    DECLARE_DYNAMIC(CQvPropertyPage)
public:
    // bFlag: the grid option of the form's grids.
    CQvPropertyPage(UINT nIDTemplate, BOOL bFlag);
    ~CQvPropertyPage() override;

    CQvPropertyInfo* GetPropertyInfo() const { return m_pInfo; }
    void SetPropertyInfo(CQvPropertyInfo* pInfo) { m_pInfo = pInfo; }
    CQvFormData& GetFormData() { return m_formData; }

    // The help of the focused part of the page, as for dialogs.
    virtual void ShowNodeHelp(CTegneInfo* pHelpInfo, int nTemplateId, int nSubId, int nFocusId, int nControlId);
    // The controls refresh; a derived page then copies its values from the
    // info.
    virtual void LoadFromInfo();
    virtual void StoreToInfo() {}
    // Formats, limits and lengths of the page's edits, once.
    virtual void InitControls() {}
    // The page's values into its controls, and back; FALSE when a value
    // cannot be read (the control has said why and has the focus).
    virtual void ShowValues() {}
    virtual BOOL ReadValues() { return TRUE; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override { return TRUE; }
    void OnReset() override {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

    int m_nHelpSubId = 0;
    CTegneInfo* m_pHelpInfo = nullptr; // the page-set-up pages have none

private:
    CQvFormData m_formData;
    CQvPropertyInfo* m_pInfo = nullptr; // not owned
};
