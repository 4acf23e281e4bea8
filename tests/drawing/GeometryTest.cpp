// The plane geometry of the drawings: line equations that treat nearly vertical
// and horizontal lines as such, rotated points and normalised vectors.
#include "drawing/QvGeometry.h"

#include <gtest/gtest.h>

#include <numbers>

// Checks slopes, perpendiculars and points at a distance against values worked out by hand.
TEST(GeometryTest, LineEquationsTreatNearlyVerticalAndHorizontalLinesAsSuch)
{
    const struct {
        CQvRect line;
        // For a vertical line the value is its x, here that of the first point; for others it is y
        // where x is 0.
        float slope, value;
        BOOL vertical;
    } cases[] = {
        {{3, 0, 4, 150}, 0, 3, TRUE},    // dx 1, dy 150
        {{3, 7, 3, 9}, 0, 3, TRUE},      // dx 0
        {{0, 7, 150, 8}, 0, 7, FALSE},   // dx 150, dy 1: horizontal through y1
        {{1, 1, 3, 5}, 2, -1, FALSE},    // y = 2x - 1
    };
    for (const auto& c : cases) {
        const CQvLineEquation e = c.line.LineEquation();
        EXPECT_EQ(e.vertical, c.vertical);
        EXPECT_FLOAT_EQ(e.slope, c.slope);
        EXPECT_FLOAT_EQ(e.value, c.value);
    }
    const CQvLineEquation across = CQvRect(1, 1, 3, 5).Perpendicular(CQvPoint(2, 3));
    EXPECT_FLOAT_EQ(across.slope, -0.5f);
    // The slope is -1 / 2, and through (2, 3) the value is 3 + 0.5 * 2 = 4.
    EXPECT_FLOAT_EQ(across.value, 4.0f);
    EXPECT_TRUE(CQvRect(0, 7, 150, 7).Perpendicular(CQvPoint(5, 2)).vertical);
    const CQvPoint along = CQvRect::PointOnLine(CQvRect(0, 0, 3, 4).LineEquation(), CQvPoint(0, 0), 5);
    EXPECT_NEAR(along.x, 3, 1e-5);
    EXPECT_NEAR(along.y, 4, 1e-5);
}

TEST(GeometryTest, PointsAlongRotationAndNormalising)
{
    const CQvRect line(0, 0, 3, 4);
    EXPECT_FLOAT_EQ(line.Length(), 5);
    EXPECT_FLOAT_EQ(line.PointAlong(10, TRUE).x, 6);
    // FALSE measures from the second point towards the first, so -5 goes on past the end: 4 + 5 *
    // 4 / 5 = 8.
    EXPECT_FLOAT_EQ(line.PointAlong(-5, FALSE).y, 8) << "outside the segment";
    const CQvRect empty(2, 3, 2, 3);
    // A line of no length has no direction, so the point itself comes back whatever the distance.
    EXPECT_FLOAT_EQ(empty.PointAlong(7, TRUE).x, 2);
    EXPECT_FLOAT_EQ(empty.PointAlong(7, FALSE).y, 3);

    CQvPoint p(1, 0);
    p.Rotate(std::numbers::pi / 2);
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, 1, 1e-6);

    CQvRect r(5, 9, 1, 2);
    // Each coordinate is sorted, so p1 ends up with the smaller x and y.
    r.Normalize();
    EXPECT_EQ(r.p1.x, 1);
    EXPECT_EQ(r.p1.y, 2);
    EXPECT_EQ(r.p2.x, 5);
    EXPECT_EQ(r.p2.y, 9);
}
