/*
 * Keeps the list of record fields that refer to a record, in the order they were added, with cheap
 * removal from long lists. Remove marks a slot dead instead of erasing it, so slot numbers stay
 * valid for the hash index; Compact later closes the gaps and drops the index. Live, All and
 * TakeAll work on the compacted list. The slots are allocated by the first Add.
 */
#include "framework/records/QvBackReferences.h"

#include "platform/core/WinTypes.h"

#include <algorithm>

namespace {

// Removed slots are closed up once they are this many and at least half.
constexpr std::size_t kMinDeadToCompact = 32;
// Fewer slots are searched one after the other.
constexpr std::size_t kMinIndexedSlots = 32;

// Returned by reference when there are no slots.
const CQvBackReferences::Refs s_noRefs;
const CQvBackReferences::Referrers s_noReferrers;

bool Matches(const CQvBackReferences::SReferrer& ref, const CQvRecord* pReferrer, int nFieldId)
{
    // Field ids are compared by their low 16 bits, so -1 equals 65535. Hash must cut them the same
    // way, or equal entries would land in different runs.
    return ref.pReferrer == pReferrer && WORD(ref.nFieldId) == WORD(nFieldId);
}

} // namespace

std::size_t CQvBackReferences::Hash(const CQvRecord* pReferrer, int nFieldId)
{
    const std::uint64_t key = (std::uint64_t(reinterpret_cast<std::uintptr_t>(pReferrer)) >> 4) ^ (std::uint64_t(WORD(nFieldId)) << 48);
    // The shift brings higher bits of the product down to where the callers' mask picks them.
    return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 20);
}

void CQvBackReferences::IndexSlot(SSlots& s, std::size_t nSlot)
{
    // The mask works because the index size is a power of two.
    const std::size_t mask = s.index.size() - 1;
    const SReferrer& ref = s.refs[nSlot];
    std::size_t i = Hash(ref.pReferrer, ref.nFieldId) & mask;
    for (; s.index[i] != 0; i = (i + 1) & mask)
        if (Matches(s.refs[s.index[i] - 1], ref.pReferrer, ref.nFieldId))
            s.bIndexedTwice = true;
    // Stored as slot + 1, since 0 marks an empty place: slot 0 is entered as 1.
    s.index[i] = std::uint32_t(nSlot + 1);
    ++s.nIndexEntries;
}

void CQvBackReferences::BuildIndex(SSlots& s)
{
    s.index.clear();
    s.nIndexEntries = 0;
    s.bIndexedTwice = false;
    if (s.refs.size() < kMinIndexedSlots)
        return;
    // At most a quarter full when built, rebuilt when half full.
    std::size_t nSize = 64;
    // 32 slots need 128 places, so the size doubles once from 64.
    while (nSize < 4 * s.refs.size())
        nSize *= 2;
    s.index.assign(nSize, 0);
    for (std::size_t nSlot = 0; nSlot < s.refs.size(); ++nSlot)
        if (IsLive(s.refs[nSlot]))
            IndexSlot(s, nSlot);
}

std::size_t CQvBackReferences::FindSlot(const SSlots& s, const CQvRecord* pReferrer, int nFieldId)
{
    if (s.index.empty()) {
        // The slots before nFirstLive are all dead.
        for (std::size_t i = s.nFirstLive; i < s.refs.size(); ++i)
            if (Matches(s.refs[i], pReferrer, nFieldId))
                return i;
        return s.refs.size();
    }
    // Every entry of the run is looked at: the first slot of equal ones is
    // the one that goes.
    std::size_t nFound = s.refs.size();
    const std::size_t mask = s.index.size() - 1;
    // The run ends at an empty place, which exists because the index is never more than half full.
    for (std::size_t i = Hash(pReferrer, nFieldId) & mask; s.index[i] != 0; i = (i + 1) & mask) {
        const std::size_t nSlot = s.index[i] - 1;
        if (nSlot < nFound && Matches(s.refs[nSlot], pReferrer, nFieldId))
            nFound = nSlot;
    }
    return nFound;
}

