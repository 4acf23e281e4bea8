/*
 * Supplies the registration calls that need no template: the record info's own flags, and new
 * settings for a field that a base class has already registered. The inherited calls find the
 * column info by field id through Reregister, then change it through its virtual setters.
 */
#include "framework/records/QvDataExchange.h"

#include "platform/core/Debug.h"

IMPLEMENT_DYNAMIC(CQvDataExchange, CObject)

CQvColInfo* qv_detail::Reregister(CQvDataExchange* pDX, int nFieldId, WORD wFlags, short nTag)
{
    CQvColInfo* pCol = pDX->m_pInfo->LookupColInfo(nFieldId);
    ASSERT(pCol && "an inherited field is registered by the base class first");
    // With asserts compiled out, an unknown id ends here, and the callers test for null and skip
    // their setters.
    if (!pCol)
        return nullptr;
    // A column info is already there, so the factory makes none; the field's member is not known
    // here.
    return pDX->m_pInfo->Register(nFieldId, wFlags, nTag, [] { return static_cast<CQvColInfo*>(nullptr); });
}

void ExchangeInfoFlags(CQvDataExchange* pDX, WORD wInfoFlags)
{
    pDX->m_pInfo->SetInfoFlags(wInfoFlags);
}

void ExchangeInheritedInt(CQvDataExchange* pDX, int nFieldId, WORD wFlags, short nTag, const char* pszFormat,
                          int def, int min, int max, int userMin, int userMax)
{
    if (CQvColInfo* pCol = qv_detail::Reregister(pDX, nFieldId, wFlags, nTag)) {
        QV_SET_NUMBER_LIMITS(pCol, Int);
    }
}

void ExchangeInheritedFloat(CQvDataExchange* pDX, int nFieldId, WORD wFlags, short nTag, const char* pszFormat,
                            float def, float min, float max, float userMin, float userMax)
{
    if (CQvColInfo* pCol = qv_detail::Reregister(pDX, nFieldId, wFlags, nTag)) {
        QV_SET_NUMBER_LIMITS(pCol, Float);
    }
}

void ExchangeInheritedString(CQvDataExchange* pDX, int nFieldId, WORD wFlags, short nTag, const char* pszDefault)
{
    CQvColInfo* pCol = qv_detail::Reregister(pDX, nFieldId, wFlags, nTag);
    if (pCol && pszDefault)
        pCol->SetDefaultString(pszDefault);
}
