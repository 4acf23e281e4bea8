/*
 * Binds nine option bits of the page header to check boxes and its project and document headings
 * to edits; the base class loads, shows, reads and stores the values by these tables.
 */
#include "drawing/pagesetup/ToppTekstPage.h"

#include "drawing/layout/QmtPrintFile.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNAMIC(CToppTekstPage, CUtskriftPropPage)

namespace {

using P = CQmtPrintFile;
using Info = CQvSideOppsettInfo;
constexpr QvOptionCheck kHeaderChecks[] = {
    {IDC_PS_HEADER_PAGENO, P::optHeaderPageNumber},       {IDC_PS_HEADER_DATE, P::optHeaderDate},
    {IDC_PS_HEADER_COMPANY, P::optHeaderCompany},      {IDC_PS_HEADER_PROJECT_ON, P::optHeaderProject},
    {IDC_PS_HEADER_DOCUMENT_ON, P::optHeaderDocument}, {IDC_PS_HEADER_MODULE, P::optHeaderModule},
    {IDC_PS_HEADER_CHAPTER, P::optHeaderChapter},     {IDC_PS_HEADER_RULE_BEFORE, P::optHeaderRuleBefore},
    {IDC_PS_HEADER_RULE_AFTER, P::optHeaderRuleAfter},
};
// An enabling check box named here must be listed in kHeaderChecks too, since a click updates the
// edits only for ids found there.
constexpr QvInfoText kHeaderTexts[] = {
    {IDC_PS_HEADER_PROJECT, &Info::m_strProjectHeading, IDC_PS_HEADER_PROJECT_ON},
    {IDC_PS_HEADER_DOCUMENT, &Info::m_strDocumentHeading, IDC_PS_HEADER_DOCUMENT_ON},
};

} // namespace

CToppTekstPage::CToppTekstPage() : CUtskriftPropPage(IDD_PAGE_SETUP_HEADER, kHeaderChecks, kHeaderTexts) {}
