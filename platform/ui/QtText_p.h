#pragma once
// Text between the class library's strings and Qt's: both hold UTF-8 (Qt's
// standard-string conversions are UTF-8 too). For the platform's sources
// only: no header outside platform/ names Qt.

#include "platform/core/String.h"

#include <QString>

inline QString ToQt(const CString& text)
{
    return QString::fromUtf8(text.c_str());
}

inline QString ToQt(const char* psz)
{
    return QString::fromUtf8(psz ? psz : "");
}

inline CString FromQt(const QString& text)
{
    return CString(text.toUtf8().toStdString());
}
