/*
 * Draws sketches into a recording device and compares the calls made in the highlight with figures
 * given in world coordinates. The drawing that made the recording also maps the expected
 * coordinates to the device, so a sketch must be drawn before its recording is compared. A table
 * of focus cases goes through ExpectFocusedParts and ExpectFocusedPart to ExpectHighlighted, which
 * judges texts, filled figures and lines. For the eye, the same sketches can be drawn into an
 * image in the size of a real pane and saved.
 */
#include "tests/beamviews/figures/FigureTestSupport.h"

#include "platform/gfx/ImageDC.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>

// Looked up at the time of the call, so it follows DistinctColours. A number outside the table, a
// negative one included, throws.
COLORREF FigureFixture::Colour(int nColour) const
{
    return app->GetColours().at(std::size_t(nColour));
}

// Writes into the running program's own table, so it must come before the drawing that is to show
// the colours. Red is the number plus one: colour 23 becomes RGB(24, 100, 200). Up to 256 colours
// stay different, as red is one byte.
void FigureFixture::DistinctColours()
{
    std::vector<COLORREF>& colours = app->GetColours();
    for (std::size_t n = 0; n < colours.size(); ++n)
        colours[n] = RGB(int(n) + 1, 100, 200);
}

void CPictureDrawing::BeginPicture(int nWidth, int nHeight, int nMarginX, int nMarginY, float fOffsetX,
                                   float fOffsetY, float fWorldWidth, float fWorldHeight, DWORD dwFlags)
{
    // The y margin is left out, so there are eight values, and tests list them in this order. A
    // later picture on the same drawing replaces them.
    picture = {float(nWidth), float(nHeight), float(nMarginX), fOffsetX, fOffsetY, fWorldWidth, fWorldHeight,
               float(dwFlags)};
    CClientDCDrawing::BeginPicture(nWidth, nHeight, nMarginX, nMarginY, fOffsetX, fOffsetY, fWorldWidth,
                                   fWorldHeight, dwFlags);
}

// Texts are judged by their text colour alone, everything else by the pen. A filled figure thus
// counts by its outline, whatever its brush. The order of the calls is kept.
std::vector<QvRecordedCall> SRecordedSketch::Highlighted(COLORREF crHighlight) const
{
    std::vector<QvRecordedCall> calls;
    for (const QvRecordedCall& call : dc.Calls()) {
        const bool bText = call.op == "TextOut";
        if ((bText && call.crText == crHighlight) ||
            (!bText && call.pen.lopnWidth.x == 2 && call.pen.lopnColor == crHighlight))
            calls.push_back(call);
    }
    return calls;
}

RECT CallBox(const QvRecordedCall& call)
{
    // Polygons lead with their counts.
    std::size_t nFirst = 0;
    // The first argument tells how many counts follow before the points. With one count the points
    // start at index 2.
    if (call.op == "Polygon" || call.op == "PolyPolygon")
        nFirst = std::size_t(1 + call.args.at(0));
    // Starts inside out so that the first point sets all four sides. A call without points returns
    // it that way.
    RECT box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (std::size_t i = nFirst; i + 1 < call.args.size(); i += 2) {
        box.left = std::min(box.left, call.args[i]);
        box.right = std::max(box.right, call.args[i]);
        box.top = std::min(box.top, call.args[i + 1]);
        box.bottom = std::max(box.bottom, call.args[i + 1]);
    }
    return box;
}

namespace {

// World coordinates are rounded to whole pixels, which can shift an edge by one.
bool Near(int a, int b)
{
    return std::abs(a - b) <= 1;
}

bool IsFilled(const std::string& op)
{
    return op == "Rectangle" || op == "Ellipse" || op == "Polygon";
}

// Ticks and arrow heads reach this far from a part's lines, in pixels.
constexpr int kReach = 25;

} // namespace

// A line must run in the expected direction, from the first point to the second. Other figures are
// compared by their bounding box, so their two corners may be given in either order.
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

