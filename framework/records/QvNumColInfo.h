#pragma once
// CQvNumColInfo: the base of the number fields (byte, int, long, float), and
// CQvNumColInfoT, the storage and rules those four share: format, default,
// fixed and user limits, effective default, limit test and limits text.

#include "framework/records/QvColInfo.h"

#include <type_traits>

class CQvNumColInfo : public CQvColInfo {
    DECLARE_DYNAMIC(CQvNumColInfo)
public:
    using CQvColInfo::CQvColInfo;

    BOOL MinApplies() const { return (m_wFlags & (QVF_FIXEDMIN | QVF_USERMIN)) != 0; }
    BOOL MaxApplies() const { return (m_wFlags & (QVF_FIXEDMAX | QVF_USERMAX)) != 0; }
};

// The number values of one type. The limits text is "%u,%i,%i,%i" (flags,
// default, user minimum, user maximum) for bytes and ints, "%u,%li,%li,%li"
// for longs and "%u,%f,%f,%f" for floats.
template <class T>
class CQvNumColInfoT : public CQvNumColInfo {
public:
    CQvNumColInfoT(int nType, Member member, const char* pszDefaultFormat)
        : CQvNumColInfo(nType, member), m_strDefaultFormat(pszDefaultFormat), m_strFormat(pszDefaultFormat)
    {
    }

    CString GetFormat() const override { return m_strFormat; }
    void SetFormat(const char* pszFormat) override { m_strFormat = pszFormat ? pszFormat : m_strDefaultFormat.c_str(); }

    T GetDefaultT() const { return m_default; }
    T GetMinT() const { return HasUserMin() ? m_userMin : m_min; }
    T GetMaxT() const { return HasUserMax() ? m_userMax : m_max; }
    T GetEffectiveDefaultT() const
    {
        if (HasDefault())
            return m_default;
        const bool bMin = MinApplies();
        const bool bMax = MaxApplies();
        if constexpr (std::is_unsigned_v<T>) {
            return bMin && GetMinT() != 0 ? GetMinT() : T(0);
        } else {
            if (bMin && bMax)
                return GetMinT() > 0 || GetMaxT() < 0 ? GetMinT() : T(0);
            if (bMin)
                return GetMinT() > 0 ? GetMinT() : T(0);
            if (bMax)
                return GetMaxT() < 0 ? GetMaxT() : T(0);
            return T(0);
        }
    }
    // A value that is not comparable (NaN) fails the maximum test. Beyond
    // the default, a value outside the fixed limits, which no file could
    // bring in, fails too, whatever the user's limits (settings written
    // elsewhere may put them further out than the fixed ones).
    BOOL TestLimitsT(T value) const
    {
        if (HasDefault() && value == m_default)
            return TRUE;
        if (!TestFixedLimits(double(value)))
            return FALSE;
        if (MinApplies() && value < GetMinT())
            return FALSE;
        if (MaxApplies() && !(value <= GetMaxT()))
            return FALSE;
        return TRUE;
    }

    BOOL TestFixedLimits(double value) const override
    {
        return !(HasFixedMin() && value < double(m_min)) && !(HasFixedMax() && value > double(m_max));
    }

    void GetLimitsText(CString& rText) const override;
    // Numbers are read through 64-bit (or double) temporaries; a number
    // outside the type's range is ignored, and reading stops at the first
    // piece that is not a number.
    void SetLimitsText(const char* pszText) override;

protected:
    // A default or limit takes a value.
    void SetValue(T& rTarget, T value)
    {
        rTarget = value;
        NoteInfoChange();
    }

    CString m_strDefaultFormat;
    CString m_strFormat;
    T m_default{};
    T m_min{};
    T m_max{};
    T m_userMin{};
    T m_userMax{};
};

// The overrides that route a type's group to CQvNumColInfoT.
#define QV_NUMCOLINFO_GROUP(Name, T)                                                \
    T GetDefault##Name() const override { return GetDefaultT(); }                   \
    T GetEffectiveDefault##Name() const override { return GetEffectiveDefaultT(); } \
    T GetMin##Name() const override { return GetMinT(); }                           \
    T GetMax##Name() const override { return GetMaxT(); }                           \
    T GetFixedMin##Name() const override { return m_min; }                          \
    T GetFixedMax##Name() const override { return m_max; }                          \
    T GetUserMin##Name() const override { return m_userMin; }                       \
    T GetUserMax##Name() const override { return m_userMax; }                       \
    void SetDefault##Name(T v) override { SetValue(m_default, v); }                 \
    void SetFixedMin##Name(T v) override { SetValue(m_min, v); }                    \
    void SetFixedMax##Name(T v) override { SetValue(m_max, v); }                    \
    void SetUserMin##Name(T v) override { SetValue(m_userMin, v); }                 \
    void SetUserMax##Name(T v) override { SetValue(m_userMax, v); }                 \
    BOOL TestLimits##Name(T v) const override { return TestLimitsT(v); }

extern template class CQvNumColInfoT<BYTE>;
extern template class CQvNumColInfoT<int>;
extern template class CQvNumColInfoT<float>;
