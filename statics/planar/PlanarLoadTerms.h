#pragma once
// The load terms of the vertical-plane solution of a continuous steel beam
// whose members are the spans between supports and at most one cantilever
// at each end. A single load on a member gives
//   - its end forces (2 x 3: row 0 the member start, row 1 its end;
//     columns end moment, end shear, end reaction): the fixed-end values of
//     a span between supports, the statically determinate values of a
//     cantilever;
//   - its part of the moment and shear at a section (the load to the left
//     of the section);
//   - its near-support shear at a section.
// Units: mm, N, N mm, N/mm (= kN/m). The member passes its length and its
// hinge code (start node's support kind + 256 x end node's kind); an end is
// supported when its kind is not 0.

#include <array>

struct SPlanarLoad {
    int kind = 0;       // CEnkLastQvRec::kind...
    double a = 0;       // position from the member start (start of a trapezoid)
    double d = 0;       // loaded length of a trapezoid
    double value = 0;   // P (N), M0 (N mm), q or q1 (N/mm)
    double value2 = 0;  // q2 of a trapezoid (N/mm)
};

// Columns of the end-force rows and of the section values.
enum : int { planarMoment = 0, planarShear = 1, planarReaction = 2 };
using PlanarRow = std::array<double, 3>;
using PlanarEndForces = std::array<PlanarRow, 2>;
// Moment, shear and near-support shear R at a section.
using PlanarSectionValues = PlanarRow;

// The two support kinds of a hinge code (floor division by 256).
struct SPlanarHinges {
    int startKind = 0;
    int endKind = 0;
    bool StartSupported() const { return startKind != 0; }
    bool EndSupported() const { return endKind != 0; }
};
int PlanarHingeCode(int nStartKind, int nEndKind);
SPlanarHinges SplitHingeCode(int nCode);

// Adds the load's end forces for a member of length L. A member with
// neither end supported, or a length that is not finite and positive,
// takes nothing.
void AddFixedEndForces(const SPlanarLoad& load, int nHingeCode, double L, PlanarEndForces& forces);
// Adds moment and shear of the part of the load left of x.
void AddSectionValues(const SPlanarLoad& load, double x, PlanarSectionValues& values);

// The faces of the two supports of a member, from its start, and the reach
// of the near-support shear (twice the section's depth value).
struct SPlanarFaces {
    double start = 0;
    double end = 0;
    double reach = 0;
};
// Adds the near-support shear R of the load at x into the third column.
// Nothing when the reach is not positive (steel sections report no depth).
void AddNearSupportShear(const SPlanarLoad& load, int nHingeCode, double x, const SPlanarFaces& faces,
                         PlanarSectionValues& values);
