#pragma once
// CMinMaxFigurePrinter: the statics printout's figures drawn as the
// screen draws them, as wide as the beam: the beam figure and the load
// figure of the graphic editor and the min/max figures of the results. A
// program of the beam registers one at start-up.

#include "drawing/QvDrawing.h"
#include "statics/beam/settings/StaBjeEnvelopePrinter.h"

class CQvFigure;

class CMinMaxFigurePrinter : public CStaBjeEnvelopePrinter {
public:
    // Picture layout flags of the printout's diagrams.
    static constexpr DWORD kPictureFlags = QV_PICTURE_LEFT | QV_PICTURE_HOLD | QV_PICTURE_TEXT_BELOW | QV_PICTURE_KEEP_SIZE;
    static constexpr int kMargin = 40;

    void PrintDiagram(CQmtPrintFile& file, CBeamRunLink& run, const SDiagram& diagram) override;
    void PrintBeam(CQmtPrintFile& file, CBeamRunLink& run) override;
    void PrintLoads(CQmtPrintFile& file, CBeamRunLink& run, CLastQvRec& loadCase) override;
    void PrintUtilisations(CQmtPrintFile& file, CBeamRunLink& run, int nListId, int nIndex) override;

private:
    // The figure as one picture of its own size, nMarginY above it.
    static void PrintFigure(CQmtPrintFile& file, CQvFigure& figure, int nMarginY);
};
