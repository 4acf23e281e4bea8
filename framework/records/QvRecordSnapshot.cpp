/*
 * Clones a record through its runtime class and compares the two on demand, so the record must
 * still be alive when IsUnchanged runs.
 */
#include "framework/records/QvRecordSnapshot.h"

#include "framework/records/QvRecord.h"

CQvRecordSnapshot::CQvRecordSnapshot(CQvRecord* pRecord) : m_pRecord(pRecord)
{
    if (!pRecord)
        return;
    m_pCopy.reset(dynamic_cast<CQvRecord*>(pRecord->GetRuntimeClass()->CreateObject()));
    if (m_pCopy)
        m_pCopy->CopyFieldsFrom(pRecord);
}

CQvRecordSnapshot::~CQvRecordSnapshot() = default;

bool CQvRecordSnapshot::IsUnchanged() const
{
    return m_pCopy && m_pRecord->IsEqualTo(m_pCopy.get());
}
