/*
 * Carries a document through creating, opening, saving, closing, calculating and replaying undo.
 * Opening and saving enter a document mode, leave the file itself to the base class, whose archive
 * work comes back through Serialize, and let the root record react before or after. The
 * calculation status word links the parts: Serialize stores it, SetCalcStatus announces its
 * changes to the views, and an unsuccessful calculation clears its result bits. The root record
 * may be absent or of a class other than CKjoringRecord, so the steps that need a run record ask
 * GetRunRecord and test the answer.
 */
#include "framework/document/QmtDocument.h"

#include "framework/app/QvAppInfo.h"
#include "framework/binding/QvMessages.h"
#include "framework/document/QvCalcWindow.h"
#include "framework/document/QvMultiDocTemplate.h"
#include "framework/document/QvChangeBracket.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordInfo.h"
#include "framework/records/QvRecordList.h"
#include "framework/records/QvRecordLoad.h"
#include "framework/records/QvRecordTree.h"
#include "framework/records/QvUserCancelException.h"
#include "framework/run/KjoringRecord.h"
#include "framework/tree/QvChangeView.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/Archive.h"
#include "platform/core/LargeStack.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/StringTable.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/View.h"
#include "resources/framework_resourcesIds.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

IMPLEMENT_DYNAMIC(CQmtDocument, CQvDocument)

// The calculation dialog for the length of the calculation: the main window
// disabled, the dialog shown and made the progress window. Everything is
// released on every path, and the dialog is destroyed exactly once.
class CQmtDocument::CCalcDialogScope {
public:
    explicit CCalcDialogScope(BOOL bCancelAllowed)
    {
        // The main window is disabled before the dialog exists, so the user cannot change the
        // input while the records are being calculated.
        CQvAppInfo::Get().EnableMainWindow(FALSE);
        m_pDialog = CQvAppInfo::Get().CreateCalcDialog(bCancelAllowed);
        CQvRecord::SetCalcProgressWindow(m_pDialog.get());
    }
    ~CCalcDialogScope()
    {
        // The focus must be asked for first, since after the reset there is no dialog left to
        // answer.
        const BOOL bHadFocus = m_pDialog && m_pDialog->HasFocus();
        // The progress pointer is taken back before the dialog dies; otherwise a record could
        // report progress to a deleted window.
        CQvRecord::SetCalcProgressWindow(nullptr);
        m_pDialog.reset();
        // Enabling comes before the focus call because a disabled window cannot take the keyboard
        // focus.
        CQvAppInfo::Get().EnableMainWindow(TRUE);
        // The focus returns to the main window only if the dialog held it. A user who has moved to
        // another window meanwhile keeps the focus there and hears a beep instead.
        if (bHadFocus)
            CQvAppInfo::Get().SetMainWindowFocus();
        else
            MessageBeep(0xFFFFFFFF);
    }
    CCalcDialogScope(const CCalcDialogScope&) = delete;
    CCalcDialogScope& operator=(const CCalcDialogScope&) = delete;

private:
    // Owns the dialog. CQvRecord is handed the bare pointer only, which is why the destructor
    // clears it there first.
    std::unique_ptr<CQvCalcWindow> m_pDialog;
};

CQmtDocument::CQmtDocument() : m_pUndoList(std::make_unique<CQvUndoList>())
{
    // Undo and redo need a document to act on, so the list is given this one before anything can
    // be recorded.
    m_pUndoList->SetDocument(this);
}

CQmtDocument::~CQmtDocument()
{
    {
        // The inner block ends the closing mode once the records are gone; the change views and
        // the undo list are deleted outside it.
        CQvDataSource::CModeScope closing(QV_MODE_CLOSING);
        // Records replaced outside an undo action are still this
        // document's: they go while it and its run record exist.
        CQvRecord::PurgeDeletedRecords(this);
        // The member is null before the delete starts, so code that asks for the root record
        // during the destruction gets none instead of a half-destroyed one.
        delete std::exchange(m_pRootRecord, nullptr);
    }
    delete m_pTreeRoot;
    m_pTreeRoot = nullptr;
    // Clear runs while m_pUndoList still holds the list, so whatever its items do on deletion can
    // reach the list through GetSinkUndoList. The list also had to outlast the records above for
    // the same reason.
    m_pUndoList->Clear();
    m_pUndoList.reset();
}

