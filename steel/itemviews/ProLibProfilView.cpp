/*
 * Guards the commands of a profile's item view by the permission of the table root. CanModifyTable
 * is asked both when a command is updated and when it runs, and a refusal keeps the base view from
 * acting.
 */
#include "steel/itemviews/ProLibProfilView.h"

#include "framework/binding/QvSpreadInfo.h"
#include "framework/frame/3WaySplitterFrame.h"
#include "framework/records/QvRecord.h"
#include "platform/ui/CmdUI.h"
#include "resources/framework_resourcesIds.h"
#include "resources/profilform_resourcesIds.h"
#include "steel/tables/ProLibProfilKjoringRec.h"

IMPLEMENT_DYNAMIC(CProLibProfilView, CObjectItemView)

CProLibProfilKjoringRec* CProLibProfilView::GetTableRoot() const
{
    return CProLibProfilKjoringRec::AsProLibProfilKjoringRec(GetViewRootRecord(this));
}

BOOL CProLibProfilView::CanModifyTable() const
{
    const CProLibProfilKjoringRec* pRoot = GetTableRoot();
    // A view whose root is not a table root counts as not modifiable.
    return pRoot && pRoot->CanModify();
}

void CProLibProfilView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CObjectItemView::OnUpdate(pSender, lHint, pHint);
    // The base view is updated first, then the shape's own view sets its fields anew for the
    // switched permission.
    if (lHint == ID_PROFIL_ALLOW_EDITING)
        UpdateReadOnly();
}

void CProLibProfilView::OnUpdateObjectCommand(CCmdUI* pCmdUI)
{
    // Returning here keeps the base from enabling the two commands again; other commands go
    // straight to it.
    if ((pCmdUI->m_nID == ID_QV_OBJECT_NEW || pCmdUI->m_nID == ID_QV_OBJECT_DELETE) && !CanModifyTable()) {
        pCmdUI->Enable(FALSE);
        return;
    }
    CObjectItemView::OnUpdateObjectCommand(pCmdUI);
}

void CProLibProfilView::OnObjectOverview()
{
    CQvSpreadInfo* pInfo = GetSpreadInfo();
    auto* pProfil = pInfo ? dynamic_cast<CQvRecord*>(pInfo->GetMainSource()) : nullptr;
    CQvRecord* pOwner = pProfil ? pProfil->GetOwnerRecord() : nullptr;
    // The owner record is selected in the frame's tree. Nothing happens without a profile, an
    // owner or a frame of this kind.
    if (auto* pFrame = dynamic_cast<C3WaySplitterFrame*>(GetParentFrame()); pFrame && pOwner)
        pFrame->SelectSource(pOwner, 0);
}

void CProLibProfilView::OnObjectNew()
{
    if (CanModifyTable())
        CObjectItemView::OnObjectNew();
}

void CProLibProfilView::OnObjectDelete()
{
    if (CanModifyTable())
        CObjectItemView::OnObjectDelete();
}
