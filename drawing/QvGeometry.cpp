#include "drawing/QvGeometry.h"

#include <cmath>
#include <utility>

void CQvPoint::Rotate(double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    const double nx = x * c - y * s;
    const double ny = x * s + y * c;
    x = float(nx);
    y = float(ny);
}

void CQvRect::Normalize()
{
    if (p1.x > p2.x)
        std::swap(p1.x, p2.x);
    if (p1.y > p2.y)
        std::swap(p1.y, p2.y);
}

float CQvRect::Length() const
{
    const float dx = p2.x - p1.x, dy = p2.y - p1.y;
    return std::sqrt(dx * dx + dy * dy);
}

CQvLineEquation CQvRect::LineEquation() const
{
    const float dx = p1.x - p2.x, dy = p1.y - p2.y;
    CQvLineEquation e;
    if (std::fabs(dx) * 100 < std::fabs(dy) || dx == 0) {
        e.vertical = TRUE;
        e.value = p1.x;
    } else if (std::fabs(dx) > 100 * std::fabs(dy)) {
        e.value = p1.y;
    } else {
        e.slope = (p2.y - p1.y) / (p2.x - p1.x);
        e.value = p1.y - p1.x * e.slope;
    }
    return e;
}

CQvLineEquation CQvRect::Perpendicular(const CQvPoint& point) const
{
    const CQvLineEquation line = LineEquation();
    CQvLineEquation e;
    if (line.vertical) {
        e.value = point.y;
    } else if (line.slope == 0) {
        e.vertical = TRUE;
        e.value = point.x;
    } else {
        e.slope = -1 / line.slope;
        e.value = point.y - e.slope * point.x;
    }
    return e;
}

CQvPoint CQvRect::PointAlong(float distance, BOOL bFromFirst) const
{
    const float length = Length();
    const float f = length == 0 ? 0 : distance / length;
    const float dx = f * (p2.x - p1.x), dy = f * (p2.y - p1.y);
    return bFromFirst ? CQvPoint(p1.x + dx, p1.y + dy) : CQvPoint(p2.x - dx, p2.y - dy);
}

CQvPoint CQvRect::PointOnLine(const CQvLineEquation& equation, const CQvPoint& point, float distance)
{
    if (equation.vertical)
        return CQvPoint(point.x, point.y + distance);
    if (equation.slope == 0)
        return CQvPoint(point.x + distance, point.y);
    const double dx = distance / std::sqrt(1.0 + double(equation.slope) * equation.slope);
    return CQvPoint(float(point.x + dx), float(point.y + dx * equation.slope));
}
