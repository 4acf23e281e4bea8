// The section sketches: the layout by the pane's shape, the dimensions of
// the column sketches that the column support view shows highlighted by
// the focused edit field, and every registered kind drawn. Each sketch is
// left as a picture in the screenshots folder.
#include "tests/beamviews/figures/FigureTestSupport.h"

#include "beamviews/figures/BeamColours.h"
#include "beamviews/figures/BetbjTegneInfoDB.h"
#include "beamviews/figures/BetbjTegneInfoS.h"
#include "resources/beamfigures_resourcesIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <tuple>

namespace {

// One row of the focus test: a sketch kind, the edit field in focus and what must then be drawn
// highlighted. A row with both lists empty expects no highlight at all.
struct SColumnCase {
    const CRuntimeClass* pClass;
    // Given to SetHelp with the help id -1, so the edit field alone has to choose the part.
    int nControl;
    // Compared with the sorted texts of the recording, so they stand in sorted order, and a text
    // drawn at both views is listed twice.
    std::vector<std::string> texts;
    // In the wide layout: the second view at (-400, 0).
    std::vector<SExpectedFigure> figures;
};

// The second view spans x from -400 to -200 and the section starts at 0, so a dimension shown at
// both views has two lines, as "h" does from -400 to -200 and from 0 to 200. The field of the
// other shape highlights nothing: the outer field on RSGeom and the width field on SSGeom.
const SColumnCase kColumnCases[] = {
    {RUNTIME_CLASS(CBetbjTegneInfoRSGeom), IDC_KB_COLUMN_WIDTH, {"b"}, {{"LineTo", -440, 50, -440, 150}}},
    {RUNTIME_CLASS(CBetbjTegneInfoRSGeom),
     IDC_KB_COLUMN_HEIGHT,
     {"h", "h"},
     {{"LineTo", -400, -40, -200, -40}, {"LineTo", 0, -40, 200, -40}}},
    {RUNTIME_CLASS(CBetbjTegneInfoRSGeom), IDC_KB_COLUMN_OUTER, {}, {}},
    {RUNTIME_CLASS(CBetbjTegneInfoSSGeom),
     IDC_KB_COLUMN_OUTER,
     {"dy", "dy"},
     {{"LineTo", -400, -80, -200, -80}, {"LineTo", 0, -40, 200, -40}}},
    {RUNTIME_CLASS(CBetbjTegneInfoSSGeom), IDC_KB_COLUMN_INNER, {"di"}, {{"LineTo", -350, -40, -250, -40}}},
    {RUNTIME_CLASS(CBetbjTegneInfoSSGeom), IDC_KB_COLUMN_WIDTH, {}, {}},
};

// The caller owns the new object. The cast is unchecked, so pClass must not be null and must
// derive from CBetbjTegneInfo.
std::unique_ptr<CBetbjTegneInfo> Make(const CRuntimeClass* pClass)
{
    return std::unique_ptr<CBetbjTegneInfo>(static_cast<CBetbjTegneInfo*>(pClass->CreateObject()));
}

} // namespace

class BetbjTegneInfoTest : public FigureFixture {};

// A pane narrower than tall has the second view above the section; a
// square or wide one has it to the left.
TEST_F(BetbjTegneInfoTest, ThePaneShapeChoosesTheLayout)
{
    // The values in the order CPictureDrawing keeps them: width, height, x margin, x offset, y
    // offset, world width, world height, flags. In the wide picture the offset 480 and the world
    // width 800 give x from -480 to 320, which takes in the second view at -400.
    const std::vector<float> tall{500, 1000, 40, 80, 80, 400, 800, 52};
    const std::vector<float> wide{1000, 500, 40, 480, 80, 800, 400, 52};
    for (const auto& [cx, cy, bWide] : {std::tuple{300, 600, false}, std::tuple{400, 400, true},
                                        std::tuple{600, 300, true}}) {
        SCOPED_TRACE(testing::Message() << cx << " x " << cy);
        CSketchPane pane(cx, cy);
        CBetbjTegneInfoRSGeom sketch;
        SRecordedSketch drawn(cx, cy);
        sketch.Draw(pane.Wnd(), drawn.drawing);
        EXPECT_EQ(drawn.drawing.picture, bWide ? wide : tall);
        // The second view: the column's side, 200 wide and 100 high.
        const float x0 = bWide ? -400.0f : 0.0f;
        const float y0 = bWide ? 0.0f : 400.0f;
        // World y points upwards, so the corner at y0 + 150 is the upper left one on the device,
        // and b is the lower right one.
        const POINT a = drawn.Device(x0, y0 + 150);
        const POINT b = drawn.Device(x0 + 200, y0 + 50);
        const std::vector<QvRecordedCall> rectangles = drawn.dc.CallsOf("Rectangle");
        // Other rectangles may be drawn too, so one at the right place is enough. A pixel either
        // way allows for rounding.
        EXPECT_TRUE(std::any_of(rectangles.begin(), rectangles.end(), [&](const QvRecordedCall& call) {
            const RECT box = CallBox(call);
            return std::abs(box.left - a.x) <= 1 && std::abs(box.top - a.y) <= 1 && std::abs(box.right - b.x) <= 1 &&
                   std::abs(box.bottom - b.y) <= 1;
        }));
        SaveSketchPicture(sketch, pane, "BetbjSketch_RSGeom_" + std::to_string(cx) + "x" + std::to_string(cy));
    }
}

