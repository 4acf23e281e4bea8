/*
 * Keeps the rectangles in a list and works out area, centroid and second moments afresh from it at
 * each query, so adding and asking may alternate in any order.
 */
#include "steel/profiles/StlRectSection.h"

#include "steel/checks/SteelZero.h"

void CStlRectSection::Add(double y, double z, double dy, double dz)
{
    // A NaN extent fails the comparison too, so it never reaches the sums.
    if (dy > 0.0 && dz > 0.0)
        m_rects.push_back({y, z, dy, dz});
}

double CStlRectSection::Area() const
{
    double a = 0.0;
    for (const SRect& rc : m_rects)
        a += rc.dy * rc.dz;
    return a;
}

double CStlRectSection::CentroidY(double dFallback) const
{
    const double a = Area();
    if (!(a > kSteelZero))
        return dFallback;
    double s = 0.0;
    for (const SRect& rc : m_rects)
        s += rc.dy * rc.dz * rc.y;
    return s / a;
}

double CStlRectSection::CentroidZ(double dFallback) const
{
    const double a = Area();
    if (!(a > kSteelZero))
        return dFallback;
    double s = 0.0;
    for (const SRect& rc : m_rects)
        s += rc.dy * rc.dz * rc.z;
    return s / a;
}

double CStlRectSection::SecondMomentY() const
{
    const double zc = CentroidZ(0.0);
    double i = 0.0;
    // Own moment plus area times squared distance to the centroid: two rectangles 100 wide and 10
    // high at z = 50 and -50 give 2 x 1000 x (100/12 + 2500), about 5016667.
    for (const SRect& rc : m_rects)
        i += rc.dy * rc.dz * (rc.dz * rc.dz / 12.0 + (rc.z - zc) * (rc.z - zc));
    return i;
}

double CStlRectSection::SecondMomentZ() const
{
    const double yc = CentroidY(0.0);
    double i = 0.0;
    for (const SRect& rc : m_rects)
        i += rc.dy * rc.dz * (rc.dy * rc.dy / 12.0 + (rc.y - yc) * (rc.y - yc));
    return i;
}
