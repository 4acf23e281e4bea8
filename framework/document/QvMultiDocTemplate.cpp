/*
 * Creates documents, finds the one that already holds a file, and opens files or untitled
 * documents. OpenDocumentFile goes through OpenOrActivate, which answers with an open document or
 * calls OpenNewDocumentFile, and after a failure may try once more with the copy from before a
 * save. Templates enter one shared list as they are constructed; its order decides which of them
 * answers GetDocString, and FindDocumentOfFile searches all of it. Templates and documents point
 * at each other without ownership, so each unlinks itself when destroyed.
 */
#include "framework/document/QvMultiDocTemplate.h"

#include "framework/app/QvAppInfo.h"
#include "framework/document/QvDocument.h"
#include "platform/core/AtomicFileWriter.h"
#include "platform/core/Debug.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/PathUtil.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/NewWndGuard.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "resources/framework_resourcesIds.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNAMIC(CQvMultiDocTemplate, CCmdTarget)

namespace {

// A static inside the function is built at its first use, so even a template constructed during
// program start finds the list ready.
std::vector<CQvMultiDocTemplate*>& Templates()
{
    static std::vector<CQvMultiDocTemplate*> s_templates;
    return s_templates;
}

} // namespace

CQvMultiDocTemplate::CQvMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                         const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
    ASSERT(pDocClass && pDocClass->IsDerivedFrom(RUNTIME_CLASS(CQvDocument)));
    Templates().push_back(this);
}

CQvMultiDocTemplate::~CQvMultiDocTemplate()
{
    std::erase(Templates(), this);
    // The documents may live on, and their destructor would otherwise call RemoveDocument on a
    // dead template.
    for (CQvDocument* pDocument : m_documents)
        pDocument->m_pDocTemplate = nullptr;
}

CQvMultiDocTemplate* CQvMultiDocTemplate::GetFirstTemplate()
{
    return Templates().empty() ? nullptr : Templates().front();
}

const std::vector<CQvMultiDocTemplate*>& CQvMultiDocTemplate::GetTemplates()
{
    return Templates();
}

void CQvMultiDocTemplate::AddDocument(CQvDocument* pDocument)
{
    // A second entry for the same document is refused. Membership in another template is not
    // undone here, so remove it there first.
    if (std::find(m_documents.begin(), m_documents.end(), pDocument) != m_documents.end())
        return;
    m_documents.push_back(pDocument);
    pDocument->m_pDocTemplate = this;
}

void CQvMultiDocTemplate::RemoveDocument(CQvDocument* pDocument)
{
    std::erase(m_documents, pDocument);
    // A document that has since joined another template keeps that link.
    if (pDocument->m_pDocTemplate == this)
        pDocument->m_pDocTemplate = nullptr;
}

CQvDocument* CQvMultiDocTemplate::CreateNewDocument()
{
    CObject* pObject = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    if (!pObject)
        return nullptr;
    // The static_cast below is valid only after this test.
    if (!pObject->IsKindOf(RUNTIME_CLASS(CQvDocument))) {
        delete pObject;
        return nullptr;
    }
    auto* pDocument = static_cast<CQvDocument*>(pObject);
    // Listed before it is opened; if opening fails, deleting the document takes it off the list
    // again.
    AddDocument(pDocument);
    return pDocument;
}

CQvDocument* CQvMultiDocTemplate::FindOpenDocument(const char* pszPathName) const
{
    // OpenOrActivate relies on this answer: without a path nothing is found and a new untitled
    // document is made.
    if (!pszPathName || !*pszPathName)
        return nullptr;
    for (CQvDocument* pDocument : m_documents)
        if (PathUtil::IsSameFile(pDocument->GetPathName(), pszPathName))
            return pDocument;
    return nullptr;
}

CQvDocument* CQvMultiDocTemplate::FindDocumentOfFile(const char* pszPathName, const CQvDocument* pExcept)
{
    if (!pszPathName || !*pszPathName)
        return nullptr;
    // Goes through all templates because DoSave must not write over a file held by any of them; it
    // passes itself as pExcept, as its own file is no conflict.
    for (const CQvMultiDocTemplate* pTemplate : Templates())
        for (CQvDocument* pDocument : pTemplate->m_documents)
            if (pDocument != pExcept && PathUtil::IsSameFile(pDocument->GetPathName(), pszPathName))
                return pDocument;
    return nullptr;
}

CQvDocument* CQvMultiDocTemplate::OpenDocumentFile(const char* pszPathName, BOOL bMakeVisible)
{
    if (CQvDocument* pDocument = OpenOrActivate(pszPathName, bMakeVisible))
        return pDocument;
    // Comes back empty without a path, so a failed untitled document ends here. The copy is opened
    // through OpenOrActivate, so its failure brings no further question.
    const CString copy = AskToOpenCopyBeforeSave(pszPathName);
    return copy.IsEmpty() ? nullptr : OpenOrActivate(copy, bMakeVisible);
}

CString CQvMultiDocTemplate::AskToOpenCopyBeforeSave(const char* pszPathName)
{
    if (!pszPathName || !*pszPathName)
        return CString();
    const CString copy = CAtomicFileWriter::FindCopyBeforeSave(pszPathName);
    // When the file that failed is itself the copy, offering it again would lead nowhere.
    if (copy.IsEmpty() || PathUtil::IsSameFile(copy, pszPathName))
        return CString();
    CString text;
    AfxFormatString2(text, IDS_OPEN_COPY_BEFORE_SAVE, pszPathName, PathUtil::FileName(copy));
    return AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION, IDS_OPEN_COPY_BEFORE_SAVE) == IDYES ? copy : CString();
}

