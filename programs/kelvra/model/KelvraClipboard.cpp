/*
 * Maps each format constant to a registered clipboard number through its name, and packs written
 * records into a data source under that number. Windows returns the same number for the same name,
 * so Format can be called at any time, before or after RegisterAll.
 */
#include "programs/kelvra/model/KelvraClipboard.h"

#include "framework/tree/QvRecordClipboard.h"
#include "platform/core/Exception.h"
#include "platform/ui/ClipboardFormat.h"
#include "platform/ui/ole/OleDataSource.h"

namespace {

// Indexed by EFormat, so the order must follow the enum. Programs that exchange data must register
// identical names.
constexpr const char* kFormatNames[CKelvraClipboard::formatCount] = {
    "QMTW VuraDeelk Materialdata for stål",
    "QMTW VuraDeelk Alle profiltverrsnitt",
    "QMTW VuraDeelk En profil-geometri",
    "QMTW VuraDeelk Alle Stålsøyle-geometrier",
    "QMTW VuraDeelk En Stålsøyle-geometri",
    "QMTW VuraDeelk Alle stålkombinasjoner",
    "QMTW VuraDeelk En stålkombinasjon",
};

} // namespace

const char* CKelvraClipboard::FormatName(EFormat format)
{
    return kFormatNames[format];
}

UINT CKelvraClipboard::Format(EFormat format)
{
    return RegisterClipboardFormat(FormatName(format));
}

void CKelvraClipboard::RegisterAll()
{
    for (int i = 0; i < formatCount; ++i)
        Format(EFormat(i));
}

COleDataSource* CKelvraClipboard::Copy(EFormat format, const std::function<void(CArchive&)>& write)
{
    try {
        return CQvRecordClipboard::CopyArchive(Format(format), write).release();
    } catch (const CException&) {
        // A failed write becomes null, so callers must test the result.
        return nullptr;
    }
}
