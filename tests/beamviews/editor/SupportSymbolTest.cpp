// The support symbols as drawn: each kind's primitives pinned in world
// coordinates (a pixel of tolerance), at an inner support and at the
// first one.
#include "tests/beamviews/editor/EditorTestSupport.h"

#include "beamviews/editor/SupportFigObj.h"
#include "drawing/graphics/QvDrawObject.h"
#include "drawing/graphics/FigureDCDrawing.h"
#include "framework/document/QmtDocument.h"
#include "framework/undo/QvUndoList.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Node = CKnuteOpplKBElem;

// One expected drawing call: op must equal the recorded call's name, and the points are in world
// units. ExpectDrawn flattens them to x, y pairs, so their number and order must match the call's
// arguments.
struct SPrimitive {
    std::string op;
    std::vector<CQvPoint> points;
};

} // namespace

// DrawSupport records what one support draws and ExpectDrawn compares that list with a case's
// primitives index by index, so the cases must list their primitives in drawing order.
class SupportSymbolTest : public EditorFixture {
protected:
    // The primitives of the support's symbol, drawn alone.
    std::vector<QvRecordedCall> DrawSupport(int nSupport)
    {
        CRecordingDC dc;
        CFigureDCDrawing drawing;
        drawing.AttachDC(&dc, FALSE);
        // The drawing gets its DC and its figure before PrepareDraw, and the support draws only
        // after that, through the same drawing object.
        drawing.SetFigure(pFigure);
        pFigure->PrepareDraw(&drawing);
        pFigure->GetSupportAt(nSupport)->Draw(&drawing);
        // Only shape calls are kept, in recorded order; others, such as pen changes or MoveTo,
        // would shift the indexes. The calls are copied because dc ends with this function.
        std::vector<QvRecordedCall> shapes;
        for (const QvRecordedCall& call : dc.Calls())
            if (call.op == "Polygon" || call.op == "Ellipse" || call.op == "Arc" || call.op == "LineTo" ||
                call.op == "Polyline")
                shapes.push_back(call);
        return shapes;
    }
    // The call's device points against the expected world points; the
    // boxes of ellipses and arcs are compared corner by corner.
    void ExpectDrawn(const std::vector<QvRecordedCall>& calls, const std::vector<SPrimitive>& expected)
    {
        // A fatal assertion leaves only this helper, which keeps the loop from indexing past the
        // shorter list while the test still reaches its cleanup. With nothing expected, as for the
        // spring, this is the whole check.
        ASSERT_EQ(calls.size(), expected.size());
        for (std::size_t i = 0; i < calls.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(calls[i].op, expected[i].op);
            std::vector<int> want;
            for (const CQvPoint& p : expected[i].points) {
                const POINT d = Device(p.x, p.y);
                want.push_back(d.x);
                want.push_back(d.y);
            }
            std::vector<int> got = calls[i].args;
            // A polygon is recorded with its count of polygons and of points.
            if (calls[i].op == "Polygon" && got.size() >= 2)
                got.erase(got.begin(), got.begin() + 2);
            // A LineTo recorded with its end point alone is compared with the expected end alone:
            // of (x - 60, y - 60) to (x - 60, y - 120) only the second point stays.
            if (calls[i].op == "LineTo" && got.size() == 2 && want.size() == 4)
                want.erase(want.begin(), want.begin() + 2);
            // Checked after the trimming above, since the box sorting and the last loop index both
            // lists alike.
            ASSERT_EQ(got.size(), want.size()) << calls[i].op;
            // The same box may be given from either corner, and world y grows upwards while device
            // y grows downwards, so both boxes are put in left, top, right, bottom order. An arc's
            // start and end points, values 4 to 7, keep their order because swapping them would
            // mean another arc.
            if (calls[i].op == "Ellipse" || calls[i].op == "Arc") {
                for (std::vector<int>* pBox : {&got, &want}) {
                    auto& box = *pBox;
                    const int l = std::min(box[0], box[2]), r = std::max(box[0], box[2]);
                    const int t = std::min(box[1], box[3]), b = std::max(box[1], box[3]);
                    box[0] = l, box[1] = t, box[2] = r, box[3] = b;
                }
            }
            for (std::size_t k = 0; k < got.size(); ++k)
                EXPECT_LE(std::abs(got[k] - want[k]), 1) << calls[i].op << " value " << k;
        }
    }
};

