#pragma once
// CQvRecordRef: one back reference, kept by the record referred to: the
// record whose pointer field refers to it, and that field.

#include "platform/core/Object.h"

class CQvRecord;

class CQvRecordRef : public CObject {
    DECLARE_SERIAL(CQvRecordRef)
public:
    CQvRecordRef() = default;
    CQvRecordRef(CQvRecord* pRecord, int nFieldId) : m_pRecord(pRecord), m_nFieldId(nFieldId) {}

    CQvRecord* m_pRecord = nullptr; // not owned
    int m_nFieldId = 0;
    int m_nStoredSchema = -1;
};
