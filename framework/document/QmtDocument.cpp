#include "framework/document/QmtDocument.h"

#include "framework/tree/QvChangeView.h"
#include "framework/binding/QvMessages.h"
#include "framework/records/QvRecord.h"
#include "framework/undo/QvUndoList.h"

IMPLEMENT_DYNAMIC(CQmtDocument, CQvDocument)

CQmtDocument::CQmtDocument() : m_pUndoList(std::make_unique<CQvUndoList>())
{
    m_pUndoList->SetDocument(this);
}

CQmtDocument::~CQmtDocument()
{
    {
        CQvDataSource::CModeScope closing(QV_MODE_CLOSING);
        delete m_pRootRecord;
        m_pRootRecord = nullptr;
    }
    delete m_pTreeRoot;
    m_pTreeRoot = nullptr;
    m_pUndoList->Clear();
    m_pUndoList.reset();
}

void CQmtDocument::SetCalcStatus(DWORD dwStatus)
{
    if (dwStatus == m_dwCalcStatus)
        return;
    m_dwCalcStatus = dwStatus;
    SendMessageToViews(QVM_CALCSTATUS, WPARAM(dwStatus), 0);
    SendMessageToViews(QVM_REFRESHTREE, 1, 0);
}

void CQmtDocument::SetRootRecord(CQvRecord* pRecord)
{
    if (pRecord == m_pRootRecord)
        return;
    delete m_pRootRecord;
    m_pRootRecord = pRecord;
    if (pRecord)
        pRecord->SetDocumentTree(this);
}

CQvRecord* CQmtDocument::ReleaseRootRecord()
{
    CQvRecord* pRecord = m_pRootRecord;
    m_pRootRecord = nullptr;
    return pRecord;
}

void CQmtDocument::SetTreeRoot(CQvChangeView* pView)
{
    if (pView == m_pTreeRoot)
        return;
    delete m_pTreeRoot;
    m_pTreeRoot = pView;
}

void CQmtDocument::OnSaved()
{
    m_pUndoList->OnDocumentSaved();
}