TEST_F(BetbjTegneInfoTest, TheFocusedEditFieldHighlightsItsDimensions)
{
    // Wider than tall, so the sketches take the wide layout that the coordinates of kColumnCases
    // are given in.
    CSketchPane pane(600, 300);
    for (const SColumnCase& c : kColumnCases) {
        SCOPED_TRACE(testing::Message() << c.pClass->m_lpszClassName << " " << c.nControl);
        // A new sketch for each row, so that no focus is carried over from the row before.
        std::unique_ptr<CBetbjTegneInfo> pSketch = Make(c.pClass);
        pSketch->SetHelp(nullptr, 0, c.nControl, -1);
        SRecordedSketch sketch(600, 300);
        pSketch->Draw(pane.Wnd(), sketch.drawing);
        ExpectHighlighted(sketch, Colour(colourSelectedObject), c.texts, c.figures);
        // The highlight must have been switched off again by the time Draw returns.
        EXPECT_FALSE(pSketch->IsHighlighted());
    }
    CBetbjTegneInfoSSGeom circular;
    circular.SetHelp(nullptr, 0, IDC_KB_COLUMN_INNER, -1);
    SaveSketchPicture(circular, pane, "BetbjSketch_SSGeom_di");
}

// The kinds that nothing creates are found by name and draw their
// structure, without any dimension.
TEST_F(BetbjTegneInfoTest, EveryKindIsRegisteredAndDrawsItsStructure)
{
    CSketchPane pane(600, 300);
    for (const char* pszName : {"CBetbjTegneInfoRB", "CBetbjTegneInfoTB", "CBetbjTegneInfoVB", "CBetbjTegneInfoDek",
                                "CBetbjTegneInfoRS", "CBetbjTegneInfoSS"}) {
        SCOPED_TRACE(pszName);
        // The lookup goes by the registered name alone. Null and a foreign class are both ruled
        // out before Make, which casts without a check.
        const CRuntimeClass* pClass = CRuntimeClass::FromName(pszName);
        ASSERT_NE(pClass, nullptr);
        ASSERT_TRUE(pClass->IsDerivedFrom(RUNTIME_CLASS(CBetbjTegneInfo)));
        std::unique_ptr<CBetbjTegneInfo> pSketch = Make(pClass);
        SRecordedSketch sketch(600, 300);
        pSketch->Draw(pane.Wnd(), sketch.drawing);
        EXPECT_TRUE(sketch.dc.CallsOf("TextOut").empty());
        std::size_t nFilled = 0;
        for (const char* pszOp : {"Rectangle", "Polygon", "Ellipse"})
            nFilled += sketch.dc.CallsOf(pszOp).size();
        EXPECT_GE(nFilled, 2u) << "the section and its second view";
        bool bDashed = false;
        // Style and colour must be met by the same line; a dashed line in another colour is not
        // the cut.
        for (const QvRecordedCall& call : sketch.dc.CallsOf("LineTo"))
            bDashed = bDashed || (call.pen.lopnStyle == UINT(PS_DASH) &&
                                  call.pen.lopnColor == Colour(colourSectionOutline));
        EXPECT_TRUE(bDashed) << "the cut";
        // The first 15 characters are the common "CBetbjTegneInfo", so "CBetbjTegneInfoDek" is
        // saved as "BetbjSketch_Dek".
        SaveSketchPicture(*pSketch, pane, std::string("BetbjSketch_") + (pszName + 15));
    }
    // These can be created by name as well, but their recording must stay completely empty.
    for (const char* pszName : {"CBetbjTegneInfo", "CBetbjTegneInfoDB", "CBetbjTegneInfoS"}) {
        const CRuntimeClass* pClass = CRuntimeClass::FromName(pszName);
        ASSERT_NE(pClass, nullptr) << pszName;
        std::unique_ptr<CBetbjTegneInfo> pSketch = Make(pClass);
        SRecordedSketch sketch(600, 300);
        pSketch->Draw(pane.Wnd(), sketch.drawing);
        EXPECT_TRUE(sketch.dc.Calls().empty()) << pszName << " draws nothing";
    }
}
