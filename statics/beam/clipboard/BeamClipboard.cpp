/*
 * Moves beam records to and from the clipboard as archive blocks. Write looks up the format's
 * number and has the record clipboard build the block; Block fetches the bytes back, and PasteList
 * replays them into a list. The record functions lay a row binding over one record or a whole
 * list. Reader and writer must be given the same fields and lists in the same order, since the
 * rows follow that order.
 */
#include "statics/beam/clipboard/BeamClipboard.h"

#include "framework/binding/QvSpreadInfo.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvRecordClipboard.h"
#include "platform/core/Archive.h"
#include "platform/ui/ClipboardFormat.h"
#include "platform/ui/ole/OleDataSource.h"
#include "statics/beam/common/BeamFieldRows.h"
#include "statics/model/BeamProgram.h"

#include <cstdint>

namespace {

// Indexed by EFormat, so both must keep the same order: material is 6 and finds "Materialdata".
// The texts are what other programs register, and a changed one no longer matches theirs.
constexpr const char* kFormatNames[] = {
    "QMTW VezuRiduz Alle Tverrsnittsgeometrier",
    "QMTW VezuRiduz En Tverrsnittsgeometri",
    "QMTW VezuRiduz Alle Søylegeometrier",
    "QMTW VezuRiduz En Søylegeometri",
    "QMTW VezuRiduz Alle Lasttilfeller",
    "QMTW VezuRiduz Et Lasttilfelle",
    "QMTW VezuRiduz Materialdata",
    "QMTW VezuRiduz Hovedgeometri",
    "QMTW VezuRiduz Hovedgeometri Dunmar",
};

} // namespace

CBeamClipboard::EFormat CBeamClipboard::MainGeometry(const CBeamProgram& program)
{
    // Programs with vertical layouts use the one-section format, so the two layouts never meet
    // under one name.
    return program.HasVerticalLayouts() ? mainGeometryOneSection : mainGeometry;
}

const char* CBeamClipboard::FormatName(EFormat format)
{
    return kFormatNames[format];
}

UINT CBeamClipboard::Format(EFormat format)
{
    // Windows returns the same number each time a name is registered, so nothing needs to be
    // remembered between calls.
    return RegisterClipboardFormat(FormatName(format));
}

std::unique_ptr<COleDataSource> CBeamClipboard::Write(EFormat format, const std::function<void(CArchive&)>& write)
{
    return CQvRecordClipboard::CopyArchive(Format(format), write);
}

std::optional<std::vector<BYTE>> CBeamClipboard::Block(COleDataObject* pData, EFormat format)
{
    std::vector<BYTE> bytes;
    if (!CQvRecordClipboard::GetBlock(pData, Format(format), bytes))
        return std::nullopt;
    return bytes;
}

std::unique_ptr<COleDataSource> CBeamClipboard::WriteList(EFormat format, CQvRecordList* pList,
                                                           const std::function<void(CArchive&, CQvRecord*)>& write)
{
    return Write(format, [&](CArchive& ar) {
        // The fixed width keeps the count at four bytes. A list of three gives the number 3 and
        // then three records.
        ar << std::int32_t(pList->GetCount());
        for (int i = 0; i < pList->GetCount(); ++i)
            write(ar, pList->GetAt(i));
    });
}

BOOL CBeamClipboard::PasteList(CQvRecordList* pList, const std::vector<BYTE>& block, BOOL bAll,
                               const std::function<void(CArchive&)>& readOne)
{
    return CQvRecordClipboard::PasteArchive(block, pList->GetDocument(), [&](CArchive& ar) {
        // Only a block of all records starts with a count. A single record is read directly and
        // joins the records already there.
        const int nCount = bAll ? CQvSpreadInfo::ReadCount(ar) : 1;
        // The count is read first, and only then do the old records make way.
        if (bAll && pList->GetCount() > 0)
            pList->RemoveRange(0, pList->GetCount(), 0, nullptr);
        for (int i = 0; i < nCount; ++i)
            readOne(ar);
    });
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
    // Fills the record that the caller already has, unlike ReadRecords, which adds new ones.
    rows.ReadRowsInPlace(ar);
}

void CBeamClipboard::WriteRecords(CArchive& ar, CQvRecordList* pList, const std::vector<int>& fields,
                                  const std::vector<std::pair<int, CQvDataSource*>>& lists)
{
    // The binding spans the whole list, so a single call writes all its rows.
    CBeamFieldRows rows(pList, fields, lists);
    rows.WriteRows(ar);
}

void CBeamClipboard::ReadRecords(CArchive& ar, CQvRecordList* pList, const std::vector<int>& fields,
                                 const std::vector<std::pair<int, CQvDataSource*>>& lists)
{
    CBeamFieldRows rows(pList, fields, lists);
    // Appends to what the list holds; a caller that wants a replacement empties it first.
    rows.ReadRows(ar);
}
