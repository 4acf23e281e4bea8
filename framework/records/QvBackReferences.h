#pragma once
// CQvBackReferences: the back references of a record (who points at it,
// through which field), in the order they were added. A record that many
// results refer to (a load case, a combination) loses them one by one when
// the results go; a removal marks its slot and the slots are closed up
// later, so that neither the search nor the removal walks the references
// one object after the other. Every walk sees the live ones in order.
// Most records are never referred to: the slots are made with the first
// reference, so that such a record carries one pointer.

#include "framework/records/QvRecordRef.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class CQvRecord;

class CQvBackReferences {
public:
    using Refs = std::vector<std::unique_ptr<CQvRecordRef>>;

    void Add(CQvRecord* pReferrer, int nFieldId);
    // Removes the first live reference of the referrer through the field
    // (compared as a 16-bit field id); nothing when there is none.
    void Remove(CQvRecord* pReferrer, int nFieldId);
    int Count() const { return m_pSlots ? int(m_pSlots->refs.size() - m_pSlots->nDead) : 0; }
    // The live references in order.
    const Refs& All() const;
    // Every reference leaves; the caller gets them in order.
    Refs TakeAll();
    void Clear();
    void EraseIf(const std::function<bool(const CQvRecordRef&)>& pred);

private:
    struct SKey {
        CQvRecord* pReferrer;
        int nFieldId;
        bool bLive;
    };
    // keys[i] tells refs[i] for the search without reaching the object; a
    // removed slot is no longer live and holds no object.
    struct SSlots {
        Refs refs;
        std::vector<SKey> keys;
        std::size_t nDead = 0;
        // No live slot lies before this one.
        std::size_t nFirstLive = 0;
    };
    void Compact() const;

    std::unique_ptr<SSlots> m_pSlots;
};
