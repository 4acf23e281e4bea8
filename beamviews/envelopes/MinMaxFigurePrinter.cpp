#include "beamviews/envelopes/MinMaxFigurePrinter.h"

#include "beamviews/envelopes/MinMaxFigure.h"
#include "drawing/layout/QmtPrintFile.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/settings/StaBjeReport.h"

void CMinMaxFigurePrinter::PrintDiagram(CQmtPrintFile& file, CStatBjelkQvRec& run, const SDiagram& diagram)
{
    const float length = CStaBjeReport::GetBeamLength(run);
    if (length < CStatBjelkQvRec::kMinSpanLength)
        return;
    CMinMaxFigure figure(length, length, 0.0f, diagram.nListId, diagram.nIndex, diagram.nFieldA, diagram.nFieldB,
                         diagram.bSwap, FALSE, diagram.bNegate, diagram.nTitleId);
    figure.CreateSpreadInfos(run.GetDocument());
    const CQvSize& view = figure.GetViewExtent();
    const CQvSize& world = figure.GetWorldExtent();
    const CQvPoint& origin = figure.GetOrigin();
    file.BeginPicture(0, int(view.cy), kMargin, kMargin, origin.x, origin.y, world.cx, world.cy, kPictureFlags);
    figure.Draw(&file);
    file.EndPicture();
}