void CQmtDocument::SetCalcStatus(DWORD dwStatus)
{
    // An unchanged word sends nothing. Records mask the status on their changes, and without this
    // test each of those would refresh the trees again.
    if (dwStatus == m_dwCalcStatus)
        return;
    m_dwCalcStatus = dwStatus;
    SendMessageToViews(QVM_CALCSTATUS, WPARAM(dwStatus), 0);
    SendMessageToViews(QVM_REFRESHTREE, 1, 0);
}

BOOL CQmtDocument::IsSinkFileNewer() const
{
    // Strictly less: with format version 7 in the program, a file of version 7 is not newer and
    // one of version 8 is.
    return CQvAppInfo::Get().GetFormatVersion() < GetFileVersion();
}

void CQmtDocument::OnTreeChangeBegin(WPARAM wParam)
{
    // The view mask limits the notice to the tree views; OnTreeChangeEnd uses the same mask, so
    // the same views see both halves.
    SendMessageToViews(QVM_BEGINCHANGE, wParam, QV_VIEWMASK_TREE);
}

void CQmtDocument::OnTreeChangeEnd(WPARAM wParam)
{
    SendMessageToViews(QVM_ENDCHANGE, wParam, QV_VIEWMASK_TREE);
}

void CQmtDocument::OnTreeChanged()
{
    SendMessageToViews(QVM_REFRESHTREE, 1, 0);
}

CKjoringRecord* CQmtDocument::GetRunRecord() const
{
    // The IsKindOf test is what makes the static_cast valid. Callers must expect null, both for a
    // missing root and for a root of another class.
    return m_pRootRecord && m_pRootRecord->IsKindOf(RUNTIME_CLASS(CKjoringRecord))
               ? static_cast<CKjoringRecord*>(m_pRootRecord)
               : nullptr;
}

void CQmtDocument::SetRootRecord(CQvRecord* pRecord)
{
    // Setting the present root again must do nothing: going on would delete the record and then
    // use it.
    if (pRecord == m_pRootRecord)
        return;
    // The new record is in place before the old one is deleted, so a query for the root during
    // that deletion finds the new one. A null record just empties the document.
    delete std::exchange(m_pRootRecord, pRecord);
    if (pRecord)
        pRecord->SetDocumentTree(this);
}

CQvRecord* CQmtDocument::ReleaseRootRecord()
{
    // From here on the caller owns the record. With the member null, neither SetRootRecord nor the
    // destructor deletes it.
    CQvRecord* pRecord = m_pRootRecord;
    m_pRootRecord = nullptr;
    return pRecord;
}

void CQmtDocument::SetTreeRoot(CQvChangeView* pView)
{
    // Without this test, passing the present view would delete it and keep the dangling pointer.
    if (pView == m_pTreeRoot)
        return;
    delete m_pTreeRoot;
    m_pTreeRoot = pView;
}

void CQmtDocument::OnSaved()
{
    m_pUndoList->OnDocumentSaved();
}

void CQmtDocument::ClearCalcResults()
{
    // Going through SetCalcStatus tells the views. kResultBits is 0x300E, so a status of 0x100F
    // becomes 0x0001: kSectionResults is not among the cleared bits.
    SetCalcStatus(m_dwCalcStatus & ~kResultBits);
}

// The class library's operations.

void CQmtDocument::SetTitle(const char* pszTitle)
{
    CQvDocument::SetTitle(pszTitle);
    CQvAppInfo::Get().UpdateMainTitle();
}

