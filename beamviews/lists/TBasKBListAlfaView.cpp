#include "beamviews/lists/TBasKBListAlfaView.h"

#include "platform/ui/CmdUI.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNAMIC(CTBasKBListAlfaView, CObjectListView)

void CTBasKBListAlfaView::OnUpdateObjectCommand(CCmdUI* pCmdUI)
{
    CQvRecordList* pList = nullptr;
    int r = 0;
    int n = 0;
    if (!GetRows(pList, r, n)) {
        pCmdUI->Enable(FALSE);
        return;
    }
    switch (pCmdUI->m_nID) {
    case ID_QV_OBJECT_PREVIOUS:
        pCmdUI->Enable(r > 0);
        break;
    case ID_QV_OBJECT_EDIT:
        pCmdUI->Enable(r < n);
        break;
    case ID_QV_OBJECT_NEXT:
        pCmdUI->Enable(r < n - 1);
        break;
    default:
        pCmdUI->Enable(FALSE);
        break;
    }
}
