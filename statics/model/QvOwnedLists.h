#pragma once
// CQvOwnedLists: the child lists that a statics record obtained by id
// (from its administrator or its run record). Every list has a slot of its
// own whose address stays while the record lives, so that an undo that
// puts a replaced list back can write into it.

#include <map>
#include <utility>
#include <vector>

class CQvRecord;
class CQvRecordList;

class CQvOwnedLists {
public:
    CQvOwnedLists() = default;
    // The index keeps the slots' addresses: the lists stay with their record.
    CQvOwnedLists(const CQvOwnedLists&) = delete;
    CQvOwnedLists& operator=(const CQvOwnedLists&) = delete;

    // Marks the list deleted by its owner, registers it as a child list of
    // the owner and keeps it under its id; answers the list (none for none
    // or an id taken already).
    CQvRecordList* Add(CQvRecord* pOwner, int nListId, CQvRecordList* pList);
    bool Contains(int nListId) const { return SlotOf(nListId) != nullptr; }
    CQvRecordList* Find(int nListId) const;
    // The slot of an id, none when there is no such list.
    CQvRecordList** Slot(int nListId);
    // The id of a list, 0 when it is not one of these.
    int IdOf(const CQvRecordList* pList) const;

private:
    // The slot of an id from the index by ids; none when there is none.
    CQvRecordList** SlotOf(int nListId) const;

    // The slots; a map's slot stays where it is.
    std::map<int, CQvRecordList*> m_lists;
    // Each slot by its id, in the order of the ids: a record asks for its
    // lists by id all the time, which this answers from one short array.
    std::vector<std::pair<int, CQvRecordList**>> m_slotsById;
    // The id and slot of each list as it was added, in the order of the
    // lists' addresses: every record made in a list asks its owner for the
    // list's id, which this answers in a few steps and one read of the slot
    // rather than a walk over every slot.
    // Where a slot holds another list by now (an undo that put a replaced
    // list back), the walk answers.
    struct SAdded {
        const CQvRecordList* pList;
        int nListId;
        CQvRecordList* const* pSlot;
    };
    std::vector<SAdded> m_idsByList;
};
