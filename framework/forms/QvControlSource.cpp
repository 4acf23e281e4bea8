#include "framework/forms/QvControlSource.h"

#include "framework/binding/QvMessages.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/binding/QvUpdateData.h"
#include "framework/binding/QvWndDestination.h"
#include "framework/document/QmtDocument.h"
#include "framework/forms/QvControlFlags.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/View.h"

// The cell access below uses the binding's columns as a form binds them: a
// column shows its row field of the row record, or is a list column whose
// pointer is chosen from its list by number.

CQvControlSource::CQvControlSource(CQvSpreadInfo* pInfo, int nColumn, int nRow, CWnd* pControl)
    : m_pInfo(pInfo), m_nColumn(nColumn), m_nRow(nRow), m_pControl(pControl)
{
    Connect();
}

CQvControlSource::~CQvControlSource()
{
    if (m_bRegistered && CQvSpreadInfo::IsAlive(m_pInfo))
        m_pInfo->RemoveColumn(m_nColumn);
}

int CQvControlSource::Connect()
{
    if (!m_pInfo->GetMainSource())
        return 0;
    m_pInfo->SetColumnDestination(m_nColumn, new CQvWndDestination(m_pControl, m_nColumn));
    m_bRegistered = TRUE;
    const CQvDataCell cell = GetCell();
    if (!cell.GetRecord())
        return 0;
    CWnd* pForm = m_pControl->GetOwner();
    return pForm ? int(pForm->SendMessage(QVM_ADDCALCMASK, WORD(cell.GetRecord()->GetFieldTag(cell.GetFieldId())), 0))
                 : 0;
}

CQvDataCell CQvControlSource::GetCell() const
{
    CQvDataSource* pMain = m_pInfo->GetMainSource();
    const int nField = m_pInfo->GetColumnFieldId(m_nColumn);
    if (!pMain || nField < 0)
        return CQvDataCell();
    CQvRecord* pRecord = pMain->GetAt(m_nRow);
    return pRecord ? CQvDataCell(pRecord, nField, m_nRow) : CQvDataCell();
}

CQvDataCell CQvControlSource::GetRowCell() const
{
    return CQvDataCell();
}

int CQvControlSource::GetFieldType() const
{
    const CQvDataCell cell = GetCell();
    return cell.GetRecord() ? cell.GetRecord()->GetFieldType(cell.GetFieldId()) : -1;
}

void CQvControlSource::FormatText(CString& rText, DWORD dwFormatFlags) const
{
    rText.Empty();
    const CQvDataCell cell = GetCell();
    if (cell.GetRecord())
        cell.GetRecord()->FormatField(rText, cell.GetFieldId(), dwFormatFlags, 0);
}

namespace {

template <class T, class Get>
BOOL ReadCell(const CQvDataCell& cell, T& rValue, Get get)
{
    if (!cell.GetRecord())
        return FALSE;
    rValue = get(cell.GetRecord(), cell.GetFieldId());
    return TRUE;
}

template <class Put>
BOOL WriteCell(const CQvDataCell& cell, Put put)
{
    if (!cell.GetRecord())
        return FALSE;
    put(cell.GetRecord(), cell.GetFieldId());
    return TRUE;
}

} // namespace

BOOL CQvControlSource::GetByte(BYTE& rValue)
{
    return ReadCell(GetCell(), rValue, [](CQvRecord* p, int f) { return p->GetFieldByte(f); });
}

BOOL CQvControlSource::GetBool(BOOL& rValue)
{
    return ReadCell(GetCell(), rValue, [](CQvRecord* p, int f) { return BOOL(p->GetFieldInt(f)); });
}

BOOL CQvControlSource::GetInt(int& rValue)
{
    return ReadCell(GetCell(), rValue, [](CQvRecord* p, int f) { return p->GetFieldInt(f); });
}

BOOL CQvControlSource::GetLong(LONG& rValue)
{
    return ReadCell(GetCell(), rValue, [](CQvRecord* p, int f) { return LONG(p->GetFieldInt(f)); });
}

BOOL CQvControlSource::GetFloat(float& rValue)
{
    return ReadCell(GetCell(), rValue, [](CQvRecord* p, int f) { return p->GetFieldFloat(f); });
}

BOOL CQvControlSource::GetDouble(double& rValue)
{
    return ReadCell(GetCell(), rValue, [](CQvRecord* p, int f) { return p->GetFieldDouble(f); });
}

BOOL CQvControlSource::GetString(CString& rValue)
{
    return ReadCell(GetCell(), rValue, [](CQvRecord* p, int f) { return p->GetFieldString(f); });
}

BOOL CQvControlSource::GetTime(CTime& rValue)
{
    return ReadCell(GetCell(), rValue, [](CQvRecord* p, int f) { return p->GetFieldTime(f); });
}

BOOL CQvControlSource::GetRecord(CQvRecord*& rValue)
{
    return ReadCell(GetCell(), rValue, [](CQvRecord* p, int f) { return p->GetFieldRecord(f); });
}

