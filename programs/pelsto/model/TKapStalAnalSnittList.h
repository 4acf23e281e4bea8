#pragma once
// CTKapStalAnalSnittList: the sets of section forces of the run's section
// (list 135). The sets copy to another document of the program with their
// moment factors, and a paste replaces every set and its capacity record
// in one undo action. Its view is complete once a set exists; the
// printout lists the sets as a table.

#include "framework/records/QvRecordList.h"

class CQmtPrintFile;

class CTKapStalAnalSnittList : public CQvRecordList {
    DECLARE_SERIAL(CTKapStalAnalSnittList)
public:
    // A new view of any kind: the table of the sets and the profile's
    // sketch.
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    BOOL IsCopyable() override { return TRUE; }
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* pDataObject) override;
    BOOL HasViewData() override;
    // The message of the missing sets, else 0.
    virtual UINT CheckOwnInput();

    // The member's section is shown in its principal axes U and V.
    BOOL UsesPrincipalAxes();
    // The table "Lastvirkninger" of the sets.
    void PrintForceSets(CQmtPrintFile& rFile);
};
