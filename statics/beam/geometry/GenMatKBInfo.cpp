/*
 * Points a form's two material columns at the material of the run behind the source; without a run
 * the main source is null.
 */
#include "statics/beam/geometry/GenMatKBInfo.h"

#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/GenMatQvRec.h"

CQvDataSource* CGenMatKBInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CBeamRunLink* pRun = CBeamRunLink::Of(pSource);
    SetMainSource(pRun ? pRun->GetMaterial() : nullptr);
    SetColumn(colModulus, CGenMatQvRec::fldModulus);
    SetColumn(colWeight, CGenMatQvRec::fldWeight);
    return pOld;
}
