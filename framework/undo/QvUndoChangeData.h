#pragma once
// The field items of the undo history: CQvUndoChangeData (record and field)
// and one item per field type holding the old value. Undo stores the old
// value with the type's setter, tells the record (OnSourceNotify with the
// item kind) and sends a change notice marked as a replay.

#include "framework/records/QvRecord.h"
#include "framework/undo/QvUndoItem.h"
#include "platform/core/String.h"
#include "platform/core/Time.h"
#include "platform/core/WinTypes.h"

class CQvUndoChangeData : public CQvUndoItem {
    DECLARE_DYNAMIC(CQvUndoChangeData)
public:
    CQvUndoChangeData(CQvRecord* pRecord = nullptr, int nFieldId = -1) : m_pRecord(pRecord), m_nFieldId(nFieldId) {}

    int GetFieldId() const override { return m_nFieldId; }
    CQvRecord* GetRecord() const { return m_pRecord; }
    void Verify() const override;

protected:
    // OnSourceNotify and the replay notice after the value was put back.
    void AfterUndo(QvUndoItemKind nKind);

    CQvRecord* m_pRecord; // not owned
    int m_nFieldId;
};

// The old value of one field type and the setter that puts it back.
template <class T, class Arg, void (CQvRecord::*Setter)(Arg, int), QvUndoItemKind Kind>
class CQvUndoChangeValue : public CQvUndoChangeData {
public:
    CQvUndoChangeValue() = default;
    CQvUndoChangeValue(CQvRecord* pRecord, int nFieldId, const T& oldValue)
        : CQvUndoChangeData(pRecord, nFieldId), m_oldValue(oldValue)
    {
    }
    void Set(CQvRecord* pRecord, int nFieldId, const T& oldValue)
    {
        m_pRecord = pRecord;
        m_nFieldId = nFieldId;
        m_oldValue = oldValue;
    }
    const T& GetOldValue() const { return m_oldValue; }
    void Undo() override;

private:
    T m_oldValue{};
};

template <class T, class Arg, void (CQvRecord::*Setter)(Arg, int), QvUndoItemKind Kind>
void CQvUndoChangeValue<T, Arg, Setter, Kind>::Undo()
{
    (m_pRecord->*Setter)(m_oldValue, m_nFieldId);
    AfterUndo(Kind);
}

#define QV_UNDO_CHANGE_CLASS(Name, T, Arg, Setter, Kind)                                  \
    class Name : public CQvUndoChangeValue<T, Arg, &CQvRecord::Setter, Kind> {              \
        DECLARE_DYNAMIC(Name)                                                              \
    public:                                                                                \
        using CQvUndoChangeValue::CQvUndoChangeValue;                                      \
    };

QV_UNDO_CHANGE_CLASS(CQvUndoChangeBool, BOOL, BOOL, SetFieldBool, QV_UNDO_BOOL)
QV_UNDO_CHANGE_CLASS(CQvUndoChangeByte, BYTE, BYTE, SetFieldByte, QV_UNDO_BYTE)
QV_UNDO_CHANGE_CLASS(CQvUndoChangeDouble, double, double, SetFieldDouble, QV_UNDO_DOUBLE)
QV_UNDO_CHANGE_CLASS(CQvUndoChangeFloat, float, float, SetFieldFloat, QV_UNDO_FLOAT)
QV_UNDO_CHANGE_CLASS(CQvUndoChangeInt, int, int, SetFieldInt, QV_UNDO_INT)
QV_UNDO_CHANGE_CLASS(CQvUndoChangeLong, LONG, LONG, SetFieldLong, QV_UNDO_LONG)
QV_UNDO_CHANGE_CLASS(CQvUndoChangePtr, CQvRecord*, CQvRecord*, SetFieldRecord, QV_UNDO_RECORD_FIELD)
QV_UNDO_CHANGE_CLASS(CQvUndoChangeString, CString, const char*, SetFieldString, QV_UNDO_STRING)
QV_UNDO_CHANGE_CLASS(CQvUndoChangeTime, CTime, CTime, SetFieldTime, QV_UNDO_TIME)

#undef QV_UNDO_CHANGE_CLASS
