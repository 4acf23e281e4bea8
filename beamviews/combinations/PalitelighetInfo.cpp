/*
 * Binds the run found from the root source, with its reliability class as the column, and returns
 * the previous root.
 */
#include "beamviews/combinations/PalitelighetInfo.h"

#include "statics/beam/run/StatBjelkQvRec.h"

CQvDataSource* CPalitelighetInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    SetMainSource(CStatBjelkQvRec::ToStatBjelkRec(pSource));
    SetColumn(colClass, CStatBjelkQvRec::fldReliabilityClass);
    return pOld;
}
