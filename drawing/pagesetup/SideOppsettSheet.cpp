#include "drawing/pagesetup/SideOppsettSheet.h"

#include "drawing/pagesetup/BlankeLinjerPage.h"
#include "drawing/pagesetup/BunnTekstPage.h"
#include "drawing/pagesetup/ForsteSidePage.h"
#include "drawing/pagesetup/QvSideOppsettInfo.h"
#include "drawing/pagesetup/SideOppsettPage.h"
#include "drawing/pagesetup/SisteSidePage.h"
#include "drawing/pagesetup/SkriftPage.h"
#include "drawing/pagesetup/ToppTekstPage.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNAMIC(CSideOppsettSheet, CQvPropertySheet)

CSideOppsettSheet::CSideOppsettSheet() : CQvPropertySheet(IDS_PAGE_SETUP_CAPTION)
{
    SetPropertyInfo(std::make_unique<CQvSideOppsettInfo>());
}

CSideOppsettSheet::~CSideOppsettSheet()
{
    // The sheet's window (and with it the pages' windows) goes first.
    if (GetSafeHwnd())
        DestroyWindow();
}

void CSideOppsettSheet::CreatePages(int nMode)
{
    CQvPropertySheet::CreatePages(nMode);
    m_pMargins = std::make_unique<CSideOppsettPage>();
    m_pFirst = std::make_unique<CForsteSidePage>();
    m_pLast = std::make_unique<CSisteSidePage>();
    m_pHeader = std::make_unique<CToppTekstPage>();
    m_pFooter = std::make_unique<CBunnTekstPage>();
    m_pFonts = std::make_unique<CSkriftPage>();
    m_pBlankLines = std::make_unique<CBlankeLinjerPage>();
    AddPage(m_pMargins.get());
    AddPage(m_pFirst.get());
    AddPage(m_pLast.get());
    AddPage(m_pHeader.get());
    AddPage(m_pFooter.get());
    AddPage(m_pFonts.get());
    AddPage(m_pBlankLines.get());
}

int CSideOppsettSheet::Run(CQmtDocument& document)
{
    CSideOppsettSheet sheet;
    sheet.SetChangeView(&document);
    sheet.CreatePages(1);
    const int nResult = sheet.DoModal();
    if (nResult == IDOK)
        sheet.ApplyInfo();
    return nResult;
}
