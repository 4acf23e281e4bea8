#pragma once
// CQvMinMaxData: the limits of one value that has no column info: which
// of the upper limit, lower limit and default apply, a printf format, and
// the values. One variant per value type; each answers its own group, the
// other groups answer 0 and ignore what they are given.

#include "platform/core/Object.h"
#include "platform/core/String.h"

#include <limits>

#define QV_MINMAX_GROUP(Name, T)                           \
    virtual T Get##Name##Default() const { return T(); }      \
    virtual T Get##Name##InitialValue() const { return T(); } \
    virtual T Get##Name##Min() const { return T(); }          \
    virtual T Get##Name##Max() const { return T(); }          \
    virtual void Set##Name##Default(T) {}                     \
    virtual void Set##Name##Min(T) {}                         \
    virtual void Set##Name##Max(T) {}                         \
    virtual BOOL IsValid##Name(T) const { return FALSE; }

class CQvMinMaxData : public CObject {
    DECLARE_DYNAMIC(CQvMinMaxData)
public:
    enum : int {
        kUpper = 0x01,
        kLower = 0x02,
        kDefault = 0x04,
    };

    QV_MINMAX_GROUP(Int, int)
    QV_MINMAX_GROUP(Long, LONG)
    QV_MINMAX_GROUP(Float, float)
    QV_MINMAX_GROUP(Double, double)

    int m_nFlags = 0;
    CString m_strFormat;
};

// The limits of one type: default 0, the type's extremes as limits.
template <class T>
class CQvMinMaxDataT : public CQvMinMaxData {
public:
    T GetDefaultT() const { return m_default; }
    // The default when it applies; else 0 when the limits allow it, else
    // the nearer limit.
    T GetInitialValueT() const
    {
        if (m_nFlags & kDefault)
            return m_default;
        const bool bLower = (m_nFlags & kLower) != 0;
        const bool bUpper = (m_nFlags & kUpper) != 0;
        if (bLower && bUpper)
            return m_lower <= T(0) && T(0) <= m_upper ? T(0) : m_lower;
        if (bLower)
            return m_lower <= T(0) ? T(0) : m_lower;
        if (bUpper)
            return m_upper >= T(0) ? T(0) : m_upper;
        return T(0);
    }
    BOOL IsValidT(T v) const
    {
        if ((m_nFlags & kDefault) && v == m_default)
            return TRUE;
        if ((m_nFlags & kLower) && !(v >= m_lower))
            return FALSE;
        if ((m_nFlags & kUpper) && v > m_upper)
            return FALSE;
        return TRUE;
    }

    T m_default = T(0);
    T m_upper = std::numeric_limits<T>::max();
    T m_lower = std::numeric_limits<T>::lowest();
};

#define QV_MINMAX_VARIANT(Class, Name, T)                                       \
    class Class : public CQvMinMaxDataT<T> {                                     \
    public:                                                                      \
        T Get##Name##Default() const override { return GetDefaultT(); }          \
        T Get##Name##InitialValue() const override { return GetInitialValueT(); } \
        T Get##Name##Min() const override { return m_lower; }                    \
        T Get##Name##Max() const override { return m_upper; }                    \
        void Set##Name##Default(T v) override { m_default = v; }                 \
        void Set##Name##Min(T v) override { m_lower = v; }                       \
        void Set##Name##Max(T v) override { m_upper = v; }                       \
        BOOL IsValid##Name(T v) const override { return IsValidT(v); }           \
    };

QV_MINMAX_VARIANT(CQvIntMinMaxData, Int, int)
QV_MINMAX_VARIANT(CQvLongMinMaxData, Long, LONG)
QV_MINMAX_VARIANT(CQvFloatMinMaxData, Float, float)
QV_MINMAX_VARIANT(CQvDoubleMinMaxData, Double, double)
