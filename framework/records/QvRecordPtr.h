#pragma once
// CQvRecordPtr: the storage of a record-pointer field, embedded in the
// record: the record referred to, the row index stored in the file and the
// schema under which it was read. Reading and writing come with the
// record files.
//
// It also knows its record and field once it was set, so that a pointer
// that goes away with its record takes its back reference along (the
// record's own destructor runs after its members are gone).

#include "platform/core/Object.h"

class CQvRecord;

class CQvRecordPtr : public CObject {
    DECLARE_SERIAL(CQvRecordPtr)
public:
    CQvRecordPtr() = default;
    // Removes the back reference from the record referred to.
    ~CQvRecordPtr() override;
    CQvRecordPtr(const CQvRecordPtr&) = delete;
    CQvRecordPtr& operator=(const CQvRecordPtr&) = delete;

    CQvRecord* m_pRecord = nullptr; // not owned
    int m_nIndex = -1;
    int m_nStoredSchema = -1;
    CQvRecord* m_pOwner = nullptr; // the record that holds the field
    int m_nFieldId = -1;
};