TEST_F(SupportSymbolTest, EveryKindDrawsItsSymbol)
{
    struct SCase {
        const char* pszName;
        int nKind;
        int nSupport;
        std::vector<SPrimitive> primitives;
    };
    // Support 1 stands where the first span of 4000 ends.
    const float x = 4000.0f, y = -150.0f;
    // Spans of 4000, 6000 and 2000 put supports 0 to 3 at 0, 4000, 10000 and 12000. The fixed
    // support is a vertical line from -300 to 150 with five hatches 75 apart, the first from 37.5
    // to 112.5. They lie outside the beam: towards 12100 at the last support, towards -100 at the
    // first.
    const SCase cases[] = {
        {"free end", Node::kindCantilever, 3, {{"Polyline", {{11900, y}, {12100, y}, {12100, y - 200}, {11900, y - 200}}}}},
        {"simple", Node::kindSimple, 1, {{"Polygon", {{x, y}, {x + 100, y - 200}, {x - 100, y - 200}}}}},
        {"spring", Node::kindSpring, 1, {}},
        {"roller", Node::kindRoller, 1,
         {{"Polygon", {{x, y}, {x + 100, y - 200}, {x - 100, y - 200}}},
          {"Ellipse", {{x - 100, y - 200}, {x - 20, y - 280}}},
          {"Ellipse", {{x + 20, y - 200}, {x + 100, y - 280}}}}},
        {"side", Node::kindLateral, 1,
         {{"Polygon", {{x, y + 270}, {x + 100, y + 470}, {x - 100, y + 470}}},
          {"Ellipse", {{x - 100, y + 550}, {x - 20, y + 470}}},
          {"Ellipse", {{x + 20, y + 550}, {x + 100, y + 470}}},
          {"LineTo", {{x, y + 270}, {x, y + 150}}}}},
        {"user", Node::kindUser, 1,
         {{"Ellipse", {{x - 150, y}, {x + 150, y - 300}}},
          {"Arc", {{x - 150, y + 60}, {x + 150, y - 240}, {x - 150, y - 150}, {x + 150, y - 150}}},
          {"LineTo", {{x - 60, y - 60}, {x - 60, y - 120}}},
          {"LineTo", {{x + 60, y - 60}, {x + 60, y - 120}}}}},
        {"fixed inside", Node::kindFixed, 3,
         {{"LineTo", {{12000, y - 150}, {12000, 150}}},
          {"LineTo", {{12100, 150 - 1.5f * 75}, {12000, 150 - 0.5f * 75}}},
          {"LineTo", {{12100, 150 - 2.5f * 75}, {12000, 150 - 1.5f * 75}}},
          {"LineTo", {{12100, 150 - 3.5f * 75}, {12000, 150 - 2.5f * 75}}},
          {"LineTo", {{12100, 150 - 4.5f * 75}, {12000, 150 - 3.5f * 75}}},
          {"LineTo", {{12100, 150 - 5.5f * 75}, {12000, 150 - 4.5f * 75}}}}},
        {"fixed first", Node::kindFixed, 0,
         {{"LineTo", {{0, y - 150}, {0, 150}}},
          {"LineTo", {{-100, 150 - 1.5f * 75}, {0, 150 - 0.5f * 75}}},
          {"LineTo", {{-100, 150 - 2.5f * 75}, {0, 150 - 1.5f * 75}}},
          {"LineTo", {{-100, 150 - 3.5f * 75}, {0, 150 - 2.5f * 75}}},
          {"LineTo", {{-100, 150 - 4.5f * 75}, {0, 150 - 3.5f * 75}}},
          {"LineTo", {{-100, 150 - 5.5f * 75}, {0, 150 - 4.5f * 75}}}}},
        {"column below", Node::kindColumnBelow, 1,
         {{"Polygon", {{x, y}, {x, y}, {x + 75, y}, {x + 75, y - 400}, {x - 75, y - 400}, {x - 75, y}, {x, y}}}}},
        {"column above", Node::kindColumnAbove, 1,
         {{"Polygon", {{x, y + 150}, {x + 75, y + 150}, {x + 75, y + 550}, {x - 75, y + 550}, {x - 75, y + 150},
                       {x, y + 150}}}}},
        // At the first support only a right span: the halves step by 75.
        {"columns at the start", Node::kindColumns, 0,
         {{"Polygon", {{0, y}, {0, y}, {75, y}, {75, y - 400}, {-75, y - 400}, {-75, y + 75}, {0, y + 75}}},
          {"Polygon", {{0, y + 150}, {75, y + 150}, {75, y + 550}, {-75, y + 550}, {-75, y + 75}, {0, y + 75}}}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Spans({4000.0f, 6000.0f, 2000.0f});
        // The kind is set before Show, so the view comes up with the symbol under test.
        Node(c.nSupport)->SetSupportKind(c.nKind);
        Show();
        ExpectDrawn(DrawSupport(c.nSupport), c.primitives);
        // Each case needs a fresh fixture. The window is destroyed and its pointer cleared first,
        // so that TearDown does not meet a dead view.
        pView->DestroyWindow();
        pView = nullptr;
        EditorFixture::TearDown();
        // Also runs after the last case, because the test framework calls TearDown once more when
        // the body ends.
        SetUp();
    }
}
