#pragma once
// CMinMaxFigurePrinter: the statics printout's result diagrams drawn as
// the min/max figures of the screen, as wide as the beam. A program of the
// beam registers one at start-up.

#include "drawing/QvDrawing.h"
#include "statics/beam/settings/StaBjeEnvelopePrinter.h"

class CMinMaxFigurePrinter : public CStaBjeEnvelopePrinter {
public:
    // Picture layout flags of the printout's diagrams.
    static constexpr DWORD kPictureFlags = QV_PICTURE_LEFT | QV_PICTURE_HOLD | QV_PICTURE_TEXT_BELOW | QV_PICTURE_KEEP_SIZE;
    static constexpr int kMargin = 40;

    void PrintDiagram(CQmtPrintFile& file, CStatBjelkQvRec& run, const SDiagram& diagram) override;
};
