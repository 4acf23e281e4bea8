#pragma once
// SBeamEngineInput: what the continuous-beam calculation needs of the
// model, in the solver's units (mm, N, N/mm, Nmm, N/mm^2). The run record
// fills it from its members, nodes, geometries, load cases and
// combinations; the engine reads nothing else of the model.

#include "statics/engine/BeamLoadTerms.h"

#include <array>
#include <string>
#include <vector>

// A segment of a member with its cross-section values at its start.
struct SBeamSegment {
    double x1 = 0, x2 = 0;     // from the member start
    double area = 0;           // geometry field 2, mm^2
    double inertiaV = 0;       // geometry field 4, plane 2
    double inertiaH = 0;       // geometry field 3, plane 3
    bool hingeV = false;       // moment release at its end, plane 2
    bool hingeH = false;       // plane 3
};

// A member (span): nodes i and i + 1 of the node list.
struct SBeamSpan {
    double length = 0;
    std::vector<SBeamSegment> segments; // contiguous from 0 to length
    bool singlePrismatic = true;        // one prismatic segment
    std::vector<double> sections;       // the member's cross-section points, ascending
};

// A model node with its support.
struct SBeamNode {
    std::array<bool, 7> locked{}; // release flags 1 to 6, true = locked
    double spring = 0;            // rotational spring stiffness, Nmm/rad
    std::array<double, 3> shares{0, 1, 0}; // of the support moment: spring, column below, column above
};

// A single load of a load case, its position from its member's start.
struct SBeamCaseLoad {
    int span = 0;
    SBeamLoad load;
};

struct SBeamLoadCase {
    std::vector<SBeamCaseLoad> loads;
};

// An entry of a combination.
struct SBeamEntry {
    enum : int { kindPermanent = 0, kindVariable = 1, kindSpanwise = 2 };
    int loadCase = 0;
    int kind = kindPermanent;
    double factorMax = 1; // field 1
    double factorMin = 1; // field 3
    double psi = 1;       // field 4
};

struct SBeamCombination {
    enum : int { typeSkipped = -2, typeUltimate = 0, typeServiceability = 1, typeFire = 6 };
    int type = typeUltimate;
    std::string name;
    std::vector<SBeamEntry> entries;
};

struct SBeamEngineInput {
    double modulus = 210000;          // the material's stiffness modulus
    std::vector<SBeamSpan> spans;
    std::vector<SBeamNode> nodes;     // spans + 1
    std::vector<SBeamLoadCase> loadCases;
    std::vector<SBeamCombination> combinations;
    bool secondOrder = false;
    bool imperfection = false;
    bool horizontal = false;          // plane 3 is calculated too
};
