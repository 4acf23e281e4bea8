// Device drawing on the recording device (ten pixels a millimetre, so a
// size of 0.1 mm is one pixel) and on an image.
#include "drawing/ClientDCDrawing.h"
#include "platform/gfx/ImageDC.h"
#include "platform/gfx/RecordingDC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Draws on a device that records its calls and compares the numbers that reach it with device
// coordinates worked out by hand from a world whose y runs up. The fixture holds the one device
// that its drawings share, and each test makes its own drawing on it. Selections, bounds and
// recorded calls build up during a test, so the recorded calls are cleared before those of the
// next figure are counted. The last test draws on an image instead and looks at single pixels.
class DCDrawingTest : public testing::Test {
protected:
    // A window-like drawing: one world unit a pixel, y up.
    CClientDCDrawing Window(int w, int h) { return CClientDCDrawing(&dc, FALSE, w, h); }

    // Each recorded line carries four device numbers, start x and y and then end x and y. A MoveTo
    // is not in this list; it shows only as the start of the line after it.
    std::vector<QvRecordedCall> Lines() const { return dc.CallsOf("LineTo"); }

    CRecordingDC dc;
};

TEST_F(DCDrawingTest, WindowDrawingMapsTheWorldYUpOntoTheClientArea)
{
    CClientDCDrawing drawing(&dc, FALSE, 300, 200);
    EXPECT_EQ(drawing.WorldToDeviceX(0), 0);
    // The pixel rows run from 0 to 199, so y becomes 199 - y. World 0 is the bottom row and not
    // 200, which would lie just below the area.
    EXPECT_EQ(drawing.WorldToDeviceY(0), 199);
    EXPECT_EQ(drawing.WorldToDeviceX(299), 299);
    EXPECT_EQ(drawing.WorldToDeviceY(199), 0);
    EXPECT_FLOAT_EQ(drawing.DeviceToWorldY(0), 199);
    EXPECT_TRUE(drawing.HasDC());

    // 10 mm margins leave 100 x 0 pixels, made 100 x 10; the world of
    // 1000 x 500 then fits 20 x 10 of them.
    drawing.BeginPicture(0, 0, 100, 100, 100, 50, 1000, 500, 0);
    EXPECT_EQ(drawing.GetViewportHeight(), 10);
    EXPECT_EQ(drawing.GetViewportWidth(), 20);
    // Centring adds to the margin of 100 pixels: 100 + (100 - 20) / 2 = 140.
    EXPECT_EQ(drawing.GetMarginX(), 140);
    CQvPoint origin;
    EXPECT_TRUE(drawing.GetWorldOrigin(origin));
    EXPECT_EQ(origin.x, 100);

    drawing.BeginPicture(0, 0, 0, 0, 0, 0, 0, 0, 0);
    // The square is as high as the area, 200 pixels, with a margin of (300 - 200) / 2 = 50 at each
    // side, so x = 1 lands at 50 + 200.
    EXPECT_EQ(drawing.WorldToDeviceX(1), 250) << "a world of 0 x 0 counts as 1 x 1: a centred square";
}

TEST_F(DCDrawingTest, PicturesKeepTheWorldsAspectRatio)
{
    CClientDCDrawing drawing;
    drawing.AttachDC(&dc, FALSE);
    drawing.SetDeviceSize(400, 200, FALSE);
    drawing.SetDevicePosition(50, 60, FALSE);
    drawing.BeginPicture(0, 0, 0, 0, 0, 0, 100, 100, 0); // square world: margins across
    EXPECT_EQ(drawing.GetMarginX(), 100);
    EXPECT_EQ(drawing.GetViewportWidth(), 200);
    // The device position counts before the margin: 50 + 100 = 150. Down, 60 + 200 - 1 = 259 is
    // the last row. A world unit is 200 / 100 = 2 pixels, so x = 50 gives 150 + 100.
    EXPECT_EQ(drawing.WorldToDeviceX(0), 150);
    EXPECT_EQ(drawing.WorldToDeviceY(0), 259);
    EXPECT_EQ(drawing.WorldToDeviceX(50), 250);

    // The picture left a margin of 100 across. It is cleared first, since the sizes expected below
    // rest on the whole 400 x 200.
    drawing.SetMargins(0, 0, FALSE);
    drawing.SetWorld(0, 0, 100, 25); // wider world: the device shrinks down
    drawing.FitDeviceToWorld();
    // The world is 100 / 25 = 4 times as wide as it is high, so the width of 400 stays and the
    // height becomes 400 / 4 = 100.
    EXPECT_EQ(drawing.GetDeviceHeight(), 100);
    EXPECT_EQ(drawing.GetDeviceWidth(), 400);
}

