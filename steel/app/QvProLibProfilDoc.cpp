/*
 * Runs the document of a profile-table file: opening, saving, closing and hiding it, and adding,
 * editing and removing its profiles. Serialize handles two formats, the archive and a text form;
 * m_bTextMode chooses between them and is switched for one operation at a time by scope objects.
 * The commands that save or add ask CanModify first, those for the text form IsEditingAllowed. A
 * host application, if there is one, hears of closing and of recent paths and hides or shows the
 * tables; otherwise the document handles its own frames.
 */
#include "steel/app/QvProLibProfilDoc.h"

#include "framework/frame/3WaySplitterFrame.h"
#include "framework/records/QvDataSource.h"
#include "framework/records/QvRecord.h"
#include "framework/run/KjoringRecord.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/undo/QvUndoActionScope.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/Archive.h"
#include "platform/core/Exception.h"
#include "platform/core/File.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/PathUtil.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/commdlg/FileDialog.h"
#include "resources/prolib_resourcesIds.h"
#include "steel/app/QvProLibHost.h"
#include "steel/app/QvProfilMDTemplate.h"
#include "steel/dialogs/ProLibProfilDialog.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilKjoringRec.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/views/CloseProLibProfileDlg.h"

#include <memory>
#include <vector>

IMPLEMENT_DYNAMIC(CQvProLibProfilDoc, CQmtDocument)

BEGIN_MESSAGE_MAP(CQvProLibProfilDoc, CQmtDocument)
    ON_COMMAND(ID_PROLIB_ALLOW_EDITING, OnAllowEditing)
    ON_UPDATE_COMMAND_UI(ID_PROLIB_ALLOW_EDITING, OnUpdateAllowEditing)
    ON_COMMAND(ID_PROLIB_SAVE, OnSave)
    ON_UPDATE_COMMAND_UI(ID_PROLIB_SAVE, OnUpdateSave)
    ON_COMMAND(ID_FILE_SAVE, OnSave)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateSave)
    ON_COMMAND(ID_PROLIB_SAVE_AS, OnSaveAs)
    ON_UPDATE_COMMAND_UI(ID_PROLIB_SAVE_AS, OnUpdateModify)
    ON_COMMAND(ID_FILE_SAVE_AS, OnSaveAs)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, OnUpdateModify)
    ON_COMMAND(ID_PROLIB_SAVE_ASCII, OnSaveAscii)
    ON_UPDATE_COMMAND_UI(ID_PROLIB_SAVE_ASCII, OnUpdateEditing)
    ON_COMMAND(ID_PROLIB_READ_ASCII, OnReadAscii)
    ON_UPDATE_COMMAND_UI(ID_PROLIB_READ_ASCII, OnUpdateEditing)
    ON_COMMAND(ID_PROLIB_CLOSE, OnClose)
    ON_UPDATE_COMMAND_UI(ID_PROLIB_CLOSE, OnUpdateAlways)
    ON_COMMAND(ID_PROLIB_NEW_TABLE, OnNewTable)
    ON_UPDATE_COMMAND_UI(ID_PROLIB_NEW_TABLE, OnUpdateModify)
    ON_COMMAND(ID_PROLIB_NEW_WELDED, OnNewWelded)
    ON_UPDATE_COMMAND_UI(ID_PROLIB_NEW_WELDED, OnUpdateModify)
    // A table has no printout.
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, OnUpdateNever)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_PREVIEW, OnUpdateNever)
    ON_UPDATE_COMMAND_UI(ID_PRINT_CONTENTS, OnUpdateNever)
END_MESSAGE_MAP()

namespace {

using Root = CProLibProfilKjoringRec;

constexpr DWORD kInsertFlags = QVP_USERENTRY | QVP_EDIT;

// The path without its extension (from the last "." that is not the first
// character of the file name).
CString WithoutExtension(const CString& strPath)
{
    // The dot is sought in the file name only, so one in a folder name does no harm. For HEA.pro
    // the dot is at 3 of 7 characters, and the last 4 come off the path.
    const CString strName = PathUtil::FileName(strPath);
    const int nDot = strName.ReverseFind('.');
    return nDot > 0 ? strPath.Left(strPath.GetLength() - (strName.GetLength() - nDot)) : strPath;
}

} // namespace

