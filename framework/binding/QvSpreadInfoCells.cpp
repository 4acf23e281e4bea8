// CQvSpreadInfo: the values of single cells, through the typed getters and
// the validated setters of the record each cell shows.
#include "framework/binding/QvSpreadInfo.h"

#include "framework/records/QvRecord.h"

namespace {

// The getter's value of the cell's record and field, when it has a record.
template <class T, class Get>
BOOL GetCell(CQvSpreadInfo& info, T& rValue, int nColumn, int nRow, Get get)
{
    int nFieldId = -1;
    CQvRecord* pRecord = info.GetRecordAndField(nColumn, nRow, nFieldId);
    if (!pRecord)
        return FALSE;
    rValue = get(pRecord, nFieldId);
    return TRUE;
}

// The setter on the cell's record and field, when it has a record; its
// refusal is the record's to report.
template <class Put>
BOOL PutCell(CQvSpreadInfo& info, int nColumn, int nRow, Put put)
{
    int nFieldId = -1;
    CQvRecord* pRecord = info.GetRecordAndField(nColumn, nRow, nFieldId);
    if (!pRecord)
        return FALSE;
    put(pRecord, nFieldId);
    return TRUE;
}

} // namespace

BOOL CQvSpreadInfo::GetCellByte(BYTE& rValue, int nColumn, int nRow)
{
    return GetCell(*this, rValue, nColumn, nRow, [](CQvRecord* p, int nId) { return p->GetFieldByte(nId); });
}

BOOL CQvSpreadInfo::GetCellBool(BOOL& rValue, int nColumn, int nRow)
{
    return GetCell(*this, rValue, nColumn, nRow, [](CQvRecord* p, int nId) { return p->GetFieldInt(nId); });
}

BOOL CQvSpreadInfo::GetCellInt(int& rValue, int nColumn, int nRow)
{
    return GetCell(*this, rValue, nColumn, nRow, [](CQvRecord* p, int nId) { return p->GetFieldInt(nId); });
}

BOOL CQvSpreadInfo::GetCellLong(LONG& rValue, int nColumn, int nRow)
{
    return GetCell(*this, rValue, nColumn, nRow, [](CQvRecord* p, int nId) { return LONG(p->GetFieldInt(nId)); });
}

BOOL CQvSpreadInfo::GetCellFloat(float& rValue, int nColumn, int nRow)
{
    return GetCell(*this, rValue, nColumn, nRow, [](CQvRecord* p, int nId) { return p->GetFieldFloat(nId); });
}

BOOL CQvSpreadInfo::GetCellDouble(double& rValue, int nColumn, int nRow)
{
    return GetCell(*this, rValue, nColumn, nRow, [](CQvRecord* p, int nId) { return p->GetFieldDouble(nId); });
}

BOOL CQvSpreadInfo::GetCellString(CString& rValue, int nColumn, int nRow)
{
    return GetCell(*this, rValue, nColumn, nRow, [](CQvRecord* p, int nId) { return p->GetFieldString(nId); });
}

BOOL CQvSpreadInfo::GetCellTime(CTime& rValue, int nColumn, int nRow)
{
    return GetCell(*this, rValue, nColumn, nRow, [](CQvRecord* p, int nId) { return p->GetFieldTime(nId); });
}

BOOL CQvSpreadInfo::GetCellPointer(CQvRecord*& rValue, int nColumn, int nRow)
{
    return GetCell(*this, rValue, nColumn, nRow, [](CQvRecord* p, int nId) { return p->GetFieldRecord(nId); });
}

BOOL CQvSpreadInfo::GetCellState(BOOL& rValue, int nColumn, int nRow)
{
    return GetCell(*this, rValue, nColumn, nRow, [](CQvRecord* p, int nId) { return p->IsCountAboveOne(nId); });
}

BOOL CQvSpreadInfo::PutCellByte(BYTE value, DWORD dwPutFlags, CObject* pSender, int nColumn, int nRow)
{
    return PutCell(*this, nColumn, nRow,
                   [&](CQvRecord* p, int nId) { p->PutFieldByte(value, dwPutFlags, pSender, nId); });
}

BOOL CQvSpreadInfo::PutCellBool(BOOL value, DWORD dwPutFlags, CObject* pSender, int nColumn, int nRow)
{
    return PutCell(*this, nColumn, nRow,
                   [&](CQvRecord* p, int nId) { p->PutFieldInt(value, dwPutFlags, pSender, nId); });
}

BOOL CQvSpreadInfo::PutCellInt(int value, DWORD dwPutFlags, CObject* pSender, int nColumn, int nRow)
{
    if (IsListColumn(nColumn)) {
        // An item number of the column's list; none outside it.
        CQvDataSource* pList = GetColumnList(nColumn);
        if (!pList || value < 1 || value > pList->GetCount())
            return FALSE;
        return PutCellPointer(pList->GetAt(value - 1), dwPutFlags, pSender, nColumn, nRow);
    }
    return PutCell(*this, nColumn, nRow,
                   [&](CQvRecord* p, int nId) { p->PutFieldInt(value, dwPutFlags, pSender, nId); });
}

BOOL CQvSpreadInfo::PutCellLong(LONG value, DWORD dwPutFlags, CObject* pSender, int nColumn, int nRow)
{
    return PutCell(*this, nColumn, nRow,
                   [&](CQvRecord* p, int nId) { p->PutFieldLong(value, dwPutFlags, pSender, nId); });
}

BOOL CQvSpreadInfo::PutCellFloat(float value, DWORD dwPutFlags, CObject* pSender, int nColumn, int nRow)
{
    return PutCell(*this, nColumn, nRow,
                   [&](CQvRecord* p, int nId) { p->PutFieldFloat(value, dwPutFlags, pSender, nId); });
}

BOOL CQvSpreadInfo::PutCellDouble(double value, DWORD dwPutFlags, CObject* pSender, int nColumn, int nRow)
{
    return PutCell(*this, nColumn, nRow,
                   [&](CQvRecord* p, int nId) { p->PutFieldDouble(value, dwPutFlags, pSender, nId); });
}

BOOL CQvSpreadInfo::PutCellString(const char* pszValue, DWORD dwPutFlags, CObject* pSender, int nColumn, int nRow)
{
    return PutCell(*this, nColumn, nRow,
                   [&](CQvRecord* p, int nId) { p->PutFieldString(pszValue, dwPutFlags, pSender, nId); });
}

BOOL CQvSpreadInfo::PutCellTime(CTime value, DWORD dwPutFlags, CObject* pSender, int nColumn, int nRow)
{
    return PutCell(*this, nColumn, nRow,
                   [&](CQvRecord* p, int nId) { p->PutFieldTime(value, dwPutFlags, pSender, nId); });
}

BOOL CQvSpreadInfo::PutCellPointer(CQvRecord* pValue, DWORD dwPutFlags, CObject* pSender, int nColumn, int nRow)
{
    return PutCell(*this, nColumn, nRow,
                   [&](CQvRecord* p, int nId) { p->PutFieldRecord(pValue, dwPutFlags, pSender, nId); });
}

CQvRecord* CQvSpreadInfo::GetCellRecord(int nMode, int nColumn, int nRow, int& rFieldId)
{
    return GetRecordAndField(nColumn, nRow, rFieldId);
}
