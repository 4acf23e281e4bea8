// The record side of CQvDataSource: its document's sink, the file's format,
// the undo lists and the process-wide switches. The grid bindings, columns
// and change views it keeps are framework/binding/QvDataSourceBindings.cpp.
#include "framework/records/QvDataSource.h"

#include "framework/records/QvRecordSink.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/Archive.h"
#include "platform/core/MessageResponder.h"
#include "platform/ui/Document.h"
#include "resources/framework_resourcesIds.h"

// VERSIONABLE_SCHEMA lets objects stored under another schema number reach Serialize; without it
// the archive refuses them as a bad schema.
IMPLEMENT_SERIAL(CQvDataSource, CObject, VERSIONABLE_SCHEMA | 510)

void CQvDataSource::Serialize(CArchive& ar)
{
    // The archive gives out the schema once per object, so it is kept here and later code asks
    // GetStoredSchema.
    if (ar.IsLoading())
        m_dwStoredSchema = ar.GetObjectSchema();
}

DWORD CQvDataSource::GetReadFormatFlags(CArchive& ar)
{
    DWORD dwFlags = 0;
    if (GetFormatFlags(dwFlags))
        return dwFlags;
    if (m_pSink && m_pSink->IsSinkFileNewer())
        AfxMessageBox(IDS_FILE_OF_NEWER_VERSION, MB_OK);
    // This throws, so no value is returned; an archive without a file gives an empty path.
    AfxThrowArchiveException(CArchiveException::badSchema, ar.GetFile() ? ar.GetFile()->GetFilePath() : CString());
}

CQvRecordSink* CQvDataSource::SinkOf(const CArchive& ar)
{
    // The document and the sink are separate interfaces: a null document, or one that is no sink,
    // gives null.
    return dynamic_cast<CQvRecordSink*>(ar.m_pDocument);
}

CQmtDocument* CQvDataSource::DocumentOf(const CArchive& ar)
{
    CQvRecordSink* pSink = SinkOf(ar);
    return pSink ? pSink->GetSinkDocument() : nullptr;
}

CQmtDocument* CQvDataSource::GetDocument() const
{
    return m_pSink ? m_pSink->GetSinkDocument() : nullptr;
}

// The old mode is saved before the body sets the new one. Nested scopes must end in reverse order:
// closing inside normal, then replaying inside closing, unwinds to closing and then to normal.
CQvDataSource::CModeScope::CModeScope(int nMode) : m_nPrevious(s_nDocumentMode)
{
    s_nDocumentMode = nMode;
}

CQvDataSource::CModeScope::~CModeScope()
{
    s_nDocumentMode = m_nPrevious;
}

CQvDataSource::CNoticeScope::CNoticeScope(bool bOn) : m_bPrevious(s_bChangeNotices)
{
    s_bChangeNotices = bOn;
}

CQvDataSource::CNoticeScope::~CNoticeScope()
{
    s_bChangeNotices = m_bPrevious;
}

void CQvDataSource::SetStateFlag(BYTE flag, bool bOn)
{
    m_nState = bOn ? BYTE(m_nState | flag) : BYTE(m_nState & ~flag);
}

int CQvDataSource::GetFileVersion() const
{
    return m_pSink ? m_pSink->GetSinkFileVersion() : 0;
}

BOOL CQvDataSource::IsSiblingDocument() const
{
    return m_pSink && m_pSink->IsSinkSiblingFile();
}

void CQvDataSource::Detach()
{
    if (IsDetached())
        return;
    // Children go first and the flag is set last, so IsDetached still answers false inside
    // DetachChildren and OnDetach. A later call returns at once until OnAttach clears the flag.
    DetachChildren();
    const int nMode = GetDocumentMode();
    OnDetach(nMode == QV_MODE_CLOSING || nMode == QV_MODE_REPLAYING);
    m_nState |= stateDetached;
}

void CQvDataSource::OnAttach(BOOL bLoadingOrReplaying)
{
    // Clears all state flags, so a detached source can be detached again. During a replacement
    // they all stay: 0x02 becomes 0, but 0x06 remains 0x06.
    if (!IsBeingReplaced())
        m_nState = 0;
}

BOOL CQvDataSource::GetFormatFlags(DWORD& rFlags)
{
    // A source without a document is not refused: it reads with flags 0, and GetReadFormatFlags
    // does not throw.
    if (!m_pSink) {
        rFlags = 0;
        return TRUE;
    }
    return m_pSink->GetSinkFormatFlags(rFlags);
}

CQvRecord* CQvDataSource::GetRootRecord() const
{
    return m_pSink ? m_pSink->GetSinkRootRecord() : nullptr;
}

BOOL CQvDataSource::HasViewData()
{
    return m_pSink && m_pSink->GetSinkCalcStatus() != 0;
}

CQvUndoList* CQvDataSource::GetKeepingUndoList() const
{
    CQvUndoList* pUndo = GetRecordingUndoList();
    return pUndo && pUndo->GetOpenAction() ? pUndo : nullptr;
}

CQvUndoList* CQvDataSource::GetRecordingUndoList() const
{
    // Tested before the sink is asked, so a source being destroyed does not reach for its
    // document's undo list.
    if (IsBeingDestroyed() || !m_pSink)
        return nullptr;
    CQvUndoList* pUndo = m_pSink->GetSinkUndoList();
    return pUndo && pUndo->GetItemLock() == 0 ? pUndo : nullptr;
}
