#pragma once
// CQvUndoItem: one elementary change that can be reversed. Reversing goes
// through the same setters and list operations as the change, so it records
// the inverse item into the action that the undo list opened for the redo.

#include "platform/core/Object.h"

class CQvRecord;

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
