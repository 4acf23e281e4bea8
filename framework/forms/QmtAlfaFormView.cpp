/*
 * The form gets its help id from its template id and, at the first update, lets InitControls bind
 * the controls before they are filled.
 */
#include "framework/forms/QmtAlfaFormView.h"

#include "platform/ui/CmdUI.h"

IMPLEMENT_DYNAMIC(CQmtAlfaFormView, CQvFormView)

namespace {
constexpr int kHelpContextBase = 0x20000;
}

CQmtAlfaFormView::CQmtAlfaFormView(UINT nIDTemplate) : CQvFormView(nIDTemplate, TRUE)
{
    SetHelpId(int(nIDTemplate) + kHelpContextBase);
}

void CQmtAlfaFormView::OnUpdateObjectCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void CQmtAlfaFormView::OnInitialUpdate()
{
    CQvFormView::OnInitialUpdate();
    InitControls();
    // Needs the bindings made by InitControls; in the reverse order those controls would miss this
    // update.
    m_formData.UpdateControls();
    ShowGridNote();
}
