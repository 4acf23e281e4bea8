#pragma once
// CQvVuradeelkDoc: the document of the steel beam/column program: one run
// under the root record CStaalBjelkeQvRec. A steel run asks its own
// calculation options; its tree shows the member checks ("Utnyttelser")
// while steel results exist; its profiles are checked against the open
// profile tables. The sibling beam program's documents of an older format
// open as this program's and are saved under this program's extension
// beside the original, which stays as it was.

#include "steel/app/QvStalBasisDoc.h"

class CStaalBjelkeQvRec;

class CQvVuradeelkDoc : public CQvStalBasisDoc {
    DECLARE_DYNCREATE(CQvVuradeelkDoc)
public:
    // The first format of the sibling program that is not read.
    static constexpr int kFirstRefusedSiblingVersion = 616;

    CQvVuradeelkDoc();
    ~CQvVuradeelkDoc() override;

    CStaalBjelkeQvRec* GetSteelRun() const;
    // The change view of "Utnyttelser"; none while the branch is not built.
    CQvChangeView* GetUtilisationView() const { return m_pUtilisationView; }
    // The sibling's file the document was converted from; empty otherwise.
    const CString& GetConvertedFrom() const { return m_strConvertedFrom; }

    // The title chosen for the next run names the new run.
    BOOL OnNewDocument() override;
    // A converted document's first save asks before it replaces a file of
    // that name; the undo and redo lists are emptied after a successful
    // save, and the path enters the recent files then.
    BOOL OnSaveDocument(const char* pszPathName) override;
    // A document of another program takes this program's extension and
    // type (see the source).
    void SetPathName(const char* pszPathName, BOOL bAddToMRU = TRUE) override;
    // 2 for the sibling program's documents, which this program converts.
    int GetProgramMatch() override;
    // This program's documents, and the sibling's of a format before 616.
    BOOL CanOpenProgramFile() override;
    // The beam's branch, then "Utnyttelser" with its combinations while
    // the status has the steel results.
    DWORD BuildResultTree(CView* pTreeView, DWORD dwPrevious) override;
    void DeleteResultTree(CView* pTreeView) override;
    // A statics run has no profiles; a steel run's are all in the open
    // tables.
    BOOL AreProfilesInOpenTables() override;
    // The print-content dialog with the member checks of a steel run.
    void OnPrintContents() override;

protected:
    // The steel run's calculation options; the statics run's are the
    // beam's.
    int RunCalculationDialog() override;
    // A file of the sibling program that this program does not open (see
    // CanOpenProgramFile) is told as that program's file; any other
    // failure as the base tells it.
    void ReportSaveLoadException(const char* pszPathName, const CException* pException, BOOL bSaving,
                                 UINT nDefaultId) override;

private:
    CQvChangeView* m_pUtilisationView = nullptr; // owned by the tree of change views
    CString m_strConvertedFrom;
    BOOL m_bConvertedUnsaved = FALSE;
};
