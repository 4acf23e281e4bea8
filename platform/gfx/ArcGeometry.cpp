/*
 * Turns the Windows form of an arc into a centre, radii, start angle and signed sweep, and turns
 * angles back into pixels. From sets the ellipse first because RadialAngle divides by its radii;
 * PointAt then works from the finished values.
 */
#include "platform/gfx/ArcGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double RadialAngle(const QvArcGeometry& g, POINT p)
{
    // atan2 of the point scaled to the unit circle: the angle of the ray
    // from the centre through the point, as the Windows API takes it.
    const double dx = g.rx > 0 ? (p.x - g.cx) / g.rx : p.x - g.cx;
    const double dy = g.ry > 0 ? (g.cy - p.y) / g.ry : g.cy - p.y;
    if (dx == 0 && dy == 0)
        return 0;
    return std::atan2(dy, dx) * 180.0 / std::numbers::pi;
}

} // namespace

QvArcGeometry QvArcGeometry::From(const RECT& rect, POINT start, POINT end, int nArcDirection)
{
    QvArcGeometry g;
    const double left = std::min(rect.left, rect.right), right = std::max(rect.left, rect.right);
    const double top = std::min(rect.top, rect.bottom), bottom = std::max(rect.top, rect.bottom);
    // One is taken off for the excluded edge: left 0 and right 11 give radius 5 and centre 5, so
    // the ellipse spans pixels 0 to 10.
    g.rx = std::max(0.0, (right - left - 1) / 2.0);
    g.ry = std::max(0.0, (bottom - top - 1) / 2.0);
    g.cx = left + g.rx;
    g.cy = top + g.ry;
    g.startDeg = RadialAngle(g, start);
    double span = RadialAngle(g, end) - g.startDeg;
    // Start 90 and end 0 give -90, kept clockwise but 270 otherwise.
    if (nArcDirection == 2) {
        while (span >= 0)
            span -= 360;
        while (span < -360)
            span += 360;
    } else {
        while (span <= 0)
            span += 360;
        while (span > 360)
            span -= 360;
    }
    g.spanDeg = span;
    return g;
}

POINT QvArcGeometry::PointAt(double deg) const
{
    const double a = deg * std::numbers::pi / 180.0;
    return POINT{LONG(std::lround(cx + rx * std::cos(a))), LONG(std::lround(cy - ry * std::sin(a)))};
}
