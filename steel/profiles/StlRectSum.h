#pragma once
// CStlRectSum: a section built from rectangles, added or taken away, with
// sides parallel to the axes; answers its area, centroid and second moments
// about the centroid. The effective sections of the plated shapes are sums
// of this kind.

class CStlRectSum {
public:
    // A rectangle centred at (y, z), dWidth along y and dHeight along z;
    // bRemove takes it away (an overlap counted twice).
    void Add(double y, double z, double dWidth, double dHeight, bool bRemove = false);

    double Area() const { return m_dArea; }
    // 0 for a sum without area.
    double CentroidY() const;
    double CentroidZ() const;
    // About the horizontal and the vertical axis through the centroid.
    double SecondMomentY() const;
    double SecondMomentZ() const;

private:
    double m_dArea = 0.0;
    double m_dFirstY = 0.0;  // sum of A y
    double m_dFirstZ = 0.0;  // sum of A z
    double m_dSecondY = 0.0; // sum of own Iy + A z^2
    double m_dSecondZ = 0.0; // sum of own Iz + A y^2
};