CProLibProfilKjoringRec* CQvProLibProfilDoc::GetTableRoot() const
{
    return Root::AsProLibProfilKjoringRec(GetRootRecord());
}

BOOL CQvProLibProfilDoc::CanModify() const
{
    const Root* pRoot = GetTableRoot();
    return pRoot && pRoot->CanModify();
}

BOOL CQvProLibProfilDoc::IsEditingAllowed() const
{
    const Root* pRoot = GetTableRoot();
    return pRoot && pRoot->IsEditingAllowed();
}

CQvProfilMDTemplate* CQvProLibProfilDoc::GetProfilTemplate() const
{
    return dynamic_cast<CQvProfilMDTemplate*>(GetDocTemplate());
}

BOOL& CQvProLibProfilDoc::TemplateTextMode()
{
    CQvProfilMDTemplate* pTemplate = GetProfilTemplate();
    // A reference is returned so that a scope object can set the flag and put it back. Without a
    // template a member stands in, and callers need no special case.
    return pTemplate ? pTemplate->TextModeFlag() : m_bNoTemplateTextMode;
}

// ---- Files ----

void CQvProLibProfilDoc::Serialize(CArchive& ar)
{
    Root* pRoot = GetTableRoot();
    // Without a root there is nothing that could read or write the text form, so the archive
    // format is used even in text mode.
    if (!m_bTextMode || !pRoot) {
        CQmtDocument::Serialize(ar);
        return;
    }
    if (ar.IsStoring()) {
        // A failure has to leave as an exception; a plain return would look like success to the
        // code that drives the archive.
        if (!pRoot->WriteAsciiFile(ar))
            AfxThrowUserException();
    } else if (!pRoot->ReadAsciiFile(ar)) {
        // Already told: the line and why.
        AfxThrowUserException();
    }
}

BOOL CQvProLibProfilDoc::OnNewDocument()
{
    if (!CQmtDocument::OnNewDocument())
        return FALSE;
    // GetProgramMatch compares this type to tell the document's own files from others, so it is
    // set before the frame opens.
    SetProgramType(Root::kProgramType);
    return OpenFrame();
}

BOOL CQvProLibProfilDoc::OnOpenDocument(const char* pszPathName)
{
    // In text mode the root is prepared before the base class opens the file, because Serialize
    // uses the text form only when a root exists. The call goes to CQvDocument, as this class's
    // own OnNewDocument would open a frame as well.
    if (m_bTextMode) {
        CQvDocument::OnNewDocument();
        SetProgramType(Root::kProgramType);
        // The tree is made empty (its origin comes with the lines).
        if (GetRootRecord() && GetRootRecord()->NeedsDefaults())
            GetRootRecord()->OnInitNew();
        if (CKjoringRecord* pRun = GetRunRecord())
            pRun->LoadDefaultsFromIni();
    }
    return CQmtDocument::OnOpenDocument(pszPathName);
}

int CQvProLibProfilDoc::GetProgramMatch()
{
    return GetProgramType() == Root::kProgramType ? matchOwn : matchOther;
}

void CQvProLibProfilDoc::OnCloseDocument()
{
    // The host is told first: the base class may delete the document as it closes, and this must
    // not be used after that.
    if (CQvProLibHost* pHost = CQvProLibHost::Get())
        pHost->OnProfilDocClosing(this);
    CQmtDocument::OnCloseDocument();
}

void CQvProLibProfilDoc::SetPathName(const char* pszPathName, BOOL bAddToMRU)
{
    // A text copy must not take over the document's path, or the next ordinary save would go to
    // the text file.
    if (m_bSavingText)
        return;
    // The FALSE keeps the path out of the base class's recent list; the host's lists take it
    // instead, and the root's origin decides which of them.
    CQmtDocument::SetPathName(pszPathName, FALSE);
    const Root* pRoot = GetTableRoot();
    if (bAddToMRU && pRoot && pszPathName && *pszPathName)
        if (CQvProLibHost* pHost = CQvProLibHost::Get())
            pHost->AddToRecentProfilList(pszPathName, pRoot->IsWeldedTable());
}

