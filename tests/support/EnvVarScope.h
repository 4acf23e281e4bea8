#pragma once
// Sets, clears or just guards an environment variable; the old value comes
// back when the scope ends.

#include <cstdlib>
#include <optional>
#include <string>

class EnvVarScope {
public:
    // Guards the variable without changing it.
    explicit EnvVarScope(const char* name) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
    }
    // Sets it, or with a null value clears it.
    EnvVarScope(const char* name, const char* value) : EnvVarScope(name)
    {
        if (value)
            Set(value);
        else
            Unset();
    }
    ~EnvVarScope()
    {
        if (m_old)
            ::setenv(m_name.c_str(), m_old->c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }
    EnvVarScope(const EnvVarScope&) = delete;
    EnvVarScope& operator=(const EnvVarScope&) = delete;

    void Set(const std::string& value) const { ::setenv(m_name.c_str(), value.c_str(), 1); }
    void Unset() const { ::unsetenv(m_name.c_str()); }

private:
    std::string m_name;
    std::optional<std::string> m_old;
};
