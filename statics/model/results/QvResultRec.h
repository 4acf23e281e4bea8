#pragma once
// CQvResultRec: what the result records share. Field 0 refers to the load
// set or combination that the values belong to; the file keeps it as the
// referred record's index, resolved on first use in the run record's list
// of the class (none for -1 or an index past the end). A result whose load
// case or combination was deleted refers to none and keeps its values.

#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordPtr.h"

class CQvResultRec : public CQvRecord {
    DECLARE_DYNAMIC(CQvResultRec)
public:
    // Field 0; the stored link at once, a link still to resolve through the
    // field (the checks ask for every point and combination).
    CQvRecord* GetReference() { return m_reference.m_pRecord ? m_reference.m_pRecord : GetFieldRecord(0); }
    void SetReference(CQvRecord* pRecord) { SetFieldRecord(pRecord, 0); }

    void DoFieldExchange(CQvDataExchange* pDX) override;
    CQvRecord* ResolvePointer(int nFieldId, int nStoredIndex) override;

protected:
    // The run record's list that field 0 refers into; 0: not resolved.
    virtual int GetReferenceListId() const { return 0; }
    // The type of the referred combination tested: 1 when it is nType, 0
    // when not, 2 without a combination.
    int IsReferenceOfType(int nType);

    CQvRecordPtr m_reference;
};
