#include "framework/records/QvBackReferences.h"

#include "platform/core/WinTypes.h"

namespace {

// Removed slots are closed up once they are this many and at least half.
constexpr std::size_t kMinDeadToCompact = 32;

} // namespace

void CQvBackReferences::Add(CQvRecord* pReferrer, int nFieldId)
{
    m_refs.push_back(std::make_unique<CQvRecordRef>(pReferrer, nFieldId));
    m_keys.push_back({pReferrer, nFieldId, true});
}

void CQvBackReferences::Remove(CQvRecord* pReferrer, int nFieldId)
{
    for (std::size_t i = m_nFirstLive; i < m_keys.size(); ++i) {
        SKey& key = m_keys[i];
        if (!key.bLive || key.pReferrer != pReferrer || WORD(key.nFieldId) != WORD(nFieldId))
            continue;
        key.bLive = false;
        m_refs[i].reset();
        ++m_nDead;
        while (m_nFirstLive < m_keys.size() && !m_keys[m_nFirstLive].bLive)
            ++m_nFirstLive;
        if (m_nDead == m_keys.size() || (m_nDead >= kMinDeadToCompact && 2 * m_nDead >= m_keys.size()))
            Compact();
        return;
    }
}

void CQvBackReferences::Compact() const
{
    if (m_nDead == 0)
        return;
    std::size_t nTo = 0;
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        if (!m_keys[i].bLive)
            continue;
        if (nTo != i) {
            m_keys[nTo] = m_keys[i];
            m_refs[nTo] = std::move(m_refs[i]);
        }
        ++nTo;
    }
    m_keys.resize(nTo);
    m_refs.resize(nTo);
    m_nDead = 0;
    m_nFirstLive = 0;
}

const CQvBackReferences::Refs& CQvBackReferences::All() const
{
    Compact();
    return m_refs;
}

CQvBackReferences::Refs CQvBackReferences::TakeAll()
{
    Compact();
    Refs refs = std::move(m_refs);
    Clear();
    return refs;
}

void CQvBackReferences::Clear()
{
    m_refs.clear();
    m_keys.clear();
    m_nDead = 0;
    m_nFirstLive = 0;
}

void CQvBackReferences::EraseIf(const std::function<bool(const CQvRecordRef&)>& pred)
{
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        if (!m_keys[i].bLive || !pred(*m_refs[i]))
            continue;
        m_keys[i].bLive = false;
        m_refs[i].reset();
        ++m_nDead;
    }
    Compact();
}
