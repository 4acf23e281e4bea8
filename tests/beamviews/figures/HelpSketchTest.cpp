// The help sketches of the main geometry, the loads and the segments: the
// part that the focused input describes is drawn with the highlight pen,
// nothing else is; the colours come from the graphic colours by number.
// Each sketch is left as a picture in the screenshots folder.
#include "tests/beamviews/figures/FigureTestSupport.h"

#include "beamviews/figures/AvsnittTegneInfo.h"
#include "beamviews/figures/BeamColours.h"
#include "beamviews/figures/HovedGeomTegneInfo.h"
#include "beamviews/figures/HovedLastTegneInfo.h"
#include "resources/beamfigures_resourcesIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

namespace {

// A figure expected with the highlight pen, in world coordinates: a line
// from the first to the second point, or the box of a filled figure.
struct SExpectedFigure {
    const char* pszOp;
    float x1, y1, x2, y2;
};

struct SFocusCase {
    const char* pszSketch;
    int nControl;
    int nHelp;
    std::vector<std::string> texts; // sorted
    std::vector<SExpectedFigure> figures;
};

std::unique_ptr<CSkisseTegneInfo> MakeSketch(const std::string& name)
{
    if (name == "geometry")
        return std::make_unique<CHovedGeomTegneInfo>();
    if (name == "loads")
        return std::make_unique<CHovedLastTegneInfo>();
    return std::make_unique<CAvsnittTegneInfo>();
}

const int kSupports = IDC_KB_SUPPORT_GRID, kSpans = IDC_KB_SPAN_GRID, kLoads = IDC_KB_LOAD_GRID,
          kSegments = IDC_KB_SEGMENT_GRID;

const SFocusCase kFocusCases[] = {
    {"geometry", kSupports, IDS_KB_HELP_NODE_X, {"X(mm)"}, {{"LineTo", 0, -100, 800, -100}}},
    {"geometry", kSupports, IDS_NODE_SUPPORT_TYPE, {}, {{"Rectangle", 700, 0, 900, 350}}},
    {"geometry", kSupports, IDS_NODE_WIDTH, {"Xb(mm)"}, {{"LineTo", 150, 850, 350, 850}}},
    {"geometry", kSupports, IDS_NODE_DEVIATION, {"Avvik(mm)"}, {{"LineTo", 800, 600, 900, 600}}},
    {"geometry", kSpans, IDS_NODE_SPAN_LENGTH, {"L(mm)"}, {{"LineTo", 250, -50, 800, -50}}},
    {"geometry", kSpans, IDS_NODE_AXIS_DISTANCE, {"S(mm)"}, {{"LineTo", -50, 550, -50, 400}}},
    {"geometry", kSupports, IDS_NODE_COLUMN_BELOW, {}, {{"LineTo", 100, 150, 400, 150}}},
    {"geometry", kSupports, IDS_NODE_COLUMN_ABOVE, {}, {{"LineTo", 100, 750, 400, 750}}},
    {"geometry", kSpans, IDS_NODE_GEOMETRY_NAME, {}, {{"LineTo", 450, 300, 450, 600}}},
    {"geometry", kSpans, IDS_NODE_GEOMETRY_TYPE, {}, {{"LineTo", 450, 300, 450, 600}}},
    {"geometry", kSpans, IDS_KB_HELP_GEOMETRY_ID, {}, {{"LineTo", 450, 300, 450, 600}}},
    // A column of the other grid, a column without a help id, another view.
    {"geometry", kSpans, IDS_KB_HELP_NODE_X, {}, {}},
    {"geometry", kSupports, -1, {}, {}},
    {"geometry", IDC_KB_LOAD_GRID, IDS_NODE_SPAN_LENGTH, {}, {}},
    {"loads", kLoads, IDS_LOAD_SPAN, {}, {{"Rectangle", 200, 100, 900, 150}}},
    {"loads",
     kLoads,
     IDS_LOAD_POSITION,
     {"x1 (mm)", "x1 (mm)"},
     {{"LineTo", 200, 225, 300, 225}, {"LineTo", 200, 525, 500, 525}}},
    {"loads",
     kLoads,
     IDS_LOAD_VALUE,
     {"q1/P/M", "q1/P/M"},
     {{"LineTo", 225, 300, 225, 500}, {"LineTo", 425, 600, 425, 800}}},
    {"loads", kLoads, IDS_LOAD_EXTENT, {"x2 (mm)"}, {{"LineTo", 300, 225, 700, 225}}},
    {"loads", kLoads, IDS_LOAD_VALUE2, {"q2(kN/m)"}, {{"LineTo", 775, 300, 775, 400}}},
    {"loads", kLoads, IDS_LOAD_KIND, {}, {{"Polygon", 300, 300, 700, 500}, {"LineTo", 500, 800, 500, 600}}},
    {"loads", kSupports, IDS_NODE_SUPPORT_TYPE, {}, {}},
    {"segments", kSegments, IDS_KB_HELP_SEGMENT_START, {"x1 (mm)"}, {{"LineTo", 0, -50, 150, -50}}},
    {"segments", kSegments, IDS_KB_HELP_SEGMENT_END, {"x2 (mm)"}, {{"LineTo", 0, -100, 750, -100}}},
    {"segments", kSegments, IDS_KB_HELP_SEGMENT_GEOMETRY, {}, {{"LineTo", 400, 400, 400, 600}}},
    {"segments", kSegments, IDS_KB_HELP_SEGMENT_HINGE, {}, {{"Ellipse", 700, 450, 750, 500}}},
    {"segments", kSegments, IDS_KB_HELP_SEGMENT_HINGE_H, {}, {{"Ellipse", 700, 450, 750, 500}}},
    // A focus with the same id for control and column names the part by it.
    {"segments",
     IDS_KB_HELP_SEGMENT_GEOMETRY,
     IDS_KB_HELP_SEGMENT_GEOMETRY,
     {},
     {{"LineTo", 400, 400, 400, 600}}},
};

bool Near(int a, int b)
{
    return std::abs(a - b) <= 1;
}

bool Matches(const QvRecordedCall& call, const SExpectedFigure& expected, const SRecordedSketch& sketch)
{
    if (call.op != expected.pszOp)
        return false;
    const POINT a = sketch.Device(expected.x1, expected.y1);
    const POINT b = sketch.Device(expected.x2, expected.y2);
    if (call.op == "LineTo")
        return Near(call.args[0], a.x) && Near(call.args[1], a.y) && Near(call.args[2], b.x) &&
               Near(call.args[3], b.y);
    const RECT box = CallBox(call);
    return Near(box.left, std::min(a.x, b.x)) && Near(box.right, std::max(a.x, b.x)) &&
           Near(box.top, std::min(a.y, b.y)) && Near(box.bottom, std::max(a.y, b.y));
}

bool IsFilled(const std::string& op)
{
    return op == "Rectangle" || op == "Ellipse" || op == "Polygon";
}

} // namespace

