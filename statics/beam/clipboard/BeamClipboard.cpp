#include "statics/beam/clipboard/BeamClipboard.h"

#include "framework/binding/QvSpreadInfo.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/core/Archive.h"
#include "platform/core/Exception.h"
#include "platform/core/MemFile.h"
#include "platform/ui/ClipboardFormat.h"
#include "platform/ui/ole/OleDataSource.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/run/BeamFieldRows.h"

#include <cstdint>

namespace {

// Blocks grow in steps of 4096 bytes, archives buffer 4096 bytes.
constexpr UINT kBlockStep = 4096;
constexpr int kArchiveBuffer = 4096;

constexpr const char* kFormatNames[] = {
    "QMTW VezuRiduz Alle Tverrsnittsgeometrier",
    "QMTW VezuRiduz En Tverrsnittsgeometri",
    "QMTW VezuRiduz Alle Søylegeometrier",
    "QMTW VezuRiduz En Søylegeometri",
    "QMTW VezuRiduz Alle Lasttilfeller",
    "QMTW VezuRiduz Et Lasttilfelle",
    "QMTW VezuRiduz Materialdata",
    "QMTW VezuRiduz Hovedgeometri",
};

} // namespace

const char* CBeamClipboard::FormatName(EFormat format)
{
    return kFormatNames[format];
}

UINT CBeamClipboard::Format(EFormat format)
{
    return RegisterClipboardFormat(FormatName(format));
}

std::unique_ptr<COleDataSource> CBeamClipboard::Write(EFormat format, const std::function<void(CArchive&)>& write)
{
    CMemFile file(kBlockStep);
    {
        CArchive ar(&file, CArchive::store, kArchiveBuffer);
        write(ar);
        ar.Close();
    }
    auto pData = std::make_unique<COleDataSource>();
    pData->CacheGlobalData(Format(format), file.Detach());
    return pData;
}

std::optional<std::vector<BYTE>> CBeamClipboard::Block(COleDataObject* pData, EFormat format)
{
    std::vector<BYTE> bytes;
    if (!pData || !pData->IsDataAvailable(Format(format)) || !pData->GetData(Format(format), bytes, kMaxBlockBytes))
        return std::nullopt;
    return bytes;
}

BOOL CBeamClipboard::Paste(CQmtDocument* pDocument, const std::vector<BYTE>& block,
                           const std::function<void(CArchive&)>& read)
{
    CQvUndoList* pUndo = pDocument ? pDocument->GetUndoList() : nullptr;
    CQvUndoActionScope action(pUndo, IDS_ACTION_PASTE);
    try {
        CMemFile file(block.data(), block.size());
        CArchive ar(&file, CArchive::load, kArchiveBuffer);
        read(ar);
    } catch (const CException&) {
        action.Cancel();
        CQvSpreadInfo::ShowPasteFailure();
        return FALSE;
    }
    action.Commit();
    return TRUE;
}

std::unique_ptr<COleDataSource> CBeamClipboard::WriteList(EFormat format, CQvRecordList* pList,
                                                           const std::function<void(CArchive&, CQvRecord*)>& write)
{
    return Write(format, [&](CArchive& ar) {
        ar << std::int32_t(pList->GetCount());
        for (int i = 0; i < pList->GetCount(); ++i)
            write(ar, pList->GetAt(i));
    });
}

BOOL CBeamClipboard::PasteList(CQvRecordList* pList, const std::vector<BYTE>& block, BOOL bAll,
                               const std::function<void(CArchive&)>& readOne)
{
    return Paste(pList->GetDocument(), block, [&](CArchive& ar) {
        const int nCount = bAll ? ReadCount(ar) : 1;
        if (bAll && pList->GetCount() > 0)
            pList->RemoveRange(0, pList->GetCount(), 0, nullptr);
        for (int i = 0; i < nCount; ++i)
            readOne(ar);
    });
}

int CBeamClipboard::ReadCount(CArchive& ar)
{
    std::int32_t n = 0;
    ar >> n;
    if (n < 0 || ULONGLONG(n) > ar.GetBytesLeft())
        AfxThrowArchiveException(CArchiveException::endOfFile);
    return n;
}

void CBeamClipboard::WriteRecord(CArchive& ar, CQvRecord* pRecord, const std::vector<int>& fields,
                                 const std::vector<std::pair<int, CQvDataSource*>>& lists)
{
    CBeamFieldRows rows(pRecord, fields, lists);
    rows.WriteRows(ar);
}

void CBeamClipboard::ReadRecord(CArchive& ar, CQvRecord* pRecord, const std::vector<int>& fields,
                                const std::vector<std::pair<int, CQvDataSource*>>& lists)
{
    CBeamFieldRows rows(pRecord, fields, lists);
    rows.ReadRowsInPlace(ar);
}

void CBeamClipboard::WriteRecords(CArchive& ar, CQvRecordList* pList, const std::vector<int>& fields,
                                  const std::vector<std::pair<int, CQvDataSource*>>& lists)
{
    CBeamFieldRows rows(pList, fields, lists);
    rows.WriteRows(ar);
}

void CBeamClipboard::ReadRecords(CArchive& ar, CQvRecordList* pList, const std::vector<int>& fields,
                                 const std::vector<std::pair<int, CQvDataSource*>>& lists)
{
    CBeamFieldRows rows(pList, fields, lists);
    rows.ReadRows(ar);
}