// The expected texts must come sorted, since only the recorded ones are sorted here. Filled
// figures are counted exactly, while extra lines are allowed as long as they stay near the
// expected figures.
void ExpectHighlighted(const SRecordedSketch& sketch, COLORREF crHighlight, const std::vector<std::string>& texts,
                       const std::vector<SExpectedFigure>& figures)
{
    const std::vector<QvRecordedCall> marked = sketch.Highlighted(crHighlight);
    std::vector<std::string> shown;
    std::size_t nFilled = 0;
    for (const QvRecordedCall& call : marked) {
        if (call.op == "TextOut")
            shown.push_back(call.text);
        nFilled += IsFilled(call.op) ? 1 : 0;
    }
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, texts);
    EXPECT_EQ(nFilled, std::size_t(std::count_if(figures.begin(), figures.end(),
                                                 [](const SExpectedFigure& f) { return IsFilled(f.pszOp); })));
    // The area around all expected figures, inside out to begin with. If no figure is expected it
    // stays so, and any highlighted line or figure then fails the check below.
    RECT area{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const SExpectedFigure& expected : figures) {
        EXPECT_TRUE(std::any_of(marked.begin(), marked.end(),
                                [&](const QvRecordedCall& call) { return Matches(call, expected, sketch); }))
            << expected.pszOp << " " << expected.x1 << "," << expected.y1 << " - " << expected.x2 << ","
            << expected.y2;
        const POINT a = sketch.Device(expected.x1, expected.y1);
        const POINT b = sketch.Device(expected.x2, expected.y2);
        // Both points go into every side, because upward world y turns top and bottom around on
        // the device.
        area = RECT{std::min({area.left, a.x, b.x}), std::min({area.top, a.y, b.y}), std::max({area.right, a.x, b.x}),
                    std::max({area.bottom, a.y, b.y})};
    }
    for (const QvRecordedCall& call : marked) {
        // Texts were compared by content above; their place is not tested.
        if (call.op == "TextOut")
            continue;
        const RECT box = CallBox(call);
        EXPECT_TRUE(box.left >= area.left - kReach && box.right <= area.right + kReach &&
                    box.top >= area.top - kReach && box.bottom <= area.bottom + kReach)
            << call.op << " away from the part";
    }
}

void ExpectFocusedPart(CSkisseTegneInfo& rSketch, int nControl, int nHelp, COLORREF crHighlight,
                       const std::vector<std::string>& texts, const std::vector<SExpectedFigure>& figures)
{
    // The focus must be set before drawing, as it decides which part is highlighted. The sketch
    // gets no window here, only the drawing of 500 x 500.
    rSketch.SetHelp(nullptr, 0, nControl, nHelp);
    SRecordedSketch sketch(500, 500);
    rSketch.Draw(nullptr, sketch.drawing);
    EXPECT_FALSE(rSketch.IsHighlighted()) << "the highlight ends with the last part";
    ExpectHighlighted(sketch, crHighlight, texts, figures);
}

CSketchPane::CSketchPane(int cx, int cy)
{
    // The frame is 100 larger each way to leave room for its borders and title. The pane is a
    // child without a border, so its client area is cx by cy.
    m_pFrame = new CFrameWnd;
    m_pFrame->Create("Skisse", WS_OVERLAPPEDWINDOW, RECT{0, 0, cx + 100, cy + 100}, nullptr, 0);
    m_pane.Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, cx, cy}, m_pFrame, 1, nullptr);
}

CSketchPane::~CSketchPane()
{
    // The pane's window goes with its parent, and the frame object deletes itself, so it must not
    // be deleted here as well.
    m_pFrame->DestroyWindow();
}

// The image takes its size from the pane's client area and is filled before drawing, so that the
// sketch has a background. The sketch is drawn with the focus it has at the time.
void SaveSketchPicture(CTegneInfo& rInfo, CSketchPane& pane, const std::string& name)
{
    RECT client{0, 0, 0, 0};
    pane.Wnd()->GetClientRect(&client);
    const std::filesystem::path folder(QV_TEST_OUTPUT_DIR);
    std::filesystem::create_directories(folder);
    CImageDC image(client.right, client.bottom);
    image.FillSolidRect(&client, RGB(255, 255, 128));
    CClientDCDrawing drawing(&image, FALSE, client.right, client.bottom);
    rInfo.Draw(pane.Wnd(), drawing);
    EXPECT_TRUE(image.SavePng((folder / (name + ".png")).string().c_str())) << name;
}

void ExpectFocusedParts(std::span<const SFocusCase> cases,
                        const std::function<std::unique_ptr<CSkisseTegneInfo>(const std::string&)>& makeSketch,
                        COLORREF crHighlight)
{
    for (const SFocusCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pszSketch << " (" << c.nControl << ", " << c.nHelp << ")");
        // Each case gets a sketch of its own, which lives until the call is done. makeSketch must
        // not return null.
        ExpectFocusedPart(*makeSketch(c.pszSketch), c.nControl, c.nHelp, crHighlight, c.texts, c.figures);
    }
}
