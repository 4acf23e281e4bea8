// The help sketches of the main geometry, the loads and the segments: the
// part that the focused input describes is drawn with the highlight pen,
// nothing else is; the colours come from the graphic colours by number.
// Each sketch is left as a picture in the screenshots folder.
#include "tests/beamviews/figures/FigureTestSupport.h"

#include "beamviews/figures/AvsnittTegneInfo.h"
#include "beamviews/figures/BeamColours.h"
#include "beamviews/figures/BetbjTegneInfoS.h"
#include "beamviews/figures/HovedGeomTegneInfo.h"
#include "beamviews/figures/HovedLastTegneInfo.h"
#include "drawing/help/HelpDockingWnd.h"
#include "framework/help/QvHelpWindow.h"
#include "resources/beamfigures_resourcesIds.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Every name other than "geometry" and "loads" gives the segments sketch.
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

// Control and help id together choose the part, and the coordinates are those of each sketch's own
// world. The span length, for one, runs from 250 to 800: from the middle of the column (150 to
// 350) to the middle of the support (700 to 900). Several columns may share a part, as the
// geometry's name, type and id do. Parts shown with two dimensions repeat the text.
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

} // namespace

class HelpSketchTest : public FigureFixture {};

TEST_F(HelpSketchTest, TheFocusedInputHighlightsItsPartAlone)
{
    // The highlighted calls are found by this colour, read from the program's table as it stands.
    ExpectFocusedParts(kFocusCases, MakeSketch, Colour(colourSelectedObject));
}

// Outlines in colour 8, beam fill 9, supports 10, dimensions 2 with texts
// in 3, marks 4, the load 14 and the highlighted part 23.
TEST_F(HelpSketchTest, SketchesTakeTheGraphicColoursByNumber)
{
    // Comes before any drawing. In the ordinary table two numbers could have the same colour, and
    // a sketch using the wrong number would go unnoticed.
    DistinctColours();
    CHovedGeomTegneInfo geometry;
    // The width of the support is in focus, so "Xb(mm)" is the one text expected in the highlight
    // colour.
    geometry.SetHelp(nullptr, 0, kSupports, IDS_NODE_WIDTH);
    SRecordedSketch drawn(500, 500);
    geometry.Draw(nullptr, drawn.drawing);

    // Finds a rectangle by its place, whatever its colours, so that these can be tested
    // afterwards. Empty if there is none there.
    const auto rectangle = [&](float x1, float y1, float x2, float y2) -> std::optional<QvRecordedCall> {
        for (const QvRecordedCall& call : drawn.dc.CallsOf("Rectangle"))
            if (Matches(call, {"Rectangle", x1, y1, x2, y2}, drawn))
                return call;
        return std::nullopt;
    };
    const std::optional<QvRecordedCall> pColumn = rectangle(150, 0, 350, 800);
    const std::optional<QvRecordedCall> pBeam = rectangle(250, 350, 900, 550);
    // Both are needed below, and an empty optional must not be read.
    ASSERT_TRUE(pColumn && pBeam);
    EXPECT_EQ(pColumn->pen.lopnColor, Colour(colourSectionOutline));
    EXPECT_EQ(pColumn->brush.lbColor, Colour(colourSupport));
    EXPECT_EQ(pBeam->brush.lbColor, Colour(colourSpan));
    for (const QvRecordedCall& call : drawn.dc.CallsOf("TextOut"))
        EXPECT_EQ(call.crText, call.text == "Xb(mm)" ? Colour(colourSelectedObject) : Colour(colourDimensionText))
            << call.text;
    // Each of the three colours has to turn up on some line; how often and in what order does not
    // matter.
    std::vector<COLORREF> pens;
    for (const QvRecordedCall& call : drawn.dc.CallsOf("LineTo"))
        pens.push_back(call.pen.lopnColor);
    for (const int nColour : {colourDimensionLines, colourAxisLines, colourSelectedObject})
        EXPECT_NE(std::find(pens.begin(), pens.end(), Colour(nColour)), pens.end()) << nColour;

    // Drawn without a focus, so the load keeps its own colour instead of the highlight.
    CHovedLastTegneInfo loads;
    SRecordedSketch loadsDrawn(500, 500);
    loads.Draw(nullptr, loadsDrawn.drawing);
    const std::vector<QvRecordedCall> polygons = loadsDrawn.dc.CallsOf("Polygon");
    // The polygons are then taken by their place in the drawing order: the supports at 0 and 1,
    // the load at 2.
    ASSERT_EQ(polygons.size(), 3u) << "two supports and the load";
    EXPECT_EQ(polygons[0].brush.lbColor, Colour(colourSupport));
    EXPECT_EQ(polygons[2].brush.lbColor, Colour(colourTrapezoidLoad));
    // The outline has the colour of the fill, unlike the column, which is outlined in
    // colourSectionOutline.
    EXPECT_EQ(polygons[2].pen.lopnColor, Colour(colourTrapezoidLoad));
}

