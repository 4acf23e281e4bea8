#pragma once
// The two-way links between the capacity records of the steel checks and
// their result records. A capacity record (of a cross-section point or a
// member, per combination) refers to its result record in field 2 and the
// result record back to it in field 0; both records live in lists of the
// same owner.

class CQvRecord;

// The capacity record's link field and the result record's back link.
constexpr int kKapResultField = 2;
constexpr int kResultKapField = 0;

// The record at a stored index of the owner's list nListId; none for an
// index outside the list or without an owner or list.
CQvRecord* ResolveInOwnerList(CQvRecord* pRecord, int nListId, int nIndex);

// A capacity record just added by the user or the model (not read from a
// file, not put back by an undo) takes the first result record of the
// owner's list nResultListId that refers to no capacity record, and both
// link each other. Nothing when there is none.
void LinkFreeResult(CQvRecord* pCapacity, int nResultListId);

// A capacity record being removed takes its linked result record out of
// the result list, when it still lies there.
void RemoveLinkedResult(CQvRecord* pCapacity);
