/*
 * Holds pointers to the result records of one load case and one combination for all members,
 * points and nodes, so that a run searches for them once and then works by index. A first object
 * built from the lists serves as layout, and others are copied from it with their own records.
 * Load-case results are written first, combinations are then added up from them or from nested
 * combinations, and extremes and span forces are derived last. Where the program and the records
 * allow it, a point's sum is worked out in memory, stored once and kept in m_held, which the last
 * two steps read instead of the records. That makes m_held's order, members outside and points
 * inside, a rule shared by these methods.
 */
#include "statics/beam/run/RunResultRecords.h"

#include "framework/records/QvRecordCast.h"
#include "platform/core/CacheFetch.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/beam/results/FeltKreftKBRec.h"
#include "statics/beam/results/TExtrKBSnittRec.h"
#include "statics/beam/results/TKombKBSnittRec.h"
#include "statics/beam/results/TverrForskyKBRec.h"
#include "statics/beam/run/CancelPauseScope.h"
#include "statics/engine/BeamLoadTerms.h"
#include "statics/matrix/QvMatrise.h"
#include "statics/model/KnuteOpplElem.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/KnutKForskyRec.h"
#include "statics/model/results/KnutLForskyRec.h"
#include "statics/model/results/OpplKKreftRec.h"
#include "statics/model/results/OpplLKreftRec.h"
#include "statics/model/results/QvEndKreftRec.h"
#include "statics/model/results/ResultLists.h"
#include "statics/model/results/TExtrBDSnittRec.h"
#include "statics/model/results/TKombSnittRec.h"
#include "statics/model/results/TLastSnittRec.h"


// Builds the skeleton first, with null for every record, and lets FindRecords fill it in. pMembers
// must not be null, as the program is read from it before the body runs.
CRunResultRecords::CRunResultRecords(CQvRecordList* pMembers, CQvRecordList* pNodes, CLastQvRec* pLoadCase,
                                     CKombQvRec* pCombination)
    : m_program(ProgramOfRun(*pMembers)), m_pCombination(pCombination)
{
    for (CStavQvElem* pMember : RecordsOfClass<CStavQvElem>(pMembers)) {
        SMember& member = m_members.emplace_back();
        member.pMember = pMember;
        for (CQvTverrElem* pPoint : RecordsOfClass<CQvTverrElem>(pMember->GetChildListById(QVL_SECTIONS)))
            member.points.push_back({pPoint, pPoint->GetChildListById(QVL_SECTIONCOMBRESULTS), nullptr, nullptr,
                                     nullptr, false, {}, pPoint->GetChildListById(QVL_SECTIONDISPLACEMENTS), nullptr});
    }
    for (CKnuteQvElem* pNode : RecordsOfClass<CKnuteQvElem>(pNodes)) {
        auto* pSupported = dynamic_cast<CKnuteOpplElem*>(pNode);
        m_nodes.push_back({pNode, pSupported, nullptr, nullptr, nullptr, nullptr});
    }
    FindRecords(pLoadCase, pCombination);
}

// Copying the skeleton saves walking the model and fetching the child lists again. Held load
// values and their bLoadHeld flags are copied as well and FindRecords does not clear them, so copy
// a layout before HoldLoadCaseValues is called on it.
CRunResultRecords::CRunResultRecords(const CRunResultRecords& layout, CLastQvRec* pLoadCase, CKombQvRec* pCombination)
    : m_program(layout.m_program), m_pCombination(pCombination), m_members(layout.m_members), m_nodes(layout.m_nodes)
{
    FindRecords(pLoadCase, pCombination);
}

