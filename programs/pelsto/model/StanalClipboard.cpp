#include "programs/pelsto/model/StanalClipboard.h"

#include "framework/binding/QvSpreadInfo.h"
#include "framework/document/QmtDocument.h"
#include "framework/tree/QvRecordClipboard.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "platform/ui/ClipboardFormat.h"
#include "platform/ui/ole/OleDataSource.h"
#include "resources/framework_resourcesIds.h"

#include <vector>

namespace {

constexpr const char* kFormatNames[CStanalClipboard::formatCount] = {
    "QMTW Stålanalyse Materialdata",
    "QMTW Stålanalyse En I-profil-geometri",
    "QMTW Stålanalyse Snittkrefter",
    "QMTW Stålanalyse Konsentrerte",
};
constexpr UINT kBlockStep = 4096;
constexpr int kArchiveBuffer = 4096;

} // namespace

const char* CStanalClipboard::FormatName(int nFormat)
{
    return nFormat >= 0 && nFormat < formatCount ? kFormatNames[nFormat] : "";
}

UINT CStanalClipboard::Format(int nFormat)
{
    return RegisterClipboardFormat(FormatName(nFormat));
}

COleDataSource* CStanalClipboard::CopyBlock(const std::function<void(CArchive&)>& write, int nFormat)
{
    CMemFile file(kBlockStep);
    {
        CArchive ar(&file, CArchive::store, kArchiveBuffer);
        write(ar);
        ar.Close();
    }
    auto* pData = new COleDataSource;
    pData->CacheGlobalData(Format(nFormat), file.Detach());
    return pData;
}

BOOL CStanalClipboard::PasteBlock(COleDataObject* pDataObject, int nFormat, CQmtDocument* pDocument,
                                  const std::function<void(CArchive&)>& read)
{
    const UINT nId = Format(nFormat);
    std::vector<BYTE> bytes;
    if (!pDataObject || !pDataObject->IsDataAvailable(nId))
        return FALSE;
    if (!pDataObject->GetData(nId, bytes, CQvRecordClipboard::kMaxBlockBytes)) {
        CQvSpreadInfo::ShowPasteFailure();
        return FALSE;
    }
    // Also inside the caller's action (a paste from the tree) a block that
    // does not read takes back what it changed.
    CQvUndoActionScope action(pDocument, IDS_ACTION_PASTE);
    try {
        CMemFile file(bytes.data(), bytes.size());
        CArchive ar(&file, CArchive::load, kArchiveBuffer);
        read(ar);
    } catch (const CException&) {
        action.RollBack();
        CQvSpreadInfo::ShowPasteFailure();
        return FALSE;
    }
    action.Commit();
    return TRUE;
}

COleDataSource* CStanalClipboard::CopyParts(std::initializer_list<SPart> parts, int nFormat)
{
    return CopyBlock(
        [&parts](CArchive& ar) {
            for (const SPart& part : parts)
                part.pInfo->WriteRows(ar);
        },
        nFormat);
}

BOOL CStanalClipboard::PasteParts(std::initializer_list<SPart> parts, COleDataObject* pDataObject, int nFormat)
{
    if (parts.size() == 0)
        return FALSE;
    return PasteBlock(pDataObject, nFormat, parts.begin()->pInfo->GetDocument(), [&parts](CArchive& ar) {
        for (const SPart& part : parts) {
            if (part.bInPlace)
                part.pInfo->ReadRowsInPlace(ar);
            else
                part.pInfo->ReadRows(ar);
        }
    });
}
