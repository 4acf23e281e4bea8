#pragma once
// CQvControlSource: what a data-bound control reads and writes through: one
// cell (binding, column, row) of a grid binding. Connecting makes the
// control the destination of its column, so that the control hears of every
// change of the field it shows; the form learns the field's calculation tag.

#include "framework/binding/QvDataCell.h"
#include "platform/core/String.h"
#include "platform/core/Time.h"
#include "platform/core/WinTypes.h"

#include <functional>

class CQvRecord;
class CQvSpreadInfo;
class CWnd;

// The form's answer to a question message (QVM_ISSTOREDEFERRED ...): the
// form is the control's owner, else its parent.
LRESULT QvAskForm(const CWnd* pControl, UINT message);

class CQvControlSource {
public:
    // Connects at once.
    CQvControlSource(CQvSpreadInfo* pInfo, int nColumn, int nRow, CWnd* pControl);
    // Removes the column registration it made.
    virtual ~CQvControlSource();
    CQvControlSource(const CQvControlSource&) = delete;
    CQvControlSource& operator=(const CQvControlSource&) = delete;

    // Registers with the binding; answers the form's answer to the field's
    // calculation tag, 0 without a record.
    virtual int Connect();

    // Typed reads of the cell; FALSE (value untouched) without a record.
    virtual BOOL GetByte(BYTE& rValue);
    virtual BOOL GetBool(BOOL& rValue);
    virtual BOOL GetInt(int& rValue);
    virtual BOOL GetLong(LONG& rValue);
    virtual BOOL GetFloat(float& rValue);
    virtual BOOL GetDouble(double& rValue);
    virtual BOOL GetString(CString& rValue);
    virtual BOOL GetTime(CTime& rValue);
    virtual BOOL GetRecord(CQvRecord*& rValue);
    // Whether the cell's count field holds more than one.
    virtual BOOL GetState(BOOL& rValue);

    // Validated writes with the put flags and the sending destination;
    // TRUE when the cell has a record (whether or not it took the value).
    virtual BOOL PutByte(BYTE value, DWORD dwFlags, CObject* pSender);
    virtual BOOL PutBool(BOOL value, DWORD dwFlags, CObject* pSender);
    // On a list column the value is the 1-based number of the list's record.
    virtual BOOL PutInt(int value, DWORD dwFlags, CObject* pSender);
    virtual BOOL PutLong(LONG value, DWORD dwFlags, CObject* pSender);
    virtual BOOL PutFloat(float value, DWORD dwFlags, CObject* pSender);
    virtual BOOL PutDouble(double value, DWORD dwFlags, CObject* pSender);
    virtual BOOL PutString(const char* pszValue, DWORD dwFlags, CObject* pSender);
    virtual BOOL PutTime(CTime value, DWORD dwFlags, CObject* pSender);
    virtual BOOL PutRecord(CQvRecord* pValue, DWORD dwFlags, CObject* pSender);

    // The record and field the control shows.
    CQvDataCell GetCell() const;
    // The row record and the field that links to the shown record; empty
    // for a column that shows the row record itself.
    CQvDataCell GetRowCell() const;
    // The shown field's type code, -1 without a record.
    int GetFieldType() const;
    void FormatText(CString& rText, DWORD dwFormatFlags = 0) const;
    // After a store: the views hear that the control stored (QVM_VALUESTORED).
    void AfterStore();
    // The nearest view or dialog above the control hears of a changed value.
    void NotifyFormChanged();
    // The protocol of QVM_CELLCHANGED (lparam a CQvUpdateData): ignored
    // while the form stores all its controls; the control shows the
    // notified cell when it is its own, or its own cell again when the
    // link to it changed (a cell without a record shows nothing); then the
    // form hears of the change.
    LRESULT OnCellChanged(LPARAM lParam, const std::function<void(const CQvDataCell&)>& show);

    CQvSpreadInfo* GetSpreadInfo() const { return m_pInfo; }
    int GetColumn() const { return m_nColumn; }
    int GetRow() const { return m_nRow; }
    CWnd* GetControl() const { return m_pControl; }

protected:
    // For a derived source whose own Connect the derived constructor calls.
    struct SConnectLater {};
    CQvControlSource(CQvSpreadInfo* pInfo, int nColumn, int nRow, CWnd* pControl, SConnectLater);
    // The form that hears of the field's calculation tag: the control's
    // owner (else its parent); 0 without a record.
    int AddCalcMask(CWnd* pControl) const;

    CQvSpreadInfo* m_pInfo; // not owned
    int m_nColumn;
    int m_nRow;
    CWnd* m_pControl;
    BOOL m_bRegistered = FALSE;
};
