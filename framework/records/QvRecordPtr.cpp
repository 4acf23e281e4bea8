// Run-time classes of the pointer storage and the back reference.
#include "framework/records/QvRecordPtr.h"
#include "framework/records/QvRecordRef.h"
#include "framework/records/QvRecord.h"

IMPLEMENT_SERIAL(CQvRecordPtr, CObject, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_SERIAL(CQvRecordRef, CObject, VERSIONABLE_SCHEMA | 510)

CQvRecordPtr::~CQvRecordPtr()
{
    if (m_pRecord && m_pOwner)
        m_pRecord->RemoveBackReference(m_pOwner, m_nFieldId);
}