void CQmtDocument::SetPathName(const char* pszPathName, BOOL bAddToMRU)
{
    // The base class is told not to touch the recent-file list, because the path is added below,
    // once, in the form that GetPathName returns.
    CQvDocument::SetPathName(pszPathName, FALSE);
    const CString path = GetPathName();
    // The later of the two separators counts, so mixed paths work: in "a\b/c.x" they stand at 1
    // and 3, and the title is "c.x". With no separator both searches give -1, and Mid(0) keeps the
    // whole name.
    const int nSlash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    SetTitle(path.Mid(nSlash + 1));
    if (bAddToMRU)
        CQvAppInfo::Get().AddToRecentFileList(path);
}

void CQmtDocument::OnChangedViewList()
{
    // A document without views is not closed here; its frames close it.
    if (GetViewCount() == 0 && IsAutoDelete())
        return;
    UpdateFrameCounts();
}

BOOL CQmtDocument::OnNewDocument()
{
    // The base class goes first; if it refuses, the records are not touched.
    if (!CQvDocument::OnNewDocument())
        return FALSE;
    if (m_pRootRecord) {
        // General defaults come first, then the run's own set-up, then the ini values, so a later
        // step can replace what an earlier one set.
        if (m_pRootRecord->NeedsDefaults())
            m_pRootRecord->OnInitNew();
        if (CKjoringRecord* pRun = GetRunRecord()) {
            pRun->OnCreateNew();
            pRun->LoadDefaultsFromIni();
        }
    }
    // What the defaults set is no change of the user's.
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CQmtDocument::OnOpenDocument(const char* pszPathName)
{
    // The wait cursor stays through the frame creation, while the reading mode below ends before
    // it, so the new views are not built in reading mode.
    CQvWaitCursor wait;
    {
        CQvDataSource::CModeScope reading(QV_MODE_READING);
        // A file that fails to read leaves nothing of itself behind: the
        // reader deletes what it built (see Serialize).
        if (!CQvDocument::OnOpenDocument(pszPathName))
            return FALSE;
        // Resolving and attaching records can change the status word through the sink. The value
        // read from the file is kept here and put back afterwards, so the stored results still
        // count as valid.
        const DWORD dwStatus = m_dwCalcStatus;
        try {
            CLargeStack::Run([&] {
                if (CKjoringRecord* pRun = GetRunRecord()) {
                    pRun->OnLoaded(pszPathName);
                } else if (m_pRootRecord) {
                    // Pointers are resolved before the tree is attached, so that attaching meets
                    // records whose links already lead to objects.
                    m_pRootRecord->ResolveAllPointers();
                    m_pRootRecord->AttachTree();
                }
            });
        } catch (const CException& e) {
            ReportSaveLoadException(pszPathName, &e, FALSE, IDS_FAILED_TO_OPEN_DOCUMENT);
            return FALSE;
        }
        // Assigned directly and not through SetCalcStatus: the word is only being restored, so no
        // view is notified.
        m_dwCalcStatus = dwStatus;
    }
    ReadFileTime(pszPathName);
    // Loading may have marked the document modified; a freshly opened one must not ask to be
    // saved.
    SetModifiedFlag(FALSE);
    return OpenFrame();
}

BOOL CQmtDocument::OnSaveDocument(const char* pszPathName)
{
    CQvWaitCursor wait;
    BOOL bSaved = FALSE;
    {
        CQvDataSource::CModeScope writing(QV_MODE_WRITING);
        if (CKjoringRecord* pRun = GetRunRecord())
            pRun->OnSaving();
        // Both checks come after OnSaving, so they judge the tree as it will be written, and
        // before the base class call, so that a refusal leaves the file alone.
        if (!IsTreeWritable()) {
            AfxMessageBox(IDS_RECORD_OUTSIDE_DOCUMENT, MB_OK | MB_ICONERROR);
            return FALSE;
        }
        // Nor a number that the reader of its field refuses: the save says
        // what the reader would say of the file, and writes nothing.
        int nFieldId = -1;
        // Without a root there is nothing to search. Otherwise the answer is the first offending
        // record, or null, and nFieldId then names the field within it.
        if (CQvRecord* pRecord = m_pRootRecord ? CQvRecordTree({m_pRootRecord}).FindUnreadableField(nFieldId) : nullptr) {
            // The exception is never thrown; it only carries the text to the same reporting
            // routine that OnOpenDocument uses.
            CArchiveException error(CArchiveException::badIndex);
            error.m_strDetail = pRecord->GetRecordInfo()->DescribeUnreadableField(nFieldId);
            ReportSaveLoadException(pszPathName, &error, TRUE, IDS_FILE_ERROR);
            return FALSE;
        }
        bSaved = CQvDocument::OnSaveDocument(pszPathName);
        if (bSaved) {
            if (CKjoringRecord* pRun = GetRunRecord())
                pRun->OnSaved(pszPathName);
            // The undo list learns of the save only when it succeeded; a failed one must not move
            // the saved state that undo compares with.
            OnSaved();
        }
    }
    ReadFileTime(pszPathName);
    return bSaved;
}

bool CQmtDocument::IsTreeWritable() const
{
    // A document without a root writes only its header and status word, which is a valid file.
    if (!m_pRootRecord)
        return true;
    const CQvRecordTree tree({m_pRootRecord});
    // The order matters: links are looked at only in a tree already found to be well formed.
    return tree.IsWellFormed() && !tree.HasLinkOutside();
}

void CQmtDocument::OnCloseDocument()
{
    CQvDataSource::CModeScope closing(QV_MODE_CLOSING);
    // The records are detached while the document and its views still exist. A run record has its
    // own way of detaching, used in place of the general one.
    if (CKjoringRecord* pRun = GetRunRecord())
        pRun->DetachRun();
    else if (m_pRootRecord)
        m_pRootRecord->Detach();
    // Must stay the last call: as in MFC, closing can delete the document, so no member may be
    // used after it.
    CQvDocument::OnCloseDocument();
}

BOOL CQmtDocument::SaveModified()
{
    // An unmodified document may close without a question.
    if (!IsModified())
        return TRUE;
    CString prompt;
    // A document that was never saved has no path, so the question names its title.
    AfxFormatString1(prompt, IDS_SAVE_CHANGES, GetPathName().IsEmpty() ? GetTitle() : GetPathName());
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION, IDS_SAVE_CHANGES)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        // The result of the save is the answer, so a save that fails or is abandoned keeps the
        // document open.
        return DoFileSave();
    default:
        return TRUE;
    }
}

