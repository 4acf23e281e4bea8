#pragma once
// The locale of the programs' users, Norwegian with its decimal comma, made
// the locale of the process and of the environment for a scope: the GUI
// toolkit takes the user's locale at start, and the country settings read
// it from the environment. scripts/install-deps generates the locale; a
// test that needs it fails without it, never skips.
//
//     NorwegianLocaleScope norwegian;
//     ASSERT_TRUE(norwegian.Active());

#include "tests/support/EnvVarScope.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

class NorwegianLocaleScope {
public:
    static constexpr const char* kName = "nb_NO.UTF-8";

    NorwegianLocaleScope() : m_old(std::setlocale(LC_ALL, nullptr))
    {
        m_ok = std::setlocale(LC_ALL, kName) != nullptr;
    }
    ~NorwegianLocaleScope() { std::setlocale(LC_ALL, m_old.c_str()); }
    NorwegianLocaleScope(const NorwegianLocaleScope&) = delete;
    NorwegianLocaleScope& operator=(const NorwegianLocaleScope&) = delete;

    // Success when the locale is in force with its decimal comma.
    testing::AssertionResult Active() const
    {
        if (!m_ok)
            return testing::AssertionFailure()
                   << "the locale " << kName << " is missing; scripts/install-deps generates it";
        if (std::string(std::localeconv()->decimal_point) != ",")
            return testing::AssertionFailure() << "the locale " << kName << " has no decimal comma";
        return testing::AssertionSuccess();
    }

private:
    std::string m_old;
    bool m_ok = false;
    EnvVarScope m_lcAll{"LC_ALL", kName};
};
