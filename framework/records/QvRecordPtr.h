#pragma once
// CQvRecordPtr: the storage of a record-pointer field, embedded in the
// record: the record referred to, the row index stored in the file and the
// schema under which it was read.
//
// It also knows its record and field once it was set, so that a pointer
// that goes away with its record takes its back reference along (the
// record's own destructor runs after its members are gone).
//
// In a file: the record referred to as an archive object (null for none),
// then the index as a signed 32-bit value (16-bit in 16-bit files). Reading
// sets the record without a back reference; the reader of the whole tree
// builds the back references afterwards (CQvRecordLoad).

#include "platform/core/Object.h"
#include "platform/core/WinTypes.h"

class CQvRecord;

class CQvRecordPtr : public CObject {
    DECLARE_SERIAL(CQvRecordPtr)
public:
    CQvRecordPtr() = default;
    // Removes the back reference from the record referred to.
    ~CQvRecordPtr() override;
    CQvRecordPtr(const CQvRecordPtr&) = delete;
    CQvRecordPtr& operator=(const CQvRecordPtr&) = delete;

    void Serialize(CArchive& ar) override;
    // The format flags of the document the archive reads for; 0 and TRUE
    // without one.
    virtual BOOL GetArchiveFormatFlags(CArchive& ar, DWORD& rFlags);

    CQvRecord* m_pRecord = nullptr; // not owned
    int m_nIndex = -1;
    int m_nStoredSchema = -1;
    CQvRecord* m_pOwner = nullptr; // the record that holds the field
    int m_nFieldId = -1;
};
