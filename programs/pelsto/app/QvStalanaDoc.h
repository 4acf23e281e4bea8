#pragma once
// CQvStalanaDoc: the document of the cross-section program: one run under
// the root record CStalAnalyseQvRec. A new document fills its run; the
// calculation checks the input (a stop message per fault), asks the
// calculation choices and runs the member and web checks; bit 1 of the
// calculation status says whether the results are valid.

#include "steel/app/QvStalBasisDoc.h"

class CStalAnalyseQvRec;

class CQvStalanaDoc : public CQvStalBasisDoc {
    DECLARE_DYNCREATE(CQvStalanaDoc)
public:
    CQvStalanaDoc();

    CStalAnalyseQvRec* GetRun() const;

    BOOL OnNewDocument() override;
    // Saving empties the undo and redo lists first.
    BOOL OnSaveDocument(const char* pszPathName) override;
    // The input check, then the calculation choices; FALSE when a fault was
    // shown, the choices were cancelled, or nothing would be calculated.
    BOOL DoCalculation() override;
    // The calculation; its answer sets or clears the results bit, and a
    // failure is recorded as the outcome of the run.
    int CalculateResults() override;
    // A failed run is told; a cancelled one is not.
    void OnCalculationDone(int nResult) override;
    // After a failed or cancelled run the results bit goes too.
    void ClearCalcResults() override;
    int ReportCheckWarnings(UINT nWarningBit, int nIndex) override;
    // The input check runs inside DoCalculation.
    BOOL ValidateInput() override { return TRUE; }
    // The run's tree is the program's own, not the beam's.
    void BuildInputTree(CView* pTreeView) override;
    // Every profile the run uses is in the open tables (all, when no table
    // is open).
    BOOL AreProfilesInOpenTables() override;
    // The dialog of the printout's contents, modal.
    void OnPrintContents() override;

protected:
    // The calculation-choices dialog, asked with the undo list recording
    // nothing; IDOK goes on.
    virtual int AskCalculationChoices();
};
