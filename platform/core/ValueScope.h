#pragma once
// CValueScope: gives a variable a value for the lifetime of the scope and
// its old value back on every way out, exceptions included. Nested scopes
// on one variable unwind in order, so an inner one never clears what an
// outer one set.

#include <utility>

template <class T>
class CValueScope {
public:
    CValueScope(T& rValue, T newValue) : m_rValue(rValue), m_oldValue(std::exchange(rValue, std::move(newValue))) {}
    ~CValueScope() { m_rValue = std::move(m_oldValue); }
    CValueScope(const CValueScope&) = delete;
    CValueScope& operator=(const CValueScope&) = delete;

    const T& GetOldValue() const { return m_oldValue; }

private:
    T& m_rValue;
    T m_oldValue;
};

// A flag raised for the lifetime of the scope.
class CFlagScope : public CValueScope<bool> {
public:
    explicit CFlagScope(bool& rFlag, bool bValue = true) : CValueScope<bool>(rFlag, bValue) {}
};
