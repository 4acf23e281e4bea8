// The column infos: run-time classes, the shared number rules and the
// limits texts of the user settings.
#include "framework/records/QvTypedColInfos.h"

#include "platform/core/CLocale.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

IMPLEMENT_DYNAMIC(CQvColInfo, CObject)
IMPLEMENT_DYNAMIC(CQvNumColInfo, CQvColInfo)
IMPLEMENT_DYNAMIC(CQvByteColInfo, CQvNumColInfo)
IMPLEMENT_DYNAMIC(CQvIntColInfo, CQvNumColInfo)
IMPLEMENT_DYNAMIC(CQvLongColInfo, CQvNumColInfo)
IMPLEMENT_DYNAMIC(CQvFloatColInfo, CQvNumColInfo)
IMPLEMENT_DYNAMIC(CQvBoolColInfo, CQvColInfo)
IMPLEMENT_DYNAMIC(CQvStringColInfo, CQvColInfo)
IMPLEMENT_DYNAMIC(CQvPtrColInfo, CQvColInfo)
IMPLEMENT_DYNAMIC(CQvDoubleColInfo, CQvColInfo)
IMPLEMENT_DYNAMIC(CQvTimeColInfo, CQvColInfo)

namespace {

// Reads a limits text the way the C library's scanf reads "%u,%i,%i,%i"
// (or "%f" for floats), but through wide temporaries: a piece that is not a
// number ends the reading; a number outside the target's range is skipped.
class CLimitsReader {
public:
    explicit CLimitsReader(const char* pszText) : m_p(pszText) {}

    // The flags ("%u"): empty when there is no number; a number that does
    // not fit 32 bits is read but gives no value.
    bool ReadFlags(std::optional<WORD>& rFlags)
    {
        char* pEnd = nullptr;
        errno = 0;
        const unsigned long long v = std::strtoull(m_p, &pEnd, 10);
        if (pEnd == m_p)
            return false;
        const bool bNegative = SkipSpaces(m_p) == '-';
        m_p = pEnd;
        if (errno != ERANGE && !bNegative && v <= 0xFFFFFFFFull)
            rFlags = WORD(v & 0xFFFF);
        return true;
    }

    // ",number"; false when the comma or the number is missing.
    template <class T>
    bool ReadNext(std::optional<T>& rValue)
    {
        if (*m_p != ',')
            return false;
        const char* pStart = m_p + 1;
        char* pEnd = nullptr;
        errno = 0;
        if constexpr (std::is_floating_point_v<T>) {
            const double v = ::strtod_l(pStart, &pEnd, QvCLocale()); // written with a point
            if (pEnd == pStart)
                return false;
            if (errno != ERANGE && std::isfinite(v) && std::fabs(v) <= double(std::numeric_limits<T>::max()))
                rValue = T(v);
        } else {
            const long long v = std::strtoll(pStart, &pEnd, 0);
            if (pEnd == pStart)
                return false;
            if (errno != ERANGE && v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max())
                rValue = T(v);
        }
        m_p = pEnd;
        return true;
    }

    // The rest after a comma; false without the comma.
    bool ReadRest(CString& rRest)
    {
        if (*m_p != ',')
            return false;
        rRest = m_p + 1;
        return true;
    }

private:
    static char SkipSpaces(const char* p)
    {
        while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
            ++p;
        return *p;
    }

    const char* m_p;
};

// The values that stand for "not computed" in a result field of the type
// (they show as "****").
bool IsNotComputed(int nType, double value)
{
    switch (nType) {
    case QVT_INT:
    case QVT_LONG:
        return std::fabs(value) == double(INT_MAX);
    case QVT_FLOAT:
        return std::fabs(value) == double(FLT_MAX);
    case QVT_DOUBLE:
        return std::fabs(value) == DBL_MAX;
    default:
        return false;
    }
}

} // namespace

BOOL CQvColInfo::IsReadableNumber(double value) const
{
    if (m_nCalcTag != 0 && IsNotComputed(m_nType, value))
        return TRUE;
    return std::isfinite(value) && TestFixedLimits(value);
}

template <class T>
void CQvNumColInfoT<T>::GetLimitsText(CString& rText) const
{
    const unsigned flags = m_wFlags;
    if constexpr (std::is_floating_point_v<T>)
        rText.Format("%u,%f,%f,%f", flags, double(m_default), double(m_userMin), double(m_userMax));
    else if (m_nType == QVT_LONG)
        rText.Format("%u,%li,%li,%li", flags, long(m_default), long(m_userMin), long(m_userMax));
    else
        rText.Format("%u,%i,%i,%i", flags, int(m_default), int(m_userMin), int(m_userMax));
}

template <class T>
void CQvNumColInfoT<T>::SetLimitsText(const char* pszText)
{
    if (!pszText || !*pszText)
        return;
    CLimitsReader reader(pszText);
    std::optional<WORD> flags;
    if (!reader.ReadFlags(flags))
        return;
    if (flags)
        UpdateUserFlags(*flags);
    T* const targets[] = {&m_default, &m_userMin, &m_userMax};
    for (T* pTarget : targets) {
        std::optional<T> value;
        if (!reader.ReadNext(value))
            return;
        if (value)
            SetValue(*pTarget, *value);
    }
}

template class CQvNumColInfoT<BYTE>;
template class CQvNumColInfoT<int>;
template class CQvNumColInfoT<float>;

void CQvStringColInfo::SetLimitsText(const char* pszText)
{
    if (!pszText || !*pszText)
        return;
    CLimitsReader reader(pszText);
    std::optional<WORD> flags;
    if (!reader.ReadFlags(flags))
        return;
    if (flags)
        UpdateUserFlags(*flags);
    CString rest;
    if (reader.ReadRest(rest))
        SetDefaultString(rest);
}

void CQvStringColInfo::GetLimitsText(CString& rText) const
{
    rText.Format("%u,%s", unsigned(m_wFlags), m_strDefault.c_str());
}
