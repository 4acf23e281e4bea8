/*
 * Registers a single yes/no field that starts as FALSE and sets the record's QVI_KEEPSTATUS info
 * flag.
 */
#include "statics/model/loads/FeltValgRec.h"

#include "framework/records/QvDataExchange.h"

IMPLEMENT_SERIAL(CFeltValgRec, CQvRecord, VERSIONABLE_SCHEMA | 510)

void CFeltValgRec::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeInfoFlags(pDX, QVI_KEEPSTATUS);
    ExchangeBool(pDX, &CFeltValgRec::m_bChosen, 0, QVF_DEFAULT, 0, FALSE);
}
