/*
 * Maps the three steel option columns to record fields each time a root source is set, because the
 * field numbers depend on whether the run's program has vertical layouts.
 */
#include "programs/kelvra/model/VuraDeeBerInfo.h"

#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/BeamProgram.h"

CQvDataSource* CVuraDeeBerInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CStaBjeBerInfo::SetRootSource(pSource);
    using R = CVuraDeeBerRec;
    CBeamRunLink* pRun = CBeamRunLink::Of(pSource);
    // A source without a run counts as FALSE, so the columns then get fields 5 to 7.
    const BOOL bDunmar = pRun && pRun->Program().HasVerticalLayouts();
    SetColumn(colSteel, bDunmar ? R::fldDunmarSteel : R::fldSteel);
    SetColumn(colMethod, bDunmar ? R::fldDunmarMethod : R::fldMethod);
    SetColumn(colIncrease, bDunmar ? R::fldDunmarIncrease : R::fldIncrease);
    return pOld;
}
