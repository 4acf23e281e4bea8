#pragma once
// CQvBackReferences: the back references of a record (who points at it,
// through which field), in the order they were added. A record that many
// results refer to (a load case, a combination) loses them one by one and
// in any order when the results go; a removal marks its slot, the slots
// are closed up later, and such a record finds the slot to remove through
// a hash index of its slots (made by the first removal among many, so that
// adding stays an append), so that no removal walks the references.
// Every walk sees the live ones in order.
// Most records are never referred to: the slots are made with the first
// reference, so that such a record carries one pointer.
//
// A reference is a slot of plain values, not an object: the reference
// objects (CQvRecordRef, which a file holds) are made only when asked for
// (All), and stay until the references change and they are asked for
// again.

#include "framework/records/QvRecordRef.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CQvRecord;

class CQvBackReferences {
public:
    using Refs = std::vector<std::unique_ptr<CQvRecordRef>>;
    struct SReferrer {
        CQvRecord* pReferrer;
        int nFieldId;
    };
    using Referrers = std::vector<SReferrer>;

    void Add(CQvRecord* pReferrer, int nFieldId);
    // Removes the first live reference of the referrer through the field
    // (compared as a 16-bit field id); nothing when there is none.
    void Remove(CQvRecord* pReferrer, int nFieldId);
    int Count() const { return m_pSlots ? int(m_pSlots->refs.size() - m_pSlots->nDead) : 0; }
    // The live references in order.
    const Referrers& Live() const;
    // The live references in order as reference objects.
    const Refs& All() const;
    // Every reference leaves; the caller gets them in order.
    Referrers TakeAll();
    void Clear();
    void EraseIf(const std::function<bool(const CQvRecord* pReferrer)>& pred);

private:
    // A removed slot holds no referrer but this mark, which no record's
    // address can be.
    static CQvRecord* DeadMark() { return reinterpret_cast<CQvRecord*>(std::uintptr_t(1)); }
    static bool IsLive(const SReferrer& ref) { return ref.pReferrer != DeadMark(); }

    struct SSlots {
        Referrers refs;
        std::size_t nDead = 0;
        // No live slot lies before this one.
        std::size_t nFirstLive = 0;
        // With many slots: open addressing over the slots by referrer and
        // 16-bit field id, each entry a slot number + 1 (0: empty). A dead
        // slot's entry stays until the index is built anew.
        std::vector<std::uint32_t> index;
        std::size_t nIndexEntries = 0;
        // Whether a referrer and field are in two live indexed slots; known
        // while there is an index.
        bool bIndexedTwice = false;
        // The slot after the last one removed. References mostly go in the
        // order they came (a tree of results is deleted in the order it was
        // made), so this is tried first when the index says that the match
        // found there is the only one.
        std::size_t nNextGuess = 0;
        // The reference objects All answers; made when asked for after a
        // change.
        Refs objects;
        bool bObjectsValid = false;
    };
    void Compact() const;
    static std::size_t Hash(const CQvRecord* pReferrer, int nFieldId);
    static void BuildIndex(SSlots& s);
    static void IndexSlot(SSlots& s, std::size_t nSlot);
    // The first live slot of the referrer through the field; s.refs.size()
    // when there is none.
    static std::size_t FindSlot(const SSlots& s, const CQvRecord* pReferrer, int nFieldId);

    std::unique_ptr<SSlots> m_pSlots;
};