BOOL CQvControlSource::GetState(BOOL& rValue)
{
    return ReadCell(GetCell(), rValue, [](CQvRecord* p, int f) { return p->IsCountAboveOne(f); });
}

BOOL CQvControlSource::PutByte(BYTE value, DWORD dwFlags, CObject* pSender)
{
    return WriteCell(GetCell(), [&](CQvRecord* p, int f) { p->PutFieldByte(value, dwFlags, pSender, f); });
}

BOOL CQvControlSource::PutBool(BOOL value, DWORD dwFlags, CObject* pSender)
{
    return WriteCell(GetCell(), [&](CQvRecord* p, int f) { p->PutFieldInt(value ? 1 : 0, dwFlags, pSender, f); });
}

BOOL CQvControlSource::PutInt(int value, DWORD dwFlags, CObject* pSender)
{
    const CQvDataCell cell = GetCell();
    if (!cell.GetRecord() || !m_pInfo->IsListColumn(m_nColumn))
        return WriteCell(cell, [&](CQvRecord* p, int f) { p->PutFieldInt(value, dwFlags, pSender, f); });
    // A list column: the number of a record of the list; one outside the
    // list is refused and the pointer stays.
    CQvDataSource* pList = m_pInfo->GetColumnList(m_nColumn);
    if (!pList || value < 1 || value > pList->GetCount())
        return FALSE;
    return cell.GetRecord()->PutFieldRecord(pList->GetAt(value - 1), dwFlags, pSender, cell.GetFieldId()), TRUE;
}

BOOL CQvControlSource::PutLong(LONG value, DWORD dwFlags, CObject* pSender)
{
    return WriteCell(GetCell(), [&](CQvRecord* p, int f) { p->PutFieldLong(value, dwFlags, pSender, f); });
}

BOOL CQvControlSource::PutFloat(float value, DWORD dwFlags, CObject* pSender)
{
    return WriteCell(GetCell(), [&](CQvRecord* p, int f) { p->PutFieldFloat(value, dwFlags, pSender, f); });
}

BOOL CQvControlSource::PutDouble(double value, DWORD dwFlags, CObject* pSender)
{
    return WriteCell(GetCell(), [&](CQvRecord* p, int f) { p->PutFieldDouble(value, dwFlags, pSender, f); });
}

BOOL CQvControlSource::PutString(const char* pszValue, DWORD dwFlags, CObject* pSender)
{
    return WriteCell(GetCell(), [&](CQvRecord* p, int f) { p->PutFieldString(pszValue, dwFlags, pSender, f); });
}

BOOL CQvControlSource::PutTime(CTime value, DWORD dwFlags, CObject* pSender)
{
    return WriteCell(GetCell(), [&](CQvRecord* p, int f) { p->PutFieldTime(value, dwFlags, pSender, f); });
}

BOOL CQvControlSource::PutRecord(CQvRecord* pValue, DWORD dwFlags, CObject* pSender)
{
    return WriteCell(GetCell(), [&](CQvRecord* p, int f) { p->PutFieldRecord(pValue, dwFlags, pSender, f); });
}

void CQvControlSource::AfterStore()
{
    if (CQmtDocument* pDocument = m_pInfo->GetDocument())
        pDocument->UpdateAllViews(nullptr, QVM_VALUESTORED, m_pControl);
}

void CQvControlSource::NotifyFormChanged()
{
    for (CWnd* pWnd = m_pControl->GetParent(); pWnd; pWnd = pWnd->GetParent()) {
        if (pWnd->IsKindOf(RUNTIME_CLASS(CView)) || pWnd->IsKindOf(RUNTIME_CLASS(CDialog))) {
            pWnd->SendMessage(QVM_VALUECHANGED, 1, reinterpret_cast<LPARAM>(m_pControl));
            return;
        }
    }
}

LRESULT CQvControlSource::OnCellChanged(LPARAM lParam, const std::function<void(const CQvDataCell&)>& show)
{
    if (QvAskForm(m_pControl, QVM_ISSAVING))
        return 0;
    const CQvDataCell& changed = *reinterpret_cast<const CQvUpdateData*>(lParam)->m_pCell;
    if (GetCell().Equals(changed))
        show(changed);
    else if (GetRowCell().Equals(changed))
        show(GetCell());
    NotifyFormChanged();
    return 1;
}

LRESULT QvAskForm(const CWnd* pControl, UINT message)
{
    CWnd* pForm = pControl ? pControl->GetOwner() : nullptr;
    return pForm ? pForm->SendMessage(message) : 0;
}

BYTE QvFormKindFlag(const CWnd* pForm)
{
    if (pForm && pForm->IsKindOf(RUNTIME_CLASS(CDialog)))
        return kQvCtlDialog;
    return pForm && pForm->IsKindOf(RUNTIME_CLASS(CView)) ? kQvCtlView : 0;
}
