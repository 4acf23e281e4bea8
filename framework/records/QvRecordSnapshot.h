#pragma once
// CQvRecordSnapshot: the field values of a record as they were when the
// snapshot was taken, in a detached copy of the same class, so that a
// later state can be compared with them (a form that stores every control,
// changed or not, has changed nothing when they compare equal).

#include <memory>

class CQvRecord;

class CQvRecordSnapshot {
public:
    explicit CQvRecordSnapshot(CQvRecord* pRecord);
    ~CQvRecordSnapshot();
    CQvRecordSnapshot(const CQvRecordSnapshot&) = delete;
    CQvRecordSnapshot& operator=(const CQvRecordSnapshot&) = delete;

    // Whether the record still holds the values taken; FALSE without a copy.
    bool IsUnchanged() const;

private:
    CQvRecord* m_pRecord;
    std::unique_ptr<CQvRecord> m_pCopy;
};
