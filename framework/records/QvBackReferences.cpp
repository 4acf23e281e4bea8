#include "framework/records/QvBackReferences.h"

#include "platform/core/WinTypes.h"

namespace {

// Removed slots are closed up once they are this many and at least half.
constexpr std::size_t kMinDeadToCompact = 32;

const CQvBackReferences::Refs s_noRefs;

} // namespace

void CQvBackReferences::Add(CQvRecord* pReferrer, int nFieldId)
{
    if (!m_pSlots)
        m_pSlots = std::make_unique<SSlots>();
    m_pSlots->refs.push_back(std::make_unique<CQvRecordRef>(pReferrer, nFieldId));
    m_pSlots->keys.push_back({pReferrer, nFieldId, true});
}

void CQvBackReferences::Remove(CQvRecord* pReferrer, int nFieldId)
{
    if (!m_pSlots)
        return;
    SSlots& s = *m_pSlots;
    for (std::size_t i = s.nFirstLive; i < s.keys.size(); ++i) {
        SKey& key = s.keys[i];
        if (!key.bLive || key.pReferrer != pReferrer || WORD(key.nFieldId) != WORD(nFieldId))
            continue;
        key.bLive = false;
        s.refs[i].reset();
        ++s.nDead;
        while (s.nFirstLive < s.keys.size() && !s.keys[s.nFirstLive].bLive)
            ++s.nFirstLive;
        if (s.nDead == s.keys.size() || (s.nDead >= kMinDeadToCompact && 2 * s.nDead >= s.keys.size()))
            Compact();
        return;
    }
}

void CQvBackReferences::Compact() const
{
    if (!m_pSlots || m_pSlots->nDead == 0)
        return;
    SSlots& s = *m_pSlots;
    std::size_t nTo = 0;
    for (std::size_t i = 0; i < s.keys.size(); ++i) {
        if (!s.keys[i].bLive)
            continue;
        if (nTo != i) {
            s.keys[nTo] = s.keys[i];
            s.refs[nTo] = std::move(s.refs[i]);
        }
        ++nTo;
    }
    s.keys.resize(nTo);
    s.refs.resize(nTo);
    s.nDead = 0;
    s.nFirstLive = 0;
}

const CQvBackReferences::Refs& CQvBackReferences::All() const
{
    Compact();
    return m_pSlots ? m_pSlots->refs : s_noRefs;
}

CQvBackReferences::Refs CQvBackReferences::TakeAll()
{
    if (!m_pSlots)
        return {};
    Compact();
    Refs refs = std::move(m_pSlots->refs);
    Clear();
    return refs;
}

void CQvBackReferences::Clear()
{
    m_pSlots.reset();
}

void CQvBackReferences::EraseIf(const std::function<bool(const CQvRecordRef&)>& pred)
{
    if (!m_pSlots)
        return;
    SSlots& s = *m_pSlots;
    for (std::size_t i = 0; i < s.keys.size(); ++i) {
        if (!s.keys[i].bLive || !pred(*s.refs[i]))
            continue;
        s.keys[i].bLive = false;
        s.refs[i].reset();
        ++s.nDead;
    }
    Compact();
}
