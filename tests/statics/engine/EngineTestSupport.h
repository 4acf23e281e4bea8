#pragma once
// Continuous beams for the engine tests: equal prismatic spans on given
// supports, with 21 cross-section points per span (plus any asked for),
// and one load case per call; a combination takes its entries as given.

#include "statics/engine/BeamEngine.h"

#include <initializer_list>
#include <vector>

namespace enginetest {

inline constexpr double kE = 210000;   // N/mm^2
inline constexpr double kI = 1e8;      // mm^4, both planes
inline constexpr double kA = 1e4;      // mm^2
inline constexpr double kL = 6000;     // mm
inline constexpr double kSpanEI = kE * kI;

// Supports by their locked release flags (1 axial, 2/6 plane 2, 3/5 plane 3).
SBeamNode Free();
SBeamNode Pinned(); // 1, 2, 3
SBeamNode Roller(); // 2, 3
SBeamNode Fixed();  // all six

// Spans of equal length over the given nodes (spans = nodes - 1).
SBeamEngineInput Beam(std::initializer_list<SBeamNode> nodes, double length = kL);
// n equal parts of each span as its cross-section points (n + 1 points).
void SetSections(SBeamEngineInput& input, int nParts);

// Load constructors in the solver's units.
SBeamCaseLoad Uniform(int span, double q, int direction = 2);
SBeamCaseLoad Point(int span, double a, double P, int direction = 2);
SBeamCaseLoad NormalForce(int span, double a, double N);
SBeamCaseLoad Trapezoid(int span, double a, double c, double q1, double q2);

// Appends a load case of the loads; answers its index.
int AddLoadCase(SBeamEngineInput& input, std::initializer_list<SBeamCaseLoad> loads);
// Appends a combination of one entry at factor 1 of the load case.
void AddSingleCombination(SBeamEngineInput& input, int nCase, int nType = SBeamCombination::typeUltimate);

// The section envelope of span s, point j of combination c.
const SSectionEnvelope& Section(const CBeamEngine& engine, int c, int s, int j);

} // namespace enginetest
