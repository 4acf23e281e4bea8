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
// Reading applies inside one undo action that a failure rolls back. Read in
// place, a cell whose value its field holds already is left alone.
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
constexpr DWORD kPastedRowPutFlags = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_PASTEROWS;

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
// is dropped, or, read in place, unless the field holds the value already.
struct SCellReader {
    CArchive& ar;
    CQvRecord* pRecord;
    int nFieldId;
    DWORD dwPutFlags;
    bool bPut;
    bool bOnlyChanged;

    // Whether the value was put.
    template <class Stored, class Value>
    bool Read(BOOL (CQvRecord::*put)(Value, DWORD, CObject*, int)) const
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
        if (!bPut || (bOnlyChanged && Holds(value)))
            return false;
        (pRecord->*put)(value, dwPutFlags, nullptr, nFieldId);
        return true;
    }

    template <class Value>
    Value FieldValue() const
    {
        if constexpr (std::is_same_v<Value, float>)
            return pRecord->GetFieldFloat(nFieldId);
        else
            return pRecord->GetFieldDouble(nFieldId);
    }

    template <class Value>
    bool Holds(const Value& value) const
    {
        if constexpr (std::is_same_v<Value, BYTE>)
            return pRecord->GetFieldByte(nFieldId) == value;
        else if constexpr (std::is_integral_v<Value>)
            return pRecord->GetFieldInt(nFieldId) == int(value);
        else if constexpr (std::is_floating_point_v<Value>)
            return FieldValue<Value>() == value;
        else if constexpr (std::is_same_v<Value, CTime>)
            return pRecord->GetFieldTime(nFieldId) == value;
        else
            return pRecord->GetFieldString(nFieldId) == CString(value);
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

bool CQvSpreadInfo::ReadCell(int nColumn, int nRow, ERowRead read, DWORD dwPutFlags, CArchive& ar)
{
    const bool bDiscard = read == ERowRead::discard;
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
    const bool bOnlyChanged = read == ERowRead::putChanged;
    const SCellReader reader{ar, pRecord, nFieldId, dwPutFlags, !bDiscard, bOnlyChanged};
    switch (pRecord->GetFieldType(nFieldId)) {
    case QVT_BYTE:
        return reader.Read<BYTE>(&CQvRecord::PutFieldByte);
    case QVT_BOOL:
    case QVT_INT:
        return reader.Read<std::int32_t>(&CQvRecord::PutFieldInt);
    case QVT_LONG:
        return reader.Read<std::int32_t>(&CQvRecord::PutFieldLong);
    case QVT_FLOAT:
        return reader.Read<float>(&CQvRecord::PutFieldFloat);
    case QVT_DOUBLE:
        return reader.Read<double>(&CQvRecord::PutFieldDouble);
    case QVT_STRING:
        return reader.Read<CString>(&CQvRecord::PutFieldString);
    case QVT_TIME:
        return reader.Read<CTime>(&CQvRecord::PutFieldTime);
    case QVT_RECORD: {
        std::int32_t nIndex = -1;
        ar >> nIndex;
        CQvRecord* const pLinked = RecordInList(GetColumnList(nColumn), nIndex);
        if (bDiscard || (bOnlyChanged && pRecord->GetFieldRecord(nFieldId) == pLinked))
            return false;
        pRecord->PutFieldRecord(pLinked, dwPutFlags, nullptr, nFieldId);
        return true;
    }
    default: // a field the record does not have: its width is unknown
        ThrowMalformed();
    }
}

void CQvSpreadInfo::ReadRow(int nRow, ERowRead read, CArchive& ar)
{
    const std::vector<int> walk = GetColumnWalk();
    bool bChanged = false;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const bool bLast = i + 1 == walk.size();
        // The last cell of a row that changed is put all the same: the
        // checks of a whole row run on it.
        const ERowRead cell = read == ERowRead::putChanged && bLast && bChanged ? ERowRead::put : read;
        bChanged |= ReadCell(walk[i], nRow, cell, kPastedRowPutFlags | (bLast ? 0 : QVP_MORE), ar);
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
        ReadRow(nRow, bList ? ERowRead::put : ERowRead::putChanged, ar); // one record: in place
    }
    action.Commit();
}

void CQvSpreadInfo::ReadRowsInPlace(CArchive& ar)
{
    CQvUndoActionScope action(GetDocument(), IDS_ACTION_PASTE);
    const int nCount = ReadCount(ar);
    const int nKept = std::min(nCount, m_pMainSource ? m_pMainSource->GetCount() : 0);
    for (int nRow = 0; nRow < nCount; ++nRow)
        ReadRow(nRow, nRow >= nKept ? ERowRead::discard : ERowRead::putChanged, ar);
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
