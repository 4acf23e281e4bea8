#pragma once
// CPropertySheet: a modal dialog of tabbed pages (CPropertyPage) over the
// buttons OK, Cancel and Apply. The tabs stay in one row that scrolls;
// Ctrl+Tab and Ctrl+PgDn (Ctrl+Shift+Tab, Ctrl+PgUp) step through them. The
// sheet neither owns its pages nor makes their windows before the user
// opens them; the page in front when it opens is the start page. The
// dialog responder answers it as any dialog: with IDOK, IDCANCEL or
// ID_APPLY_NOW (which leaves it open).

#include "platform/ui/Dialog.h"

#include <vector>

class CPropertyPage;

constexpr UINT ID_APPLY_NOW = 0x3021;

class CPropertySheet : public CDialog {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet() = default;
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(const char* pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // Adds a page (not owned) after the others; its tab shows at once when
    // the sheet is open.
    void AddPage(CPropertyPage* pPage);
    int GetPageCount() const { return int(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(const CPropertyPage* pPage) const;
    // The page in front, none before the sheet opens.
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return m_nActive; }
    // Brings the page to the front as its tab would: FALSE when the page in
    // front refuses to be left or the new one refuses to come.
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }
    void SetTitle(const char* pszText);

protected:
    BOOL CreateDialogWindow(CWnd* pParent) override;
    BOOL OnInitDialog() override;
    // Leaves the page in front, applies every page, then ends with IDOK.
    void OnOK() override;
    // Asks the page in front, resets every page, then ends with IDCANCEL.
    void OnCancel() override;
    // Leaves the page in front and applies every page; the sheet stays.
    void OnApplyNow();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    friend class CPropertyPage;
    friend class QvSheetTabs;
    // The page's window, made when first needed; FALSE when it cannot be.
    BOOL CreatePageWindow(CPropertyPage* pPage);
    // Leaves the page in front and runs OnApply of every page that has a
    // window; FALSE when one refused (that page is then in front).
    BOOL ApplyPages();
    // The Apply button follows the pages' modified flags.
    void UpdateApplyButton();
    void SyncTabs();

    std::vector<CPropertyPage*> m_pages;
    int m_nActive = -1;
    UINT m_nStartPage = 0;
    CString m_strCaption;
    SIZE m_pageSize{0, 0};  // pixels
    POINT m_pageOrigin{0, 0};
};