CRunResultRecords CRunResultRecords::Envelopes(const CRunResultRecords& layout, CKombQvRec* pCombination)
{
    // With no load case, the load-case pointers stay null: the result is good for combination
    // records, not for Write.
    CRunResultRecords records(layout, nullptr, pCombination);
    for (SMember& member : records.m_members) {
        // FindRecords sets the span and displacement pointers to null, so they are looked up after
        // it has run.
        member.pSpanForces = member.pMember->FindFeltKreftRec(pCombination, -1);
        for (SPoint& point : member.points)
            point.pDisplacement =
                dynamic_cast<CTverrForskyKBRec*>(FindResultFor(point.pDisplacementList, pCombination));
    }
    return records;
}

std::vector<CTKombSnittRec*> CRunResultRecords::SectionForces(std::size_t nMember) const
{
    std::vector<CTKombSnittRec*> forces;
    // An unknown member gives an empty vector. Otherwise there is one element per point, null
    // where the point has no record, so that positions still match.
    if (nMember < m_members.size())
        for (const SPoint& point : m_members[nMember].points)
            forces.push_back(point.pCombination);
    return forces;
}

void CRunResultRecords::FindRecords(CLastQvRec* pLoadCase, CKombQvRec* pCombination)
{
    // A result list answers no record for none.
    for (SMember& member : m_members) {
        member.pEndForces = pLoadCase ? member.pMember->FindEndKreftRec(pLoadCase) : nullptr;
        // The pointer may have been copied from a layout made for another combination; leaving it
        // would send results to that combination's record.
        member.pSpanForces = nullptr;
        for (SPoint& point : member.points) {
            point.pDisplacement = nullptr;
            point.pLoadCase = pLoadCase ? point.pPoint->FindLastSnittRec(pLoadCase) : nullptr;
            // As CQvTverrElem::FindKombSnittRec finds it; Dunmar's record
            // asked for first, as it mostly is.
            CQvRecord* pFound = FindResultFor(point.pCombinationList, pCombination);
            // For one of Dunmar's records both pointers name the same object; for another class
            // pDunmar is null and pCombination alone is set. Later code tells the two cases apart
            // by pDunmar.
            point.pDunmar = QvRecordAs<CTKombKBSnittRec>(pFound);
            point.pCombination = point.pDunmar ? point.pDunmar : QvRecordAs<CTKombSnittRec>(pFound);
        }
    }
    for (SNode& node : m_nodes) {
        node.pRotation = pLoadCase ? node.pNode->FindLastForskyRec(pLoadCase) : nullptr;
        node.pCombinedRotation = pCombination ? node.pNode->FindKombForskyRec(pCombination) : nullptr;
        node.pSupport = node.pSupported && pLoadCase ? node.pSupported->FindLastKreftRec(pLoadCase) : nullptr;
        node.pCombinedSupport =
            node.pSupported && pCombination ? node.pSupported->FindKombKreftRec(pCombination) : nullptr;
    }
}

bool CRunResultRecords::Write(const SPlanarCaseResult& result) const
{
    // Nodes are written even if a member refused its end forces; the answer tells of the members
    // only.
    const bool bMembers = WriteMembers(result, true);
    WriteNodes(result);
    return bMembers;
}

void CRunResultRecords::HoldLoadCaseValues()
{
    // Keeps a copy of the three values, which ResetAndAddHeld then uses in place of the record.
    // Call it once the load case is fully written, since later changes to the record do not reach
    // the copy.
    for (SMember& member : m_members)
        for (SPoint& point : member.points)
            if (point.pLoadCase) {
                for (int c = 0; c < 3; ++c)
                    point.load[std::size_t(c)] = point.pLoadCase->GetFieldFloat(c + 1);
                point.bLoadHeld = true;
            }
}

