#include "framework/dialogs/QvDialog.h"

#include "framework/document/QmtDocument.h"

IMPLEMENT_DYNAMIC(CQvDialog, CDialog)

CQvDialog::CQvDialog(UINT nIDTemplate, BOOL bFlag, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd), m_bGridOption(bFlag ? TRUE : FALSE)
{
}

CQvRecord* CQvDialog::GetRootRecord() const
{
    const auto* pDocument = dynamic_cast<const CQmtDocument*>(m_pDocument);
    return pDocument ? pDocument->GetRootRecord() : nullptr;
}

void CQvDialog::CenterOnParent()
{
    // CenterWindow already falls back from the owner to the parent, the
    // main window and the screen.
    CenterWindow(GetOwner());
}

BOOL CQvDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterOnParent();
    return TRUE;
}
