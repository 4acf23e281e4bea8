#pragma once
// The geometry of an elliptic arc given as the Windows API gives it: the
// bounding rectangle and two radial points, run in an arc direction.

#include "platform/core/WinTypes.h"

struct QvArcGeometry {
    double cx = 0, cy = 0; // centre (device, y down)
    double rx = 0, ry = 0; // radii
    double startDeg = 0;   // angle of the start, counter-clockwise as seen, 0 at 3 o'clock
    double spanDeg = 0;    // positive counter-clockwise, negative clockwise; a full turn when the points coincide

    // The rectangle's right and bottom edges are excluded as for ellipses.
    static QvArcGeometry From(const RECT& rect, POINT start, POINT end, int nArcDirection);
    // The point on the ellipse at an angle (degrees), rounded to pixels.
    POINT PointAt(double deg) const;
    POINT EndPoint() const { return PointAt(startDeg + spanDeg); }
};
