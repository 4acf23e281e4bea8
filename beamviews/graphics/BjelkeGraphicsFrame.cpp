/*
 * Holds what the beam's graphics frames share: the change of the edit tool together with its mode
 * number, and a status bar of label and value panes by turns. A derived frame builds the bar while
 * it is created and later writes positions into it by pane index. Tool and mode change only
 * through SetCurrentBeamTool, so m_nEditMode tells which tool the view was last given.
 */
#include "beamviews/graphics/BjelkeGraphicsFrame.h"

#include "drawing/graphics/QvDrawTool.h"
#include "drawing/graphics/QvDrawView.h"
#include "drawing/graphics/QvFigure.h"
#include "framework/frame/QvStatusBar.h"
#include "platform/ui/CmdUI.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CBjelkeGraphicsFrame, CDrawMDIChildWnd)

void CBjelkeGraphicsFrame::SetCurrentBeamTool(CQvDrawTool* pTool, int nMode)
{
    CQvDrawView* pView = GetDrawView();
    // Without a view there is no new owner for the tool, so it is deleted here and the old mode
    // stays.
    if (!pView) {
        delete pTool;
        return;
    }
    pView->SetTool(pTool, TRUE);
    m_nEditMode = nMode;
    CQvFigure* pFigure = pView->GetCurrentFigure();
    if (nMode == kSelectMode || !pFigure || pFigure->GetSelectionCount() == 0)
        return;
    // Each Deselect shortens the selection, so entry 0 is taken until none is left; an index
    // counting up would skip entries.
    while (pFigure->GetSelectionCount() > 0)
        pFigure->Deselect(pFigure->GetSelected(0));
    pView->Invalidate(FALSE);
}

BOOL CBjelkeGraphicsFrame::CreatePositionBar(const UINT* pPanes, int nCount)
{
    if (!CreateStatusBar() || !GetStatusBar()->SetIndicators(pPanes, nCount))
        return FALSE;
    for (int i = 0; i < nCount; ++i) {
        UINT nID = 0, nStyle = 0;
        int cx = 0;
        GetStatusBar()->GetPaneInfo(i, nID, nStyle, cx);
        // Even indexes are labels, odd ones values: of six panes, 1, 3 and 5 are emptied, the
        // indexes of kBeamPane, kSpanPane and kExtentPane.
        if (i % 2 == 0)
            GetStatusBar()->SetPaneInfo(i, nID, nStyle | SBPS_NOBORDERS, cx);
        else
            GetStatusBar()->SetPaneText(i, "");
    }
    return TRUE;
}

void CBjelkeGraphicsFrame::OnUpdatePane(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

CString CBjelkeGraphicsFrame::FormatPosition(float fValue)
{
    char text[48];
    // 1234.6 becomes "1235"; -0.4 becomes "-0", which is why the text still goes through
    // QvFixNegativeZero. The largest float has 39 digits, so 48 characters hold it with its sign.
    std::snprintf(text, sizeof text, "%.0f", double(fValue));
    CString value = text;
    return QvFixNegativeZero(value);
}

void CBjelkeGraphicsFrame::SetPane(int nPane, const char* pszText)
{
    // The count is tested because the bars differ in length: one of four panes has no kExtentPane
    // (5).
    if (IsStatusBarVisible() && GetStatusBar()->GetCount() > nPane)
        GetStatusBar()->SetPaneText(nPane, pszText);
}

void CBjelkeGraphicsFrame::ShowPositions(float fBeamX, float fSpanX)
{
    SetPane(kBeamPane, FormatPosition(fBeamX));
    SetPane(kSpanPane, FormatPosition(fSpanX));
}
