#pragma once
// The C locale, for conversions of texts that files and settings keep with
// a decimal point whatever the user's locale is (the GUI toolkit sets the
// user's locale at start).

#include <locale.h>

// The process-wide C locale object; never null.
locale_t QvCLocale();

// Makes the calling thread use the C locale for the lifetime of the object.
class CCLocaleScope {
public:
    CCLocaleScope() : m_old(uselocale(QvCLocale())) {}
    ~CCLocaleScope() { uselocale(m_old); }
    CCLocaleScope(const CCLocaleScope&) = delete;
    CCLocaleScope& operator=(const CCLocaleScope&) = delete;

private:
    locale_t m_old;
};