void CQvBackReferences::Add(CQvRecord* pReferrer, int nFieldId)
{
    if (!m_pSlots)
        m_pSlots = std::make_unique<SSlots>();
    SSlots& s = *m_pSlots;
    s.refs.push_back({pReferrer, nFieldId});
    s.bObjectsValid = false;
    // The index is made by the first removal that needs it; until then
    // adding is a plain append.
    if (!s.index.empty()) {
        // With 128 places the 64th entry still fits; the next one rebuilds, which also drops
        // entries of dead slots.
        if (2 * (s.nIndexEntries + 1) <= s.index.size())
            IndexSlot(s, s.refs.size() - 1);
        else
            BuildIndex(s);
    }
}

void CQvBackReferences::Remove(CQvRecord* pReferrer, int nFieldId)
{
    if (!m_pSlots)
        return;
    SSlots& s = *m_pSlots;
    if (s.index.empty() && s.refs.size() - s.nFirstLive >= kMinIndexedSlots)
        BuildIndex(s);
    // Removals often follow the order of adding, so the slot after the last one removed is tried
    // first. With duplicates the guess might not be the first of its equals, so the search
    // decides.
    const bool bGuessed = !s.index.empty() && !s.bIndexedTwice && s.nNextGuess < s.refs.size()
                          && Matches(s.refs[s.nNextGuess], pReferrer, nFieldId);
    const std::size_t nSlot = bGuessed ? s.nNextGuess : FindSlot(s, pReferrer, nFieldId);
    if (nSlot == s.refs.size())
        return;
    s.nNextGuess = nSlot + 1;
    s.refs[nSlot].pReferrer = DeadMark();
    ++s.nDead;
    s.bObjectsValid = false;
    while (s.nFirstLive < s.refs.size() && !IsLive(s.refs[s.nFirstLive]))
        ++s.nFirstLive;
    // Of 100 slots, the 50th dead one triggers the closing up; of 40, the 32nd.
    if (s.nDead == s.refs.size() || (s.nDead >= kMinDeadToCompact && 2 * s.nDead >= s.refs.size()))
        Compact();
}

void CQvBackReferences::Compact() const
{
    if (!m_pSlots || m_pSlots->nDead == 0)
        return;
    SSlots& s = *m_pSlots;
    // The guess stays on the slot it was on, or the next live one.
    std::size_t nKept = 0;
    std::size_t nGuess = 0;
    for (std::size_t i = 0; i < s.refs.size(); ++i) {
        // With slots dead, A, dead, B and the guess on 2, one slot is kept by then, so the guess
        // becomes 1, where B lands.
        if (i == s.nNextGuess)
            nGuess = nKept;
        if (IsLive(s.refs[i]))
            s.refs[nKept++] = s.refs[i];
    }
    s.nNextGuess = s.nNextGuess < s.refs.size() ? nGuess : nKept;
    s.refs.resize(nKept);
    s.nDead = 0;
    s.nFirstLive = 0;
    // The entries hold old slot numbers and must go.
    s.index.clear();
    s.nIndexEntries = 0;
}

const CQvBackReferences::Referrers& CQvBackReferences::Live() const
{
    Compact();
    return m_pSlots ? m_pSlots->refs : s_noReferrers;
}

const CQvBackReferences::Refs& CQvBackReferences::All() const
{
    if (!m_pSlots)
        return s_noRefs;
    SSlots& s = *m_pSlots;
    if (!s.bObjectsValid) {
        // Rebuilding destroys the objects handed out earlier, so pointers to them do not outlast a
        // change followed by another call.
        s.objects.clear();
        for (const SReferrer& ref : Live())
            s.objects.push_back(std::make_unique<CQvRecordRef>(ref.pReferrer, ref.nFieldId));
        s.bObjectsValid = true;
    }
    return s.objects;
}

CQvBackReferences::Referrers CQvBackReferences::TakeAll()
{
    if (!m_pSlots)
        return {};
    Compact();
    // The caller owns the moved list and can walk it while this one changes.
    Referrers refs = std::move(m_pSlots->refs);
    Clear();
    return refs;
}

void CQvBackReferences::Clear()
{
    m_pSlots.reset();
}

void CQvBackReferences::EraseIf(const std::function<bool(const CQvRecord* pReferrer)>& pred)
{
    if (!m_pSlots)
        return;
    SSlots& s = *m_pSlots;
    // The predicate must not add or remove entries here, as the loop is walking the same slots.
    for (SReferrer& ref : s.refs) {
        if (!IsLive(ref) || !pred(ref.pReferrer))
            continue;
        ref.pReferrer = DeadMark();
        ++s.nDead;
    }
    s.bObjectsValid = false;
    Compact();
}
