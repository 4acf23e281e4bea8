#pragma once
// CQvRecordLoad: the reading of a record tree from an archive, made safe
// against damaged and hostile files.
//
// Records read from an archive may arrive through lists, pointers and back
// references, in any order, and a damaged file can name one record twice.
// The guard is made before the records are read, with the records that are
// read in place (the roots). Commit() then demands that what was read forms
// a tree below the roots (every record in exactly one list, no record owning
// its own ancestor, no record outside the tree), else the archive exception
// bad index; it rebuilds every back reference from the pointer fields and
// deletes the objects the tree does not own (the lists of back references
// as the file had them). A guard that was not committed (an exception
// while reading, a refused tree) deletes every object the archive created,
// each exactly once, and takes them out of the roots again.
//
//     CArchive ar(&file, CArchive::load);
//     CQvRecordLoad load(ar, pRoot);
//     pRoot->Serialize(ar);
//     load.Commit();

#include "platform/core/WinTypes.h"

#include <vector>

class CArchive;
class CQvRecord;

class CQvRecordLoad {
public:
    explicit CQvRecordLoad(CArchive& ar, CQvRecord* pRoot = nullptr);
    ~CQvRecordLoad();
    CQvRecordLoad(const CQvRecordLoad&) = delete;
    CQvRecordLoad& operator=(const CQvRecordLoad&) = delete;

    // Another record that owns read records; records that the archive
    // created themselves (read as objects) may be roots too.
    void AddRoot(CQvRecord* pRoot);
    void Commit();

private:
    void Discard() noexcept;

    CArchive& m_ar;
    std::vector<CQvRecord*> m_roots;
    bool m_bCommitted = false;
};