void CQmtDocument::Serialize(CArchive& ar)
{
    CQvDocument::Serialize(ar);
    if (ar.IsStoring()) {
        // Storing uses 32 bits in every case; the 16-bit form below is for reading only.
        ar << std::int32_t(m_dwCalcStatus);
        if (m_pRootRecord)
            m_pRootRecord->Serialize(ar);
        return;
    }

    DWORD dwFlags = 0;
    // The flags decide the width of the status word, so without them nothing after the header can
    // be read.
    if (!GetFormatFlags(dwFlags))
        AfxThrowArchiveException(CArchiveException::badSchema, ar.GetFile() ? ar.GetFile()->GetFilePath() : CString());
    if (dwFlags & QVFF_16BIT) {
        std::int16_t nStatus = 0;
        // The 16-bit value is sign-extended: 0x2003 stays 0x2003, but 0x8000 would become
        // 0xFFFF8000.
        ar >> nStatus;
        m_dwCalcStatus = DWORD(std::int32_t(nStatus));
    } else {
        std::int32_t nStatus = 0;
        ar >> nStatus;
        m_dwCalcStatus = DWORD(nStatus);
    }
    // A header-only read stops after the status word and leaves the records alone. Reading fills
    // an existing root record, so the root has to be set before the file is opened.
    if (IsHeaderOnly() || !m_pRootRecord)
        return;
    // Guards the load from here to Commit. An exception in between, including the one thrown
    // below, leaves it uncommitted, and the records built so far are discarded.
    CQvRecordLoad load(ar, m_pRootRecord);
    m_pRootRecord->Serialize(ar);
    // The root record ends the document, and a run holds what every run
    // has: anything else is a damaged file, of which nothing stays.
    CKjoringRecord* pRun = GetRunRecord();
    if (ar.GetBytesLeft() != 0 || (pRun && !pRun->HasRequiredRecords()))
        AfxThrowArchiveException(CArchiveException::badIndex, ar.GetFile() ? ar.GetFile()->GetFilePath() : CString());
    load.Commit();
}

