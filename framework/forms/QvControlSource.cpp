/*
 * Ties one control to one cell of a grid binding and carries values both ways. Reads and writes
 * pass to the binding with the stored column and row, and the cell is looked up anew each time, so
 * no record is kept here. Changes made elsewhere arrive in OnCellChanged, which decides whether
 * the control must show something new. After a store, AfterStore tells the document's views, while
 * NotifyFormChanged tells the enclosing view or dialog.
 */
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

CQvControlSource::CQvControlSource(CQvSpreadInfo* pInfo, int nColumn, int nRow, CWnd* pControl)
    : CQvControlSource(pInfo, nColumn, nRow, pControl, SConnectLater{})
{
    Connect();
}

// While the base part is being built, a virtual call reaches only this class's Connect. A derived
// source therefore starts here and connects once its own part exists.
CQvControlSource::CQvControlSource(CQvSpreadInfo* pInfo, int nColumn, int nRow, CWnd* pControl, SConnectLater)
    : m_pInfo(pInfo), m_nColumn(nColumn), m_nRow(nRow), m_pControl(pControl)
{
    // The first control on a binding without a window becomes its window; later ones leave it
    // alone.
    if (!m_pInfo->GetWindow())
        m_pInfo->SetWindow(pControl);
}

CQvControlSource::~CQvControlSource()
{
    // The binding is not owned and may be gone already, so IsAlive is asked before the pointer is
    // used. A source that never registered leaves the column's destination alone.
    if (m_bRegistered && CQvSpreadInfo::IsAlive(m_pInfo))
        m_pInfo->RemoveColumn(m_nColumn);
}

int CQvControlSource::Connect()
{
    // Nothing is registered until the binding has a main source; Connect can be called again
    // later, as the controls do on QVM_RECONNECT.
    if (!m_pInfo->GetMainSource())
        return 0;
    // A cell reached through a lazily resolved pointer has no destination.
    if (!m_pInfo->IsLazyColumn(m_nColumn, m_nRow)) {
        m_pInfo->SetColumnDestination(m_nColumn, new CQvWndDestination(m_pControl, m_nColumn));
        m_bRegistered = TRUE;
    }
    return AddCalcMask(m_pControl);
}

int CQvControlSource::AddCalcMask(CWnd* pControl) const
{
    const CQvDataCell cell = GetCell();
    if (!cell.GetRecord() || !pControl)
        return 0;
    CWnd* pForm = pControl->GetOwner();
    return pForm ? int(pForm->SendMessage(QVM_ADDCALCMASK, WORD(cell.GetRecord()->GetFieldTag(cell.GetFieldId())), 0))
                 : 0;
}

CQvDataCell CQvControlSource::GetCell() const
{
    return m_pInfo->GetDataCell(m_nColumn, m_nRow);
}

CQvDataCell CQvControlSource::GetRowCell() const
{
    return m_pInfo->GetRowDataCell(m_nColumn, m_nRow);
}

int CQvControlSource::GetFieldType() const
{
    const CQvDataCell cell = GetCell();
    return cell.GetRecord() ? cell.GetRecord()->GetFieldType(cell.GetFieldId()) : -1;
}

void CQvControlSource::FormatText(CString& rText, DWORD dwFormatFlags) const
{
    m_pInfo->FormatCell(rText, m_nColumn, m_nRow, dwFormatFlags, 0);
}

// The second name picks the binding's function where the two differ: Record with Pointer makes
// GetRecord, which calls GetCellPointer.
#define QV_SOURCE_CELL(Name, Cell, T)                                               \
    BOOL CQvControlSource::Get##Name(T& rValue)                                      \
    {                                                                                \
        return m_pInfo->GetCell##Cell(rValue, m_nColumn, m_nRow);                    \
    }
QV_SOURCE_CELL(Byte, Byte, BYTE)
QV_SOURCE_CELL(Bool, Bool, BOOL)
QV_SOURCE_CELL(Int, Int, int)
QV_SOURCE_CELL(Long, Long, LONG)
QV_SOURCE_CELL(Float, Float, float)
QV_SOURCE_CELL(Double, Double, double)
QV_SOURCE_CELL(String, String, CString)
QV_SOURCE_CELL(Time, Time, CTime)
QV_SOURCE_CELL(Record, Pointer, CQvRecord*)
QV_SOURCE_CELL(State, State, BOOL)
#undef QV_SOURCE_CELL

#define QV_SOURCE_PUT(Name, Cell, T)                                                 \
    BOOL CQvControlSource::Put##Name(T value, DWORD dwFlags, CObject* pSender)       \
    {                                                                                \
        return m_pInfo->PutCell##Cell(value, dwFlags, pSender, m_nColumn, m_nRow);   \
    }
QV_SOURCE_PUT(Byte, Byte, BYTE)
QV_SOURCE_PUT(Bool, Bool, BOOL)
QV_SOURCE_PUT(Int, Int, int)
QV_SOURCE_PUT(Long, Long, LONG)
QV_SOURCE_PUT(Float, Float, float)
QV_SOURCE_PUT(Double, Double, double)
QV_SOURCE_PUT(String, String, const char*)
QV_SOURCE_PUT(Time, Time, CTime)
QV_SOURCE_PUT(Record, Pointer, CQvRecord*)
#undef QV_SOURCE_PUT

void CQvControlSource::AfterStore()
{
    CQmtDocument* pDocument = m_pInfo->GetDocument();
    if (!pDocument)
        return;
    // A value stored through a record the binding took from its row source:
    // the views show the control's field again.
    if (m_pInfo->GetRowSourceFlag()) {
        // The refresh goes out before QVM_VALUESTORED, and the flag is cleared so that the next
        // store does not repeat it.
        pDocument->UpdateAllViews(nullptr, QVM_REFRESH, m_pControl);
        m_pInfo->ClearRowSourceFlag();
    }
    pDocument->UpdateAllViews(nullptr, QVM_VALUESTORED, m_pControl);
}

void CQvControlSource::NotifyFormChanged()
{
    // The walk stops at the first view or dialog, so with nested forms only the innermost one is
    // told.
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
    // The order matters: a change of the shown field passes its cell straight on, whereas a change
    // of the link in the row may lead to another record, so the cell is fetched again. A change
    // that matches neither still reaches the form.
    if (GetCell().Equals(changed))
        show(changed);
    else if (GetRowCell().Equals(changed))
        show(GetCell());
    NotifyFormChanged();
    return 1;
}

LRESULT QvAskForm(const CWnd* pControl, UINT message)
{
    // Without a control or an owner the answer is 0, which OnCellChanged takes as "not saving".
    CWnd* pForm = pControl ? pControl->GetOwner() : nullptr;
    return pForm ? pForm->SendMessage(message) : 0;
}

BYTE QvFormKindFlag(const CWnd* pForm)
{
    if (pForm && pForm->IsKindOf(RUNTIME_CLASS(CDialog)))
        return kQvCtlDialog;
    return pForm && pForm->IsKindOf(RUNTIME_CLASS(CView)) ? kQvCtlView : 0;
}
