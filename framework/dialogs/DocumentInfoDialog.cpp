/*
 * Shows a document's header texts and, on OK, hands the edited comment back to the document.
 */
#include "framework/dialogs/DocumentInfoDialog.h"

#include "framework/document/QvDocumentInfo.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNAMIC(CDocumentInfoDialog, CQvDialog)

CDocumentInfoDialog::CDocumentInfoDialog(CQvDocument& document, CWnd* pParentWnd)
    : CQvDialog(IDD_DOCUMENT_INFO, FALSE, pParentWnd)
{
    // Only the address is kept, so the document must outlive the dialog.
    m_pDocument = &document;
}

BOOL CDocumentInfoDialog::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    const CQvDocumentInfo info(*m_pDocument);
    SetDlgItemText(IDC_INFO_CREATED, info.created);
    SetDlgItemText(IDC_INFO_SAVED, info.saved);
    SetDlgItemText(IDC_INFO_MODULE, info.module);
    SetDlgItemText(IDC_INFO_LANGUAGE, info.language);
    SetDlgItemText(IDC_INFO_NORM, info.norm);
    SetDlgItemText(IDC_INFO_COMMENT, info.comment);
    return TRUE;
}

void CDocumentInfoDialog::OnOK()
{
    // The comment is applied before the base class handles OK, so the document is up to date when
    // the dialog ends.
    CString comment;
    GetDlgItemText(IDC_INFO_COMMENT, comment);
    CQvDocumentInfo::Apply(*m_pDocument, comment);
    CQvDialog::OnOK();
}
