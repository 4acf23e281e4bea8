/*
 * Owns the property info and passes each stage of the sheet on to it, skipping the call when there
 * is none. SetPropertyInfo has to come first, since SetChangeView keeps no document of its own.
 * CreatePages follows, because Attach may load from that document.
 */
#include "framework/dialogs/QvPropertySheet.h"

#include "framework/dialogs/QvPropertyInfo.h"
#include "framework/dialogs/QvPropertyPage.h"

IMPLEMENT_DYNAMIC(CQvPropertySheet, CPropertySheet)

CQvPropertySheet::CQvPropertySheet(UINT nIDCaption) : CPropertySheet(nIDCaption, nullptr, 0) {}

CQvPropertySheet::~CQvPropertySheet() = default;

void CQvPropertySheet::SetPropertyInfo(std::unique_ptr<CQvPropertyInfo> pInfo)
{
    m_pInfo = std::move(pInfo);
}

void CQvPropertySheet::SetChangeView(CQmtDocument* pDocument)
{
    if (m_pInfo)
        m_pInfo->SetChangeView(pDocument);
}

void CQvPropertySheet::CreatePages(int nMode)
{
    m_nMode = nMode;
    if (m_pInfo)
        m_pInfo->Attach(this, nMode);
}

void CQvPropertySheet::ApplyInfo()
{
    if (m_pInfo)
        m_pInfo->Apply();
}

void CQvPropertySheet::AddPage(CQvPropertyPage* pPage)
{
    CPropertySheet::AddPage(pPage);
    // The page borrows the pointer held at this moment, so the info must be in place before pages
    // are added and outlive their use of it.
    pPage->SetPropertyInfo(m_pInfo.get());
}
