#include "beamviews/graphics/HovedGeomtriFrame.h"

#include "framework/frame/QvStatusBar.h"
#include "platform/ui/CmdUI.h"
#include "resources/beamviews_resourcesIds.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CHovedGeomtriFrame, CBjelkeGraphicsFrame)

BEGIN_MESSAGE_MAP(CHovedGeomtriFrame, CBjelkeGraphicsFrame)
    ON_UPDATE_COMMAND_UI_RANGE(ID_BEAM_PANE_SPAN_LABEL, ID_BEAM_PANE_EXTENT, OnUpdatePane)
END_MESSAGE_MAP()

namespace {

constexpr UINT kPanes[] = {ID_BEAM_PANE_BEAM_LABEL, ID_BEAM_PANE_BEAM,        ID_BEAM_PANE_SPAN_LABEL,
                           ID_BEAM_PANE_SPAN,       ID_BEAM_PANE_EXTENT_LABEL, ID_BEAM_PANE_EXTENT};

} // namespace

int CHovedGeomtriFrame::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    if (CBjelkeGraphicsFrame::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!CreatePositionBar(kPanes, int(std::size(kPanes))) || !CreateHorzRuler())
        return -1;
    return 0;
}

BOOL CHovedGeomtriFrame::CreatePositionBar(const UINT* pPanes, int nCount)
{
    if (!CreateStatusBar() || !GetStatusBar()->SetIndicators(pPanes, nCount))
        return FALSE;
    // Labels without borders; the values start empty (their resource text
    // only sizes them).
    for (int i = 0; i < nCount; ++i) {
        UINT nID = 0, nStyle = 0;
        int cx = 0;
        GetStatusBar()->GetPaneInfo(i, nID, nStyle, cx);
        if (i % 2 == 0) {
            GetStatusBar()->SetPaneInfo(i, nID, nStyle | SBPS_NOBORDERS, cx);
        } else {
            GetStatusBar()->SetPaneText(i, "");
        }
    }
    return TRUE;
}

void CHovedGeomtriFrame::OnUpdatePane(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

CString CHovedGeomtriFrame::FormatPosition(float fValue)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.0f", double(fValue));
    CString value = text;
    return QvFixNegativeZero(value);
}

void CHovedGeomtriFrame::SetPane(int nPane, const char* pszText)
{
    if (IsStatusBarVisible() && GetStatusBar()->GetCount() > nPane)
        GetStatusBar()->SetPaneText(nPane, pszText);
}

void CHovedGeomtriFrame::ShowPositions(float fBeamX, float fSpanX)
{
    SetPane(kBeamPane, FormatPosition(fBeamX));
    SetPane(kSpanPane, FormatPosition(fSpanX));
}

void CHovedGeomtriFrame::ShowExtent(float fExtent)
{
    SetPane(kExtentPane, FormatPosition(fExtent));
}

void CHovedGeomtriFrame::ClearExtent()
{
    SetPane(kExtentPane, "");
}
