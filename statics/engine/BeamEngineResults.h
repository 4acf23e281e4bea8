#pragma once
// SBeamEngineResults: what a continuous-beam calculation hands back to the
// model: per combination the envelopes of the model's cross-section
// points, nodes and supports and the span results, and the extremes over
// the ultimate (index 0) and serviceability (index 1) combinations. Valid
// only after a complete successful run.
// The values keep the calculation's signs (a hogging moment, an upward
// displacement and an anticlockwise support moment positive), and so do
// the records; their vertical moment and displacement fields carry the
// sign flag, which shows them negated, as the printed sign rules read.

#include "statics/engine/BeamEnvelopes.h"

#include <array>
#include <vector>

// The section and support envelopes name records of the stores beside
// them: results move but are not copied.
struct SBeamCombinationResults {
    SBeamCombinationResults() = default;
    SBeamCombinationResults(SBeamCombinationResults&&) = default;
    SBeamCombinationResults& operator=(SBeamCombinationResults&&) = default;
    SBeamCombinationResults(const SBeamCombinationResults&) = delete;
    SBeamCombinationResults& operator=(const SBeamCombinationResults&) = delete;

    int type = 0;
    bool calculated = false;      // false for a skipped combination (type -2)
    long long alternatives = 0;   // load-factor alternatives solved
    std::vector<std::vector<SSectionEnvelope>> sections;   // [span][point]
    std::vector<SAccompanyingValues> accompanying;         // the records the sections name
    std::vector<SNodeEnvelope> nodes;                      // model nodes
    std::vector<SSupportEnvelope> supports;                // model nodes
    std::vector<SAccompanyingValues> supportRecords;       // the records the supports name
    // Section displacements, for types 1 and 8 only (else empty).
    std::vector<std::vector<SSectionDisplacementEnvelope>> displacements;
    std::vector<SSpanForces> spanForces;                   // per span
    std::vector<SSpanDisplacements> spanDisplacements;     // per span, type 1 only
};

struct SBeamLimitStateExtremes {
    SBeamLimitStateExtremes() = default;
    SBeamLimitStateExtremes(SBeamLimitStateExtremes&&) = default;
    SBeamLimitStateExtremes& operator=(SBeamLimitStateExtremes&&) = default;
    SBeamLimitStateExtremes(const SBeamLimitStateExtremes&) = delete;
    SBeamLimitStateExtremes& operator=(const SBeamLimitStateExtremes&) = delete;

    std::vector<std::vector<SSectionEnvelope>> sections;
    std::vector<SAccompanyingValues> accompanying;
    std::vector<SNodeExtremes> nodes;
    std::vector<SSupportEnvelope> supports;
    std::vector<SAccompanyingValues> supportRecords;
    std::vector<SSpanForces> spanForces;
};

struct SBeamEngineResults {
    bool valid = false;
    std::vector<SBeamCombinationResults> combinations; // as the input's
    std::array<SBeamLimitStateExtremes, 2> extremes;
    // Over the serviceability combinations: per span and per point.
    std::vector<SSpanDisplacements> spanDisplacementExtremes;
    std::vector<std::vector<SSectionDisplacementExtremes>> displacementExtremes;
    // A calculated combination holds a load of the horizontal plane that a
    // vertical-only run left out.
    bool horizontalLoadsLeftOut = false;
    long long alternativesSolved = 0;
};
