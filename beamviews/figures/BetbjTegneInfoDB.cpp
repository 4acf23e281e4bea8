/*
 * Describes four sections as constant tables of figures, which the constructors pass to the base
 * class. Figures marked Offset form the view that the base class moves by 400 up or to the left;
 * the others stay at the origin. Both layouts end at x 320, so the unmoved view has to fit within
 * that.
 */
#include "beamviews/figures/BetbjTegneInfoDB.h"

IMPLEMENT_DYNCREATE(CBetbjTegneInfoDB, CBetbjTegneInfo)
IMPLEMENT_DYNCREATE(CBetbjTegneInfoRB, CBetbjTegneInfoDB)
IMPLEMENT_DYNCREATE(CBetbjTegneInfoTB, CBetbjTegneInfoDB)
IMPLEMENT_DYNCREATE(CBetbjTegneInfoVB, CBetbjTegneInfoDB)
IMPLEMENT_DYNCREATE(CBetbjTegneInfoDek, CBetbjTegneInfoDB)

namespace {

using namespace skisse;

// The cut through the second view at x, and the section's mark.
constexpr SSkisseFigur Cut(float x, float y1, float y2)
{
    return Dashed(x, y1, x, y2);
}
// Runs from y -40 to 240, which is 40 past a beam 200 high at both ends.
constexpr SSkisseFigur kBeamMark = Mark(20, -40, 20, 240, 60, -40, 60, 240).Pen(colourAxisLines);

constexpr SSkisseFigur kRectangularBeam[] = {
    Rect(0, 0, 100, 200).Fill(colourSupport).Offset(),
    Rect(0, 0, 200, 200).Fill(colourSpan),
    Cut(200, 240, -40),
    kBeamMark,
};

// The outline has a flange 300 wide from y 150 to 200 on a web from x 100 to 200. In the other
// view the second rectangle covers the first up to 150, which leaves a strip in the support colour
// at the height of the flange; swapping the two would hide it.
constexpr SSkisseFigur kTBeam[] = {
    Poly({100, 0, 100, 150, 0, 150, 0, 200, 300, 200, 300, 150, 200, 150, 200, 0, 100, 0})
        .Fill(colourSupport)
        .Offset(),
    Rect(0, 0, 300, 200).Fill(colourSupport),
    Rect(0, 0, 300, 150).Fill(colourSpan),
    Cut(300, 240, -40),
    kBeamMark,
};

// The left side is upright; the right one slopes from x 100 at the bottom to 150 at the top.
constexpr SSkisseFigur kSlopedBeam[] = {
    Poly({0, 0, 0, 200, 150, 200, 100, 0}).Fill(colourSupport).Offset(),
    Rect(0, 0, 200, 200).Fill(colourSpan),
    Cut(200, 240, -40),
    kBeamMark,
};

// Cut lines on both sides of the strip mark it as a piece of a wider slab.
constexpr SSkisseFigur kSlab[] = {
    Rect(0, 50, 200, 150).Fill(colourSupport).Offset(),
    Cut(0, 190, 10).Offset(),
    Cut(200, 190, 10).Offset(),
    Rect(0, 50, 200, 150).Fill(colourSupport),
    Cut(200, 190, 10),
    Mark(20, 10, 20, 190, 60, 10, 60, 190).Pen(colourAxisLines),
};

} // namespace

// The table is passed as a span, a view of the constant array and not a copy of it.
CBetbjTegneInfoRB::CBetbjTegneInfoRB() : CBetbjTegneInfoDB(kRectangularBeam) {}

CBetbjTegneInfoTB::CBetbjTegneInfoTB() : CBetbjTegneInfoDB(kTBeam) {}

CBetbjTegneInfoVB::CBetbjTegneInfoVB() : CBetbjTegneInfoDB(kSlopedBeam) {}

CBetbjTegneInfoDek::CBetbjTegneInfoDek() : CBetbjTegneInfoDB(kSlab) {}
