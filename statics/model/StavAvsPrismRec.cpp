/*
 * Keeps one geometry reference in field 0 and hands it out for whatever position is asked.
 */
#include "statics/model/StavAvsPrismRec.h"

#include "framework/records/QvDataExchange.h"
#include "statics/model/results/ResultLists.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TGeomQvRec.h"

IMPLEMENT_SERIAL(CStavAvsPrismRec, CStavAvsnittRec, VERSIONABLE_SCHEMA | 510)

void CStavAvsPrismRec::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeRecord(pDX, &CStavAvsPrismRec::m_geometry, 0, 0);
}

// The stored index of field 0 counts in the run's geometry list; other fields go to the base
// class.
CQvRecord* CStavAvsPrismRec::ResolvePointer(int nFieldId, int nStoredIndex)
{
    if (nFieldId == 0)
        return ResolveInRunList(this, QVL_GEOMETRIES, nStoredIndex);
    return CStavAvsnittRec::ResolvePointer(nFieldId, nStoredIndex);
}

CTGeomQvRec* CStavAvsPrismRec::GetGeometri(float x)
{
    // The cast gives null when the field is empty.
    return dynamic_cast<CTGeomQvRec*>(GetFieldRecord(0));
}

void CStavAvsPrismRec::SetGeometri(CTGeomQvRec* pGeometry)
{
    PutFieldRecord(pGeometry, QVP_VALIDATEAFTER | QVP_VALIDATEBEFORE, nullptr, 0);
}