BOOL CQmtDocument::OpenFrame()
{
    if (!m_pRootRecord || !m_pDocTemplate)
        return FALSE;
    if (!m_pDocTemplate->CreateFrame(this)) {
        CQvAppInfo::Get().ShowOutOfMemory(FALSE);
        return FALSE;
    }
    return TRUE;
}

void CQmtDocument::UpdateFrameCounts()
{
    // The frames of the visible views, each once, in view order. A view
    // counts when it shows in its frame: at start the frames of the first
    // document are made before the main window is shown.
    std::vector<CFrameWnd*> frames;
    for (CView* pView : GetViews()) {
        // A view whose window is not created yet has no frame to count.
        CFrameWnd* pFrame = pView->GetSafeHwnd() ? pView->GetParentFrame() : nullptr;
        if (!pFrame || !pView->IsShownWithin(pFrame))
            continue;
        // A frame inside a pane of another document frame counts as that frame.
        while (pFrame->GetParent() && !pFrame->GetParent()->IsFrameWnd() && pFrame->GetParentFrame())
            pFrame = pFrame->GetParentFrame();
        // A split frame holds several views but gets one number. The linear search keeps the order
        // of first appearance, which decides the numbers.
        if (std::find(frames.begin(), frames.end(), pFrame) == frames.end())
            frames.push_back(pFrame);
    }
    int nFrames = 0;
    // The total is known only when all frames have been numbered, so titles wait for the second
    // loop. With frames A, B and C, of which B is refused, A gets 1, B -1 and C 2.
    for (CFrameWnd* pFrame : frames)
        pFrame->m_nWindow = IsNumberedFrame(pFrame) ? ++nFrames : -1;
    for (CFrameWnd* pFrame : frames) {
        if (pFrame->m_nWindow <= 0)
            continue;
        // A lone numbered frame got 1 in the first loop and is set to 0 here, so its title carries
        // no number.
        if (nFrames == 1)
            pFrame->m_nWindow = 0;
        pFrame->OnUpdateFrameTitle(TRUE);
    }
}

void CQmtDocument::ReadFileTime(const char* pszPathName)
{
    CFileStatus status;
    // When the file cannot be queried, the time read earlier stays.
    if (CFile::GetStatus(pszPathName, status))
        m_fileTime = status.m_mtime;
}

// The calculation.

// A run: the options first (DoCalculation), then the calculation between
// QVM_CALCBEGIN and QVM_CALCEND (+ QVM_REFRESH), inside the calculation
// dialog unless "AvbrytBeregning" is 0. Every run records its outcome; an
// exception or a cancel is never a success: OnCalculationDone then gets
// GetFailedCalcResult() and the results are cleared. The status bar tells
// the outcome; no message is shown for a failure here: the program reads
// the outcome and reports it.
void CQmtDocument::RunCalculation()
{
    // FALSE ends the command before anything has started: no view is notified and the outcome of
    // the previous run stands.
    if (!DoCalculation())
        return;
    // Held to the end of the method, so the mark also covers OnCalculationDone.
    const auto running = MarkCalcRunning();
    int nResult = 0;
    {
        CQvWaitCursor wait;
        CQvAppInfo& app = CQvAppInfo::Get();
        app.ShowStatusMessage(IDS_CALCULATING, TRUE);
        SendMessageToViews(QVM_CALCBEGIN);
        nResult = CalculateGuarded(app.GetCancelSetting());
        // The outcome is tested, not the result: a program can report a failure through
        // SetCalcOutcome and still return a number, which is replaced here.
        if (m_nCalcOutcome != calcSucceeded) {
            nResult = GetFailedCalcResult();
            // Must precede QVM_CALCEND and QVM_REFRESH, so that views redrawing on them already
            // find the results invalid.
            ClearCalcResults();
        }
        SendMessageToViews(QVM_CALCEND);
        app.ShowStatusMessage(m_nCalcOutcome == calcSucceeded   ? IDS_CALCULATION_DONE
                              : m_nCalcOutcome == calcCancelled ? IDS_CALCULATION_CANCELLED
                                                                : IDS_CALCULATION_FAILED,
                              FALSE);
        SendMessageToViews(QVM_REFRESH);
    }
    OnCalculationDone(nResult);
}

