#pragma once
// CTResStalAnalSnittList: the member results of the run, one per set of
// section forces (list 783). Its view is complete while the document holds
// valid results. It prints the result tables of the printout: the summary,
// the section check (whose results lie in the section's list, but whose
// axis names follow the member), combined buckling, flexural buckling about
// y and z, lateral-torsional buckling and plate buckling. The headings
// "Resultater" and "Knekkingskontroll" are written once, before the first
// table under them; the caller keeps the two pending marks. The tables'
// form views are a layer above: they are named, and found by class name.

#include "framework/records/QvRecordList.h"

class CQmtPrintFile;
class CStalAnalStavElem;

class CTResStalAnalSnittList : public CQvRecordList {
    DECLARE_SERIAL(CTResStalAnalSnittList)
public:
    // The headings still to be written before the next result table.
    struct SPendingHeadings {
        BOOL bResults = TRUE;
        BOOL bBuckling = TRUE;
    };

    // Kinds 0 to 5: the summary, combined buckling, buckling about y and
    // about z, lateral-torsional and plate buckling.
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    BOOL HasViewData() override;
    // The member's section is shown in its principal axes U and V.
    BOOL UsesPrincipalAxes();

    void PrintSummary(CQmtPrintFile& rFile, SPendingHeadings& rPending);
    void PrintSectionCheck(CQmtPrintFile& rFile, SPendingHeadings& rPending);
    void PrintCombinedBuckling(CQmtPrintFile& rFile, SPendingHeadings& rPending);
    void PrintBucklingY(CQmtPrintFile& rFile, SPendingHeadings& rPending);
    void PrintBucklingZ(CQmtPrintFile& rFile, SPendingHeadings& rPending);
    void PrintLateralTorsional(CQmtPrintFile& rFile, SPendingHeadings& rPending);
    void PrintPlateBuckling(CQmtPrintFile& rFile, SPendingHeadings& rPending);
    void PrintPendingHeadings(CQmtPrintFile& rFile, SPendingHeadings& rPending);

private:
    CStalAnalStavElem* Member();
    // The table when its check was made, else its title and the line that
    // says it was not.
    template <class TInfo>
    void PrintCheck(CQmtPrintFile& rFile, UINT nTitle, BOOL bChecked, UINT nNotChecked);
};

// CTResStalAnalTverrSnittList: the section results of the run, one per set
// of section forces (list 782); the member-results list prints them.
class CTResStalAnalTverrSnittList : public CQvRecordList {
    DECLARE_SERIAL(CTResStalAnalTverrSnittList)
public:
    // The section check, whatever the kind.
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    BOOL HasViewData() override;
};
