#pragma once
// CPlanarSolution: the vertical-plane solution of a continuous steel beam
// by the slope-deflection method. The supports are rigid vertically, so
// the only unknowns are the rotations of the n supported nodes. The
// rotational stiffness K (n x n: the spans' 2 x 2 blocks, the springs and
// columns on the diagonal, a unit row and column for a fixed end) is
// assembled and inverted once; every load case is then one product with
// the inverse. Cantilevers add nothing to K and keep their statically
// determinate end forces.
//
// Sign of the results: end moments and shears as the load terms give them
// (row 0 the start, row 1 the end); the moment at a section is the start
// moment minus the start shear times x plus the loads left of x, so a
// sagging moment is negative and the moment over a support positive.

#include "statics/matrix/QvMatrise.h"
#include "statics/planar/PlanarModel.h"

#include <array>
#include <vector>

class CPlanarSolution {
public:
    // The members' stiffness, K and its inverse: the solver's error code
    // (CQvMatrise::err...), errNone when the loads can be solved. The model
    // is kept; it must have passed CheckPlanarModel.
    int RunCalculation(const SPlanarModel& model);
    // The end forces, section values, rotations and support forces of one
    // load case. Only after a successful RunCalculation.
    void SolveLoadCase(const SPlanarLoadCase& loadCase, SPlanarCaseResult& result) const;
    // The load case split by member: result i holds the solution of the
    // loads on member i alone.
    void SolveSpanwise(const SPlanarLoadCase& loadCase, std::vector<SPlanarCaseResult>& results) const;

private:
    // The rotations of the supported nodes under the fixed-end moments.
    std::vector<double> SolveRotations(const SPlanarCaseResult& result) const;
    // A span's end forces corrected by the rotations of its ends.
    void CorrectSpan(std::size_t nMember, const std::vector<double>& theta, PlanarEndForces& forces) const;
    void FillSections(std::size_t nMember, const std::vector<const SPlanarLoad*>& loads,
                      SPlanarMemberResult& member) const;

    SPlanarModel m_model;
    int m_nSupported = 0;
    std::vector<int> m_hinges;                      // per member
    std::vector<int> m_supported;                   // per node
    std::vector<std::array<double, 4>> m_stiffness; // per member: k00, k01, k10, k11 (spans only)
    std::vector<SPlanarFaces> m_faces;              // per member, of the near-support shear
    CQvMatrise m_inverse;
};

// The 2 x 2 flexibility of a span, [[f, -f/2], [-f/2, f]] with
// f = L / (3 I E), inverted into its rotational stiffness: the solver's
// error code.
int BuildFlexibility(double L, double I, double E, CQvMatrise& stiffness);
