/*
 * Moves table and profile blocks between an archive and the clipboard. Offer wraps what a writer
 * produces in a data source, and Paste picks one offered format and lets the root read the block,
 * so the block's layout stays with the writer and the root.
 */
#include "steel/tables/StalProfilClipboard.h"

#include "framework/tree/QvRecordClipboard.h"
#include "platform/core/Archive.h"
#include "platform/ui/ClipboardFormat.h"
#include "platform/ui/ole/OleDataSource.h"
#include "steel/tables/StalProfilKjoringRec.h"

#include <memory>

COleDataSource* CStalProfilClipboard::Offer(const CString& strFormat, const std::function<BOOL(CArchive&)>& write)
{
    const UINT nFormat = RegisterClipboardFormat(strFormat);
    if (!nFormat)
        return nullptr;
    BOOL bWritten = FALSE;
    // The writer sets a local by reference, so it has to run before CopyArchive returns. The
    // unique_ptr drops the data source when the writer answers FALSE.
    std::unique_ptr<COleDataSource> pData =
        CQvRecordClipboard::CopyArchive(nFormat, [&](CArchive& ar) { bWritten = write(ar); });
    return bWritten ? pData.release() : nullptr;
}

BOOL CStalProfilClipboard::Paste(CStalProfilKjoringRec& rRoot, COleDataObject* pDataObject,
                                 const std::function<bool(const CString&)>& accepts)
{
    // A table that may not be changed takes nothing.
    if (!pDataObject || !rRoot.CanModify())
        return FALSE;
    // The filter is asked before the data object, so a refused format is never looked up there.
    const CString strFormat = CStalProfilKjoringRec::FirstOfferedFormat([&](const char* pszFormat) {
        return accepts(pszFormat) && pDataObject->IsDataAvailable(RegisterClipboardFormat(pszFormat));
    });
    if (strFormat.IsEmpty())
        return FALSE;
    return CQvRecordClipboard::PasteArchive(pDataObject, RegisterClipboardFormat(strFormat), rRoot.GetDocument(),
                                            [&](CArchive& ar) { rRoot.ReadClipboardBlock(strFormat, ar); });
}
