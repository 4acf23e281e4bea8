#include "statics/beam/run/BeamRun.h"

#include "statics/beam/run/BeamEngineRun.h"
#include "statics/beam/run/BeamPlanarRun.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/BeamProgram.h"

CBeamRun::~CBeamRun() = default;

std::unique_ptr<CBeamRun> CBeamRun::Make(CStatBjelkQvRec& run)
{
    if (run.Program().GetSolver() == CBeamProgram::solverPlanar)
        return std::make_unique<CBeamPlanarRun>(run);
    return std::make_unique<CBeamEngineRun>(run);
}
