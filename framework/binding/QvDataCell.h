#pragma once
// CQvDataCell: one field of one record, the value that change notices,
// grids and printed tables pass around. The row is the record's index in
// its owner list, found on first use.

#include "platform/core/Object.h"
#include "platform/core/String.h"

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
    // The record's answers for the cell's field; -1, FALSE and an empty
    // text without a record.
    int GetFieldType() const;
    BOOL IsCountAboveOne() const;
    void FormatValue(CString& rText, DWORD dwFormatFlags, UINT nStringBase) const;

private:
    CQvRecord* m_pRecord = nullptr;
    int m_nFieldId = -1;
    int m_nRow = -1;
};
