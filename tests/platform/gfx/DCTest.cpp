// The device context's own logic, seen through the recording device:
// mapping, saved states, the current position and text formatting.
#include "platform/gfx/ArcGeometry.h"
#include "platform/gfx/RecordingDC.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>

TEST(DCTest, MapsLogicalPointsThroughViewportOriginAndMetricModes)
{
    CRecordingDC dc; // 254 pixels per inch: ten pixels a millimetre
    dc.SetViewportOrg(100, 200);
    dc.MoveTo(5, 7);
    dc.LineTo(15, 17);
    dc.SetMapMode(MM_LOMETRIC); // 0.1 mm, y up
    // One unit of 0.1 mm is one pixel here. With y pointing up, -50 lies 50 pixels below the
    // origin: 200 + 50 = 250.
    dc.Rectangle(0, 0, 100, -50);
    POINT p{40, -30};
    dc.LPtoDP(&p);
    EXPECT_EQ(p.x, 140);
    EXPECT_EQ(p.y, 230);
    dc.DPtoLP(&p);
    EXPECT_EQ(p.x, 40);
    EXPECT_EQ(p.y, -30);

    // MoveTo records no call of its own. LineTo records both ends, so its four numbers are the
    // start (5, 7) and the end (15, 17), each moved by the origin (100, 200).
    const auto& calls = dc.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args, (std::vector<int>{105, 207, 115, 217}));
    EXPECT_EQ(calls[1].args, (std::vector<int>{100, 200, 200, 250})) << "normalised device rectangle";
}

TEST(DCTest, CoordinatesAtTheEndsOfTheIntRangeAreHeldWithinTheDevice)
{
    // Origins and positions from damaged files: the device gets coordinates
    // within kMaxCoordinate, and no sum of them overflows.
    const int kMax = CDC::kMaxCoordinate;
    CRecordingDC dc;
    // Added as plain ints, this origin and the points below would overflow: INT_MAX + 100 in x and
    // INT_MIN - 100 in y. The way back subtracts the origin and must be held in the same manner.
    dc.SetViewportOrg(INT_MAX, INT_MIN);
    dc.MoveTo(100, -100);
    dc.LineTo(INT_MAX, INT_MIN);
    POINT p{INT_MIN, INT_MAX};
    dc.DPtoLP(&p);
    EXPECT_EQ(p.x, -kMax);
    EXPECT_EQ(p.y, kMax);

    dc.SetViewportOrg(0, 0);
    // With TA_UPDATECP the text moves the current position on by its width. The position already
    // stands at the limit and must stay there.
    dc.SetTextAlign(TA_UPDATECP);
    dc.MoveTo(INT_MAX, 0);
    dc.TextOut(0, 0, "abc");
    EXPECT_EQ(dc.GetCurrentPosition().x, kMax);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.FillSolidRect(INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX, RGB(0, 0, 0));
    RECT box{INT_MAX - 10, INT_MAX - 10, INT_MAX, INT_MAX};
    dc.DrawText("a\nb", &box, DT_CENTER);
    dc.DrawText("a\nb", &box, DT_CALCRECT);

    for (const QvRecordedCall& call : dc.Calls())
        for (int v : call.args)
            EXPECT_LE(std::abs(v), kMax) << call.op;
    // Start and end both lie beyond the limits, so the line shrinks to a single corner point.
    EXPECT_EQ(dc.CallsOf("LineTo")[0].args, (std::vector<int>{kMax, -kMax, kMax, -kMax}));
}

TEST(DCTest, SaveAndRestoreBringBackSelectionAndAttributes)
{
    CRecordingDC dc;
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    const int level = dc.SaveDC();
    EXPECT_EQ(level, 1);
    dc.SelectObject(&red);
    dc.SetTextAlign(TA_RIGHT | TA_BOTTOM);
    dc.SetBkMode(TRANSPARENT);
    dc.SetViewportOrg(3, 4);
    EXPECT_EQ(dc.SaveDC(), 2);
    dc.SetROP2(R2_XORPEN);
    // Going back to level 1 also drops level 2. It undoes the changes made after the first save as
    // well as the ROP2 mode set after the second, and leaves the stack empty for the check with -1
    // below.
    EXPECT_TRUE(dc.RestoreDC(level));
    EXPECT_EQ(dc.GetCurrentPen()->GetSafeHandle(), CGdiObject::GetStockHandle(BLACK_PEN));
    EXPECT_EQ(dc.GetTextAlign(), TA_LEFT | TA_TOP);
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
    EXPECT_EQ(dc.GetViewportOrg().x, 0);
    EXPECT_FALSE(dc.RestoreDC(-1)) << "nothing saved any more";
    // The call answers the mode in force before it, even when it refuses the new one.
    EXPECT_EQ(dc.SetBkMode(7), OPAQUE);
    EXPECT_EQ(dc.GetBkMode(), OPAQUE) << "an unknown mode changes nothing";
}

