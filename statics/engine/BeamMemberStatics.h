#pragma once
// CBeamMemberStatics: the statics of a calculation element within its
// member: the buckling length of the member from the supports and moment
// releases around the element, and the deflection line of the element by
// the moment-area method (a simply supported beam loaded by its curvature,
// plus the chord between its end displacements), iterated with the
// second-order moments N x (deflection - start displacement) until they
// settle.

#include "statics/engine/BeamEnvelopes.h"
#include "statics/engine/BeamMesh.h"

#include <array>

class CBeamMemberStatics {
public:
    // The results of one element's cross-section points (in order) for one
    // alternative, and what its deflection line needs.
    struct SElementPoints {
        const CBeamMesh::SElement* pElement;
        double EI;                            // of the plane
        double w0, w1;                        // transverse displacements of its end nodes
        SSectionValues* pValues;              // moments and axial force, N and Nmm
        std::array<double, 2>* pSecondOrder;  // second-order moment per plane
        SDeflectionValues* pDeflections;
    };

    // Most passes of the deflection iteration.
    static constexpr int kMaxPasses = 20;

    // Lk of the element's member in plane 2 or 3.
    static double BucklingLength(const CBeamMesh& mesh, int nElement, int nPlane);
    // The curvature, end rotations and deflection of every point; with
    // second order the points' moments take their second-order part once
    // it has settled. FALSE when it has not within nMaxPasses passes.
    static bool IterateDeflections(const SElementPoints& points, int nPlane, bool bSecondOrder,
                                   int nMaxPasses = kMaxPasses);

private:
    // Adds the chord and, with second order, updates the second-order
    // moments; TRUE when another pass is needed.
    static bool UpdateChord(const SElementPoints& points, int nPlane, bool bSecondOrder);
};
