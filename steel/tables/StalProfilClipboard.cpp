#include "steel/tables/StalProfilClipboard.h"

#include "framework/binding/QvSpreadInfo.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "platform/ui/ClipboardFormat.h"
#include "platform/ui/ole/OleDataSource.h"
#include "steel/tables/StalProfilKjoringRec.h"

#include <memory>
#include <vector>

namespace {

// Blocks grow in steps of 4096 bytes, archives buffer 4096 bytes.
constexpr UINT kBlockStep = 4096;
constexpr int kArchiveBuffer = 4096;

} // namespace

COleDataSource* CStalProfilClipboard::Offer(const CString& strFormat, const std::function<BOOL(CArchive&)>& write)
{
    const UINT nFormat = RegisterClipboardFormat(strFormat);
    if (!nFormat)
        return nullptr;
    CMemFile file(kBlockStep);
    {
        CArchive ar(&file, CArchive::store, kArchiveBuffer);
        if (!write(ar))
            return nullptr;
        ar.Close();
    }
    auto pData = std::make_unique<COleDataSource>();
    pData->CacheGlobalData(nFormat, file.Detach());
    return pData.release();
}

BOOL CStalProfilClipboard::Paste(CStalProfilKjoringRec& rRoot, COleDataObject* pDataObject,
                                 const std::function<bool(const CString&)>& accepts)
{
    // A table that may not be changed takes nothing.
    if (!pDataObject || !rRoot.CanModify())
        return FALSE;
    const CString strFormat = CStalProfilKjoringRec::FirstOfferedFormat([&](const char* pszFormat) {
        return accepts(pszFormat) && pDataObject->IsDataAvailable(RegisterClipboardFormat(pszFormat));
    });
    if (strFormat.IsEmpty())
        return FALSE;
    std::vector<BYTE> bytes;
    if (!pDataObject->GetData(RegisterClipboardFormat(strFormat), bytes, kMaxBlockBytes)) {
        CQvSpreadInfo::ShowPasteFailure();
        return FALSE;
    }
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load, kArchiveBuffer);
    return rRoot.PasteClipboardData(strFormat, ar);
}