bool CRunResultRecords::WriteMembers(const SPlanarCaseResult& result, bool bPoints) const
{
    bool bAll = true;
    // The end-force record takes the whole matrix, the vertical plane's
    // three columns filled.
    CQvMatrise endForces(2, beamEndForceColumns);
    for (std::size_t m = 0; m < m_members.size() && m < result.members.size(); ++m) {
        const SPlanarMemberResult& r = result.members[m];
        if (CQvEndKreftRec* pEndForces = m_members[m].pEndForces) {
            for (int row = 0; row < 2; ++row)
                for (int c = 0; c < 3; ++c)
                    endForces.Element(row, c) = r.endForces[std::size_t(row)][std::size_t(c)];
            pEndForces->ResetResult();
            // The call stands before bAll, so a refusal by one member does not keep the following
            // members from being written.
            bAll = pEndForces->AddEndForces(beamEndForceColumns, endForces) && bAll;
        }
        const std::vector<SPoint>& points = m_members[m].points;
        // bPoints is false when AddPointsOfEach has already dealt with the sections; writing them
        // again would repeat that work for each result.
        for (std::size_t s = 0; bPoints && s < points.size() && s < r.sections.size(); ++s)
            if (CTLastSnittRec* pSection = points[s].pLoadCase)
                for (int c = 0; c < 3; ++c)
                    pSection->SetFieldFloat(float(r.sections[s][std::size_t(c)]), c + 1);
    }
    return bAll;
}

void CRunResultRecords::WriteNodes(const SPlanarCaseResult& result) const
{
    // Counts supported nodes, not all nodes, because the planar result has one element per
    // support. For nodes supported, free, supported, the third node reads index 1. The rotations
    // share this index and must be as many as the supports.
    std::size_t n = 0;
    for (const SNode& node : m_nodes) {
        if (!node.pSupported)
            continue;
        if (n >= result.supports.size())
            break;
        if (node.pRotation)
            node.pRotation->SetFieldFloat(float(result.rotations[n]), 1);
        if (COpplLKreftRec* pSupport = node.pSupport) {
            const SPlanarSupport& support = result.supports[n];
            pSupport->SetFieldFloat(float(support.moment), 1);
            pSupport->SetFieldFloat(float(support.force), 2);
            for (int i = 0; i < 3; ++i)
                pSupport->SetFieldFloat(float(support.parts[std::size_t(i)]), i + 3);
        }
        ++n;
    }
}

void CRunResultRecords::ResetCombination() const
{
    // Must run before the first entry is added, or the new sums would build on those of the last
    // calculation. Span forces are not touched here; UpdateSpanForces deals with them.
    for (const SMember& member : m_members)
        for (const SPoint& point : member.points)
            if (point.pCombination)
                point.pCombination->ResetResult();
    for (const SNode& node : m_nodes)
        node.pNode->CalcCombination(m_pCombination, -1);
}

int CRunResultRecords::AddEntry(CEnkKombQvRec* pEntry) const
{
    // The object is its own source: the values last written to its load-case records are added to
    // its combination records.
    return AddLoadCaseEntry(*this, pEntry);
}

int CRunResultRecords::AddLoadCaseEntry(const CRunResultRecords& loadCase, CEnkKombQvRec* pEntry) const
{
    // Both objects need the same layout, since loadCase is indexed without a check. On a refusal
    // the points already passed keep the entry, so a 0 means the combination is incomplete, not
    // unchanged.
    for (std::size_t m = 0; m < m_members.size(); ++m) {
        const std::vector<SPoint>& points = m_members[m].points;
        for (std::size_t s = 0; s < points.size(); ++s)
            if (!points[s].pCombination
                || !points[s].pCombination->AddLoadCaseEntry(loadCase.m_members[m].points[s].pLoadCase, pEntry, 0))
                return 0;
    }
    return AddNodeEntry(loadCase, pEntry);
}

int CRunResultRecords::AddNodeEntry(const CRunResultRecords& loadCase, CEnkKombQvRec* pEntry) const
{
    for (std::size_t n = 0; n < m_nodes.size(); ++n) {
        const SNode& node = m_nodes[n];
        const SNode& its = loadCase.m_nodes[n];
        // An unsupported node adds its rotation alone; a supported one needs its support record
        // too, and lacking either gives 0.
        if (!node.pCombinedRotation || !node.pCombinedRotation->AddLoadCaseEntry(its.pRotation, pEntry, 0))
            return 0;
        if (node.pSupported
            && (!node.pCombinedSupport || !node.pCombinedSupport->AddLoadCaseEntry(its.pSupport, pEntry, 0)))
            return 0;
    }
    return 1;
}

