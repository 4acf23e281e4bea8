#pragma once
// CQvDataCell: one field of one record, the value that change notices,
// grids and printed tables pass around. The row is the record's index in
// its owner list, found on first use. Every operation is the record's on
// the cell's field; a cell without a record answers 0 or empty and stores
// nothing.

#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/core/Time.h"

class CQvRecord;

class CQvDataCell : public CObject {
    DECLARE_DYNAMIC(CQvDataCell)
public:
    CQvDataCell() = default;
    CQvDataCell(CQvRecord* pRecord, int nFieldId, int nRow = -1) : m_pRecord(pRecord), m_nFieldId(nFieldId), m_nRow(nRow) {}
    CQvDataCell(const CQvDataCell& other) = default;
    CQvDataCell& operator=(const CQvDataCell& other) = default;

    void CopyFrom(const CQvDataCell& other) { *this = other; }
    // Same record and field; the row is not compared.
    bool Equals(const CQvDataCell& other) const { return m_pRecord == other.m_pRecord && m_nFieldId == other.m_nFieldId; }
    CQvRecord* GetRecord() const { return m_pRecord; }
    int GetFieldId() const { return m_nFieldId; }
    // The row, computed once (0 when the record is in no list).
    int GetRecordIndex();
    // -1: found on first use.
    void SetRow(int nRow) { m_nRow = nRow; }

    // The field's type code, -1 without a record.
    int GetFieldType() const;
    // The calculation tag of the field's column info.
    short GetFieldTag() const;
    // Whether the value is valid: an input, or a result of a valid
    // calculation; FALSE without a record.
    BOOL IsFieldActive() const;
    BOOL IsCountAboveOne() const;

    int GetInt() const;
    float GetFloat() const;
    CString GetString() const;
    CQvRecord* GetLinkedRecord() const;

    // The validated setters; FALSE without a record or when refused.
    BOOL PutInt(int value, DWORD dwPutFlags, CObject* pOrigin) const;
    BOOL PutLong(LONG value, DWORD dwPutFlags, CObject* pOrigin) const;
    BOOL PutFloat(float value, DWORD dwPutFlags, CObject* pOrigin) const;
    BOOL PutDouble(double value, DWORD dwPutFlags, CObject* pOrigin) const;
    BOOL PutString(const char* pszValue, DWORD dwPutFlags, CObject* pOrigin) const;
    BOOL PutTime(CTime value, DWORD dwPutFlags, CObject* pOrigin) const;
    BOOL PutRecord(CQvRecord* pRecord, DWORD dwPutFlags, CObject* pOrigin) const;

    // The text the field shows (FormatField); empty without a record.
    CString FormatValue(DWORD dwFormatFlags, UINT nStringBase) const;

private:
    CQvRecord* m_pRecord = nullptr;
    int m_nFieldId = -1;
    int m_nRow = -1;
};
