/*
 * Turns the members of a record class into column infos, held by the CQvRecordInfo that the
 * exchange object points to. Each template call converts its member pointer with ToMember, picks
 * the column info class for the value type and registers it under the field id; the settings
 * follow through virtual setters. The inherited calls take a field id in place of a member, so the
 * base class's DoFieldExchange must run before them.
 */
#pragma once
// CQvDataExchange and the registration calls of a record class's
// DoFieldExchange. Each call names the record's own member that stores the
// field; the member is kept as a pointer to member, so a field id leads to
// its storage in every record of the class.
//
//   void CMyRecord::DoFieldExchange(CQvDataExchange* pDX)
//   {
//       CQvRecord::DoFieldExchange(pDX);
//       ExchangeInt(pDX, &CMyRecord::m_nCount, 0, QVF_DEFAULT, 0, nullptr, 1, 0, 0, 0, 0);
//   }

#include "framework/records/QvRecordInfo.h"
#include "framework/records/QvTypedColInfos.h"

#include <type_traits>

class CQvDataExchange : public CObject {
    DECLARE_DYNAMIC(CQvDataExchange)
public:
    explicit CQvDataExchange(CQvRecordInfo* pInfo) : m_pInfo(pInfo) {}

    // Used unchecked by the registration calls, so it must be set and must outlive the exchange.
    CQvRecordInfo* m_pInfo; // not owned
};

namespace qv_detail {

// The record's member as a member of CQvRecord.
template <class T, class R>
CQvColInfo::Member ToMember(T R::*pMember)
{
    static_assert(std::is_base_of_v<CQvRecord, R>, "fields are members of a record class");
    // This cast goes from the derived class to the base, which the language allows only
    // explicitly. The result is valid only on an object that really is an R:
    // CQvColInfo::GetValuePtr applies it to a plain CQvRecord pointer without testing the class,
    // so a column info must not be used with records of another class.
    return static_cast<T CQvRecord::*>(pMember);
}

template <class ColInfo>
CQvColInfo* Register(CQvDataExchange* pDX, CQvColInfo::Member member, int nFieldId, WORD wFlags, short nTag)
{
    // The factory captures the parameter by reference, so it can be called only until this
    // function returns.
    return pDX->m_pInfo->Register(nFieldId, wFlags, nTag, [&] { return new ColInfo(member); });
}

// An inherited field must have been registered before.
CQvColInfo* Reregister(CQvDataExchange* pDX, int nFieldId, WORD wFlags, short nTag);

// Expects pszFormat, def, min, max, userMin and userMax under these very names in the calling
// function. It expands to six statements, so it needs braces after an if. The values are passed on
// whatever the flags say: with QVF_DEFAULT alone and the numbers 1, 0, 0, 0, 0, HasFixedMin tests
// a bit that is not set, and its 0 is no limit.
#define QV_SET_NUMBER_LIMITS(pCol, Name)        \
    (pCol)->SetFormat(pszFormat);               \
    (pCol)->SetDefault##Name(def);              \
    (pCol)->SetFixedMin##Name(min);             \
    (pCol)->SetFixedMax##Name(max);             \
    (pCol)->SetUserMin##Name(userMin);          \
    (pCol)->SetUserMax##Name(userMax)

} // namespace qv_detail

void ExchangeInfoFlags(CQvDataExchange* pDX, WORD wInfoFlags);

template <class R>
void ExchangeByte(CQvDataExchange* pDX, BYTE R::*pMember, int nFieldId, WORD wFlags, short nTag,
                  const char* pszFormat, BYTE def, BYTE min, BYTE max, BYTE userMin, BYTE userMax)
{
    CQvColInfo* pCol = qv_detail::Register<CQvByteColInfo>(pDX, qv_detail::ToMember(pMember), nFieldId, wFlags, nTag);
    QV_SET_NUMBER_LIMITS(pCol, Byte);
}

