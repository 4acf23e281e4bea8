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
    // Marks the list deleted by its owner, registers it as a child list of
    // the owner and keeps it under its id; answers the list (none for none
    // or an id taken already).
    CQvRecordList* Add(CQvRecord* pOwner, int nListId, CQvRecordList* pList);
    bool Contains(int nListId) const { return m_lists.contains(nListId); }
    CQvRecordList* Find(int nListId) const;
    // The slot of an id, none when there is no such list.
    CQvRecordList** Slot(int nListId);
    // The id of a list, 0 when it is not one of these.
    int IdOf(const CQvRecordList* pList) const;

private:
    std::map<int, CQvRecordList*> m_lists;
    // The id of each list as it was added, in the order of the lists'
    // addresses: every record made in a list asks its owner for the list's
    // id, which this answers in a few steps rather than a walk over every
    // slot. Where a slot holds another list by now (an undo that put a
    // replaced list back), the walk answers.
    std::vector<std::pair<const CQvRecordList*, int>> m_idsByList;
};
