// CRunResultRecords: the engine run's results written through the records
// found once: per combination the envelopes of the cross-section points,
// nodes, supports and spans, and the extremes of both limit states.

#include "statics/beam/run/RunResultRecords.h"

#include "framework/records/QvRecordList.h"
#include "statics/beam/results/FeltKreftKBRec.h"
#include "statics/beam/results/KnutForskyKBRec.h"
#include "statics/beam/results/OpplKreftKBRec.h"
#include "statics/beam/results/TExtrKBSnittRec.h"
#include "statics/beam/results/TKombKBSnittRec.h"
#include "statics/beam/results/TverrForskyKBRec.h"
#include "statics/engine/BeamEngineInput.h"
#include "statics/engine/BeamEngineResults.h"
#include "statics/model/KnuteOpplElem.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/KnutKForskyRec.h"
#include "statics/model/results/OpplKKreftRec.h"
#include "statics/model/results/ResultLists.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

// Fields first..last of the record from the same indices of the values,
// written as one block.
template <std::size_t N>
void WriteFields(CQvRecord* pRecord, const std::array<double, N>& values, int nFirst, int nLast)
{
    // An empty range is no error: an array of size 0 gives nLast = -1, which ends here. nFirst
    // must not be negative, as it is turned into an unsigned index below.
    if (!pRecord || nFirst > nLast || nFirst >= int(N))
        return;
    // The range is clipped to the array. With N = 5, nFirst = 1 and nLast = 8, nEnd becomes 5 and
    // the four values 1 to 4 are written.
    const std::size_t nEnd = std::min(std::size_t(nLast) + 1, N);
    std::array<float, N> block{};
    // The block is filled from its start, so values[nFirst] lies at block[0] and goes to field
    // nFirst.
    for (std::size_t i = std::size_t(nFirst); i < nEnd; ++i)
        block[i - std::size_t(nFirst)] = float(values[i]);
    pRecord->SetFieldFloats(nFirst, std::span<const float>(block.data(), nEnd - std::size_t(nFirst)));
}

// An envelope record's fields and, for each extreme field, its
// accompanying record (fields 1-8, referring to nothing), walked once in
// the order of the fields.
template <class R, std::size_t N, class W>
void WriteEnvelope(R* pRecord, const std::array<double, N>& values, int nFields, const W& with, int nAccompanied)
{
    // Callers pass the result of a dynamic_cast straight in, so a record that is absent or of
    // another class ends up here as null and is skipped.
    if (!pRecord)
        return;
    WriteFields(pRecord, values, 1, nFields);
    CQvRecordList* pValueList = pRecord->GetValueList();
    if (!pValueList)
        return;
    POSITION pos = pValueList->GetHeadPosition();
    // The list's first record belongs to with[1], the second to with[2]; with[0] is not read. A
    // list shorter than nAccompanied ends the loop early, while the array must have nAccompanied +
    // 1 elements.
    for (int k = 1; k <= nAccompanied && pos; ++k) {
        CQvRecord* pValues = pValueList->GetNextRecord(pos);
        const auto& simultaneous = with[std::size_t(k)];
        WriteFields(pValues, simultaneous, 1, int(simultaneous.size()) - 1);
        // Clears the reference in field 0, which could otherwise still name a record from an
        // earlier calculation beside the new numbers.
        pValues->SetFieldRecord(nullptr, 0);
    }
}

void WriteSpanForces(CFeltKreftQvRec* pRecord, const SSpanForces& forces)
{
    auto* pSpan = dynamic_cast<CFeltKreftKBRec*>(pRecord);
    if (!pSpan)
        return;
    // Two blocks, because field 7 is left out: it keeps whatever the record had there.
    WriteFields(pSpan, forces.f, 1, 6);
    WriteFields(pSpan, forces.f, 8, 14);
    pSpan->SetInteriorPeak(forces.bInteriorPeak);
}

} // namespace

void CRunResultRecords::WriteEngineResults(const CRunResultRecords& layout,
                                           const std::vector<CRunResultRecords>& combinations,
                                           const SBeamEngineResults& results)
{
    // Records and results are paired by position, so both vectors must list the combinations in
    // the same order; surplus elements on either side are left alone.
    const std::size_t nCombinations = std::min(combinations.size(), results.combinations.size());
    // The indices s and n come from the layout and are used unchecked in every element of
    // combinations, which must therefore have been copied from this layout.
    for (std::size_t s = 0; s < layout.m_members.size(); ++s)
        layout.WriteEngineSpan(s, combinations, nCombinations, results);
    for (std::size_t n = 0; n < layout.m_nodes.size(); ++n)
        layout.WriteEngineNode(n, combinations, nCombinations, results);
}