CQvDocument* CQvMultiDocTemplate::OpenOrActivate(const char* pszPathName, BOOL bMakeVisible)
{
    CQvDocument* pOpen = FindOpenDocument(pszPathName);
    if (!pOpen)
        return OpenNewDocumentFile(pszPathName, bMakeVisible);
    // The window the user sees of it comes to the front; a hidden one is
    // left to the caller, which knows why it is hidden.
    for (CView* pView : pOpen->GetViews()) {
        // A view without a window has no frame to bring up.
        CFrameWnd* pFrame = pView->GetSafeHwnd() ? pView->GetParentFrame() : nullptr;
        // A view may lie in a frame inside the document's window.
        for (CFrameWnd* pOuter = pFrame; pOuter; pOuter = pOuter->GetParentFrame())
            if (dynamic_cast<CMDIChildWnd*>(pOuter)) {
                // The MDI child replaces the inner frame; if the climb finds none, the view's
                // direct parent frame stays.
                pFrame = pOuter;
                break;
            }
        // A hidden frame passes the turn to the next view. The loop ends right after an
        // activation, so it does not go on over a view list that the activation may have changed.
        if (pFrame && pFrame->IsWindowVisible()) {
            pFrame->ActivateFrame();
            break;
        }
    }
    return pOpen;
}

CQvDocument* CQvMultiDocTemplate::OpenNewDocumentFile(const char* pszPathName, BOOL bMakeVisible)
{
    // Owned here until release, so each early return deletes the document, whose destructor takes
    // it out of the template's list.
    std::unique_ptr<CQvDocument> pDocument(CreateNewDocument());
    if (!pDocument) {
        AfxMessageBox(IDS_FAILED_TO_CREATE_DOCUMENT, MB_OK | MB_ICONERROR);
        return nullptr;
    }
    if (pszPathName && *pszPathName) {
        CQvWaitCursor wait;
        if (!pDocument->OnOpenDocument(pszPathName))
            return nullptr;
        // Named only after a successful read. The version set below matters for the next save:
        // Serialize stores 32-bit fields, which a header number still saying version 0 would
        // contradict.
        pDocument->SetPathName(pszPathName, TRUE);
        // Saved again, a document read from an older file is in the
        // current format.
        pDocument->SetCurrentVersion();
        return pDocument.release();
    }

    CString name;
    // Stays empty for a template other than the first, which then uses the general untitled text.
    GetDocString(name, docName);
    CString title;
    if (name.IsEmpty())
        title = AfxLoadString(IDS_UNTITLED);
    else
        title.Format("%s%d", name.c_str(), m_nUntitledCount + 1);
    // With the stem "Doc" and two untitled documents counted, the title is "Doc3".
    pDocument->SetTitle(title);
    // With bMakeVisible FALSE the header is not stamped, so the caller has to initialise the
    // document.
    if (bMakeVisible && !pDocument->OnNewDocument())
        return nullptr;
    // Counted only on success, so a failed document uses up no number.
    ++m_nUntitledCount;
    return pDocument.release();
}

BOOL CQvMultiDocTemplate::CreateFrame(CQvDocument* pDocument)
{
    CWnd* pMain = AfxGetMainWnd();
    if (!m_pFrameClass || !m_pViewClass || !pMain || !pMain->GetSafeHwnd())
        return TRUE;
    CObject* pObject = m_pFrameClass->CreateObject();
    if (!pObject || !pObject->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
        delete pObject;
        return FALSE;
    }
    auto* pFrame = static_cast<CFrameWnd*>(pObject);
    // Once its window exists the frame deletes itself when it is destroyed;
    // a frame that failed before goes with the guard.
    CNewWndGuard guard(pFrame);
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = pDocument;
    // The frame creates its view from the context during this call, which is why a local one is
    // enough.
    if (!pFrame->LoadFrame(m_nIDResource, WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, pMain, &context))
        return FALSE;
    guard.Release();
    // Comes after LoadFrame because the first update goes to views that must already exist.
    pFrame->InitialUpdateFrame(pDocument, TRUE);
    return TRUE;
}

BOOL CQvMultiDocTemplate::GetDocString(CString& rString, int nIndex) const
{
    // Emptied first, so an answer of FALSE leaves no old text with the caller.
    rString.Empty();
    if (GetFirstTemplate() != this)
        return FALSE;
    const CQvAppInfo& app = CQvAppInfo::Get();
    // While the open dialog runs, the filter and the extension are asked for with FALSE, so that
    // it can list more than this program's files.
    const BOOL bOwn = !app.IsOpenDialogRunning();
    switch (nIndex) {
    case docName:
        rString = app.GetDocumentFileStem();
        return TRUE;
    case filterName:
        rString = app.GetFilterText(bOwn);
        return TRUE;
    case filterExt:
        rString = app.GetFileExtension(bOwn);
        return TRUE;
    case regFileTypeId:
        rString = app.GetModuleKey();
        return TRUE;
    case regFileTypeName:
        rString = app.GetDocumentTypeTitle();
        return TRUE;
    // windowTitle and fileNewName end here too.
    default:
        return FALSE;
    }
}
