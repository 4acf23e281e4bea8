/*
 * Runs the save prompt for one document and skips the overwrite question when some other document
 * already has the chosen file open.
 */
#include "framework/app/QvSaveAsDialog.h"

#include "framework/document/QvMultiDocTemplate.h"

CQvSaveAsDialog::CQvSaveAsDialog(const CQvDocument& document, const char* lpszDefExt, const char* lpszFileName,
                                 const char* lpszFilter, CWnd* pParentWnd)
    : CFileDialog(FALSE, lpszDefExt, lpszFileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, lpszFilter, pParentWnd),
      m_document(document)
{
}

BOOL CQvSaveAsDialog::ConfirmOverwrite(const CString& strPath)
{
    if (CQvMultiDocTemplate::FindDocumentOfFile(strPath, &m_document))
        return TRUE;
    // A file that FindDocumentOfFile does not report gets the usual question.
    return CFileDialog::ConfirmOverwrite(strPath);
}
