/*
 * Creates, names and closes the profile-table documents. The text-mode flag picks the extension in
 * GetDocString, from which the dialog filter and the default extension are both built, and it
 * decides in OpenNewDocumentFile whether a document keeps its path. CloseAllDocuments later goes
 * by that path when it fills the recent lists.
 */
#include "steel/app/QvProfilMDTemplate.h"

#include "framework/app/QvAppInfo.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/PathUtil.h"
#include "resources/prolib_resourcesIds.h"
#include "steel/app/QvProLibHost.h"
#include "steel/app/QvProLibProfilDoc.h"
#include "steel/tables/ProLibProfilKjoringRec.h"

#include <memory>
#include <utility>
#include <vector>

IMPLEMENT_DYNAMIC(CQvProfilMDTemplate, CQvMultiDocTemplate)

namespace {

using Root = CProLibProfilKjoringRec;
// CQvStalWinApp::kFileTypeId holds the same text, so a change here has to be made there too.
constexpr const char* kFileTypeId = "VantoModulSPR";

} // namespace

CQvProfilMDTemplate::CQvProfilMDTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                         const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : CQvMultiDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

CQvDocument* CQvProfilMDTemplate::OpenNewDocumentFile(const char* pszPathName, BOOL bMakeVisible)
{
    // Owned here until release() hands the document to the caller, so each failure return below
    // destroys it.
    std::unique_ptr<CQvDocument> pNew(CreateNewDocument());
    auto* pDocument = dynamic_cast<CQvProLibProfilDoc*>(pNew.get());
    if (!pDocument) {
        AfxMessageBox(IDS_FAILED_TO_CREATE_DOCUMENT, MB_OK | MB_ICONERROR);
        return nullptr;
    }
    // Declared after pNew and so destroyed before it: on a failure return the scope ends while its
    // document still exists.
    const CValueScope<BOOL> textMode = pDocument->TextModeScope(m_bTextMode);
    if (pszPathName && *pszPathName) {
        CQvWaitCursor wait;
        if (!pDocument->OnOpenDocument(pszPathName))
            return nullptr;
        if (m_bTextMode) {
            CString stem = PathUtil::FileName(pszPathName);
            const int nDot = stem.ReverseFind('.');
            // Only the last dot counts: "bjelker.v2.sd" gives the title "bjelker.v2". A name whose
            // only dot comes first, such as ".sd", stays whole, as the title would otherwise be
            // empty.
            if (nDot > 0)
                stem = stem.Left(nDot);
            pDocument->SetTitle(stem);
            pDocument->SetModifiedFlag(TRUE);
        } else {
            pDocument->SetPathName(pszPathName, TRUE);
        }
        pDocument->SetCurrentVersion();
        return pNew.release();
    }
    CString name;
    GetDocString(name, docName);
    CString title;
    // With an untitled count of 0 and the stem "Oppsve" the title is "Oppsve1". The count goes up
    // only after success, so a failed attempt uses no number.
    title.Format("%s%d", name.c_str(), GetUntitledCount() + 1);
    pDocument->SetTitle(title);
    if (bMakeVisible && !pDocument->OnNewDocument())
        return nullptr;
    IncrementUntitledCount();
    return pNew.release();
}

BOOL CQvProfilMDTemplate::GetDocString(CString& rString, int nIndex) const
{
    const CString strExtension = m_bTextMode ? Root::kTextExtension : Root::kArchiveExtension;
    switch (nIndex) {
    case docName:
        rString = AfxLoadString(IDS_PROLIB_DOC_STEM);
        return TRUE;
    case filterName:
        rString = AfxLoadString(IDS_PROLIB_TYPE_NAME) + " (*" + strExtension + ")";
        return TRUE;
    case filterExt:
        rString = strExtension;
        return TRUE;
    case regFileTypeId:
        rString = kFileTypeId;
        return TRUE;
    case regFileTypeName:
        rString = AfxLoadString(AFX_IDS_APP_TITLE) + " " + AfxLoadString(IDS_PROLIB_TYPE_NAME);
        return TRUE;
    default:
        return CQvMultiDocTemplate::GetDocString(rString, nIndex);
    }
}

CString CQvProfilMDTemplate::GetFileDialogFilter() const
{
    CString strName, strExtension;
    GetDocString(strName, filterName);
    GetDocString(strExtension, filterExt);
    return strName + "|*" + strExtension + "||";
}

CString CQvProfilMDTemplate::GetDefaultExtension() const
{
    CString strExtension;
    GetDocString(strExtension, filterExt);
    // Drops the leading dot, ".spr" to "spr"; the extension constants must therefore begin with
    // one.
    return strExtension.Mid(1);
}

void CQvProfilMDTemplate::CloseAllDocuments(BOOL bEndSession)
{
    // A local copy, because closing a document takes it out of the template's own list.
    const std::vector<CQvDocument*> documents = GetDocuments();
    if (CQvProLibHost* pHost = CQvProLibHost::Get()) {
        bool bOtherSeen = false;
        for (CQvDocument* pDocument : documents) {
            auto* pTable = dynamic_cast<CQvProLibProfilDoc*>(pDocument);
            const CProLibProfilKjoringRec* pRoot = pTable ? pTable->GetTableRoot() : nullptr;
            if (!pRoot)
                continue;
            const BOOL bOwn = pRoot->IsWeldedTable();
            // exchange returns the old flag and sets it, so the first table that is not welded
            // passes and later ones are skipped.
            if (!bOwn && std::exchange(bOtherSeen, true))
                continue;
            if (!pDocument->GetPathName().IsEmpty())
                pHost->AddToRecentProfilList(pDocument->GetPathName(), bOwn);
        }
    }
    // Closing waits for a loop of its own, since the one above still reads roots and paths from
    // the documents.
    for (CQvDocument* pDocument : documents)
        pDocument->OnCloseDocument();
}
