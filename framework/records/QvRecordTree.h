#pragma once
// CQvRecordTree: the records and lists below some roots, as a reader of a
// document meets them, walked without recursion (a tree may be thousands of
// levels deep).
//
// A tree is well formed when no record or list is met twice and every
// record stands in the list it names as its own. A record outside the tree
// that a record of it links to (a pointer field, or a back reference a file
// keeps) would be written with it, and a reader refuses such a file: the
// writer asks HasLinkOutside before it writes, and FindUnreadableField: a
// number that the reader of a field refuses (CQvColInfo::IsReadableNumber,
// as CQvRecordInfo reads a field) makes a file that no reader takes.

#include <unordered_set>
#include <vector>

class CObject;
class CQvRecord;

class CQvRecordTree {
public:
    explicit CQvRecordTree(const std::vector<CQvRecord*>& roots);

    bool IsWellFormed() const { return m_bWellFormed; }
    bool Contains(const CObject* pObject) const { return m_objects.contains(pObject); }
    // Every record, the roots first, then level by level.
    const std::vector<CQvRecord*>& Records() const { return m_records; }
    // Whether a record of the tree links to a record outside it.
    bool HasLinkOutside() const;
    // The first record of the tree, in the order of Records(), with a field
    // whose number the reader refuses, and that field (the first in file
    // order); none (and -1) when every number reads back.
    CQvRecord* FindUnreadableField(int& rFieldId) const;

private:
    std::unordered_set<const CObject*> m_objects;
    std::vector<CQvRecord*> m_records;
    bool m_bWellFormed = true;
};
