#pragma once
// Reads of a record's number fields as GetFieldFloat and GetFieldInt read
// them, for the checks' summaries, which read the same few fields of many
// records of one class: the members of the fields of a class are found
// once (until a column info changes) instead of at every read.

class CQvRecord;

namespace RecordFieldReads {

// The value GetFieldFloat answers.
float Float(CQvRecord& rRecord, int nFieldId);
// The value GetFieldInt answers.
int Int(CQvRecord& rRecord, int nFieldId);
// Whether the field is a float field (GetFieldType is QVT_FLOAT).
bool IsFloat(CQvRecord& rRecord, int nFieldId);

// Which of the fields of the record's class are float fields, for a walk
// over many: asked once for the walk, answered for each field.
class CFloatFieldSet {
public:
    explicit CFloatFieldSet(CQvRecord& rRecord);
    bool Contains(int nFieldId) const;

private:
    CQvRecord& m_rRecord;
    unsigned long long m_nBits; // fields 0..63
};

} // namespace RecordFieldReads
