#pragma once
// CStlRectSection: a section made of rectangles, as the effective (class 4)
// sections of the open shapes are: area, centroid and the second moments
// about the centroid. y runs horizontally, z upwards; each rectangle is
// given by its centre and its extents.

#include <vector>

class CStlRectSection {
public:
    // A rectangle of extent dy x dz centred at (y, z); empty ones count
    // nothing.
    void Add(double y, double z, double dy, double dz);

    double Area() const;
    // The centroid; the fallback point while the section has no area.
    double CentroidY(double dFallback) const;
    double CentroidZ(double dFallback) const;
    // Second moments about the centroid: about the horizontal axis (Iy) and
    // the vertical axis (Iz).
    double SecondMomentY() const;
    double SecondMomentZ() const;

private:
    struct SRect {
        double y, z, dy, dz;
    };
    std::vector<SRect> m_rects;
};
