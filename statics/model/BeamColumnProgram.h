#pragma once
// CBeamColumnProgram: the answers of the steel beam/column program Kelvra,
// the default of every program but Dunmar: both planes, loads with a
// direction, every support kind, the extremes, the engine and its
// superposition.

#include "statics/model/BeamProgram.h"

class CBeamColumnProgram : public CBeamProgram {
public:
    bool HasVerticalLayouts() const override { return false; }
    int GetPlaneCount() const override { return 2; }
    bool HasLoadDirections() const override { return true; }
    bool HasSpatialSupports() const override { return true; }
    bool ShowsEnvelopes() const override { return false; }
    bool IsServiceability(int nLimitState) const override;
    bool ChecksFlexuralBuckling() const override { return true; }
    EEnvelopeRule GetEnvelopeRule() const override { return ruleSuperposition; }
    ESolver GetSolver() const override { return solverEngine; }
};
