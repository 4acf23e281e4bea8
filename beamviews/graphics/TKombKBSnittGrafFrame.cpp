/*
 * Frames a view that offers a single tool, the min/max tool, under the ordinary select command.
 * Creation builds a four-pane position bar and the ruler and then sets the tool. Mouse positions
 * are turned into beam and span positions by the view's first figure and written to the bar.
 */
#include "beamviews/graphics/TKombKBSnittGrafFrame.h"

#include "beamviews/envelopes/MinMaxTool.h"
#include "beamviews/figures/BjelkeFigure.h"
#include "beamviews/graphics/TKombKBSnittGrafView.h"
#include "platform/ui/CmdUI.h"
#include "resources/beamviews_resourcesIds.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CTKombKBSnittGrafFrame, CBjelkeGraphicsFrame)

BEGIN_MESSAGE_MAP(CTKombKBSnittGrafFrame, CBjelkeGraphicsFrame)
    ON_COMMAND(ID_BEAM_MODE_SELECT, OnMinMaxMode)
    ON_UPDATE_COMMAND_UI(ID_BEAM_MODE_SELECT, OnUpdateMinMaxMode)
    ON_UPDATE_COMMAND_UI_RANGE(ID_BEAM_PANE_SPAN_LABEL, ID_BEAM_PANE_BEAM, OnUpdatePane)
END_MESSAGE_MAP()

namespace {

// Label and value by turns, as CreatePositionBar expects; the beam value lands at 1 and the span
// value at 3. There is no extent pane here.
constexpr UINT kSectionPanes[] = {ID_BEAM_PANE_BEAM_LABEL, ID_BEAM_PANE_BEAM, ID_BEAM_PANE_SPAN_LABEL,
                                   ID_BEAM_PANE_SPAN};

} // namespace

const CRuntimeClass* CTKombKBSnittGrafFrame::GetDrawViewClass() const
{
    return RUNTIME_CLASS(CTKombKBSnittGrafView);
}

int CTKombKBSnittGrafFrame::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    if (CBjelkeGraphicsFrame::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!CreatePositionBar(kSectionPanes, int(std::size(kSectionPanes))) || !CreateHorzRuler())
        return -1;
    // Last, as it needs the view, and a failed bar or ruler has already ended the creation.
    OnMinMaxMode();
    return 0;
}

void CTKombKBSnittGrafFrame::OnMinMaxMode()
{
    // The tool goes under kSelectMode because SetCurrentBeamTool clears the figure's selection for
    // any other mode.
    SetCurrentBeamTool(new CMinMaxTool, kSelectMode);
}

void CTKombKBSnittGrafFrame::OnUpdateMinMaxMode(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    // Unchecked only while the tool has not been set, when the mode is still 0.
    pCmdUI->SetCheck(m_nEditMode == kSelectMode ? 1 : 0);
}

void CTKombKBSnittGrafFrame::ShowRulerPosition(UINT nFlags, int x, int y)
{
    CBjelkeGraphicsFrame::ShowRulerPosition(nFlags, x, y);
    CQvDrawView* pView = GetDrawView();
    // Null without a view, without a figure or when the first figure is of another class; the
    // panes then keep their last text while the ruler still follows.
    auto* pFigure = pView ? dynamic_cast<CBjelkeFigure*>(pView->GetFirstFigure()) : nullptr;
    float fBeamX = 0.0f, fSpanX = 0.0f;
    if (pFigure && IsStatusBarVisible()) {
        pFigure->DeviceToBeamPosition(POINT{x, y}, fBeamX, fSpanX);
        ShowPositions(fBeamX, fSpanX);
    }
}
