#pragma once
// CQvUndoItem: one elementary change that can be reversed. Reversing goes
// through the same setters and list operations as the change, so it records
// the inverse item into the action that the undo list opened for the redo.

#include "platform/core/Object.h"

class CQvRecord;

// The kind of an undo item, told to the record or list whose change it
// reversed (CQvDataSource::OnSourceNotify) once the reversal is done.
enum QvUndoItemKind : int {
    QV_UNDO_BOOL = 0,
    QV_UNDO_BYTE = 1,
    QV_UNDO_DOUBLE = 2,
    QV_UNDO_FLOAT = 3,
    QV_UNDO_INT = 4,
    QV_UNDO_LONG = 5,
    QV_UNDO_RECORD_FIELD = 6, // a field that refers to a record
    QV_UNDO_STRING = 7,
    QV_UNDO_TIME = 8,
    QV_UNDO_INSERT_RECORD = 9,
    QV_UNDO_REMOVE_RECORD = 10,
    QV_UNDO_REPLACE_RECORD = 11,
    QV_UNDO_REPLACE_LIST = 12, // a record's owned list
};

class CQvUndoItem : public CObject {
    DECLARE_DYNAMIC(CQvUndoItem)
public:
    virtual void Undo() = 0;
    // A consistency check without effect.
    virtual void Verify() const {}
    // Gives up the object the item keeps, so that deleting the item does
    // not delete it.
    virtual void Release() {}
    virtual int GetFieldId() const { return -1; }
    virtual CQvRecord* GetKeptRecord() const { return nullptr; }
};
