/*
 * Routes the check warnings either to the document or into a list. Raise and Replay both end in
 * Show, which tries the innermost hold-back first, then the take-overs from the inside out, and
 * only then the document. The scopes form two stacks linked through m_pOuter, so they must end in
 * the reverse order of their creation. A table gives each warning bit its message and its error
 * mark.
 */
#include "steel/checks/StalWarnings.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecord.h"
#include "platform/core/ValueScope.h"
#include "resources/framework_resourcesIds.h"

#include <array>

namespace {

struct SWarning {
    UINT nBit;
    int nMessageId;
    bool bError;
};

// The array size is written out, so a new warning needs its bit in the header, a row here and the
// count raised.
constexpr std::array<SWarning, 13> kWarnings = {{
    {CStalWarnings::warnSlenderness, IDS_STAL_WARN_SLENDERNESS, false},
    {CStalWarnings::warnCapacityExceeded, IDS_STAL_WARN_CAPACITY, false},
    {CStalWarnings::warnNoProfilHolds, IDS_STAL_WARN_NO_PROFIL_HOLDS, false},
    {CStalWarnings::warnNoTableToSearch, IDS_STAL_WARN_NO_TABLE_SEARCH, true},
    {CStalWarnings::warnNotInOpenTables, IDS_STAL_WARN_NO_TABLE_INFO, false},
    {CStalWarnings::warnNoClass4, IDS_STAL_WARN_NO_CLASS4, true},
    {CStalWarnings::warnClass34Elastic, IDS_STAL_WARN_CLASS34_ELASTIC, false},
    {CStalWarnings::warnElasticTorsion, IDS_STAL_WARN_ELASTIC_TORSION, false},
    {CStalWarnings::warnNoLateralBuckling, IDS_STAL_WARN_NO_LTB, true},
    {CStalWarnings::warnAngleAxes, IDS_STAL_WARN_ANGLE_AXES, false},
    {CStalWarnings::warnThickness, IDS_STAL_WARN_THICKNESS, true},
    {CStalWarnings::warnFireClass4, IDS_STAL_WARN_FIRE_CLASS4, true},
    {CStalWarnings::warnNoTorsion, IDS_STAL_WARN_NO_TORSION, false},
}};

// Compares the whole value, not single bits: a combination such as 3 (1 and 2) finds nothing.
const SWarning* Find(UINT nBit)
{
    for (const SWarning& warning : kWarnings)
        if (warning.nBit == nBit)
            return &warning;
    return nullptr;
}

CStalWarnings::CHoldBack* s_pHolding = nullptr;
CStalWarnings::CTakeOver* s_pTaking = nullptr;

} // namespace

int CStalWarnings::MessageId(UINT nBit, int nIndex)
{
    const SWarning* pWarning = nIndex == 0 ? Find(nBit) : nullptr;
    return pWarning ? pWarning->nMessageId : 0;
}

bool CStalWarnings::IsError(UINT nBit)
{
    const SWarning* pWarning = Find(nBit);
    return pWarning && pWarning->bError;
}

void CStalWarnings::Raise(CQvRecord* pRecord, UINT nBit, const CString& place)
{
    Show(pRecord ? pRecord->GetDocument() : nullptr, nBit, place);
}

void CStalWarnings::Show(CQmtDocument* pDocument, UINT nBit, const CString& place)
{
    if (!pDocument)
        return;
    // A hold-back wins over any take-over, even one opened inside it. A held warning can reach a
    // take-over only if Replay runs while that take-over lives.
    if (s_pHolding) {
        // The entry keeps a bare document pointer, so the list must be replayed while the document
        // still exists.
        s_pHolding->m_raised.push_back({pDocument, nBit, place});
        return;
    }
    // Only a take-over for this very bit stops the warning; those for other bits are passed by on
    // the way out.
    for (CTakeOver* pTaking = s_pTaking; pTaking; pTaking = pTaking->m_pOuter) {
        if (pTaking->m_nBit == nBit) {
            pTaking->m_taken.push_back({pDocument, nBit, place});
            return;
        }
    }
    pDocument->ShowCheckWarning(nBit, IsError(nBit) ? TRUE : FALSE, 0, place);
}

CStalWarnings::CHoldBack::CHoldBack(std::vector<SRaised>& rRaised) : m_raised(rRaised), m_pOuter(s_pHolding)
{
    s_pHolding = this;
}

CStalWarnings::CHoldBack::~CHoldBack()
{
    s_pHolding = m_pOuter;
}

void CStalWarnings::Replay(const std::vector<SRaised>& raised)
{
    // Each warning goes through Show again, so scopes alive now may catch it. The list must not be
    // the one an active hold-back fills, as it would grow during the loop.
    for (const SRaised& warning : raised)
        Show(warning.pDocument, warning.nBit, warning.place);
}

CStalWarnings::CTakeOver::CTakeOver(UINT nBit) : m_nBit(nBit), m_pOuter(s_pTaking)
{
    s_pTaking = this;
}

CStalWarnings::CTakeOver::~CTakeOver()
{
    // Warnings still in m_taken are dropped with the scope unless Release was called before.
    s_pTaking = m_pOuter;
}

void CStalWarnings::CTakeOver::Release()
{
    std::vector<SRaised> taken;
    // Emptied before the replay, so Taken answers false afterwards and a second Release shows
    // nothing.
    taken.swap(m_taken);
    // Past this scope: an outer one that takes the bit gets it.
    const CValueScope<CTakeOver*> outside(s_pTaking, m_pOuter);
    Replay(taken);
}
