/*
 * Decides whether one float may stand in a record's field; a field without column info takes every
 * finite value.
 */
#include "statics/beam/geometry/GeomFieldLimits.h"

#include "framework/records/QvColInfo.h"
#include "framework/records/QvRecord.h"

#include <cmath>

bool IsGeomValueAllowed(CQvRecord* pRecord, int nFieldId, float value, bool bEntered)
{
    if (!std::isfinite(value))
        return false;
    const CQvColInfo* pCol = pRecord->GetColInfo(nFieldId);
    if (!pCol)
        return true;
    if (bEntered)
        return pCol->TestLimitsFloat(value);
    const WORD wFlags = pCol->GetFlags();
    // A limit binds only when its flag is set, and the limit value itself is allowed.
    return !((wFlags & QVF_FIXEDMIN) && value < pCol->GetFixedMinFloat())
           && !((wFlags & QVF_FIXEDMAX) && value > pCol->GetFixedMaxFloat());
}
