// The pointer storage and the back reference, and their file forms.
#include "framework/records/QvRecordPtr.h"
#include "framework/records/QvRecordRef.h"

#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordSink.h"
#include "platform/core/Archive.h"

#include <cstdint>

// VERSIONABLE_SCHEMA lets objects stored under another schema reach Serialize, which notes the
// number in m_nStoredSchema.
IMPLEMENT_SERIAL(CQvRecordPtr, CObject, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_SERIAL(CQvRecordRef, CObject, VERSIONABLE_SCHEMA | 510)

namespace {

BOOL ArchiveFormatFlags(CArchive& ar, DWORD& rFlags)
{
    rFlags = 0;
    CQvRecordSink* pSink = CQvDataSource::SinkOf(ar);
    return pSink ? pSink->GetSinkFormatFlags(rFlags) : TRUE;
}

[[noreturn]] void ThrowBadSchema(CArchive& ar)
{
    AfxThrowArchiveException(CArchiveException::badSchema, ar.GetFile() ? ar.GetFile()->GetFilePath() : CString());
}

} // namespace

CQvRecordPtr::~CQvRecordPtr()
{
    // A pointer that was read but not yet committed has no owner and no back reference to remove.
    if (m_pRecord && m_pOwner)
        m_pRecord->RemoveBackReference(m_pOwner, m_nFieldId);
}

BOOL CQvRecordPtr::GetArchiveFormatFlags(CArchive& ar, DWORD& rFlags)
{
    return ArchiveFormatFlags(ar, rFlags);
}

void CQvRecordPtr::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<const CObject*>(m_pRecord);
        ar << std::int32_t(m_nIndex);
        return;
    }
    m_nStoredSchema = int(ar.GetObjectSchema());
    // Read into a local so that m_pRecord still names the old record when its back reference is
    // removed below.
    CQvRecord* pRecord = nullptr;
    ar >> pRecord;
    DWORD dwFlags = 0;
    if (!GetArchiveFormatFlags(ar, dwFlags))
        ThrowBadSchema(ar);
    if (dwFlags & QVFF_16BIT) {
        // Signed, so that a stored 0xFFFF widens to -1, the index of a new pointer, and not to
        // 65535.
        std::int16_t nIndex = 0;
        ar >> nIndex;
        m_nIndex = nIndex;
    } else {
        std::int32_t nIndex = 0;
        ar >> nIndex;
        m_nIndex = nIndex;
    }
    // A pointer read over a set one lets go of its back reference first.
    if (m_pRecord && m_pOwner)
        m_pRecord->RemoveBackReference(m_pOwner, m_nFieldId);
    // Stays null until CQvRecordLoad::Commit adds the back reference and sets the owner.
    m_pOwner = nullptr;
    m_pRecord = pRecord;
}

BOOL CQvRecordRef::GetArchiveFormatFlags(CArchive& ar, DWORD& rFlags)
{
    return ArchiveFormatFlags(ar, rFlags);
}

void CQvRecordRef::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<const CObject*>(m_pRecord);
        ar << WORD(m_nFieldId);
        return;
    }
    m_nStoredSchema = int(ar.GetObjectSchema());
    ar >> m_pRecord;
    std::int16_t nFieldId = 0;
    ar >> nFieldId;
    m_nFieldId = nFieldId;
    DWORD dwFlags = 0;
    if (!GetArchiveFormatFlags(ar, dwFlags))
        ThrowBadSchema(ar);
    // The record must be read first, as it supplies the shift; without one the id stays as stored.
    // The argument joins the high half of the flags with the stored id: flags 0x00050000 and id 12
    // give 0x0005000C. The WORD cast keeps a negative id from spilling into the high half.
    if ((dwFlags & QVFF_SHIFTREFS) && m_pRecord)
        m_nFieldId += m_pRecord->GetFieldIdShift((dwFlags & 0xFFFF0000u) | WORD(nFieldId));
}
