#include "programs/pelsto/model/StanalClipboard.h"

#include "framework/binding/QvSpreadInfo.h"
#include "framework/tree/QvRecordClipboard.h"
#include "platform/core/Archive.h"
#include "platform/ui/ClipboardFormat.h"
#include "platform/ui/ole/OleDataSource.h"

namespace {

constexpr const char* kFormatNames[CStanalClipboard::formatCount] = {
    "QMTW Stålanalyse Materialdata",
    "QMTW Stålanalyse En I-profil-geometri",
    "QMTW Stålanalyse Snittkrefter",
    "QMTW Stålanalyse Konsentrerte",
};

} // namespace

const char* CStanalClipboard::FormatName(int nFormat)
{
    return nFormat >= 0 && nFormat < formatCount ? kFormatNames[nFormat] : "";
}

UINT CStanalClipboard::Format(int nFormat)
{
    return RegisterClipboardFormat(FormatName(nFormat));
}

COleDataSource* CStanalClipboard::CopyParts(std::initializer_list<SPart> parts, int nFormat)
{
    return CQvRecordClipboard::CopyArchive(Format(nFormat), [&parts](CArchive& ar) {
               for (const SPart& part : parts)
                   part.pInfo->WriteRows(ar);
           }).release();
}

BOOL CStanalClipboard::PasteParts(std::initializer_list<SPart> parts, COleDataObject* pDataObject, int nFormat)
{
    if (parts.size() == 0)
        return FALSE;
    CQmtDocument* pDocument = parts.begin()->pInfo->GetDocument();
    return CQvRecordClipboard::PasteArchive(pDataObject, Format(nFormat), pDocument, [&parts](CArchive& ar) {
        for (const SPart& part : parts) {
            if (part.bInPlace)
                part.pInfo->ReadRowsInPlace(ar);
            else
                part.pInfo->ReadRows(ar);
        }
    });
}
