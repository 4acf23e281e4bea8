/*
 * Registers the record class for serialization and binds its one integer member to its field id.
 */
#include "framework/run/BlankeRecord.h"

#include "framework/records/QvDataExchange.h"

IMPLEMENT_SERIAL(CBlankeRecord, CQvRecord, VERSIONABLE_SCHEMA | 510)

void CBlankeRecord::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeInfoFlags(pDX, QVI_KEEPSTATUS);
    ExchangeInt(pDX, &CBlankeRecord::m_nBlankLines, F_BLANKLINES, 0, 0, nullptr, 0, 0, 0, 0, 0);
}
