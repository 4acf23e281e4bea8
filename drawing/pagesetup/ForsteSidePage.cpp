#include "drawing/pagesetup/ForsteSidePage.h"

#include "drawing/layout/QmtPrintFile.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNAMIC(CForsteSidePage, CUtskriftPropPage)

namespace {

using P = CQmtPrintFile;
using Info = CQvSideOppsettInfo;
constexpr QvOptionCheck kFrontPageChecks[] = {
    {IDC_PS_FIRST_COMPANY, P::optFrontCompany},        {IDC_PS_FIRST_ADDRESS, P::optFrontAddress},     {IDC_PS_FIRST_PROJECT_ON, P::optFrontProject},
    {IDC_PS_FIRST_DOCUMENT_ON, P::optFrontDocument},   {IDC_PS_FIRST_DATE, P::optFrontDate},       {IDC_PS_FIRST_TIME, P::optFrontTime},
    {IDC_PS_FIRST_SIGNATURE_ON, P::optFrontSignature}, {IDC_PS_FIRST_PROGRAM_ID, P::optFrontProgram}, {IDC_PS_FIRST_DOCUMENT_ID, P::optFrontDocumentId},
};
constexpr QvInfoText kFrontPageTexts[] = {
    {IDC_PS_FIRST_PROJECT, &Info::m_strProjectFirstPage, IDC_PS_FIRST_PROJECT_ON},
    {IDC_PS_FIRST_DOCUMENT, &Info::m_strDocumentFirstPage, IDC_PS_FIRST_DOCUMENT_ON},
    {IDC_PS_FIRST_SIGNATURE, &Info::m_strSignature, IDC_PS_FIRST_SIGNATURE_ON},
};

} // namespace

CForsteSidePage::CForsteSidePage() : CUtskriftPropPage(IDD_PAGE_SETUP_FIRST, kFrontPageChecks, kFrontPageTexts) {}