// The picture: a square of 500 inside margins of 10, x and y from -100 to
// 1000 (the segments' y to 700), held at the left.
TEST_F(HelpSketchTest, EverySketchFillsThePictureAndIsSaved)
{
    // Smaller than the picture of 500 x 500 that is expected below: the sketch asks for the same
    // picture size whatever the pane.
    CSketchPane pane(400, 400);
    for (const char* pszName : {"geometry", "loads", "segments"}) {
        SCOPED_TRACE(pszName);
        std::unique_ptr<CSkisseTegneInfo> pSketch = MakeSketch(pszName);
        SRecordedSketch drawn(400, 400);
        pSketch->Draw(pane.Wnd(), drawn.drawing);
        // From -100 to 700 is 800 for the segments, from -100 to 1000 is 1100 for the others. The
        // name is made a string because comparing two char pointers would compare addresses.
        const float height = pszName == std::string("segments") ? 800.0f : 1100.0f;
        // Width, height, margin, the two offsets, world width, world height and flags, as
        // CPictureDrawing keeps them.
        EXPECT_EQ(drawn.drawing.picture, (std::vector<float>{500, 500, 10, 100, 100, 1100, height, 52}));
        EXPECT_GT(drawn.Device(0, 0).y, drawn.Device(0, 500).y) << "y upwards";
        // Saved before the focus is set, so this is the plain sketch; the same object is then
        // drawn again with a focus.
        SaveSketchPicture(*pSketch, pane, std::string("HelpSketch_") + pszName);
        // The loads sketch gets a column of the load grid, the other two the support type.
        pSketch->SetHelp(nullptr, 0, pszName == std::string("loads") ? kLoads : kSupports,
                         pszName == std::string("loads") ? IDS_LOAD_KIND : IDS_NODE_SUPPORT_TYPE);
        SaveSketchPicture(*pSketch, pane, std::string("HelpSketch_") + pszName + "_focused");
    }
}

// The program's help window shows the sketch of the focused input: its
// text, and the support block in the highlight colour.
TEST_F(HelpSketchTest, TheHelpWindowShowsTheSketchOfTheFocusedInput)
{
    CHelpDockingWnd& help = app->Main()->GetHelpDockingWnd();
    ASSERT_TRUE(help.GetSafeHwnd());
    CHovedGeomTegneInfo geometry;
    // The help window keeps a pointer to the sketch, which is a local of this test. It has to be
    // given up before the test ends.
    QvShowNodeHelp(&geometry, 0x20000, IDS_MAIN_GEOMETRY, kSupports, IDS_NODE_SUPPORT_TYPE);
    CUiTest::ProcessEvents();
    EXPECT_EQ(help.GetInfo(), &geometry);
    // The panes lie below one another: the picture in row 0, the text of the focused column in row
    // 1 and the heading in row 2.
    EXPECT_EQ(help.GetSplitter().GetPane(1, 0)->GetWindowText(), "Oppleggstype");
    EXPECT_EQ(help.GetSplitter().GetPane(2, 0)->GetWindowText(), "Hovedgeometri");

    CWnd* pPicture = help.GetSplitter().GetPane(0, 0);
    const std::filesystem::path folder(QV_TEST_OUTPUT_DIR);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "HelpWindow_support_type.png").string();
    // The pixels are read back from this file below, so the test cannot go on without it.
    ASSERT_TRUE(CUiTest::SaveScreenshot(pPicture, path.c_str()));
    EXPECT_TRUE(CUiTest::SaveScreenshot(app->Main(), (folder / "HelpWindow_main.png").string().c_str()));
    const QImage image(QString::fromStdString(path));
    ASSERT_FALSE(image.isNull());
    int nRed = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Counts clearly red pixels, the ordinary highlight colour: (255, 0, 0) counts, (255,
            // 255, 128) does not. The comparison adds 1 or 0.
            nRed += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    // A low limit that shows the outline is there without fixing its exact length.
    EXPECT_GT(nRed, 40) << "the support block's outline";
    // Takes the sketch out of the help window while it still exists; otherwise the window would be
    // left pointing at a destroyed object.
    QvShowNodeHelp(nullptr, 0, 0, 0, 0);
}