TEST(DCTest, TextWithUpdateCpAdvancesByItsExtent)
{
    CRecordingDC dc;
    CFont font;
    LOGFONT lf;
    lf.lfHeight = -20; // characters 10 wide, narrow ones 5
    font.CreateFontIndirect(&lf);
    dc.SelectObject(&font);
    // One wide character and two narrow ones: 10 + 5 + 5 = 20.
    EXPECT_EQ(dc.GetTextExtent("Mil").cx, 20);
    dc.SetTextAlign(TA_BASELINE | TA_UPDATECP);
    dc.MoveTo(100, 50);
    // The coordinates passed are ignored under TA_UPDATECP; the text starts at the current
    // position. "AB" moves it from 100 to 120 and "i" from there to 125.
    dc.TextOut(0, 0, "AB");
    dc.TextOut(0, 0, CString("i"));
    EXPECT_EQ(dc.GetCurrentPosition().x, 125);
    const auto texts = dc.CallsOf("TextOut");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].args, (std::vector<int>{120, 50}));
    EXPECT_EQ(texts[1].nTextAlign, TA_BASELINE | TA_UPDATECP);
}

TEST(DCTest, DrawTextAlignsBreaksAndMeasures)
{
    CRecordingDC dc;
    CFont font;
    LOGFONT lf;
    lf.lfHeight = -10; // characters 5 wide, blanks 3
    font.CreateFontIndirect(&lf);
    dc.SelectObject(&font);

    RECT box{0, 0, 100, 40};
    // A doubled ampersand prints one and a single one is dropped, which leaves four characters, 20
    // wide and 10 high. Centred in 100 by 40 they start at (100 - 20) / 2 = 40 and (40 - 10) / 2 =
    // 15.
    EXPECT_EQ(dc.DrawText("A&&B&C", &box, DT_SINGLELINE | DT_CENTER | DT_VCENTER), 10);
    auto texts = dc.CallsOf("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "A&BC");
    EXPECT_EQ(texts[0].args, (std::vector<int>{40, 15}));
    EXPECT_TRUE(texts[0].bClipped);

    dc.ClearCalls();
    RECT narrow{10, 0, 40, 0};
    // The box is 30 wide. "aaaa bbbb" needs 20 + 3 + 20 = 43 and "bbbb cc" needs 33, so each word
    // gets its own line. "cc" is 10 wide and ends at the right edge 40, hence x = 30 on the third
    // line at y = 20. The answer is the height of the three lines.
    EXPECT_EQ(dc.DrawText("aaaa bbbb cc", &narrow, DT_WORDBREAK | DT_RIGHT | DT_NOCLIP), 30);
    texts = dc.CallsOf("TextOut");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "aaaa");
    EXPECT_EQ(texts[2].text, "cc");
    EXPECT_EQ(texts[2].args, (std::vector<int>{30, 20}));
    EXPECT_FALSE(texts[2].bClipped);

    // The empty rectangle grows to the longest line, "cde" with 3 * 5 = 15, and to two lines of
    // 10.
    RECT measure{0, 0, 0, 0};
    dc.DrawText("ab\ncde", &measure, DT_CALCRECT | DT_NOPREFIX);
    EXPECT_EQ(measure.right, 15);
    EXPECT_EQ(measure.bottom, 20);
}

TEST(DCTest, ArcsRunBetweenRadialPointsInTheArcDirection)
{
    // Angles count counter-clockwise from 3 o'clock, and a clockwise span is negative. A rectangle
    // of 101 has its centre at 50 because the right and bottom edges are left out. In the wide
    // ellipse (200, 0) is 100 across and 50 up from the centre, which scales to (1, 1) and so 45
    // degrees. Where both points lie in the same direction, whatever their distance, the span is a
    // full turn and not zero.
    const struct {
        RECT rect;
        POINT start, end;
        int direction;
        double startDeg, spanDeg;
    } cases[] = {
        {{0, 0, 101, 101}, {100, 50}, {50, 0}, AD_COUNTERCLOCKWISE, 0, 90},
        {{0, 0, 101, 101}, {100, 50}, {50, 0}, AD_CLOCKWISE, 0, -270},
        {{0, 0, 201, 101}, {200, 0}, {0, 0}, AD_COUNTERCLOCKWISE, 45, 90}, // scaled to the unit circle
        {{0, 0, 101, 101}, {90, 50}, {300, 50}, AD_COUNTERCLOCKWISE, 0, 360},
        {{0, 0, 101, 101}, {90, 50}, {300, 50}, AD_CLOCKWISE, 0, -360},
    };
    for (const auto& c : cases) {
        const QvArcGeometry g = QvArcGeometry::From(c.rect, c.start, c.end, c.direction);
        EXPECT_NEAR(g.startDeg, c.startDeg, 1e-9);
        EXPECT_NEAR(g.spanDeg, c.spanDeg, 1e-9);
    }

    // The current position ends at the end point of the arc, (50, 0), not at its start or where
    // MoveTo left it.
    CRecordingDC dc;
    dc.MoveTo(0, 50);
    dc.ArcTo(0, 0, 101, 101, 100, 50, 50, 0);
    EXPECT_EQ(dc.GetCurrentPosition().x, 50);
    EXPECT_EQ(dc.GetCurrentPosition().y, 0);
    ASSERT_EQ(dc.CallsOf("ArcTo").size(), 1u);
}
