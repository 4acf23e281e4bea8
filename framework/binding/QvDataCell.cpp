/*
 * Reads, writes and formats one field by passing each call to the cell's record with m_nFieldId.
 * The record pointer is tested first in each of them, so a default-made cell can be passed around
 * and asked like any other. The cell holds no value of its own: two reads can differ if the record
 * changed in between.
 */
#include "framework/binding/QvDataCell.h"

#include "framework/records/QvRecord.h"

IMPLEMENT_DYNAMIC(CQvDataCell, CObject)

int CQvDataCell::GetRecordIndex()
{
    // The index is looked up once and kept, also in copies made afterwards. It does not follow
    // later inserts or removals in the list; SetRow(-1) makes the next call look again.
    if (m_nRow == -1 && m_pRecord)
        m_nRow = m_pRecord->GetListIndex();
    return m_nRow;
}

int CQvDataCell::GetFieldType() const
{
    // The answer without a record is -1 and not 0, so that it cannot be taken for a type code of
    // 0.
    return m_pRecord ? m_pRecord->GetFieldType(m_nFieldId) : -1;
}

short CQvDataCell::GetFieldTag() const
{
    return m_pRecord ? m_pRecord->GetFieldTag(m_nFieldId) : short(0);
}

BOOL CQvDataCell::IsFieldActive() const
{
    return m_pRecord && m_pRecord->IsFieldActive(m_nFieldId);
}

BOOL CQvDataCell::IsCountAboveOne() const
{
    return m_pRecord && m_pRecord->IsCountAboveOne(m_nFieldId);
}

int CQvDataCell::GetInt() const
{
    return m_pRecord ? m_pRecord->GetFieldInt(m_nFieldId) : 0;
}

float CQvDataCell::GetFloat() const
{
    return m_pRecord ? m_pRecord->GetFieldFloat(m_nFieldId) : 0.0f;
}

CString CQvDataCell::GetString() const
{
    return m_pRecord ? m_pRecord->GetFieldString(m_nFieldId) : CString();
}

CQvRecord* CQvDataCell::GetLinkedRecord() const
{
    return m_pRecord ? m_pRecord->GetFieldRecord(m_nFieldId) : nullptr;
}

// The put methods are const because they change the record and leave the cell as it is. The &&
// turns the record's answer into exactly TRUE or FALSE.
BOOL CQvDataCell::PutInt(int value, DWORD dwPutFlags, CObject* pOrigin) const
{
    return m_pRecord && m_pRecord->PutFieldInt(value, dwPutFlags, pOrigin, m_nFieldId);
}

BOOL CQvDataCell::PutLong(LONG value, DWORD dwPutFlags, CObject* pOrigin) const
{
    return m_pRecord && m_pRecord->PutFieldLong(value, dwPutFlags, pOrigin, m_nFieldId);
}

BOOL CQvDataCell::PutFloat(float value, DWORD dwPutFlags, CObject* pOrigin) const
{
    return m_pRecord && m_pRecord->PutFieldFloat(value, dwPutFlags, pOrigin, m_nFieldId);
}

BOOL CQvDataCell::PutDouble(double value, DWORD dwPutFlags, CObject* pOrigin) const
{
    return m_pRecord && m_pRecord->PutFieldDouble(value, dwPutFlags, pOrigin, m_nFieldId);
}

BOOL CQvDataCell::PutString(const char* pszValue, DWORD dwPutFlags, CObject* pOrigin) const
{
    return m_pRecord && m_pRecord->PutFieldString(pszValue, dwPutFlags, pOrigin, m_nFieldId);
}

BOOL CQvDataCell::PutTime(CTime value, DWORD dwPutFlags, CObject* pOrigin) const
{
    return m_pRecord && m_pRecord->PutFieldTime(value, dwPutFlags, pOrigin, m_nFieldId);
}

BOOL CQvDataCell::PutRecord(CQvRecord* pRecord, DWORD dwPutFlags, CObject* pOrigin) const
{
    return m_pRecord && m_pRecord->PutFieldRecord(pRecord, dwPutFlags, pOrigin, m_nFieldId);
}

CString CQvDataCell::FormatValue(DWORD dwFormatFlags, UINT nStringBase) const
{
    // Stays empty when there is no record to fill it.
    CString text;
    if (m_pRecord)
        m_pRecord->FormatField(text, m_nFieldId, dwFormatFlags, nStringBase);
    return text;
}