class HelpSketchTest : public FigureFixture {};

TEST_F(HelpSketchTest, TheFocusedInputHighlightsItsPartAlone)
{
    const COLORREF highlight = Colour(colourSelectedObject);
    for (const SFocusCase& c : kFocusCases) {
        SCOPED_TRACE(testing::Message() << c.pszSketch << " (" << c.nControl << ", " << c.nHelp << ")");
        std::unique_ptr<CSkisseTegneInfo> pSketch = MakeSketch(c.pszSketch);
        pSketch->SetHelp(nullptr, 0, c.nControl, c.nHelp);
        SRecordedSketch sketch(500, 500);
        pSketch->Draw(nullptr, sketch.drawing);
        EXPECT_FALSE(pSketch->IsHighlighted()) << "the highlight ends with the last part";

        const std::vector<QvRecordedCall> marked = sketch.Highlighted(highlight);
        std::vector<std::string> texts;
        std::size_t nFilled = 0;
        for (const QvRecordedCall& call : marked) {
            if (call.op == "TextOut")
                texts.push_back(call.text);
            nFilled += IsFilled(call.op) ? 1 : 0;
        }
        std::sort(texts.begin(), texts.end());
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(nFilled, std::size_t(std::count_if(c.figures.begin(), c.figures.end(),
                                                     [](const SExpectedFigure& f) { return IsFilled(f.pszOp); })));
        for (const SExpectedFigure& expected : c.figures)
            EXPECT_TRUE(std::any_of(marked.begin(), marked.end(),
                                    [&](const QvRecordedCall& call) { return Matches(call, expected, sketch); }))
                << expected.pszOp << " " << expected.x1 << "," << expected.y1 << " - " << expected.x2 << ","
                << expected.y2;
        // Ticks and arrow heads stay near the part's own figures.
        RECT area{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (const SExpectedFigure& expected : c.figures) {
            const POINT a = sketch.Device(expected.x1, expected.y1);
            const POINT b = sketch.Device(expected.x2, expected.y2);
            area = RECT{std::min({area.left, a.x, b.x}), std::min({area.top, a.y, b.y}),
                        std::max({area.right, a.x, b.x}), std::max({area.bottom, a.y, b.y})};
        }
        for (const QvRecordedCall& call : marked) {
            if (call.op == "TextOut")
                continue;
            const RECT box = CallBox(call);
            EXPECT_TRUE(box.left >= area.left - 25 && box.right <= area.right + 25 && box.top >= area.top - 25 &&
                        box.bottom <= area.bottom + 25)
                << call.op << " outside the part";
        }
    }
}

// Outlines in colour 8, beam fill 9, supports 10, dimensions 2 with texts
// in 3, marks 4, the load 14 and the highlighted part 23.
TEST_F(HelpSketchTest, SketchesTakeTheGraphicColoursByNumber)
{
    DistinctColours();
    CHovedGeomTegneInfo geometry;
    geometry.SetHelp(nullptr, 0, kSupports, IDS_NODE_WIDTH);
    SRecordedSketch drawn(500, 500);
    geometry.Draw(nullptr, drawn.drawing);

    const auto rectangle = [&](float x1, float y1, float x2, float y2) -> std::optional<QvRecordedCall> {
        for (const QvRecordedCall& call : drawn.dc.CallsOf("Rectangle"))
            if (Matches(call, {"Rectangle", x1, y1, x2, y2}, drawn))
                return call;
        return std::nullopt;
    };
    const std::optional<QvRecordedCall> pColumn = rectangle(150, 0, 350, 800);
    const std::optional<QvRecordedCall> pBeam = rectangle(250, 350, 900, 550);
    ASSERT_TRUE(pColumn && pBeam);
    EXPECT_EQ(pColumn->pen.lopnColor, Colour(colourSectionOutline));
    EXPECT_EQ(pColumn->brush.lbColor, Colour(colourSupport));
    EXPECT_EQ(pBeam->brush.lbColor, Colour(colourSpan));
    for (const QvRecordedCall& call : drawn.dc.CallsOf("TextOut"))
        EXPECT_EQ(call.crText, call.text == "Xb(mm)" ? Colour(colourSelectedObject) : Colour(colourDimensionText))
            << call.text;
    std::vector<COLORREF> pens;
    for (const QvRecordedCall& call : drawn.dc.CallsOf("LineTo"))
        pens.push_back(call.pen.lopnColor);
    for (const int nColour : {colourDimensionLines, colourAxisLines, colourSelectedObject})
        EXPECT_NE(std::find(pens.begin(), pens.end(), Colour(nColour)), pens.end()) << nColour;

    CHovedLastTegneInfo loads;
    SRecordedSketch loadsDrawn(500, 500);
    loads.Draw(nullptr, loadsDrawn.drawing);
    const std::vector<QvRecordedCall> polygons = loadsDrawn.dc.CallsOf("Polygon");
    ASSERT_EQ(polygons.size(), 3u) << "two supports and the load";
    EXPECT_EQ(polygons[0].brush.lbColor, Colour(colourSupport));
    EXPECT_EQ(polygons[2].brush.lbColor, Colour(colourTrapezoidLoad));
    EXPECT_EQ(polygons[2].pen.lopnColor, Colour(colourTrapezoidLoad));
}

// The picture: x and y from -100 to 1000 (segments: y to 700) fill the
// pane.
TEST_F(HelpSketchTest, EverySketchFillsThePictureAndIsSaved)
{
    CSketchPane pane(400, 400);
    for (const char* pszName : {"geometry", "loads", "segments"}) {
        SCOPED_TRACE(pszName);
        std::unique_ptr<CSkisseTegneInfo> pSketch = MakeSketch(pszName);
        SRecordedSketch drawn(400, 400);
        pSketch->Draw(pane.Wnd(), drawn.drawing);
        const POINT low = drawn.Device(-100, -100);
        EXPECT_NEAR(low.x, 0, 12);
        EXPECT_GT(low.y, drawn.Device(0, 500).y) << "y upwards";
        SaveSketchPicture(*pSketch, pane, std::string("HelpSketch_") + pszName);
        pSketch->SetHelp(nullptr, 0, pszName == std::string("loads") ? kLoads : kSupports,
                         pszName == std::string("loads") ? IDS_LOAD_KIND : IDS_NODE_SUPPORT_TYPE);
        SaveSketchPicture(*pSketch, pane, std::string("HelpSketch_") + pszName + "_focused");
    }
}
