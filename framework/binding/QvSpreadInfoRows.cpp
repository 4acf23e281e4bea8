// CQvSpreadInfo: clipboard rows. A block is the row count (int32) and then,
// row by row, one cell per column in walk order, each by its field's type:
// byte 1 byte; bool, int, long int32; float; double; string with its
// length prefix; time int32 seconds; record pointer int32 index in the
// column's list (-1 for none). There is no marker: writer and reader are
// bindings of the same class.
//
// A block comes from the clipboard and is not trusted: the row count is
// checked against the bytes left, every read is bounded by the archive, an
// index outside the list reads as none, and a cell whose width cannot be
// known (no record to take the field type from) ends the read as malformed,
// and so does a number that no file could bring in either (not finite, or
// outside its field's fixed limits), read or worked out from what was read.
// Reading applies inside one undo action that a failure rolls back.
#include "framework/binding/QvSpreadInfo.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvColInfo.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordInfo.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoActionScope.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/Archive.h"
#include "platform/core/Exception.h"
#include "platform/core/MessageResponder.h"
#include "resources/framework_resourcesIds.h"

#include <cstdint>
#include <memory>
#include <type_traits>

namespace {

constexpr const char* kPasteFailed = "Dette gikk til @&* @@£$!";
// Validate before and after, a value pasted from clipboard rows.
constexpr DWORD kRowPutFlags = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_PASTEROWS;

[[noreturn]] void ThrowMalformed()
{
    AfxThrowArchiveException(CArchiveException::genericException);
}

// The record's place in the column's list; -1 when absent or empty.
std::int32_t IndexInList(CQvDataSource* pList, CQvRecord* pRecord)
{
    if (!pList || !pRecord)
        return -1;
    if (pList->IsRecordList())
        return static_cast<CQvRecordList*>(pList)->IndexOf(pRecord);
    return pList == pRecord ? 0 : -1;
}

// The i-th record of the column's list; none outside it.
CQvRecord* RecordInList(CQvDataSource* pList, std::int32_t nIndex)
{
    return pList && nIndex >= 0 && nIndex < pList->GetCount() ? pList->GetAt(nIndex) : nullptr;
}

// A record made only to learn a column's field type: detached and deleted.
struct STempRecordDeleter {
    void operator()(CQvRecord* pRecord) const
    {
        pRecord->Detach();
        delete pRecord;
    }
};

// One cell's value as stored, put with the record's setter unless the row
// is dropped.
struct SCellReader {
    CArchive& ar;
    CQvRecord* pRecord;
    int nFieldId;
    DWORD dwPutFlags;
    bool bPut;

    template <class Stored, class Value>
    void Read(BOOL (CQvRecord::*put)(Value, DWORD, CObject*, int)) const
    {
        Stored stored{};
        ar >> stored;
        Value value = Value(stored);
        if constexpr (std::is_arithmetic_v<Value>) {
            const CQvColInfo* pCol = pRecord->GetColInfo(nFieldId);
            if (pCol && !pCol->IsReadableNumber(double(value)))
                ThrowMalformed();
        }
        if constexpr (std::is_floating_point_v<Value>) {
            // An equal number leaves the field as it is: no undo item would
            // give a zero its sign back when the paste is taken back.
            const Value held = FieldValue<Value>();
            if (value == held)
                value = held;
        }
        if (bPut)
            (pRecord->*put)(value, dwPutFlags, nullptr, nFieldId);
    }

    template <class Value>
    Value FieldValue() const
    {
        if constexpr (std::is_same_v<Value, float>)
            return pRecord->GetFieldFloat(nFieldId);
        else
            return pRecord->GetFieldDouble(nFieldId);
    }
};

} // namespace

void CQvSpreadInfo::WriteCell(int nColumn, int nRow, CArchive& ar)
{
    int nFieldId = -1;
    CQvRecord* pRecord = GetCellRecord(1, nColumn, nRow, nFieldId);
    // A block with a missing cell could not be read back: refuse to write one.
    if (!pRecord)
        ThrowMalformed();
    switch (pRecord->GetFieldType(nFieldId)) {
    case QVT_BYTE:
        ar << pRecord->GetFieldByte(nFieldId);
        break;
    case QVT_BOOL:
    case QVT_INT:
    case QVT_LONG:
        ar << std::int32_t(pRecord->GetFieldInt(nFieldId));
        break;
    case QVT_FLOAT:
        ar << pRecord->GetFieldFloat(nFieldId);
        break;
    case QVT_DOUBLE:
        ar << pRecord->GetFieldDouble(nFieldId);
        break;
    case QVT_STRING:
        ar << pRecord->GetFieldString(nFieldId);
        break;
    case QVT_TIME:
        ar << pRecord->GetFieldTime(nFieldId);
        break;
    case QVT_RECORD:
        ar << IndexInList(GetColumnList(nColumn), pRecord->GetFieldRecord(nFieldId));
        break;
    default:
        ThrowMalformed();
    }
}