int CRunResultRecords::AddCombinationEntry(const CRunResultRecords& nested, CEnkKombQvRec* pEntry) const
{
    // Reads the nested combination's own sums, so that combination must have had its entries added
    // before this one.
    for (std::size_t m = 0; m < m_members.size(); ++m) {
        const std::vector<SPoint>& points = m_members[m].points;
        for (std::size_t s = 0; s < points.size(); ++s)
            if (!points[s].pCombination
                || !points[s].pCombination->AddCombinationEntry(nested.m_members[m].points[s].pCombination, pEntry,
                                                                0))
                return 0;
    }
    return AddNestedNodeEntry(nested, pEntry);
}

int CRunResultRecords::AddNestedNodeEntry(const CRunResultRecords& nested, CEnkKombQvRec* pEntry) const
{
    for (std::size_t n = 0; n < m_nodes.size(); ++n) {
        const SNode& node = m_nodes[n];
        const SNode& its = nested.m_nodes[n];
        // Takes the combined records of both sides, where AddNodeEntry takes the load case's.
        if (!node.pCombinedRotation || !node.pCombinedRotation->AddCombinationEntry(its.pCombinedRotation, pEntry, 0))
            return 0;
        if (node.pSupported
            && (!node.pCombinedSupport
                || !node.pCombinedSupport->AddCombinationEntry(its.pCombinedSupport, pEntry, 0)))
            return 0;
    }
    return 1;
}

bool CRunResultRecords::AddsHeld(const std::vector<SEntryRecords>& entries) const
{
    // All conditions are checked before anything is changed, because ResetAndAddHeld follows these
    // pointers without testing them. One point without a usable record sends the whole combination
    // through the records instead.
    if (!m_program.HasVerticalLayouts())
        return false;
    for (const SEntryRecords& entry : entries)
        if (!entry.pEntry || entry.pRecords->m_members.size() != m_members.size())
            return false;
    for (std::size_t m = 0; m < m_members.size(); ++m) {
        const std::vector<SPoint>& points = m_members[m].points;
        for (std::size_t s = 0; s < points.size(); ++s) {
            if (!points[s].pDunmar)
                return false;
            for (const SEntryRecords& entry : entries) {
                const std::vector<SPoint>& its = entry.pRecords->m_members[m].points;
                // A nested entry is read from the combination's record and a plain one from the
                // load case's, so just the one that will be used has to exist.
                if (s >= its.size() || (entry.bNested ? !its[s].pCombination : !its[s].pLoadCase))
                    return false;
            }
        }
    }
    return true;
}

int CRunResultRecords::ResetAndAddEntries(const std::vector<SEntryRecords>& entries)
{
    // The fields of the previous call must go first: on the way through the records m_held stays
    // empty, and this is how MergeExtreme and UpdateSpanForces know to read the records.
    m_held.clear();
    // The points' records are written in order; until then they may hold
    // what they held before the run (CPendingResultResets). A run that
    // stops on the way (a write throws the cancel) leaves those it had not
    // come to reset.
    std::size_t nWritten = 0;
    try {
        return AddsHeld(entries) ? ResetAndAddHeld(entries, nWritten) : ResetAndAddInRecords(entries, nWritten);
    } catch (...) {
        const CCancelPauseScope paused;
        // nWritten is passed by reference, so it is right even when the call was left by an
        // exception. If the store of the fourth of ten points throws, it is 4, and the points from
        // index 4, the fifth, are reset.
        ResetPointsFrom(nWritten);
        throw;
    }
}

