#pragma once
// CQmtDocument: the document of every program. It owns the root run record,
// the undo list, the calculation status word and the root of the
// change-view tree; it reads and writes the document file after the header
// (the status word, then the root record written in place), runs the
// document commands (save, save as, close, document information, undo,
// redo, calculation) and the calculation run, and shows each design warning
// of a run once.
//
// Reading, writing, closing and the save commands run in their document
// mode (CQvDataSource::CModeScope). Reading builds the record tree safely
// (CQvRecordLoad): a file that fails to read leaves nothing half-read
// behind. Bytes after the root record, or a run without a record that
// every run has (CKjoringRecord::HasRequiredRecords), make a damaged file.
// Saves are atomic (see CQvDocument::OnSaveDocument), and a save never
// writes a file that the reader would refuse: a record tree that links to a
// record outside it is not saved (IDS_RECORD_OUTSIDE_DOCUMENT), and the file
// on disk stays as it was.
//
// It is its records' sink (CQvRecordSink): their changes mark it modified
// and mask its status word, their tree notices go to its views as
// QVM_BEGINCHANGE, QVM_ENDCHANGE and QVM_REFRESHTREE, and its undo list
// reaches it through the same sink.

#include "framework/document/QvDocument.h"
#include "framework/records/QvRecordSink.h"

#include <memory>
#include <vector>

class CCmdUI;
class CFrameWnd;
class CKjoringRecord;
class CQvChangeView;
class CQvRecord;
class CQvUndoList;

class CQmtDocument : public CQvDocument, public CQvRecordSink {
    DECLARE_DYNAMIC(CQmtDocument)
public:
    // The outcome of the last calculation run.
    enum CalcOutcome : int {
        calcNotRun = -1,
        calcSucceeded = 0,
        calcFailed = 1,    // an exception or a failure the program reported
        calcCancelled = 2, // the user stopped it
    };
    // The bits of the calculation status word: which results are valid for
    // the current input, and how the statics were calculated. Documents
    // store the word, so the values never change.
    static constexpr DWORD kSectionResults = 0x0001;      // the cross-section program's checks
    static constexpr DWORD kStaticsResults = 0x0002;      // section forces and support forces
    static constexpr DWORD kDisplacementResults = 0x0004; // span displacements
    static constexpr DWORD kDesignResults = 0x0008;       // the steel design of the members
    static constexpr DWORD kHorizontalPlane = 0x1000;     // the statics include the horizontal plane
    static constexpr DWORD kSecondOrder = 0x2000;         // the statics follow second-order theory
    // The result bits of the status word; a failed or cancelled run clears them.
    static constexpr DWORD kResultBits =
        kStaticsResults | kDisplacementResults | kDesignResults | kHorizontalPlane | kSecondOrder;

    CQmtDocument();
    // Deletes the root record, the tree root change view and the undo list.
    ~CQmtDocument() override;

    CQvUndoList* GetUndoList() const { return m_pUndoList.get(); }

    DWORD GetCalcStatus() const { return m_dwCalcStatus; }
    // A change sends QVM_CALCSTATUS (the new status) and QVM_REFRESHTREE to
    // the views.
    void SetCalcStatus(DWORD dwStatus);
    // Keeps only the bits of the mask.
    void MaskCalcStatus(DWORD dwMask) { SetCalcStatus(m_dwCalcStatus & dwMask); }

    CQvRecord* GetRootRecord() const { return m_pRootRecord; }
    // The root record as the run record, none when it is another record.
    CKjoringRecord* GetRunRecord() const;
    // Takes the record (deleting a previous one) and gives it the document.
    void SetRootRecord(CQvRecord* pRecord);
    // Gives the root record up without deleting it.
    CQvRecord* ReleaseRootRecord();

    CQvChangeView* GetTreeRoot() const { return m_pTreeRoot; }
    // Takes the change view (deleting a previous one).
    void SetTreeRoot(CQvChangeView* pView);

    // After a successful save: undo and redo mark the document unmodified
    // only on returning to the saved state.
    void OnSaved();

    // The last-modified time of the file after the last open or save.
    const CTime& GetFileTime() const { return m_fileTime; }

    // Operations the program layers fill.
    virtual void BuildInputTree(CView* pTreeView) {}
    // Whether the input is complete for a calculation (and the calculation
    // command enabled).
    virtual BOOL ValidateInput() { return TRUE; }
    // The string id of the message for one warning bit of a run; 0 or below
    // for none.
    virtual int ReportCheckWarnings(UINT nWarningBit, int nIndex) { return 0; }
    // What OnCalculationDone gets after a failed or cancelled run.
    virtual int GetFailedCalcResult() { return 0; }
    // After a failed or cancelled run, so that nothing half-computed is
    // shown, printed or saved as valid: the result bits go.
    virtual void ClearCalcResults();
    // Whether the program takes the file being read (its header is read);
    // a run record that asks refuses the file otherwise.
    virtual BOOL CanOpenProgramFile() { return TRUE; }

    // The class library's document operations.
    void SetTitle(const char* pszTitle) override;
    // The title becomes the file name; bAddToMRU: the application's
    // recent-file list takes the path.
    void SetPathName(const char* pszPathName, BOOL bAddToMRU = TRUE) override;
    void OnChangedViewList() override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(const char* pszPathName) override;
    BOOL OnSaveDocument(const char* pszPathName) override;
    void OnCloseDocument() override;
    // Asks IDS_SAVE_CHANGES when the document is modified: Yes saves (a
    // failed save answers FALSE), No answers TRUE, Cancel FALSE. The undo history is
    // kept in every case; it goes with the document when it closes.
    BOOL SaveModified() override;
    void Serialize(CArchive& ar) override;

