#pragma once
// CSideOppsettSheet: "Utskriftsformat", the page set-up of a document's
// printout: seven pages over a working copy of the run record's print
// settings, written back only when the sheet is closed with OK.

#include "framework/dialogs/QvPropertySheet.h"

#include <memory>

class CBlankeLinjerPage;
class CBunnTekstPage;
class CForsteSidePage;
class CQmtDocument;
class CSideOppsettPage;
class CSisteSidePage;
class CSkriftPage;
class CToppTekstPage;

class CSideOppsettSheet : public CQvPropertySheet {
    DECLARE_DYNAMIC(CSideOppsettSheet)
public:
    CSideOppsettSheet();
    ~CSideOppsettSheet() override;

    void CreatePages(int nMode) override;

    // The page set-up command: the sheet over the document, modal; OK
    // applies the edited values (and marks the document modified). The
    // sheet's result.
    static int Run(CQmtDocument& document);

private:
    std::unique_ptr<CSideOppsettPage> m_pMargins;
    std::unique_ptr<CForsteSidePage> m_pFirst;
    std::unique_ptr<CSisteSidePage> m_pLast;
    std::unique_ptr<CToppTekstPage> m_pHeader;
    std::unique_ptr<CBunnTekstPage> m_pFooter;
    std::unique_ptr<CSkriftPage> m_pFonts;
    std::unique_ptr<CBlankeLinjerPage> m_pBlankLines;
};
