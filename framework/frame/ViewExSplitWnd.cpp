#include "framework/frame/ViewExSplitWnd.h"

#include "platform/ui/FrameWnd.h"
#include "platform/ui/View.h"

IMPLEMENT_DYNAMIC(CViewExSplitWnd, CSplitterWnd)

CWnd* CViewExSplitWnd::GetActivePane(int* pRow, int* pCol)
{
    CFrameWnd* pFrame = GetParentFrame();
    CWnd* pPane = pFrame ? pFrame->GetActiveView() : nullptr;
    if (!pPane)
        pPane = GetFocus();
    // The row and column are told only for a pane of this splitter.
    if (!IsChildPane(pPane, pRow, pCol)) {
        if (pRow)
            *pRow = -1;
        if (pCol)
            *pCol = -1;
    }
    return pPane;
}
