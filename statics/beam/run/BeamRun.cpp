/*
 * Picks the solver's run for a run record from its program, the engine run standing in for every
 * solver other than the planar one, and joins the progress text from a common opening and the
 * step's own string.
 */
#include "statics/beam/run/BeamRun.h"

#include "framework/records/QvRecord.h"
#include "resources/framework_resourcesIds.h"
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

void CBeamRun::ShowProgress(UINT nStringId)
{
    CQvRecord::ShowCalcProgressText(AfxLoadString(IDS_CALCULATING) + AfxLoadString(nStringId));
}
