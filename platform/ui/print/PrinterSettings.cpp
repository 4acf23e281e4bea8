#include "platform/ui/print/PrinterSettings.h"

#include <QPrinterInfo>

CPrinterSettings& CPrinterSettings::Get()
{
    static CPrinterSettings settings;
    return settings;
}

CString CPrinterSettings::GetDisplayName() const
{
    if (IsPdfFile())
        return m_strOutputFile;
    if (!m_strPrinterName.IsEmpty())
        return m_strPrinterName;
    return CString(QPrinterInfo::defaultPrinterName().toUtf8().constData());
}
