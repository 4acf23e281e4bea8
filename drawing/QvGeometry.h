#pragma once
// World geometry of the drawings: points, sizes, rectangles and lines in
// 32-bit floats with the y axis up. Plain values, copied member by member.

#include "platform/core/WinTypes.h"

struct CQvPoint {
    float x = 0;
    float y = 0;

    CQvPoint() = default;
    CQvPoint(float fx, float fy) : x(fx), y(fy) {}

    // Turns the point about the world origin, counter-clockwise (radians).
    void Rotate(double angle);
};

struct CQvSize {
    float cx = 0;
    float cy = 0;
};

// A line y = slope x + value, or the vertical line x = value.
struct CQvLineEquation {
    float slope = 0;
    float value = 0;
    BOOL vertical = FALSE;
};

// Two points; no order of the corners until Normalize.
struct CQvRect {
    CQvPoint p1;
    CQvPoint p2;

    CQvRect() = default;
    CQvRect(float x1, float y1, float x2, float y2) : p1(x1, y1), p2(x2, y2) {}
    CQvRect(CQvPoint a, CQvPoint b) : p1(a), p2(b) {}

    // The first point becomes the lower left, the second the upper right.
    void Normalize();
    float Length() const;
    // Nearly vertical lines (|dx| * 100 < |dy|) count as vertical, nearly
    // horizontal ones (|dx| > 100 |dy|) as horizontal.
    CQvLineEquation LineEquation() const;
    // The line through the point at right angles to this one.
    CQvLineEquation Perpendicular(const CQvPoint& point) const;
    // The point at a distance along the line from the first point (or back
    // from the second); outside the segment for a negative distance.
    CQvPoint PointAlong(float distance, BOOL bFromFirst) const;
    // The point at a distance from a point along a line, towards greater x
    // (greater y on a vertical line).
    static CQvPoint PointOnLine(const CQvLineEquation& equation, const CQvPoint& point, float distance);
};

// A segment from the first to the second point.
struct CQvLine : CQvRect {
    using CQvRect::CQvRect;
    CQvLine() = default;
    CQvLine(const CQvRect& rect) : CQvRect(rect) {}

    void Rotate(double angle)
    {
        p1.Rotate(angle);
        p2.Rotate(angle);
    }
};