BOOL CQvProLibProfilDoc::DoSave(const char* pszPathName, BOOL bReplace)
{
    CString path = pszPathName ? pszPathName : "";
    // Only a call without a path brings up the dialog; a given path goes straight to the base
    // class.
    if (path.IsEmpty()) {
        CQvProfilMDTemplate* pTemplate = GetProfilTemplate();
        // The format in use sets the extension, so a text copy is not proposed under the archive's
        // name.
        const CString strExtension = m_bTextMode ? Root::kTextExtension : Root::kArchiveExtension;
        CString proposal = GetPathName().IsEmpty() ? GetTitle() : WithoutExtension(GetPathName());
        proposal = WithoutExtension(proposal) + strExtension;
        const CString strFilter = pTemplate ? pTemplate->GetFileDialogFilter() : Root::FileFilterText(strExtension);
        // Mid(1) takes off the leading dot, since the file dialog expects its default extension
        // without one.
        CFileDialog dialog(FALSE, strExtension.Mid(1), proposal, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, strFilter,
                           AfxGetMainWnd());
        if (dialog.DoModal() != IDOK)
            return FALSE;
        path = dialog.GetPathName();
    }
    return CQmtDocument::DoSave(path, bReplace);
}

BOOL CQvProLibProfilDoc::CanCloseFrame(CFrameWnd* pFrame)
{
    CCloseProLibProfileDlg dialog(AfxGetMainWnd());
    // A table that may not be changed is still asked about, but without leave to save.
    dialog.m_bSaveAllowed = CanModify();
    const int nAnswer = dialog.DoModal();
    CQvProLibHost* pHost = CQvProLibHost::Get();
    switch (nAnswer) {
    // Each saving answer falls through to its plain counterpart, so closing and hiding are written
    // once. The base class still has its say on closing.
    case IDC_PROLIB_SAVE_CLOSE:
        OnSave();
        [[fallthrough]];
    case IDC_PROLIB_CLOSE:
        return CQmtDocument::CanCloseFrame(pFrame);
    case IDC_PROLIB_HIDE_SAVE:
        OnSave();
        [[fallthrough]];
    case IDC_PROLIB_HIDE:
        // Hiding takes the place of closing, so the answer below is FALSE and the frame lives on.
        // Without a host only this document's frames are hidden; the TRUE means hide.
        if (pHost)
            pHost->HideProfilTables(TRUE);
        else
            ShowFrames(TRUE);
        return FALSE;
    // Any other answer, such as a cancelled dialog, keeps the frame open.
    default:
        return FALSE;
    }
}

// ---- Profiles ----

CProLibProfil* CQvProLibProfilDoc::NewProfil()
{
    // OnNewWelded has tested this already; the message is for a call that comes another way.
    if (!CanModify()) {
        AfxMessageBox(IDS_PROLIB_NOT_DIRECT, MB_OK);
        return nullptr;
    }
    CProLibProfilTabell* pTable = NewTable(TRUE);
    return pTable ? AddNewProfil(pTable) : nullptr;
}

CProLibProfil* CQvProLibProfilDoc::AddNewProfil(CProLibProfilTabell* pTable)
{
    if (!pTable)
        return nullptr;
    CProLibProfil* pProfil = nullptr;
    {
        // The inner block ends the undo step before editing starts. A removal after a cancelled
        // dialog is then a step of its own and not nested in the insertion.
        CQvUndoActionScope insert(this, IDS_ACTION_INSERT);
        const POSITION position = pTable->AddTail(nullptr, kInsertFlags, nullptr);
        pProfil = position ? dynamic_cast<CProLibProfil*>(pTable->GetRecordAt(position)) : nullptr;
        if (!pProfil)
            return nullptr;
        insert.Commit();
    }
    // Editing answers FALSE when its dialog is cancelled, and the new profile is taken out again.
    // When the tables are visible it only selects the profile and answers TRUE at once, so the
    // profile stays.
    if (EditProfil(pProfil))
        return pProfil;
    RemoveProfil(pTable, pProfil);
    return nullptr;
}

