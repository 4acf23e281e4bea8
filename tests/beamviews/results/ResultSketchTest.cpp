// The help sketches of the result views: the part that the focused column
// of a result grid describes is drawn with the highlight pen, nothing else
// is; the structure takes the graphic colours by number. Each sketch is
// left as a picture in the screenshots folder.
#include "tests/beamviews/figures/FigureTestSupport.h"

#include "beamviews/results/ForskyvningerTegneInfo.h"
#include "beamviews/results/KrefterTegneInfo.h"
#include "beamviews/results/OpplKrefterTegneInfo.h"
#include "resources/beamresults_resourcesIds.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Draws the three result sketches into a recorder that keeps each call with its pen, brush and
// text colour, and checks those calls. MakeResultSketch turns a name into a sketch for the tests;
// SetHelp tells a sketch which grid and prompt have the focus, and Draw follows. The table covers
// the highlighted part, the second test the plain colours, and the third that the drawing's own
// pen, brush and text colour are back after Draw.
const int kSpanForces = IDC_KB_SPAN_FORCE_GRID, kSectionForces = IDC_KB_SECTION_FORCE_GRID,
          kDisplacements = IDC_KB_DISPLACEMENT_GRID, kSupportForces = IDC_KB_SUPPORT_FORCE_GRID;

// Does not return null: a name other than the first two, even a misspelled one, gives the support
// sketch.
std::unique_ptr<CSkisseTegneInfo> MakeResultSketch(const std::string& name)
{
    if (name == "forces")
        return std::make_unique<CKrefterTegneInfo>();
    if (name == "displacements")
        return std::make_unique<CForskyvningerTegneInfo>();
    return std::make_unique<COpplKrefterTegneInfo>();
}

// Two arcs side by side, their boxes meeting at x = 500. The symbols at the left and right of the
// span have the same shape, moved by 330: they meet at 170 and 830.
const std::vector<SExpectedFigure> kMidSpanMoment = {{"Arc", 300, 225, 500, 25}, {"Arc", 500, 225, 700, 25}};

// A row holds the sketch, the focused grid, the prompt of its column, and the texts and figures
// expected in the highlight colour; empty lists mean that nothing is highlighted. Grid and prompt
// count together: IDS_TILHOR_MAX_MOMENT highlights the mid-span arcs from the section grid but
// nothing from the span grid.
const SFocusCase kResultFocusCases[] = {
    {"forces", kSpanForces, IDS_SPAN_X, {"x(mm)"}, {{"LineTo", 70, -75, 500, -75}}},
    {"forces", kSectionForces, IDS_SNITT_X, {"x(mm)"}, {{"LineTo", 70, -75, 500, -75}}},
    // The span's largest moment and the sections' moments share a symbol.
    {"forces", kSpanForces, IDS_SPAN_MF, {"M", "M"}, kMidSpanMoment},
    {"forces", kSectionForces, IDS_TILHOR_MAX_MOMENT, {"M", "M"}, kMidSpanMoment},
    {"forces", kSectionForces, IDS_TILHOR_MIN_MOMENT, {"M", "M"}, kMidSpanMoment},
    {"forces",
     kSectionForces,
     IDS_TILHOR_MIN_SHEAR,
     {"V", "V"},
     {{"LineTo", 450, 200, 450, 50}, {"LineTo", 550, 50, 550, 200}}},
    {"forces", kSpanForces, IDS_SPAN_MV, {"M", "M"}, {{"Arc", -30, 225, 170, 25}, {"Arc", 170, 225, 370, 25}}},
    {"forces", kSpanForces, IDS_SPAN_VV, {"V", "V"}, {{"LineTo", 120, 200, 120, 50}, {"LineTo", 220, 50, 220, 200}}},
    {"forces", kSpanForces, IDS_SPAN_MH, {"M", "M"}, {{"Arc", 630, 225, 830, 25}, {"Arc", 830, 225, 1030, 25}}},
    {"forces", kSpanForces, IDS_SPAN_VH, {"V", "V"}, {{"LineTo", 780, 200, 780, 50}, {"LineTo", 880, 50, 880, 200}}},
    // A section column in the span grid, a column without a part.
    {"forces", kSpanForces, IDS_TILHOR_MAX_MOMENT, {}, {}},
    {"forces", kSectionForces, IDS_TILHOR_MAX_AXIAL, {}, {}},
    {"displacements", kDisplacements, IDS_PRINT_DISPLACEMENT_G, {"fvmax(mm)"}, {{"LineTo", 290, 30, 290, 100}}},
    {"displacements", kDisplacements, IDS_PRINT_DISPLACEMENT_MAX, {"fvmax(mm)"}, {{"LineTo", 290, 30, 290, 100}}},
    {"displacements", kDisplacements, IDS_PRINT_DISPLACEMENT_MIN, {"fvmin(mm)"}, {{"LineTo", 710, 150, 710, 220}}},
    {"displacements", kDisplacements, IDS_PRINT_DISPLACEMENT_HMAX, {}, {}},
    {"supports", kSupportForces, IDS_SUPPORT_MAX_MOMENT, {"M"}, {{"Arc", 400, 500, 600, 300}}},
    {"supports", kSupportForces, IDS_SUPPORT_MIN_MOMENT, {"M"}, {{"Arc", 400, 500, 600, 300}}},
    {"supports", kSupportForces, IDS_SUPPORT_MAX_VERTICAL, {"N"}, {{"LineTo", 500, 500, 500, 400}}},
    {"supports", kSupportForces, IDS_SUPPORT_MIN_VERTICAL, {"N"}, {{"LineTo", 500, 500, 500, 400}}},
    {"supports", kSupportForces, IDS_SUPPORT_MAX_AXIAL, {}, {}},
    {"supports", kSpanForces, IDS_SUPPORT_MAX_MOMENT, {}, {}},
};