int CRunResultRecords::ResetAndAddInRecords(const std::vector<SEntryRecords>& entries, std::size_t& rWritten)
{
    ResetCombination();
    // Set after the full reset: a stop during the reset leaves 0 and all points are reset again,
    // while a stop during the adding finds nothing left to reset.
    rWritten = PointCount();
    for (const SEntryRecords& entry : entries)
        if (!(entry.bNested ? AddCombinationEntry(*entry.pRecords, entry.pEntry)
                            : AddLoadCaseEntry(*entry.pRecords, entry.pEntry)))
            return 0;
    return 1;
}

int CRunResultRecords::ResetAndAddHeld(const std::vector<SEntryRecords>& entries, std::size_t& rWritten)
{
    // Each entry's factors once: the records of one combination all take
    // its type.
    const int nType = m_pCombination ? m_pCombination->GetType() : QV_COMB_SKIPPED;
    std::vector<SEntryFactors> factors;
    std::vector<bool> longTerm;
    for (const SEntryRecords& entry : entries) {
        factors.push_back(SEntryFactors::Of(entry.pEntry, entry.bNested));
        // Depends on the entry and the combination's type but not on the point, so it is settled
        // once here and looked up by k for each point.
        longTerm.push_back(CTKombKBSnittRec::AddsLongTermShares(factors.back(), nType));
    }
    // The starting fields are the same for each point, so they are made once and copied into each
    // sum.
    const CHeldFields start = CTKombKBSnittRec::CHeldCombination::StartFields(m_program);
    m_held.reserve(PointCount());
    for (std::size_t m = 0; m < m_members.size(); ++m) {
        const std::vector<SPoint>& points = m_members[m].points;
        for (std::size_t s = 0; s < points.size(); ++s) {
            // The records of one combination lie far apart (a point's
            // records of every combination lie together): the next point's
            // is asked for while this one's fields are worked out.
            if (s + 1 < points.size())
                QvFetchObject(points[s + 1].pDunmar, true);
            else if (m + 1 < m_members.size() && !m_members[m + 1].points.empty())
                QvFetchObject(m_members[m + 1].points.front().pDunmar, true);
            CTKombKBSnittRec::CHeldCombination held(*points[s].pDunmar, start);
            // The order is turned round compared with ResetAndAddInRecords: here one point goes
            // through all entries, so its record is written once rather than once per entry.
            for (std::size_t k = 0; k < entries.size(); ++k) {
                const SPoint& its = entries[k].pRecords->m_members[m].points[s];
                // A nested record of Dunmar's class is passed by its own type, which selects that
                // overload; other classes go in through the general record.
                if (entries[k].bNested && its.pDunmar)
                    held.AddCombination(*its.pDunmar, factors[k]);
                else if (entries[k].bNested)
                    held.AddCombination(*its.pCombination, factors[k]);
                else if (its.bLoadHeld)
                    held.AddLoadCase(its.load, factors[k], longTerm[k]);
                else
                    held.AddLoadCase(*its.pLoadCase, factors[k], longTerm[k]);
            }
            // The fields are written before the store may throw.
            ++rWritten;
            held.Store();
            // Appended in walking order, so the element's index is the point's number across all
            // members.
            m_held.emplace_back(held.Fields());
        }
    }
    // Nodes have no held form: they are reset here and then take the entries through their
    // records, one by one. The points are complete by now, so a 0 from here concerns nodes alone.
    for (const SNode& node : m_nodes)
        node.pNode->CalcCombination(m_pCombination, -1);
    for (const SEntryRecords& entry : entries)
        if (!(entry.bNested ? AddNestedNodeEntry(*entry.pRecords, entry.pEntry)
                            : AddNodeEntry(*entry.pRecords, entry.pEntry)))
            return 0;
    return 1;
}

std::size_t CRunResultRecords::PointCount() const
{
    std::size_t nCount = 0;
    for (const SMember& member : m_members)
        nCount += member.points.size();
    return nCount;
}

