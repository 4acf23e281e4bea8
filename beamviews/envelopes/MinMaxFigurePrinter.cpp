/*
 * Prints figures of the beam without a view: a figure is built on the stack, bound to the run's
 * document and drawn once into the print file. Each public method first asks the beam length,
 * which becomes both the view width and the world width. The figure must be bound and laid out
 * before PrintFigure, which reads its extents and does the drawing.
 */
#include "beamviews/envelopes/MinMaxFigurePrinter.h"

#include "beamviews/editor/BeamFigure.h"
#include "beamviews/editor/LoadFigure.h"
#include "beamviews/envelopes/MaxUtnyttFigures.h"
#include "beamviews/envelopes/MinMaxFigure.h"
#include "drawing/layout/QmtPrintFile.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/BeamProgram.h"
#include "statics/beam/settings/StaBjeReport.h"
#include "statics/model/loads/LastQvRec.h"

// The extents and the origin are read when this is called, so callers finish the figure's layout
// first. Of the view extent only the height is used, cut to a whole number.
void CMinMaxFigurePrinter::PrintFigure(CQmtPrintFile& file, CQvFigure& figure, int nMarginY)
{
    const CQvSize& view = figure.GetViewExtent();
    const CQvSize& world = figure.GetWorldExtent();
    const CQvPoint& origin = figure.GetOrigin();
    file.BeginPicture(0, int(view.cy), kMargin, nMarginY, origin.x, origin.y, world.cx, world.cy, kPictureFlags);
    // PrepareDraw comes before Draw, and both stay between BeginPicture and EndPicture so that the
    // output lands in this picture.
    figure.PrepareDraw(&file);
    figure.Draw(&file);
    file.EndPicture();
}

void CMinMaxFigurePrinter::PrintDiagram(CQmtPrintFile& file, CBeamRunLink& run, const SDiagram& diagram)
{
    const float length = CStaBjeReport::GetBeamLength(run);
    // A beam shorter than the least span prints nothing, which also keeps a zero width out of the
    // picture's world extent.
    if (length < CBeamRunLink::kMinSpanLength)
        return;
    // The FALSE turns utilisation mode off, so values are written with one decimal and nothing is
    // filled above 1.0.
    CMinMaxFigure figure(length, length, 0.0f, diagram.nListId, diagram.nIndex, diagram.nFieldA, diagram.nFieldB,
                         diagram.bSwap, FALSE, diagram.bNegate, diagram.nTitleId);
    // Binds the figure to the run's members. Draw finds no beam to walk without this step.
    figure.CreateSpreadInfos(run.Record().GetDocument());
    PrintFigure(file, figure, kMargin);
}

void CMinMaxFigurePrinter::PrintBeam(CQmtPrintFile& file, CBeamRunLink& run)
{
    const float length = CStaBjeReport::GetBeamLength(run);
    if (length < CBeamRunLink::kMinSpanLength)
        return;
    CBeamFigure figure(run.Program(), length, length, 0.0f, TRUE);
    // The document is set first because CreateSpreadInfos is called here without one.
    figure.SetFallbackDocument(run.Record().GetDocument());
    figure.CreateSpreadInfos();
    figure.BuildObjects();
    PrintFigure(file, figure, 0);
}

void CMinMaxFigurePrinter::PrintLoads(CQmtPrintFile& file, CBeamRunLink& run, CLastQvRec& loadCase)
{
    const float length = CStaBjeReport::GetBeamLength(run);
    if (length < CBeamRunLink::kMinSpanLength)
        return;
    CLoadFigure figure(length, length, 0.0f);
    figure.SetFallbackDocument(run.Record().GetDocument());
    figure.CreateSpreadInfos();
    // Every case on the scale of the largest loads of all cases.
    float point = 0.0f, moment = 0.0f, uniform = 0.0f, trapezoid = 0.0f, normal = 0.0f;
    // The maxima are fetched before a single case is chosen and then handed to ComputeLayout, so
    // the pictures of different cases can be compared by eye.
    const float overall = figure.GetMaxLoadValues(point, moment, uniform, trapezoid, normal);
    figure.SetLoadCase(&loadCase);
    figure.ComputeLayout(overall, point, moment, uniform, trapezoid, normal, TRUE);
    // Must precede PrintFigure, which takes the world height from the figure.
    figure.SetWorldHeight(CLoadFigure::GetWorldHeight());
    PrintFigure(file, figure, 0);
}

namespace {

// PrintFigure is private to the class and this helper is no member, so the caller passes it as a
// function pointer.
template <class TFigure>
void PrintUtilisation(CQmtPrintFile& file, CBeamRunLink& run, float length, int nListId, int nIndex,
                      void (*print)(CQmtPrintFile&, CQvFigure&, int))
{
    TFigure figure(length, length, 0.0f, nListId, nIndex);
    figure.CreateSpreadInfos(run.Record().GetDocument());
    print(file, figure, CMinMaxFigurePrinter::kMargin);
}

} // namespace

// Prints five pictures, or three when the program does not check flexural buckling, all from the
// same result list and record index.
void CMinMaxFigurePrinter::PrintUtilisations(CQmtPrintFile& file, CBeamRunLink& run, int nListId, int nIndex)
{
    const float length = CStaBjeReport::GetBeamLength(run);
    if (length < CBeamRunLink::kMinSpanLength)
        return;
    // Dunmar checks no flexural buckling.
    if (run.Program().ChecksFlexuralBuckling()) {
        PrintUtilisation<CMaxFriKnekkUtnyttFigure>(file, run, length, nListId, nIndex, PrintFigure);
        PrintUtilisation<CMaxBundetKnekkUtnyttFigure>(file, run, length, nListId, nIndex, PrintFigure);
    }
    PrintUtilisation<CMaxVippUtnyttFigure>(file, run, length, nListId, nIndex, PrintFigure);
    PrintUtilisation<CMaxSpennUtnyttFigure>(file, run, length, nListId, nIndex, PrintFigure);
    PrintUtilisation<CMaxvonMisesFigure>(file, run, length, nListId, nIndex, PrintFigure);
}
