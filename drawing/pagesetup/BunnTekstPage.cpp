#include "drawing/pagesetup/BunnTekstPage.h"

#include "drawing/layout/QmtPrintFile.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNAMIC(CBunnTekstPage, CUtskriftPropPage)

namespace {

using P = CQmtPrintFile;
constexpr QvOptionCheck kFooterChecks[] = {
    {IDC_PS_FOOTER_ON, P::optFooterText},
    {IDC_PS_FOOTER_RULE_BEFORE, P::optFooterRuleBefore},
    {IDC_PS_FOOTER_RULE_AFTER, P::optFooterRuleAfter},
    {IDC_PS_FOOTER_DOCUMENT_ID, P::optFooterDocumentId},
};
constexpr QvInfoText kFooterTexts[] = {
    {IDC_PS_FOOTER_TEXT, &CQvSideOppsettInfo::m_strFooterText, IDC_PS_FOOTER_ON},
};

} // namespace

CBunnTekstPage::CBunnTekstPage() : CUtskriftPropPage(IDD_PAGE_SETUP_FOOTER, kFooterChecks, kFooterTexts) {}