int CQmtDocument::CalculateGuarded(int nCancelSetting)
{
    // Success is assumed before the calculation and not set after it; otherwise a failure recorded
    // by the program during the run would be overwritten.
    m_nCalcOutcome = calcSucceeded;
    try {
        if (nCancelSetting == 0)
            return CalculateResults();
        // Setting 0 runs without a dialog, 1 shows one without free cancelling, and anything above
        // 1 allows it. On an exception the dialog is gone and the main window enabled before a
        // handler below runs.
        CCalcDialogScope dialog(nCancelSetting > 1);
        // A user cancel has its own handler, ahead of the general ones, so it is not counted as a
        // failure.
        return CalculateResults();
    } catch (const CQvUserCancelException&) {
        m_nCalcOutcome = calcCancelled;
    } catch (const CException&) {
        m_nCalcOutcome = calcFailed;
    } catch (const std::bad_alloc&) {
        m_nCalcOutcome = calcFailed;
    }
    return 0;
}

void CQmtDocument::ShowCheckWarning(UINT nWarningBit, BOOL bError, int nIndex, const CString& place)
{
    // A negative index cannot address an entry, so it shows nothing.
    if (!m_bWarningsOn || nIndex < 0)
        return;
    // The list grows on demand, with one word of shown bits per index: index 3 needs four entries,
    // and new ones start at 0.
    if (m_shownWarnings.size() < std::size_t(nIndex) + 1)
        m_shownWarnings.resize(std::size_t(nIndex) + 1, 0);
    if (m_shownWarnings[std::size_t(nIndex)] & nWarningBit)
        return;
    // The program chooses the text. Without one the bit stays unset, so a later call asks again.
    const int nId = ReportCheckWarnings(nWarningBit, nIndex);
    if (nId <= 0)
        return;
    const UINT nType = MB_OK | (bError ? MB_ICONERROR : MB_ICONINFORMATION);
    if (place.IsEmpty())
        AfxMessageBox(UINT(nId), nType);
    else
        AfxMessageBox(AfxLoadString(UINT(nId)) + "\n" + place, nType, UINT(nId));
    // Asked again because the warnings may have been switched off since the first test; the bit is
    // then not recorded as shown.
    if (m_bWarningsOn)
        m_shownWarnings[std::size_t(nIndex)] |= nWarningBit;
}

// Commands.

BEGIN_MESSAGE_MAP(CQmtDocument, CQvDocument)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, OnUpdateEnabled)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_UPDATE_COMMAND_UI(ID_FILE_CLOSE, OnUpdateEnabled)
    ON_COMMAND(ID_DOCUMENT_INFO, OnDocumentInfo)
    ON_UPDATE_COMMAND_UI(ID_DOCUMENT_INFO, OnUpdateEnabled)
    ON_COMMAND(ID_PRINT_CONTENTS, OnPrintContents)
    ON_UPDATE_COMMAND_UI(ID_PRINT_CONTENTS, OnUpdateEnabled)
    ON_COMMAND(ID_FILE_PAGE_SETUP, OnFilePageSetup)
    ON_UPDATE_COMMAND_UI(ID_FILE_PAGE_SETUP, OnUpdateEnabled)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, OnUpdateEnabled)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_PREVIEW, OnUpdateEnabled)
    ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
    ON_COMMAND(ID_EDIT_REDO, OnEditRedo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_REDO, OnUpdateEditRedo)
    ON_COMMAND(ID_CALCULATION, OnCalculation)
    ON_UPDATE_COMMAND_UI(ID_CALCULATION, OnUpdateCalculation)
END_MESSAGE_MAP()

BOOL CQmtDocument::OnCommand(UINT nID)
{
    return OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr);
}