template <class R>
void ExchangeBool(CQvDataExchange* pDX, BOOL R::*pMember, int nFieldId, WORD wFlags, short nTag, BOOL def)
{
    // BOOL shares the int alternative of Member, so the column info class, not the member pointer,
    // tells a bool field from an int field.
    qv_detail::Register<CQvBoolColInfo>(pDX, qv_detail::ToMember(pMember), nFieldId, wFlags, nTag)->SetDefaultBool(def);
}

template <class R>
void ExchangeInt(CQvDataExchange* pDX, int R::*pMember, int nFieldId, WORD wFlags, short nTag,
                 const char* pszFormat, int def, int min, int max, int userMin, int userMax)
{
    CQvColInfo* pCol = qv_detail::Register<CQvIntColInfo>(pDX, qv_detail::ToMember(pMember), nFieldId, wFlags, nTag);
    QV_SET_NUMBER_LIMITS(pCol, Int);
}

void ExchangeInheritedInt(CQvDataExchange* pDX, int nFieldId, WORD wFlags, short nTag, const char* pszFormat,
                          int def, int min, int max, int userMin, int userMax);

template <class R>
void ExchangeLong(CQvDataExchange* pDX, LONG R::*pMember, int nFieldId, WORD wFlags, short nTag,
                  const char* pszFormat, LONG def, LONG min, LONG max, LONG userMin, LONG userMax)
{
    // Member has no alternative of its own for LONG, so this compiles only where LONG is the same
    // type as int.
    CQvColInfo* pCol = qv_detail::Register<CQvLongColInfo>(pDX, qv_detail::ToMember(pMember), nFieldId, wFlags, nTag);
    QV_SET_NUMBER_LIMITS(pCol, Long);
}

template <class R>
void ExchangeFloat(CQvDataExchange* pDX, float R::*pMember, int nFieldId, WORD wFlags, short nTag,
                   const char* pszFormat, float def, float min, float max, float userMin, float userMax)
{
    CQvColInfo* pCol = qv_detail::Register<CQvFloatColInfo>(pDX, qv_detail::ToMember(pMember), nFieldId, wFlags, nTag);
    QV_SET_NUMBER_LIMITS(pCol, Float);
}

void ExchangeInheritedFloat(CQvDataExchange* pDX, int nFieldId, WORD wFlags, short nTag, const char* pszFormat,
                            float def, float min, float max, float userMin, float userMax);

// A default text of none leaves the default as it was.
template <class R>
void ExchangeString(CQvDataExchange* pDX, CString R::*pMember, int nFieldId, WORD wFlags, short nTag,
                    const char* pszDefault)
{
    CQvColInfo* pCol = qv_detail::Register<CQvStringColInfo>(pDX, qv_detail::ToMember(pMember), nFieldId, wFlags, nTag);
    if (pszDefault)
        pCol->SetDefaultString(pszDefault);
}

void ExchangeInheritedString(CQvDataExchange* pDX, int nFieldId, WORD wFlags, short nTag, const char* pszDefault);

template <class R>
void ExchangeRecord(CQvDataExchange* pDX, CQvRecordPtr R::*pMember, int nFieldId, WORD wFlags)
{
    // There is no tag parameter: a record pointer is registered with calculation tag 0, which
    // IsReadableNumber takes as no result field.
    qv_detail::Register<CQvPtrColInfo>(pDX, qv_detail::ToMember(pMember), nFieldId, wFlags, 0);
}

// Double and time fields carry no default and no limits.
template <class R>
void ExchangeDouble(CQvDataExchange* pDX, double R::*pMember, int nFieldId, WORD wFlags, short nTag)
{
    qv_detail::Register<CQvDoubleColInfo>(pDX, qv_detail::ToMember(pMember), nFieldId, wFlags, nTag);
}

template <class R>
void ExchangeTime(CQvDataExchange* pDX, CTime R::*pMember, int nFieldId, WORD wFlags, short nTag)
{
    qv_detail::Register<CQvTimeColInfo>(pDX, qv_detail::ToMember(pMember), nFieldId, wFlags, nTag);
}