void CQvSpreadInfo::WriteRows(CArchive& ar)
{
    const int nCount = m_pMainSource ? m_pMainSource->GetCount() : 0;
    ar << std::int32_t(nCount);
    const std::vector<int> walk = GetColumnWalk();
    for (int nRow = 0; nRow < nCount; ++nRow)
        for (const int nColumn : walk)
            WriteCell(nColumn, nRow, ar);
}

void CQvSpreadInfo::ReadCell(int nColumn, int nRow, BOOL bDiscard, DWORD dwPutFlags, CArchive& ar)
{
    int nFieldId = -1;
    CQvRecord* pRecord = nullptr;
    std::unique_ptr<CQvRecord, STempRecordDeleter> pTemp;
    if (bDiscard) {
        pTemp.reset(CreateRowSource(nColumn));
        if (pTemp) {
            pTemp->SetDocument(GetDocument());
            pTemp->GetRecordInfo();
            nFieldId = GetColumnFieldId(nColumn);
            pRecord = pTemp.get();
        } else {
            pRecord = GetCellRecord(0, nColumn, 0, nFieldId); // for the field type only
        }
    } else {
        pRecord = GetCellRecord(0, nColumn, nRow, nFieldId);
    }
    if (!pRecord)
        ThrowMalformed();
    const SCellReader reader{ar, pRecord, nFieldId, dwPutFlags, !bDiscard};
    switch (pRecord->GetFieldType(nFieldId)) {
    case QVT_BYTE:
        reader.Read<BYTE>(&CQvRecord::PutFieldByte);
        break;
    case QVT_BOOL:
    case QVT_INT:
        reader.Read<std::int32_t>(&CQvRecord::PutFieldInt);
        break;
    case QVT_LONG:
        reader.Read<std::int32_t>(&CQvRecord::PutFieldLong);
        break;
    case QVT_FLOAT:
        reader.Read<float>(&CQvRecord::PutFieldFloat);
        break;
    case QVT_DOUBLE:
        reader.Read<double>(&CQvRecord::PutFieldDouble);
        break;
    case QVT_STRING:
        reader.Read<CString>(&CQvRecord::PutFieldString);
        break;
    case QVT_TIME:
        reader.Read<CTime>(&CQvRecord::PutFieldTime);
        break;
    case QVT_RECORD: {
        std::int32_t nIndex = -1;
        ar >> nIndex;
        if (!bDiscard)
            pRecord->PutFieldRecord(RecordInList(GetColumnList(nColumn), nIndex), dwPutFlags, nullptr, nFieldId);
        break;
    }
    default: // a field the record does not have: its width is unknown
        ThrowMalformed();
    }
}

void CQvSpreadInfo::ReadRow(int nRow, BOOL bDiscard, CArchive& ar)
{
    const std::vector<int> walk = GetColumnWalk();
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const DWORD dwMore = i + 1 < walk.size() ? QVP_MORE : 0;
        ReadCell(walk[i], nRow, bDiscard, kRowPutFlags | dwMore, ar);
    }
}

void CQvSpreadInfo::ReadRows(CArchive& ar)
{
    CQvUndoActionScope action(GetDocument(), IDS_ACTION_PASTE);
    const int nCount = ReadCount(ar);
    const bool bList = m_pMainSource && m_pMainSource->IsRecordList();
    if (bList && m_pMainSource->GetCount() > 0)
        m_pMainSource->RemoveRange(0, m_pMainSource->GetCount(), 0, nullptr);
    for (int nRow = 0; nRow < nCount; ++nRow) {
        if (bList && m_pMainSource)
            m_pMainSource->AddRecord(TRUE, 0, nullptr);
        ReadRow(nRow, FALSE, ar);
    }
    action.Commit();
}

void CQvSpreadInfo::ReadRowsInPlace(CArchive& ar)
{
    CQvUndoActionScope action(GetDocument(), IDS_ACTION_PASTE);
    const int nCount = ReadCount(ar);
    const int nKept = std::min(nCount, m_pMainSource ? m_pMainSource->GetCount() : 0);
    for (int nRow = 0; nRow < nCount; ++nRow)
        ReadRow(nRow, nRow >= nKept, ar);
    action.Commit();
}

int CQvSpreadInfo::ReadCount(CArchive& ar)
{
    std::int32_t n = 0;
    ar >> n;
    if (n < 0 || ULONGLONG(n) > ar.GetBytesLeft())
        AfxThrowArchiveException(CArchiveException::endOfFile);
    return n;
}

void CQvSpreadInfo::CheckDerivedNumbers(CQvRecord* pRecord)
{
    if (pRecord && pRecord->GetRecordInfo()->FindUnreadableField(pRecord, FALSE) >= 0)
        ThrowMalformed();
}

void CQvSpreadInfo::ShowPasteFailure()
{
    AfxMessageBox(kPasteFailed, MB_OK | MB_ICONERROR);
}
