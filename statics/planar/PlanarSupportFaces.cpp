#include "statics/planar/PlanarSupportFaces.h"

namespace {

// The face of a support, seen from the span on the side given by the sign
// (+1: the span lies right of the support, -1: left of it).
double FaceOf(const SPlanarFaceNode& node, int nFlags, double towardsSpan)
{
    if (nFlags & faceEccentricity)
        return node.eccentricity;
    if (nFlags & faceFar)
        return -towardsSpan * node.width / 2;
    if (nFlags & faceSpan)
        return towardsSpan * node.width / 2;
    return 0;
}

} // namespace

double StartFaceOffset(const SPlanarFaceNode& start, int nFlags)
{
    const double offset = FaceOf(start, nFlags, 1.0);
    return (nFlags & faceAbsolute) ? offset + start.position : offset;
}

double EndFaceOffset(const SPlanarFaceNode& start, const SPlanarFaceNode& end, int nFlags)
{
    const double offset = FaceOf(end, nFlags, -1.0);
    return (nFlags & faceAbsolute) ? offset + end.position : offset + (end.position - start.position);
}