TEST_F(DCDrawingTest, PushedSelectionsPopBackAndNothingIsLeftBehind)
{
    // The count is static and shared by the whole process, so the test compares with what was
    // alive before the drawing and not with zero.
    const int live = CGdiObject::GetLiveHandleCount();
    const HGDIOBJ devicePen = dc.GetState().hPen;
    {
        CClientDCDrawing drawing = Window(100, 100);
        const int withAnnotationFont = live + 1;
        EXPECT_EQ(CGdiObject::GetLiveHandleCount(), withAnnotationFont);
        // With TRUE last, the pen in use is kept for PopPen. The pop has to select the old pen
        // again and also delete the new one, which the handle count shows.
        drawing.SelectPen(PS_SOLID, 2, RGB(255, 0, 0), TRUE);
        EXPECT_EQ(dc.GetState().Pen().lopnColor, RGB(255, 0, 0));
        drawing.PopPen();
        EXPECT_EQ(dc.GetState().hPen, devicePen);
        EXPECT_EQ(CGdiObject::GetLiveHandleCount(), withAnnotationFont);
        drawing.PopPen(); // nothing pushed: no effect
        EXPECT_EQ(dc.GetState().hPen, devicePen);

        // With FALSE last nothing is kept, so the second pen takes the place of the first. The
        // count is therefore one above the start of the block and not two.
        drawing.SelectPen(PS_SOLID, 1, RGB(0, 255, 0), FALSE);
        drawing.SelectPen(PS_SOLID, 1, RGB(0, 0, 255), FALSE);
        EXPECT_EQ(CGdiObject::GetLiveHandleCount(), withAnnotationFont + 1) << "the first pen is deleted";
        drawing.SelectSolidBrush(RGB(1, 1, 1), TRUE);
        drawing.SelectHatchBrush(HS_CROSS, RGB(2, 2, 2), TRUE);
        // A null face name falls back to Arial.
        drawing.SelectFont(-30, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, TRUE);
        EXPECT_STREQ(dc.GetState().Font().lfFaceName, "Arial");
        drawing.SetTextAlign(TA_RIGHT, TRUE);
        // Two pushes and one pop show that the kept values form a stack: the pop gives back
        // TA_RIGHT and not the alignment from before both calls.
        drawing.SetTextAlign(TA_CENTER, TRUE);
        drawing.PopTextAlign();
        EXPECT_EQ(dc.GetTextAlign(), TA_RIGHT);
        drawing.SetViewportOrg(5, 6, TRUE);
        drawing.PopViewportOrg();
        EXPECT_EQ(dc.GetViewportOrg().x, 0);
    } // destroyed with selections still pushed
    // The destructor has to clear up the pen selected without a push, both brushes, the font and
    // the annotation font. GDI does not delete an object that is still selected, so the device
    // must get its own objects back first.
    EXPECT_EQ(CGdiObject::GetLiveHandleCount(), live);
    EXPECT_EQ(dc.GetState().hPen, CGdiObject::GetStockHandle(BLACK_PEN));
    EXPECT_EQ(dc.GetState().hFont, CGdiObject::GetStockHandle(SYSTEM_FONT));
}

TEST_F(DCDrawingTest, SymbolSizesAndBoundsState)
{
    CClientDCDrawing drawing = Window(100, 100);
    EXPECT_EQ(drawing.GetTickSize(), 20);
    EXPECT_EQ(drawing.GetArrowSize(), 10);
    drawing.SetLineWidth(0);
    drawing.SetTextHeight(-5);
    // Neither size is held to a minimum: a line width of 0 gives ticks of 0, and a text height of
    // -5 gives an arrow size of -5.
    EXPECT_EQ(drawing.GetTickSize(), 0);
    EXPECT_EQ(drawing.GetArrowSize(), -5);

    drawing.ResetBounds();
    EXPECT_EQ(drawing.GetBounds().right, 0);
    drawing.AddPointToBounds(5, 7);
    const RECT b = drawing.GetBounds();
    // The point is taken in device coordinates, as y is not turned round. Right and bottom lie one
    // past the last pixel, so a single point gives a box of 1 x 1.
    EXPECT_EQ((std::vector<int>{b.left, b.top, b.right, b.bottom}), (std::vector<int>{5, 7, 6, 8}));
    drawing.Rectangle(10, 10, 20, 0);
    // Figures add their world corners after mapping: x = 20 gives 20 + 1, and y = 0 is row 99,
    // which gives a bottom of 100.
    EXPECT_EQ(drawing.GetBounds().right, 21);
    EXPECT_EQ(drawing.GetBounds().bottom, 100);
}

