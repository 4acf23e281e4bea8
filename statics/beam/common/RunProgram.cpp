#include "statics/beam/common/RunProgram.h"

#include "framework/records/QvDataSource.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/BeamFieldRegistration.h"

#include <cassert>

const CBeamProgram& ProgramOfRun(const CQvDataSource& source)
{
    auto* pSource = const_cast<CQvDataSource*>(&source);
    const CBeamRunLink* pRun = CBeamRunLink::Of(pSource);
    if (!pRun)
        pRun = CBeamRunLink::Of(source.GetRootRecord());
    assert(pRun && "a record of the beam asks its program outside a beam run");
    // A release build that meets a record outside a run keeps to the one
    // program of the process.
    return pRun ? pRun->Program() : FieldRegistrationProgram();
}
