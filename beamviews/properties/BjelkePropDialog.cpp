/*
 * Keeps the undo action around the stores of a property dialog. Derived dialogs call StoreInAction
 * from OnOK and, when it succeeds, EndWithOK; Cancel instead undoes the dialog's own action.
 */
#include "beamviews/properties/BjelkePropDialog.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecord.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNAMIC(CBjelkePropDialog, CBjelkeDialog)

CBjelkePropDialog::CBjelkePropDialog(UINT nIDTemplate, CQvRecord* pRecord, CQvUndoHeldAction* pOpenerAction,
                                     BOOL bOwnAction, CWnd* pParentWnd)
    : CBjelkeDialog(nIDTemplate, FALSE, pRecord, pParentWnd), m_pOpenerAction(pOpenerAction)
{
    m_formData.SetFlag(CQvFormData::flagStoreDeferred, TRUE);
    m_pHelpInfo = &m_geometryHelp;
    // With neither an opener's action nor one of its own, OpenAction does nothing. EndWithOK and
    // OnCancel touch m_ownAction alone, so an opener's action is left for the opener to end.
    if (!pOpenerAction && bOwnAction)
        m_ownAction.emplace(dynamic_cast<CQmtDocument*>(m_pDocument), IDS_ACTION_PROPERTIES);
}

void CBjelkePropDialog::OpenAction()
{
    if (m_pOpenerAction)
        m_pOpenerAction->Open();
    else if (m_ownAction)
        m_ownAction->Open();
}

BOOL CBjelkePropDialog::StoreInAction()
{
    OpenAction();
    return StoreControlsOnOK();
}

void CBjelkePropDialog::EndWithOK()
{
    EndDialog(IDOK);
    if (m_ownAction)
        m_ownAction->Commit();
}

void CBjelkePropDialog::OnCancel()
{
    if (m_ownAction)
        m_ownAction->Cancel();
    CBjelkeDialog::OnCancel();
}