TEST_F(DCDrawingTest, QuarterArcsStepEighteenDegreesAndFollowTheOrientation)
{
    CClientDCDrawing drawing = Window(1000, 1000);
    drawing.SetWorld(500, 500, 1000, 1000); // world origin in the middle
    // Quadrants count from 0, so quadrant 1 runs from 90 to 180 degrees. Five chords of 18 degrees
    // end at 108, 126, 144, 162 and 180.
    drawing.QuarterArc(0, 0, 100, 1, 0);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const double a = (108 + 18 * i) * std::numbers::pi / 180;
        EXPECT_EQ(lines[std::size_t(i)].args[2], drawing.WorldToDeviceX(float(100 * std::cos(a))));
        EXPECT_EQ(lines[std::size_t(i)].args[3], drawing.WorldToDeviceY(float(100 * std::sin(a))));
    }
    EXPECT_EQ(lines[4].args[2], drawing.WorldToDeviceX(-100));

    dc.ClearCalls();
    drawing.m_nOrientation = 3;
    drawing.OrientedQuarterArc(0, 0, 100, 2, 0);
    // Quadrant 2 and three quarter turns give (2 + 3) % 4 = 1, which ends at x = -100. Unturned,
    // quadrant 2 would end at x = 0.
    EXPECT_EQ(Lines().back().args[2], drawing.WorldToDeviceX(-100)) << "quadrant 2 turned three times is quadrant 1";

    drawing.m_nOrientation = -1;
    dc.ClearCalls();
    drawing.OrientedMoveTo(10, 20);
    drawing.OrientedLineTo(30, 40);
    // An orientation of -1 leaves points unturned: x is 500 + 10 and y is 499 - 20 = 479.
    EXPECT_EQ(Lines()[0].args, (std::vector<int>{510, 479, 530, 459}));
}

TEST_F(DCDrawingTest, AxisTicksWalkMajorAndMinorSteps)
{
    CClientDCDrawing drawing = Window(1000, 1000);
    drawing.DrawAxis(0, 500, 350, 500, 0, 350, nullptr, 4 | 8);
    const auto ticks = Lines();
    // Major steps of 100 give 0, 100, 200 and 300. Minor steps of 10 give 36 ticks from 0 to 350,
    // drawn after the major ones and also at the same places, so index 4 is the minor tick at 0
    // and index 5 the one at 10.
    ASSERT_EQ(ticks.size(), 4u + 36u);
    // Major ticks are 2 mm long (20 px), minor ones half of that.
    EXPECT_EQ(ticks[1].args[0], 100);
    EXPECT_EQ(std::abs(ticks[0].args[3] - ticks[0].args[1]), 20);
    EXPECT_EQ(ticks[5].args[0], 10);
    EXPECT_EQ(std::abs(ticks[5].args[3] - ticks[5].args[1]), 10);

    dc.ClearCalls();
    drawing.DrawAxis(0, 500, 350, 500, 7, 7, nullptr, 1 | 2 | 4 | 8 | 0x10);
    EXPECT_EQ(Lines().size(), 2u) << "a flat axis has only its end ticks";
    ASSERT_EQ(dc.CallsOf("TextOut").size(), 1u);
    EXPECT_EQ(dc.CallsOf("TextOut")[0].text, "7");
    dc.ClearCalls();
    // An axis whose end value is below its start value draws nothing, not even its line.
    drawing.DrawAxis(0, 500, 350, 500, 8, 7, nullptr, 1 | 2);
    EXPECT_TRUE(dc.Calls().empty());
}

