#pragma once
// CDunmarBeamProgram: the answers of the steel beam program Dunmar: the
// vertical plane alone with its layouts, loads without a direction, the
// vertical supports, the envelopes by four groups and the slope-deflection
// solution. Its steel limit states 7 and 8 count as serviceability ones, and
// its member checks have no flexural buckling.

#include "statics/model/BeamProgram.h"

class CDunmarBeamProgram : public CBeamProgram {
public:
    bool HasVerticalLayouts() const override { return true; }
    int GetPlaneCount() const override { return 1; }
    bool HasLoadDirections() const override { return false; }
    bool HasSpatialSupports() const override { return false; }
    bool ShowsEnvelopes() const override { return true; }
    bool IsServiceability(int nLimitState) const override;
    bool ChecksFlexuralBuckling() const override { return false; }
    EEnvelopeRule GetEnvelopeRule() const override { return ruleGroups; }
    ESolver GetSolver() const override { return solverPlanar; }
};
