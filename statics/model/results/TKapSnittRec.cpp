/*
 * Registers the class for serialization and exchanges its single integer as field 1, after the
 * base record's fields.
 */
#include "statics/model/results/TKapSnittRec.h"

#include "framework/records/QvDataExchange.h"

IMPLEMENT_SERIAL(CTKapSnittRec, CQvResultRec, VERSIONABLE_SCHEMA | 510)

void CTKapSnittRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CQvResultRec::DoFieldExchange(pDX);
    ExchangeInt(pDX, &CTKapSnittRec::m_nValue, 1, 0, 0, nullptr, 0, 0, 0, 0, 0);
}