void CRunResultRecords::ResetPointsFrom(std::size_t nFirst) const
{
    // The count rises for every point, also for those not reset, because i++ is evaluated first;
    // it then agrees with the numbering of nWritten.
    std::size_t i = 0;
    for (const SMember& member : m_members)
        for (const SPoint& point : member.points)
            if (i++ >= nFirst && point.pCombination)
                point.pCombination->ResetResult();
}

std::vector<CRunResultRecords::SPointExtreme> CRunResultRecords::FindPointExtremes(int nIndex) const
{
    std::vector<SPointExtreme> extremes;
    for (const SMember& member : m_members)
        for (const SPoint& point : member.points) {
            auto* pExtreme = dynamic_cast<CTExtrBDSnittRec*>(point.pPoint->FindKombSnittRec(nullptr, nIndex));
            // A point without a fitting record still gets an element, with null pointers, so that
            // MergeExtreme can find extremes by point number.
            extremes.push_back({pExtreme, dynamic_cast<CTExtrKBSnittRec*>(pExtreme)});
        }
    return extremes;
}

int CRunResultRecords::MergeExtreme(int nIndex, const std::vector<SPointExtreme>& pointExtremes) const
{
    // Dunmar's records of both kinds merge as UpdateExtremes merges them,
    // without asking either record its class again, from the fields held
    // for the point where there are.
    const bool bDunmar = m_program.HasVerticalLayouts();
    std::size_t i = 0;
    for (const SMember& member : m_members)
        for (const SPoint& point : member.points) {
            // Taken before any test, so the number stays in step with FindPointExtremes and
            // m_held.
            const std::size_t nPoint = i++;
            // A list that is too short gives an empty element, which the next test turns into the
            // answer 0.
            const SPointExtreme extreme = nPoint < pointExtremes.size() ? pointExtremes[nPoint] : SPointExtreme{};
            if (!extreme.pExtreme || !point.pCombination)
                return 0;
            if (!bDunmar || !extreme.pDunmar || !point.pDunmar) {
                // The general way, for other programs or classes: the extreme record reads the
                // combination's record itself.
                if (!extreme.pExtreme->UpdateExtremes(point.pCombination, 0))
                    return 0;
            } else if (nPoint < m_held.size()) {
                // The held fields are those just stored for this combination, so the record need
                // not be read. Calling this after ResetAndAddEntries for the same object is what
                // keeps them matching.
                extreme.pDunmar->MergeCombination(m_held[nPoint]);
            } else {
                extreme.pDunmar->MergeCombination(*point.pDunmar);
            }
        }
    // Nodes merge after the points, so a 0 here leaves the point extremes already merged.
    for (const SNode& node : m_nodes)
        if (!node.pNode->MergeExtreme(nIndex, m_pCombination))
            return 0;
    return 1;
}

bool CRunResultRecords::UpdateSpanForces() const
{
    bool bAll = true;
    std::vector<CStavQvElem::SSectionResult> sections;
    std::vector<float> positions;
    std::size_t nHeld = 0;
    for (const SMember& member : m_members) {
        // nFirst and nHeld bound this member's part of m_held. With members of 5 and 7 points they
        // are 0 and 5, then 5 and 12; if m_held has fewer than nHeld elements, the member is read
        // from its records.
        const std::size_t nFirst = nHeld;
        nHeld += member.points.size();
        // Dunmar's span record takes the member's points from the fields
        // held for them, as UpdateFeltKreft would read them from the records.
        auto* pSpan = nHeld <= m_held.size()
                          ? dynamic_cast<CFeltKreftKBRec*>(member.pMember->FindFeltKreftRec(m_pCombination, -1))
                          : nullptr;
        if (pSpan) {
            positions.clear();
            // Positions are gathered in the same order as the held fields, as the two are matched
            // by index.
            for (const SPoint& point : member.points)
                positions.push_back(point.pPoint->GetPosition());
            const std::span<const CTKombKBSnittRec::CFieldValues> held(m_held.data() + nFirst, member.points.size());
            // The update stands before bAll, so that the remaining spans are still updated after
            // one fails.
            bAll = pSpan->UpdateFromHeld(m_pCombination, held, positions) && bAll;
            continue;
        }
        sections.clear();
        for (const SPoint& point : member.points)
            sections.push_back({point.pPoint, point.pCombination});
        // The records found earlier are handed over with their points, null ones included.
        bAll = member.pMember->UpdateFeltKreft(m_pCombination, -1, sections) && bAll;
    }
    return bAll;
}

