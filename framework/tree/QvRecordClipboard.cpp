#include "framework/tree/QvRecordClipboard.h"

#include "framework/binding/QvSpreadInfo.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordTree.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/core/Archive.h"
#include "platform/core/Exception.h"
#include "platform/core/MemFile.h"
#include "platform/ui/ole/OleDataSource.h"
#include "resources/framework_resourcesIds.h"

#include <vector>

namespace {

// Blocks grow in steps of 4096 bytes, archives buffer 4096 bytes.
constexpr UINT kBlockStep = 4096;
constexpr int kArchiveBuffer = 4096;

// Whether every number of the document's record tree is one that the
// reader of its field takes (CQvRecordTree::FindUnreadableField).
bool HoldsReadableNumbers(CQmtDocument* pDocument)
{
    CQvRecord* pRoot = pDocument ? pDocument->GetRootRecord() : nullptr;
    int nFieldId = -1;
    return !pRoot || !CQvRecordTree({pRoot}).FindUnreadableField(nFieldId);
}

} // namespace

std::unique_ptr<COleDataSource> CQvRecordClipboard::CopyArchive(UINT nFormat,
                                                                 const std::function<void(CArchive&)>& write)
{
    CMemFile file(kBlockStep);
    {
        CArchive ar(&file, CArchive::store, kArchiveBuffer);
        write(ar);
        ar.Close();
    }
    auto pData = std::make_unique<COleDataSource>();
    pData->CacheGlobalData(nFormat, file.Detach());
    return pData;
}

BOOL CQvRecordClipboard::GetBlock(COleDataObject* pDataObject, UINT nFormat, std::vector<BYTE>& rBlock)
{
    if (!pDataObject || !pDataObject->IsDataAvailable(nFormat))
        return FALSE;
    if (!pDataObject->GetData(nFormat, rBlock, kMaxBlockBytes)) {
        // A block too large to read is a failed paste, never a silent one.
        CQvSpreadInfo::ShowPasteFailure();
        return FALSE;
    }
    return TRUE;
}

BOOL CQvRecordClipboard::PasteArchive(COleDataObject* pDataObject, UINT nFormat, CQmtDocument* pDocument,
                                      const std::function<void(CArchive&)>& read)
{
    std::vector<BYTE> block;
    return GetBlock(pDataObject, nFormat, block) && PasteArchive(block, pDocument, read);
}

BOOL CQvRecordClipboard::PasteArchive(const std::vector<BYTE>& block, CQmtDocument* pDocument,
                                      const std::function<void(CArchive&)>& read)
{
    CMemFile file(block.data(), block.size());
    CArchive ar(&file, CArchive::load, kArchiveBuffer);
    return PasteArchive(ar, pDocument, read);
}

BOOL CQvRecordClipboard::PasteArchive(CArchive& ar, CQmtDocument* pDocument, const std::function<void(CArchive&)>& read)
{
    // A document that held such a number before has it from elsewhere; its
    // save names the field.
    const bool bReadableBefore = HoldsReadableNumbers(pDocument);
    CQvUndoActionScope action(pDocument, IDS_ACTION_PASTE);
    try {
        read(ar);
    } catch (const CUserException&) {
        action.Cancel();
        return FALSE;
    } catch (const CException&) {
        // Taken back before the user is told.
        action.Cancel();
        CQvSpreadInfo::ShowPasteFailure();
        return FALSE;
    }
    if (bReadableBefore && !HoldsReadableNumbers(pDocument)) {
        action.Cancel();
        CQvSpreadInfo::ShowPasteFailure();
        return FALSE;
    }
    action.Commit();
    return TRUE;
}

std::unique_ptr<COleDataSource> CQvRecordClipboard::CopyRows(CQvSpreadInfo& info, UINT nFormat)
{
    return CopyArchive(nFormat, [&info](CArchive& ar) { info.WriteRows(ar); });
}

BOOL CQvRecordClipboard::PasteRows(CQvSpreadInfo& info, COleDataObject* pDataObject, UINT nFormat)
{
    return PasteArchive(pDataObject, nFormat, info.GetDocument(), [&info](CArchive& ar) { info.ReadRows(ar); });
}