void CRunResultRecords::WriteEngineSpan(std::size_t s, const std::vector<CRunResultRecords>& combinations,
                                        std::size_t nCombinations, const SBeamEngineResults& results) const
{
    const SMember& member = m_members[s];
    const std::vector<SPoint>& points = member.points;
    // The span displacements: the extreme record, then one per
    // serviceability combination of this run.
    CQvRecordList* pSpanDisplacements = member.pMember->GetChildListById(QVL_SPANDISPLACEMENTS);
    if (pSpanDisplacements) {
        // The list is built anew on each run. The single record made here has index 0, which is
        // where the extreme of the span is written further down, so it must be in place before the
        // combinations append theirs.
        pSpanDisplacements->RemoveAll();
        FillResultList(pSpanDisplacements, 1);
    }
    for (std::size_t c = 0; c < nCombinations; ++c) {
        const SBeamCombinationResults& r = results.combinations[c];
        // Span forces are written whenever the engine gives them for this span; the displacements
        // below also need the combination to be calculated.
        if (s < r.spanForces.size())
            WriteSpanForces(combinations[c].m_members[s].pSpanForces, r.spanForces[s]);
        if (r.calculated && s < r.sections.size() && s < r.spanDisplacements.size() && pSpanDisplacements)
            WriteFields(AddResultFor(pSpanDisplacements, combinations[c].m_pCombination), r.spanDisplacements[s].f,
                        1, 6);
    }
    // Point by point: a point's results of every combination were made
    // one after the other and lie together, while those of one
    // combination are spread over all the points. Each record is
    // written once, so the order is not seen in the results.
    for (std::size_t j = 0; j < points.size(); ++j) {
        for (std::size_t c = 0; c < nCombinations; ++c) {
            const SBeamCombinationResults& r = results.combinations[c];
            // A combination that was not calculated, or has fewer spans or points than the layout,
            // is passed over for this point alone; the others still get theirs.
            if (!r.calculated || s >= r.sections.size() || j >= r.sections[s].size())
                continue;
            const SPoint& its = combinations[c].m_members[s].points[j];
            const SSectionEnvelope& e = r.sections[s][j];
            WriteEnvelope(its.pDunmar, e.f, CTKombKBSnittRec::kFieldCount, e.with, CTKombKBSnittRec::kValueCount);
            // Displacements have their own bounds, since a combination may have section forces but
            // no displacements.
            if (s < r.displacements.size() && j < r.displacements[s].size()) {
                const SSectionDisplacementEnvelope& d = r.displacements[s][j];
                WriteFields(its.pDisplacement, d.f, 1, 18);
                if (its.pDisplacement)
                    its.pDisplacement->SetMarked(d.bMarked);
            }
        }
    }
    // Here nLimit does two jobs: it picks the engine's extremes and, together with a null
    // combination, finds the extreme record instead of a combination's.
    for (int nLimit = 0; nLimit < 2; ++nLimit) {
        const SBeamLimitStateExtremes& x = results.extremes[std::size_t(nLimit)];
        if (s < x.spanForces.size())
            WriteSpanForces(member.pMember->FindFeltKreftRec(nullptr, nLimit), x.spanForces[s]);
        // Leaves out just the section extremes of this limit state; the displacement extremes
        // after the loop are still written.
        if (s >= x.sections.size())
            continue;
        for (std::size_t j = 0; j < points.size() && j < x.sections[s].size(); ++j) {
            const SSectionEnvelope& e = x.sections[s][j];
            WriteEnvelope(dynamic_cast<CTExtrKBSnittRec*>(points[j].pPoint->FindKombSnittRec(nullptr, nLimit)), e.f,
                          CTExtrKBSnittRec::kFieldCount, e.with, CTExtrKBSnittRec::kValueCount);
        }
    }
    // Index 0 is the extreme record made at the top of this method.
    if (s < results.spanDisplacementExtremes.size() && pSpanDisplacements)
        WriteFields(pSpanDisplacements->GetAt(0), results.spanDisplacementExtremes[s].f, 1, 6);
    if (s < results.displacementExtremes.size())
        for (std::size_t j = 0; j < points.size() && j < results.displacementExtremes[s].size(); ++j)
            if (CQvRecordList* pList = points[j].pPoint->GetChildListById(QVL_SECTIONEXTREMEDISPL))
                WriteFields(pList->GetAt(0), results.displacementExtremes[s][j].f, 1, 4);
}

void CRunResultRecords::WriteEngineNode(std::size_t n, const std::vector<CRunResultRecords>& combinations,
                                        std::size_t nCombinations, const SBeamEngineResults& results) const
{
    // This node comes from the layout and answers questions of structure, such as whether it is
    // supported; the records to write come from the same node of each combination.
    const SNode& node = m_nodes[n];
    for (std::size_t c = 0; c < nCombinations; ++c) {
        const SBeamCombinationResults& r = results.combinations[c];
        if (!r.calculated)
            continue;
        const SNode& its = combinations[c].m_nodes[n];
        // Node displacements of the serviceability combinations only.
        if (r.type == SBeamCombination::typeServiceability && n < r.nodes.size())
            WriteFields(its.pCombinedRotation, r.nodes[n].f, 1, CKnutKForskyKBRec::kFieldCount);
        // The engine's supports are indexed by node, with an element for unsupported nodes too. If
        // node 0 is free and node 1 supported, node 1 reads supports[1], whereas WriteNodes, which
        // counts supported nodes, would read supports[0] of a planar result.
        if (node.pSupported && n < r.supports.size()) {
            const SSupportEnvelope& e = r.supports[n];
            WriteEnvelope(dynamic_cast<COpplKKreftKBRec*>(its.pCombinedSupport), e.f, CSupportEnvelope::kFieldCount,
                          e.with, CSupportEnvelope::kAccompanied);
        }
    }
    // The extremes are looked up from the node itself, as the records found per combination do not
    // include them.
    for (int nLimit = 0; nLimit < 2; ++nLimit) {
        const SBeamLimitStateExtremes& x = results.extremes[std::size_t(nLimit)];
        if (n < x.nodes.size())
            WriteFields(node.pNode->FindKombForskyRec(nullptr, nLimit), x.nodes[n].f, 1,
                        CKnutExtForskyKBRec::kFieldCount);
        if (node.pSupported && n < x.supports.size()) {
            const SSupportEnvelope& e = x.supports[n];
            WriteEnvelope(dynamic_cast<COpplExtKreftKBRec*>(node.pSupported->FindKombKreftRec(nullptr, nLimit)), e.f,
                          CSupportEnvelope::kFieldCount, e.with, CSupportEnvelope::kAccompanied);
        }
    }
}