class ResultSketchTest : public FigureFixture {};

TEST_F(ResultSketchTest, TheFocusedColumnHighlightsItsPartAlone)
{
    ExpectFocusedParts(kResultFocusCases, MakeResultSketch, Colour(colourSelectedObject));
}

// Supports filled in colour 10, the beam in 9, outlines in 8; the forces'
// symbols in 11; the deflected line dashed in 8.
TEST_F(ResultSketchTest, TheSketchesTakeTheGraphicColoursByNumber)
{
    // Comes before the drawing, since colours are compared by value and two numbers with the same
    // value could not be told apart.
    DistinctColours();
    for (const char* pszName : {"forces", "displacements", "supports"}) {
        SCOPED_TRACE(pszName);
        // SetHelp is not called here, so no column has the focus and the symbols are expected in
        // their plain colours.
        std::unique_ptr<CSkisseTegneInfo> pSketch = MakeResultSketch(pszName);
        SRecordedSketch drawn(500, 500);
        pSketch->Draw(nullptr, drawn.drawing);
        std::vector<COLORREF> fills;
        // The fills of both shapes are pooled; the support and span colours must each occur at
        // least once, in either shape.
        for (const char* pszOp : {"Polygon", "Rectangle"})
            for (const QvRecordedCall& call : drawn.dc.CallsOf(pszOp)) {
                EXPECT_EQ(call.pen.lopnColor, Colour(colourSectionOutline));
                fills.push_back(call.brush.lbColor);
            }
        EXPECT_NE(std::find(fills.begin(), fills.end(), Colour(colourSupport)), fills.end());
        EXPECT_NE(std::find(fills.begin(), fills.end(), Colour(colourSpan)), fills.end());
        for (const QvRecordedCall& call : drawn.dc.CallsOf("TextOut"))
            EXPECT_EQ(call.crText, Colour(pszName == std::string("displacements") ? colourDimensionText
                                                                                   : colourPointLoad))
                << call.text;
    }
    // Drawn on its own because arcs in the other two sketches are moment symbols, not the
    // deflected line.
    CForskyvningerTegneInfo displacements;
    SRecordedSketch drawn(500, 500);
    displacements.Draw(nullptr, drawn.drawing);
    const std::vector<QvRecordedCall> arcs = drawn.dc.CallsOf("Arc");
    // Without a fixed count, a sketch with no arcs would pass the loop below unchecked.
    ASSERT_EQ(arcs.size(), 4u);
    for (const QvRecordedCall& arc : arcs) {
        EXPECT_EQ(arc.pen.lopnColor, Colour(colourSectionOutline));
        EXPECT_EQ(arc.pen.lopnStyle, UINT(PS_DASH));
    }
}

TEST_F(ResultSketchTest, EverySketchFillsThePictureAndLeavesTheDrawingAsItFoundIt)
{
    CSketchPane pane(400, 400);
    const COLORREF pen = RGB(1, 2, 3), brush = RGB(4, 5, 6), text = RGB(7, 8, 9);
    for (const char* pszName : {"forces", "displacements", "supports"}) {
        SCOPED_TRACE(pszName);
        std::unique_ptr<CSkisseTegneInfo> pSketch = MakeResultSketch(pszName);
        // Gives the forces sketch a highlighted part, so the restoring of the pen is also tested
        // after a highlight.
        pSketch->SetHelp(nullptr, 0, kSpanForces, IDS_SPAN_MF);
        SRecordedSketch drawn(400, 400);
        // Selected before Draw, in colours chosen only for this test, so that one left behind by
        // the sketch shows up.
        drawn.drawing.SelectPen(int(PS_SOLID), 3, pen, TRUE);
        drawn.drawing.SelectSolidBrush(brush, TRUE);
        drawn.drawing.SetTextColor(text, TRUE);
        pSketch->Draw(pane.Wnd(), drawn.drawing);
        // The same eight numbers are expected for all three sketches, so they must share one
        // picture setting.
        EXPECT_EQ(drawn.drawing.picture, (std::vector<float>{500, 500, 10, 100, 100, 1100, 1100, 52}));
        // What Draw left selected is seen only by drawing again: this rectangle and text are
        // recorded with the current pen, brush and text colour.
        drawn.drawing.Rectangle(0, 0, 10, 10);
        drawn.drawing.TextOut(0, 0, "x");
        // The last rectangle is the probe just drawn; earlier ones may belong to the sketch.
        const QvRecordedCall after = drawn.dc.CallsOf("Rectangle").back();
        EXPECT_EQ(after.pen.lopnColor, pen);
        EXPECT_EQ(after.brush.lbColor, brush);
        EXPECT_EQ(drawn.dc.CallsOf("TextOut").back().crText, text);
        SaveSketchPicture(*pSketch, pane, std::string("ResultSketch_") + pszName);
    }
}

} // namespace
