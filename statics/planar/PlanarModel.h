#pragma once
// SPlanarModel: what the vertical-plane solution needs of a continuous
// steel beam, in its units (mm, N, N mm, N/mm, N/mm^2). Member i runs from
// node i to node i + 1, left to right; a node is supported when its
// support kind is not 0 ("Utkrager", the free end of a cantilever).

#include "statics/planar/PlanarLoadTerms.h"
#include "statics/planar/PlanarSupportFaces.h"

#include <array>
#include <vector>

struct SPlanarMember {
    double length = 0;             // mm
    double inertia = 0;            // second moment of area, mm^4
    double modulus = 0;            // N/mm^2
    double depth = 0;              // the section's depth value; steel sections report 0
    std::vector<double> sections;  // section positions from the member start
};

struct SPlanarNode {
    enum : int { kindCantilever = 0, kindFixed = 6 };
    int kind = 1;
    SPlanarFaceNode face;                   // position, eccentricity, support width
    double stiffness = 0;                   // rotational stiffness of spring and columns, N mm/rad
    std::array<double, 3> shares{0, 1, 0};  // of the support moment: spring, column below, column above
};

struct SPlanarCaseLoad {
    int member = 0;
    SPlanarLoad load;
};

struct SPlanarLoadCase {
    std::vector<SPlanarCaseLoad> loads;
};

struct SPlanarModel {
    std::vector<SPlanarNode> nodes;
    std::vector<SPlanarMember> members;  // nodes - 1
};

// Appends the load to the case; a trapezoid that runs past its member's end
// goes on over the following members, split at their ends with the
// intensity interpolated at each cut. What runs past the beam's end stays
// on the last member.
void AppendAlongMembers(const SPlanarModel& model, const SPlanarCaseLoad& load, SPlanarLoadCase& loadCase);

// A support's share of a load case: the support moment and force, and the
// parts of the moment that the spring, the column below and the column
// above take.
struct SPlanarSupport {
    double moment = 0;
    double force = 0;
    std::array<double, 3> parts{};
};

struct SPlanarMemberResult {
    PlanarEndForces endForces{};
    std::vector<PlanarSectionValues> sections;  // as the member's section positions
};

struct SPlanarCaseResult {
    std::vector<SPlanarMemberResult> members;
    std::vector<double> rotations;  // per node; 0 at a free end
    std::vector<SPlanarSupport> supports;
};