int CRunResultRecords::ResetAndAddEach(const std::vector<SPlanarCaseResult>& results, CEnkKombQvRec* pEntry) const
{
    // Dunmar's section records take every result and answer 1: the points
    // may go first, each through all the results.
    bool bHeld = m_program.HasVerticalLayouts() && pEntry;
    // A single point without both records rules out the fast way, since AddPointsOfEach follows
    // the pointers untested.
    for (const SMember& member : m_members)
        for (const SPoint& point : member.points)
            bHeld = bHeld && point.pLoadCase && point.pDunmar;
    if (!bHeld) {
        ResetCombination();
        // The load-case records have room for one result, so each result must be added to the
        // combination before the next one overwrites it.
        for (const SPlanarCaseResult& result : results)
            if (!Write(result) || !AddEntry(pEntry))
                return 0;
        return 1;
    }
    for (const SNode& node : m_nodes)
        node.pNode->CalcCombination(m_pCombination, -1);
    // Points first, through all results at once; the loop after it repeats the results for end
    // forces and nodes, which still go through their records.
    AddPointsOfEach(results, pEntry);
    for (const SPlanarCaseResult& result : results) {
        const bool bMembers = WriteMembers(result, false);
        WriteNodes(result);
        if (!bMembers || !AddNodeEntry(*this, pEntry))
            return 0;
    }
    return 1;
}

void CRunResultRecords::AddPointsOfEach(const std::vector<SPlanarCaseResult>& results, CEnkKombQvRec* pEntry) const
{
    // Reused from point to point: the inner loop assigns every element, so nothing of the previous
    // point remains.
    std::vector<CTKombKBSnittRec::SLoadValues> loads(results.size());
    for (std::size_t m = 0; m < m_members.size(); ++m) {
        const std::vector<SPoint>& points = m_members[m].points;
        for (std::size_t s = 0; s < points.size(); ++s) {
            CTLastSnittRec* pLoadCase = points[s].pLoadCase;
            // The values the load-case record holds after each result.
            CTKombKBSnittRec::SLoadValues values{};
            // Starts from the record's present values, since a result without this section leaves
            // the record as it was. If the second of three results lacks it, loads[1] repeats
            // loads[0]; if the first lacks it, loads[0] has the values read here.
            for (int c = 0; c < 3; ++c)
                values[std::size_t(c)] = pLoadCase->GetFieldFloat(c + 1);
            bool bWritten = false;
            for (std::size_t k = 0; k < results.size(); ++k) {
                if (m < results[k].members.size() && s < results[k].members[m].sections.size()) {
                    for (int c = 0; c < 3; ++c)
                        values[std::size_t(c)] = float(results[k].members[m].sections[s][std::size_t(c)]);
                    bWritten = true;
                }
                loads[k] = values;
            }
            points[s].pDunmar->AddLoadCaseEntries(loads, pEntry, TRUE);
            // One write stands for the whole series: the record ends with the last values given,
            // as it would after writing result by result, and is left alone if no result had this
            // section.
            for (int c = 0; bWritten && c < 3; ++c)
                pLoadCase->SetFieldFloat(values[std::size_t(c)], c + 1);
        }
    }
}