BOOL CQvProLibProfilDoc::RemoveProfil(CProLibProfilTabell* pTable, CProLibProfil* pProfil)
{
    // A null argument and a profile that is not in this table both give -1, and no undo step is
    // begun.
    const int nIndex = pTable && pProfil ? pTable->IndexOf(pProfil) : -1;
    if (nIndex < 0)
        return FALSE;
    CQvUndoActionScope remove(this, IDS_ACTION_DELETE);
    pTable->RemoveAtIndex(nIndex, QVP_USERENTRY, nullptr);
    remove.Commit();
    return TRUE;
}

BOOL CQvProLibProfilDoc::EditProfil(CProLibProfil* pProfil)
{
    if (!pProfil)
        return FALSE;
    CQvProLibHost* pHost = CQvProLibHost::Get();
    // There are two ways to edit: with the tables hidden a modal dialog is used, otherwise the
    // profile is selected in a table window. TRUE from the second way means only that editing can
    // begin, not that anything was changed.
    const BOOL bHidden = pHost && pHost->AreTablesHidden();
    if (bHidden) {
        if (std::unique_ptr<CQvDialog> pDialog{pProfil->CreateInputDialog()}) {
            // The dialog edits this profile of this document.
            pDialog->SetDocument(this);
            // A dialog of another class gets only the document.
            if (auto* pProfilDialog = dynamic_cast<CProLibProfilDialog*>(pDialog.get()))
                pProfilDialog->SetProfil(pProfil);
            if (pDialog->DoModal() != IDOK)
                return FALSE;
            pProfil->RefreshTreeImages();
            return TRUE;
        }
        // A profile that has no input dialog can be edited only in the table windows, so these are
        // shown first.
        pHost->HideProfilTables(FALSE);
    }
    for (CView* pView : GetViews()) {
        // The first view inside a splitter frame is used and the loop then stops, so the profile
        // is selected in one window even if the document has several.
        auto* pFrame = dynamic_cast<C3WaySplitterFrame*>(pView->GetParentFrame());
        if (!pFrame)
            continue;
        if (auto* pChild = dynamic_cast<CMDIChildWnd*>(pFrame))
            pChild->MDIActivate();
        pFrame->SelectSource(pProfil, 0);
        break;
    }
    return TRUE;
}

// TRUE hides the frames and FALSE shows them. A frame already in the wanted state is left alone,
// which also covers several views that share one frame: the first view changes it and the others
// pass it by.
void CQvProLibProfilDoc::ShowFrames(BOOL bHide)
{
    // The loop runs over its own copy of the list, so it does not depend on the document's list
    // staying the same while windows change.
    const std::vector<CView*> views = GetViews();
    for (CView* pView : views) {
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (!pFrame)
            continue;
        const BOOL bVisible = pFrame->IsWindowVisible();
        if (bHide && bVisible) {
            pFrame->ShowWindow(SW_HIDE);
            pFrame->EnableWindow(FALSE);
        } else if (!bHide && !bVisible) {
            // Enabled before it is shown, the reverse of the order used for hiding, so the frame
            // is never visible and disabled here.
            pFrame->EnableWindow(TRUE);
            pFrame->ShowWindow(SW_SHOW);
        }
    }
}

// ---- Commands ----

void CQvProLibProfilDoc::OnAllowEditing()
{
    Root* pRoot = GetTableRoot();
    if (!pRoot)
        return;
    {
        // The switch is no step the user can undo.
        std::unique_ptr<CQvUndoList::CItemLock> pLock;
        // The lock is held by pointer because there may be no undo list; the end of the block
        // releases it before the list is cleared.
        if (GetUndoList())
            pLock = std::make_unique<CQvUndoList::CItemLock>(*GetUndoList());
        pRoot->SetEditingAllowed(!pRoot->IsEditingAllowed());
    }
    // Steps recorded under the former setting are dropped, so that none can be undone or redone
    // across the switch.
    if (GetUndoList())
        GetUndoList()->Clear();
    // The command number goes along as the hint, by which a view can tell this update from others.
    UpdateAllViews(nullptr, ID_PROLIB_ALLOW_EDITING, nullptr);
}

void CQvProLibProfilDoc::OnSave()
{
    if (CanModify())
        OnFileSave();
}