BOOL CQmtDocument::OnUpdateCommand(CCmdUI* pCmdUI)
{
    return OnCmdMsg(pCmdUI->m_nID, CN_UPDATE_COMMAND_UI, pCmdUI, nullptr);
}

void CQmtDocument::OnUpdateEnabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CQmtDocument::OnFilePageSetup()
{
    CQvAppInfo::Get().ShowPageSetup(*this);
}

void CQmtDocument::OnFilePrint()
{
    CQvAppInfo::Get().PrintDocument(*this, FALSE);
}

void CQmtDocument::OnFilePrintPreview()
{
    CQvAppInfo::Get().PrintDocument(*this, TRUE);
}

void CQmtDocument::OnFileSave()
{
    CQvDataSource::CModeScope saving(QV_MODE_SAVING);
    DoFileSave();
}

void CQmtDocument::OnFileSaveAs()
{
    CQvDataSource::CModeScope saving(QV_MODE_SAVING);
    DoSave(nullptr);
}

void CQmtDocument::OnFileClose()
{
    if (!SaveModified())
        return;
    OnCloseDocument();
}

void CQmtDocument::OnDocumentInfo()
{
    CQvAppInfo::Get().ShowDocumentInfo(*this);
}

void CQmtDocument::ReplayUndo(bool bRedo)
{
    // Opens before the replay and closes when the method returns, so the views get QVM_ENDCHANGE
    // after the undo hint and the tree refresh.
    CQvChangeBracket bracket(this, 0, QV_VIEWMASK_ALL);
    if (bRedo)
        m_pUndoList->Redo();
    else
        m_pUndoList->Undo();
    UpdateAllViews(nullptr, QVM_UNDOHINT, nullptr);
    SendMessageToViews(QVM_REFRESHTREE, 1, 0);
}

void CQmtDocument::OnEditUndo()
{
    ReplayUndo(false);
}

void CQmtDocument::OnEditRedo()
{
    ReplayUndo(true);
}

void CQmtDocument::OnCalculation()
{
    // Nothing of a calculation can be undone.
    CQvUndoList::CItemLock items(*m_pUndoList);
    // Both locks refer to the undo list and are released, in reverse order, only after
    // RunCalculation has returned. A direct call of RunCalculation does not take them.
    CQvUndoList::CActionLock actions(*m_pUndoList);
    RunCalculation();
}

void CQmtDocument::OnUpdateFileSave(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsModified());
}

namespace {

// "Angre <action>\tCtrl+Z", or "Kan ikke Angre\tCtrl+Z" disabled.
void SetReplayItem(CCmdUI* pCmdUI, UINT nVerbId, UINT nShortcutId, int nActions, UINT nActionName)
{
    CString text;
    // The action name is loaded only when there is an action, so the name given for an empty list
    // is never used.
    if (nActions > 0)
        text = AfxLoadString(nVerbId) + " " + AfxLoadString(nActionName) + AfxLoadString(nShortcutId);
    else
        text = AfxLoadString(IDS_CANNOT) + " " + AfxLoadString(nVerbId) + AfxLoadString(nShortcutId);
    pCmdUI->SetText(text);
    pCmdUI->Enable(nActions > 0);
}

} // namespace

void CQmtDocument::OnUpdateEditUndo(CCmdUI* pCmdUI)
{
    SetReplayItem(pCmdUI, IDS_UNDO, IDS_UNDO_SHORTCUT, m_pUndoList->GetUndoCount(), m_pUndoList->GetUndoName());
}

void CQmtDocument::OnUpdateEditRedo(CCmdUI* pCmdUI)
{
    SetReplayItem(pCmdUI, IDS_REDO, IDS_REDO_SHORTCUT, m_pUndoList->GetRedoCount(), m_pUndoList->GetRedoName());
}

void CQmtDocument::OnUpdateCalculation(CCmdUI* pCmdUI)
{
    // Runs whenever the menu item is updated, so an override of ValidateInput should be quick and
    // show no messages.
    pCmdUI->Enable(ValidateInput());
}
