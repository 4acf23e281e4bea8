/*
 * Adds a six-pane position bar and a horizontal ruler to the common graphics frame, and writes or
 * clears the extent in the last value pane. Frames derived from it must let its OnCreate succeed
 * before they set a tool.
 */
#include "beamviews/graphics/HovedGeomtriFrame.h"

#include "resources/beamviews_resourcesIds.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CHovedGeomtriFrame, CBjelkeGraphicsFrame)

BEGIN_MESSAGE_MAP(CHovedGeomtriFrame, CBjelkeGraphicsFrame)
    ON_UPDATE_COMMAND_UI_RANGE(ID_BEAM_PANE_SPAN_LABEL, ID_BEAM_PANE_EXTENT, OnUpdatePane)
END_MESSAGE_MAP()

namespace {

// The order fixes the indexes that SetPane uses: beam position at 1, span position at 3, extent at
// 5.
constexpr UINT kPanes[] = {ID_BEAM_PANE_BEAM_LABEL, ID_BEAM_PANE_BEAM,        ID_BEAM_PANE_SPAN_LABEL,
                           ID_BEAM_PANE_SPAN,       ID_BEAM_PANE_EXTENT_LABEL, ID_BEAM_PANE_EXTENT};

} // namespace

int CHovedGeomtriFrame::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    if (CBjelkeGraphicsFrame::OnCreate(lpCreateStruct) == -1)
        return -1;
    // If the bar or the ruler cannot be made, -1 makes the creation of the window fail.
    if (!CreatePositionBar(kPanes, int(std::size(kPanes))) || !CreateHorzRuler())
        return -1;
    return 0;
}

void CHovedGeomtriFrame::ShowExtent(float fExtent)
{
    SetPane(kExtentPane, FormatPosition(fExtent));
}

void CHovedGeomtriFrame::ClearExtent()
{
    SetPane(kExtentPane, "");
}
