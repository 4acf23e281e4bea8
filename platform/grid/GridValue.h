#pragma once
// CGridValue: the value of one grid property: a number (the integer, BOOL
// and floating-point types of the dispatch interface) or a text.

#include "platform/core/String.h"

#include <cmath>
#include <cstdlib>

class CGridValue {
public:
    CGridValue() = default;
    CGridValue(long n) : m_dValue(double(n)) {}
    CGridValue(int n) : m_dValue(double(n)) {}
    CGridValue(double d) : m_dValue(d) {}
    CGridValue(const char* psz) : m_strText(psz), m_bText(true) {}
    CGridValue(const CString& s) : m_strText(s), m_bText(true) {}

    bool IsText() const { return m_bText; }
    // A number truncated towards zero; a text gives its leading integer.
    long AsLong() const
    {
        if (m_bText)
            return std::strtol(m_strText.c_str(), nullptr, 10);
        if (!std::isfinite(m_dValue) || std::fabs(m_dValue) > 2147483647.0)
            return 0;
        return long(m_dValue);
    }
    double AsDouble() const { return m_bText ? 0.0 : m_dValue; }
    BOOL AsBool() const { return AsLong() != 0 ? TRUE : FALSE; }
    CString AsText() const
    {
        if (m_bText)
            return m_strText;
        CString s;
        s.Format("%g", m_dValue);
        return s;
    }

private:
    double m_dValue = 0.0;
    CString m_strText;
    bool m_bText = false;
};
