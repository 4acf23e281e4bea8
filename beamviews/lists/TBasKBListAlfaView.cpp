/*
 * Derives the navigation commands from the grid's current row and its record count.
 */
#include "beamviews/lists/TBasKBListAlfaView.h"

#include "platform/ui/CmdUI.h"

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
    // With n = 3, row 3 holds no record and allows just previous.
    KBEnableNavigation(pCmdUI, {.bPrevious = r > 0, .bEdit = r < n, .bNext = r < n - 1});
}