TEST_F(DCDrawingTest, ArrowsDimensionsAndLabels)
{
    CClientDCDrawing drawing = Window(1000, 1000);
    drawing.DrawArrow(100, 500, 300, 500, QV_ARROW_DOUBLE);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 5u); // shaft, two strokes per head
    EXPECT_EQ(lines[1].args[0], 300) << "first head at the tip";
    EXPECT_EQ(lines[3].args[0], 290) << "second head right behind it";
    // The two strokes of a head end 10 pixels apart across the shaft, which is the arrow size.
    EXPECT_EQ(std::abs(lines[1].args[3] - lines[2].args[3]), 10);

    dc.ClearCalls();
    drawing.DrawDimension(100, 500, 300, 500, 12.6f, "", 1);
    const auto texts = dc.CallsOf("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    // An empty format gives a number without decimals, so 12.6 is rounded to 13.
    EXPECT_EQ(texts[0].text, "13");
    EXPECT_EQ(texts[0].nTextAlign, TA_CENTER | TA_BOTTOM);
    // The text sits at the middle of the line, (100 + 300) / 2 = 200, on row 999 - 500 = 499.
    EXPECT_EQ(texts[0].args, (std::vector<int>{200, 499}));
    EXPECT_EQ(texts[0].nBkMode, TRANSPARENT);
    EXPECT_EQ(Lines().size(), 5u); // the line, a tick and a slash at each end

    dc.ClearCalls();
    drawing.DrawLabel(100, 100, 100, 300, "Last", QV_ARROW_NO_HEAD | QV_LABEL_AT_TIP);
    ASSERT_EQ(dc.CallsOf("TextOut").size(), 1u);
    EXPECT_EQ(dc.CallsOf("TextOut")[0].font.lfEscapement, 0);
    // In tenths of a millimetre, 8 * 254 / 72 = 28.2, which MulDiv rounds to 28 pixels.
    const int annotationHeight = MulDiv(8, 254, 72); // 8 points
    EXPECT_EQ(dc.CallsOf("TextOut")[0].args[0], 100 - 4 * CRecordingDC::CharWidth(annotationHeight, 'L') / 2)
        << "a vertical leader moves its end text left by half its width";

    // The value 2.5 lies exactly between two whole numbers and is rounded to the even one, 2. In
    // the same way 2.25 becomes 2.2 on the next line.
    EXPECT_EQ(CDCDrawing::FormatValue(2.5f, "%s"), "2") << "only a float conversion is taken";
    EXPECT_EQ(CDCDrawing::FormatValue(2.25f, "L=%.1f m."), "L=2,2 m.") << "the local decimal sign, the other points kept";
    EXPECT_EQ(CDCDrawing::FormatValue(30000.0f, "tf"), "tf") << "a symbol without a number";
    // Angles are in tenths of a degree, counted anticlockwise from the x axis, so down to the left
    // is 225 degrees. The line straight down below gives 900 and not 2700.
    EXPECT_EQ(CDCDrawing::LineAngle(CQvLine(0, 0, -1, -1)), 2250);
    EXPECT_EQ(CDCDrawing::LineAngle(CQvLine(0, 0, 0, -1)), 900);
}

TEST(DCDrawingImageTest, FilletLeavesTheCornerOutsideTheCircle)
{
    CImageDC dc(100, 100);
    CClientDCDrawing drawing(&dc, FALSE, 100, 100);
    // Without a pen no outline is drawn, so the pixels tested come from the fill alone.
    drawing.SelectPen(PS_NULL, 0, 0, TRUE);
    drawing.SelectSolidBrush(RGB(0, 0, 0), TRUE);
    drawing.DrawRoundedCorner(20, 20, 60, 0, FALSE); // the corner square up and right of (20, 20)
    drawing.PopBrush();
    drawing.PopPen();
    // The distances from (20, 20) decide the colours for a radius of 60: (75, 75) is about 78 away
    // and is filled, (30, 30) is about 14 away and stays white.
    const auto at = [&](float x, float y) { return dc.GetPixel(drawing.WorldToDeviceX(x), drawing.WorldToDeviceY(y)); };
    EXPECT_EQ(at(75, 75), RGB(0, 0, 0)) << "outside the circle";
    EXPECT_EQ(at(30, 30), RGB(255, 255, 255)) << "inside the quarter disc";
    EXPECT_EQ(at(10, 10), RGB(255, 255, 255)) << "outside the square";
    dc.SavePng("fillet.png");
}

} // namespace
