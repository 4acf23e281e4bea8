/*
 * Binds the last-page option bit to a check box and the last-page text to an edit that the same
 * check box enables; the base class moves the values.
 */
#include "drawing/pagesetup/SisteSidePage.h"

#include "drawing/layout/QmtPrintFile.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNAMIC(CSisteSidePage, CUtskriftPropPage)

namespace {

using P = CQmtPrintFile;
constexpr QvOptionCheck kLastPageChecks[] = {{IDC_PS_LAST_TEXT_ON, P::optLastPage}};
constexpr QvInfoText kLastPageTexts[] = {
    {IDC_PS_LAST_TEXT, &CQvSideOppsettInfo::m_strLastPageText, IDC_PS_LAST_TEXT_ON},
};

} // namespace

CSisteSidePage::CSisteSidePage() : CUtskriftPropPage(IDD_PAGE_SETUP_LAST, kLastPageChecks, kLastPageTexts) {}
