/*
 * Registers a material's name, modulus and weight with their defaults and limits.
 */
#include "statics/model/GenMatQvRec.h"

#include "framework/records/QvDataExchange.h"

IMPLEMENT_SERIAL(CGenMatQvRec, CQvRecord, VERSIONABLE_SCHEMA | 510)

void CGenMatQvRec::DoFieldExchange(CQvDataExchange* pDX)
{
    // Both numbers are bounded at either end: modulus 1 to 1000000, weight 100 to 9000.
    constexpr WORD wLimited = QVF_DEFAULT | QVF_FIXEDMIN | QVF_FIXEDMAX;
    ExchangeString(pDX, &CGenMatQvRec::m_strName, fldName, QVF_DEFAULT, 0, nullptr);
    ExchangeFloat(pDX, &CGenMatQvRec::m_fModulus, fldModulus, wLimited, 0, "%.0f", 20000.0f, 1.0f, 1000000.0f, 0, 0);
    ExchangeFloat(pDX, &CGenMatQvRec::m_fWeight, fldWeight, wLimited, 0, "%.0f", 2500.0f, 100.0f, 9000.0f, 0, 0);
}