    // Numbers the frames of the visible views 1, 2, ... in view order and
    // updates their titles ("qvdok1:2"); a single numbered frame shows no
    // number. Frames that IsNumberedFrame refuses keep -1.
    void UpdateFrameCounts() override;
    // Graphics frames are not numbered; the layer that has them says so.
    virtual BOOL IsNumberedFrame(CFrameWnd* pFrame) { return TRUE; }
    // A frame for the document through its template; FALSE without root
    // record or template, or (after the out-of-memory message) when no
    // frame can be made.
    BOOL OpenFrame();

    // The calculation run (see RunCalculation in the source).
    void RunCalculation();
    CalcOutcome GetCalcOutcome() const { return m_nCalcOutcome; }
    // A program that detects a failure without an exception records it.
    void SetCalcOutcome(CalcOutcome nOutcome) { m_nCalcOutcome = nOutcome; }

    // Shows the message of a warning bit once per index during a run; a
    // place names where on a line of its own.
    void ShowCheckWarning(UINT nWarningBit, BOOL bError, int nIndex, const CString& place = CString());
    // The calculation empties it at the start of each run.
    void ClearShownWarnings() { m_shownWarnings.clear(); }
    void SetWarningsOn(BOOL bOn) { m_bWarningsOn = bOn; }
    BOOL AreWarningsOn() const { return m_bWarningsOn; }
    // Switches the warnings on or off for the lifetime of the scope and
    // back on every way out; nothing without a document.
    class CWarningsScope {
    public:
        CWarningsScope(CQmtDocument* pDocument, BOOL bOn)
            : m_pDocument(pDocument), m_bOld(pDocument ? pDocument->m_bWarningsOn : FALSE)
        {
            if (m_pDocument)
                m_pDocument->m_bWarningsOn = bOn;
        }
        ~CWarningsScope()
        {
            if (m_pDocument)
                m_pDocument->m_bWarningsOn = m_bOld;
        }
        CWarningsScope(const CWarningsScope&) = delete;
        CWarningsScope& operator=(const CWarningsScope&) = delete;

    private:
        CQmtDocument* m_pDocument;
        BOOL m_bOld;
    };

    // The records' sink.
    CQmtDocument* GetSinkDocument() override { return this; }
    BOOL GetSinkFormatFlags(DWORD& rFlags) override { return GetFormatFlags(rFlags); }
    int GetSinkFileVersion() const override { return GetFileVersion(); }
    BOOL IsSinkSiblingFile() override { return GetProgramMatch() == matchSibling; }
    BOOL IsSinkFileNewer() const override;
    CQvRecord* GetSinkRootRecord() const override { return m_pRootRecord; }
    CQvUndoList* GetSinkUndoList() const override { return m_pUndoList.get(); }
    BOOL IsSinkModified() const override { return IsModified(); }
    void SetSinkModified(BOOL bModified) override { SetModifiedFlag(bModified); }
    DWORD GetSinkCalcStatus() const override { return m_dwCalcStatus; }
    void SetSinkCalcStatus(DWORD dwStatus) override { SetCalcStatus(dwStatus); }
    void OnTreeChangeBegin(WPARAM wParam) override;
    void OnTreeChangeEnd(WPARAM wParam) override;
    void OnTreeChanged() override;

    // Commands (the document's message map): OnCommand runs the handler of
    // a command and answers FALSE for a command that is not the document's;
    // OnUpdateCommand sets its menu item likewise.
    BOOL OnCommand(UINT nID);
    BOOL OnUpdateCommand(CCmdUI* pCmdUI);
    // The printout's contents: the program layers handle it.
    virtual void OnPrintContents() {}
    // The page set-up and printing belong to the printing layer and the
    // main window; the application reaches them.
    virtual void OnFilePageSetup();
    virtual void OnFilePrint();
    virtual void OnFilePrintPreview();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFileClose();
    void OnDocumentInfo();
    void OnEditUndo();
    void OnEditRedo();
    void OnCalculation();
    void OnUpdateFileSave(CCmdUI* pCmdUI);
    void OnUpdateEditUndo(CCmdUI* pCmdUI);
    void OnUpdateEditRedo(CCmdUI* pCmdUI);
    void OnUpdateCalculation(CCmdUI* pCmdUI);
    void OnUpdateEnabled(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    class CCalcDialogScope;

    void ReadFileTime(const char* pszPathName);
    // Whether the record tree reads back as written: well formed, no link
    // to a record outside it.
    bool IsTreeWritable() const;
    void ReplayUndo(bool bRedo);
    int CalculateGuarded(int nCancelSetting);

    DWORD m_dwCalcStatus = 0;
    CQvRecord* m_pRootRecord = nullptr;
    CTime m_fileTime;
    CQvChangeView* m_pTreeRoot = nullptr;
    std::unique_ptr<CQvUndoList> m_pUndoList;
    std::vector<UINT> m_shownWarnings;
    BOOL m_bWarningsOn = TRUE;
    CalcOutcome m_nCalcOutcome = calcNotRun;
};
