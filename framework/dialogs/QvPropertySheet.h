#pragma once
// CQvPropertySheet: a property sheet that owns the property info behind its
// pages. CreatePages attaches the info (loading it when the mode asks) and
// a derived sheet then adds its pages; AddPage gives each page the info.
// After the sheet closed with OK, ApplyInfo hands the working copy over.

#include "platform/ui/sheet/PropertySheet.h"

#include <memory>

class CQmtDocument;
class CQvPropertyInfo;
class CQvPropertyPage;

class CQvPropertySheet : public CPropertySheet {
    DECLARE_DYNAMIC(CQvPropertySheet)
public:
    CQvPropertySheet() = default;
    explicit CQvPropertySheet(UINT nIDCaption);
    ~CQvPropertySheet() override;

    // Before CreatePages: the document the info edits.
    void SetChangeView(CQmtDocument* pDocument);
    CQvPropertyInfo* GetPropertyInfo() const { return m_pInfo.get(); }
    int GetMode() const { return m_nMode; }

    // Attaches the info; derived sheets call this first, then add pages.
    virtual void CreatePages(int nMode);
    // The info's Apply, after OK.
    virtual void ApplyInfo();
    virtual void AddPage(CQvPropertyPage* pPage);

protected:
    void SetPropertyInfo(std::unique_ptr<CQvPropertyInfo> pInfo);

private:
    std::unique_ptr<CQvPropertyInfo> m_pInfo;
    int m_nMode = 0;
};
