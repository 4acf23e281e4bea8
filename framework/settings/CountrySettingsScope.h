#pragma once
// Makes the program's country settings follow another source for the
// lifetime of the object, then restores the old source and its settings.
// Tests use it to run with fixed Norwegian or English settings.

#include "framework/settings/QvCountrySettings.h"

class CCountrySettingsScope {
public:
    explicit CCountrySettingsScope(const CIntlSource& source)
        : m_old(QvCountrySettings().SetSource(source))
    {
        QvCountrySettings().ReadIntlSettings();
    }
    ~CCountrySettingsScope()
    {
        QvCountrySettings().SetSource(m_old);
        QvCountrySettings().ReadIntlSettings();
    }
    CCountrySettingsScope(const CCountrySettingsScope&) = delete;
    CCountrySettingsScope& operator=(const CCountrySettingsScope&) = delete;

private:
    const CIntlSource& m_old;
};
