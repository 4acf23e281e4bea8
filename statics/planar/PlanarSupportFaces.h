#pragma once
// The faces of a member's supports, as offsets chosen by flag bits, from
// the geometry of its nodes (position, eccentricity from the support
// centre, support width).

struct SPlanarFaceNode {
    double position = 0;
    double eccentricity = 0;
    double width = 0;
};

enum : int {
    faceAbsolute = 0x02,      // from the beam start, else from the member start
    faceEccentricity = 0x08,  // the support centre moved by its eccentricity
    faceFar = 0x10,           // half the width away from the span
    faceSpan = 0x20,          // half the width into the span
    // The faces of the near-support shear: half a support width into the span.
    faceNearSupport = 0x21,
};

double StartFaceOffset(const SPlanarFaceNode& start, int nFlags);
double EndFaceOffset(const SPlanarFaceNode& start, const SPlanarFaceNode& end, int nFlags);
