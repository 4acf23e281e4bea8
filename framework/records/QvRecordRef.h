#pragma once
// CQvRecordRef: one back reference, kept by the record referred to: the
// record whose pointer field refers to it, and that field.
//
// In a file: the referring record as an archive object, then the field id
// in 16 bits.

#include "platform/core/Object.h"
#include "platform/core/WinTypes.h"

class CQvRecord;

class CQvRecordRef : public CObject {
    DECLARE_SERIAL(CQvRecordRef)
public:
    CQvRecordRef() = default;
    CQvRecordRef(CQvRecord* pRecord, int nFieldId) : m_pRecord(pRecord), m_nFieldId(nFieldId) {}

    void Serialize(CArchive& ar) override;
    // The format flags of the document the archive reads for; 0 and TRUE
    // without one.
    virtual BOOL GetArchiveFormatFlags(CArchive& ar, DWORD& rFlags);

    CQvRecord* m_pRecord = nullptr; // not owned
    int m_nFieldId = 0;
    int m_nStoredSchema = -1;
};
