#include "statics/beam/common/RunProgram.h"

#include "framework/records/QvDataSource.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/BeamFieldRegistration.h"

const CBeamProgram& ProgramOfRun(const CQvDataSource& source)
{
    auto* pSource = const_cast<CQvDataSource*>(&source);
    const CBeamRunLink* pRun = CBeamRunLink::Of(pSource);
    if (!pRun)
        pRun = CBeamRunLink::Of(source.GetRootRecord());
    // A record made apart from any run (a temporary record, a record not
    // yet placed) has the layout its class registered, that of the one
    // program of the process; a run asks its own (and asserts that it has
    // one).
    return pRun ? pRun->Program() : FieldRegistrationProgram();
}
