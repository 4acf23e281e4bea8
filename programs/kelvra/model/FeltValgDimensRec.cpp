/*
 * Adds one boolean, initially FALSE, to the field exchange of the base record, whose own fields
 * are exchanged first.
 */
#include "programs/kelvra/model/FeltValgDimensRec.h"

#include "framework/records/QvDataExchange.h"

IMPLEMENT_SERIAL(CFeltValgDimensRec, CFeltValgRec, VERSIONABLE_SCHEMA | 510)

void CFeltValgDimensRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CFeltValgRec::DoFieldExchange(pDX);
    ExchangeBool(pDX, &CFeltValgDimensRec::m_bStresses, fldStresses, QVF_DEFAULT, 0, FALSE);
}