void CQvProLibProfilDoc::OnSaveAs()
{
    if (CanModify())
        OnFileSaveAs();
}

void CQvProLibProfilDoc::OnSaveAscii()
{
    if (!IsEditingAllowed())
        return;
    // Noted before the save, which may clear the flag although only a text copy was written.
    const BOOL bModified = IsModified();
    {
        // Four settings hold for this one save: the template flag picks the file filter, the
        // document flag makes Serialize write text, m_bSavingText keeps the path, and the last
        // marks the saving mode. The block undoes them in reverse order, also when an exception
        // passes through.
        const CValueScope<BOOL> templateText(TemplateTextMode(), TRUE);
        const CValueScope<BOOL> textMode = TextModeScope(TRUE);
        const CFlagScope savingText(m_bSavingText);
        const CQvDataSource::CModeScope saving(QV_MODE_SAVING);
        DoSave(nullptr, FALSE);
    }
    // The archive is still unsaved when it was.
    SetModifiedFlag(bModified);
}

CString CQvProLibProfilDoc::PromptTextFileName()
{
    CQvProfilMDTemplate* pTemplate = GetProfilTemplate();
    // Must be set before the filter is asked for, as the template's filter depends on it. The
    // former value returns when the method ends, and a cancelled dialog gives an empty path.
    const CValueScope<BOOL> templateText(TemplateTextMode(), TRUE);
    const CString strFilter =
        pTemplate ? pTemplate->GetFileDialogFilter() : Root::FileFilterText(Root::kTextExtension);
    CFileDialog dialog(TRUE, CString(Root::kTextExtension).Mid(1), nullptr, CFileDialog::kOpenExistingFlags, strFilter,
                       AfxGetMainWnd());
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : CString();
}

void CQvProLibProfilDoc::OnReadAscii()
{
    Root* pRoot = GetTableRoot();
    if (!IsEditingAllowed() || !pRoot)
        return;
    const CString path = PromptTextFileName();
    if (path.IsEmpty())
        return;
    BOOL bRead = FALSE;
    try {
        // The file is declared before the archive, so the archive is destroyed first, while its
        // file still exists. Other programs may read the file meanwhile but not write to it.
        CFile file(path, CFile::modeRead | CFile::shareDenyWrite);
        CArchive ar(&file, CArchive::load);
        // The archive is made by hand here, so the document has to be entered in it; in an
        // ordinary open the framework does this.
        ar.m_pDocument = this;
        const CValueScope<BOOL> textMode = TextModeScope(TRUE);
        const CQvDataSource::CModeScope reading(QV_MODE_READING);
        bRead = pRoot->ReadAsciiFile(ar);
    } catch (const CException& e) {
        ReportSaveLoadException(path, &e, FALSE, IDS_FAILED_TO_OPEN_DOCUMENT);
    }
    // After an exception bRead is still FALSE and the flag is left as it was; a successful read
    // marks the document, since it no longer matches its saved file.
    if (bRead)
        SetModifiedFlag(TRUE);
}

void CQvProLibProfilDoc::OnClose()
{
    OnFileClose();
}

void CQvProLibProfilDoc::OnNewTable()
{
    // The command asks for itself and does not rely on the menu item being disabled.
    if (CanModify())
        NewTable(FALSE);
}

void CQvProLibProfilDoc::OnNewWelded()
{
    if (CanModify())
        NewProfil();
}

void CQvProLibProfilDoc::OnUpdateAllowEditing(CCmdUI* pCmdUI)
{
    // Enabled even when nothing may be changed, since this is the command that switches editing
    // on; the tick shows the present state.
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(IsEditingAllowed() ? 1 : 0);
}

void CQvProLibProfilDoc::OnUpdateSave(CCmdUI* pCmdUI)
{
    // Saving also needs a change to save, unlike Save As, which asks only for CanModify.
    pCmdUI->Enable(CanModify() && IsModified());
}

void CQvProLibProfilDoc::OnUpdateModify(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanModify());
}

void CQvProLibProfilDoc::OnUpdateEditing(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsEditingAllowed());
}

void CQvProLibProfilDoc::OnUpdateAlways(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CQvProLibProfilDoc::OnUpdateNever(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}
