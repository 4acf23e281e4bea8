/*
 * Exchanges the axis distance as a float with the default 0, shown without decimals and held
 * between -10000 and 10000 by fixed limits at both ends.
 */
#include "statics/beam/spans/StatikkStavKB.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"

IMPLEMENT_SERIAL(CStatikkStavKB, CStatikkStav, VERSIONABLE_SCHEMA | 510)

void CStatikkStavKB::DoFieldExchange(CQvDataExchange* pDX)
{
    constexpr WORD kLimited = QVF_DEFAULT | QVF_FIXEDMIN | QVF_FIXEDMAX;
    constexpr float kLimit = kAxisDistanceLimit;
    ExchangeFloat(pDX, &CStatikkStavKB::m_fAxisDistance, fldAxisDistance, kLimited, 0, "%.0f", 0.0f, -kLimit, kLimit,
                  -kLimit, kLimit);
}
