/*
 * Folds each rectangle into running sums about the origin and moves them to the centroid on query,
 * so no rectangle is kept.
 */
#include "steel/profiles/StlRectSum.h"

void CStlRectSum::Add(double y, double z, double dWidth, double dHeight, bool bRemove)
{
    const double s = bRemove ? -1.0 : 1.0;
    const double a = s * dWidth * dHeight;
    m_dArea += a;
    m_dFirstY += a * y;
    m_dFirstZ += a * z;
    m_dSecondY += a * (dHeight * dHeight / 12.0 + z * z);
    m_dSecondZ += a * (dWidth * dWidth / 12.0 + y * y);
}

double CStlRectSum::CentroidY() const
{
    return m_dArea != 0.0 ? m_dFirstY / m_dArea : 0.0;
}

double CStlRectSum::CentroidZ() const
{
    return m_dArea != 0.0 ? m_dFirstZ / m_dArea : 0.0;
}

double CStlRectSum::SecondMomentY() const
{
    const double zc = CentroidZ();
    // The parallel axis theorem backwards: width 10 and height 6 at z = 5 give 1680 - 60 x 25 =
    // 180.
    return m_dSecondY - m_dArea * zc * zc;
}

double CStlRectSum::SecondMomentZ() const
{
    const double yc = CentroidY();
    return m_dSecondZ - m_dArea * yc * yc;
}