// Every sketch, focused or not, leaves the pen, brush and text colour of
// the drawing as it found them.
TEST_F(HelpSketchTest, EverySketchLeavesTheDrawingAsItFoundIt)
{
    CSketchPane pane(400, 400);
    // Three different colours, so that one put back in place of another is noticed. The pen's
    // width of 3 differs from the 2 of the highlight pen.
    const COLORREF pen = RGB(1, 2, 3), brush = RGB(4, 5, 6), text = RGB(7, 8, 9);
    for (const char* pszName : {"CHovedGeomTegneInfo", "CHovedLastTegneInfo", "CAvsnittTegneInfo",
                                "CBetbjTegneInfoRSGeom", "CBetbjTegneInfoSSGeom", "CBetbjTegneInfoTB"}) {
        // Each sketch is tried with every control, including those of other sketches, and 0 stands
        // for no focus. Drawing a highlighted part and drawing none must both put everything back.
        for (const int nControl :
             {0, kSupports, kLoads, kSegments, int(IDC_KB_COLUMN_WIDTH), int(IDC_KB_COLUMN_OUTER)}) {
            SCOPED_TRACE(testing::Message() << pszName << " " << nControl);
            const CRuntimeClass* pClass = CRuntimeClass::FromName(pszName);
            ASSERT_NE(pClass, nullptr);
            // Both families of sketches derive from CTegneInfo, so they can be created by name,
            // drawn and deleted through it.
            std::unique_ptr<CTegneInfo> pSketch(static_cast<CTegneInfo*>(pClass->CreateObject()));
            // The first column of each grid, or the edit field.
            const int nHelp = nControl == kSupports ? IDS_KB_HELP_NODE_X
                              : nControl == kLoads  ? IDS_LOAD_SPAN
                              : nControl == kSegments ? IDS_KB_HELP_SEGMENT_START
                                                      : -1;
            pSketch->SetHelp(nullptr, 0, nControl, nHelp);
            SRecordedSketch drawn(400, 400);
            // Selected before the sketch is drawn, as the state it has to leave behind.
            drawn.drawing.SelectPen(int(PS_SOLID), 3, pen, TRUE);
            drawn.drawing.SelectSolidBrush(brush, TRUE);
            drawn.drawing.SetTextColor(text, TRUE);
            pSketch->Draw(pane.Wnd(), drawn.drawing);
            // The rectangle and the text are drawn with whatever is selected after the sketch, and
            // the recorded calls carry the pen, brush and text colour used.
            drawn.drawing.Rectangle(0, 0, 10, 10);
            drawn.drawing.TextOut(0, 0, "x");
            // The last rectangle is the one drawn by the test; those of the sketch come before it.
            const QvRecordedCall after = drawn.dc.CallsOf("Rectangle").back();
            EXPECT_EQ(after.pen.lopnColor, pen);
            EXPECT_EQ(after.pen.lopnWidth.x, 3);
            EXPECT_EQ(after.brush.lbColor, brush);
            EXPECT_EQ(drawn.dc.CallsOf("TextOut").back().crText, text);
            EXPECT_FALSE(pSketch->IsHighlighted());
        }
    }
}
