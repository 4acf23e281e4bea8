/*
 * Looks up the result records of one load case, and of one combination if given, when it is
 * constructed, so that the later steps need no searching. Write fills the load-case records from a
 * planar result, and AddEntry then lets the combination's records take them up with an entry's
 * factors. Write therefore has to come before AddEntry for the same result. Both walk members,
 * points and nodes in the order the constructor stored them.
 */
#include "statics/beam/run/PlanarResultRecords.h"

#include "statics/matrix/QvMatrise.h"
#include "statics/model/KnuteOpplElem.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/results/KnutKForskyRec.h"
#include "statics/model/results/KnutLForskyRec.h"
#include "statics/model/results/OpplKKreftRec.h"
#include "statics/model/results/OpplLKreftRec.h"
#include "statics/model/results/QvEndKreftRec.h"
#include "statics/model/results/ResultLists.h"
#include "statics/model/results/TKombSnittRec.h"
#include "statics/model/results/TLastSnittRec.h"

CPlanarResultRecords::CPlanarResultRecords(CQvRecordList* pMembers, CQvRecordList* pNodes, CLastQvRec* pLoadCase,
                                           CKombQvRec* pCombination)
{
    // Each section list and each node gets an element even when a record is missing, so that
    // position s or n here still matches the same position in the result.
    for (CStavQvElem* pMember : RecordsOfClass<CStavQvElem>(pMembers)) {
        SMember& member = m_members.emplace_back();
        member.pEndForces = pMember->FindEndKreftRec(pLoadCase);
        for (CQvTverrElem* pPoint : RecordsOfClass<CQvTverrElem>(pMember->GetChildListById(QVL_SECTIONS)))
            member.points.push_back({pPoint->FindLastSnittRec(pLoadCase),
                                     pCombination ? pPoint->FindKombSnittRec(pCombination, -1) : nullptr});
    }
    for (CKnuteQvElem* pNode : RecordsOfClass<CKnuteQvElem>(pNodes)) {
        SNode& node = m_nodes.emplace_back();
        node.pRotation = pNode->FindLastForskyRec(pLoadCase);
        node.pCombinedRotation = pCombination ? pNode->FindKombForskyRec(pCombination) : nullptr;
        auto* pSupported = dynamic_cast<CKnuteOpplElem*>(pNode);
        node.bSupport = pSupported != nullptr;
        node.pSupport = pSupported ? pSupported->FindLastKreftRec(pLoadCase) : nullptr;
        node.pCombinedSupport = pSupported && pCombination ? pSupported->FindKombKreftRec(pCombination) : nullptr;
    }
}

void CPlanarResultRecords::Write(const SPlanarCaseResult& result) const
{
    CQvMatrise endForces(2, 7);
    // The shorter of the two lists ends the loop: members without a result keep what their records
    // held.
    for (std::size_t m = 0; m < m_members.size() && m < result.members.size(); ++m) {
        const SPlanarMemberResult& r = result.members[m];
        if (CQvEndKreftRec* pEndForces = m_members[m].pEndForces) {
            for (int row = 0; row < 2; ++row)
                for (int c = 0; c < 3; ++c)
                    endForces.Element(row, c) = r.endForces[std::size_t(row)][std::size_t(c)];
            // The record is reset first, so that this result's end forces do not meet those of an
            // earlier one.
            pEndForces->ResetResult();
            pEndForces->AddEndForces(2, endForces);
        }
        const std::vector<SPoint>& points = m_members[m].points;
        for (std::size_t s = 0; s < points.size() && s < r.sections.size(); ++s)
            if (CTLastSnittRec* pSection = points[s].pLoadCase)
                for (int c = 0; c < 3; ++c)
                    pSection->SetFieldFloat(float(r.sections[s][std::size_t(c)]), c + 1);
    }
    // Results are stored per supported node, so n counts supports and not nodes. With nodes free,
    // supported, free, supported, the second node reads index 0 and the fourth index 1.
    std::size_t n = 0;
    for (const SNode& node : m_nodes) {
        if (!node.bSupport)
            continue;
        if (n >= result.supports.size())
            break;
        // The loop is bounded by result.supports alone, so result.rotations must be at least as
        // long.
        if (node.pRotation)
            node.pRotation->SetFieldFloat(float(result.rotations[n]), 1);
        if (COpplLKreftRec* pSupport = node.pSupport) {
            const SPlanarSupport& support = result.supports[n];
            pSupport->SetFieldFloat(float(support.moment), 1);
            pSupport->SetFieldFloat(float(support.force), 2);
            // Parts 0 to 2 go to fields 3 to 5, after moment and force.
            for (int i = 0; i < 3; ++i)
                pSupport->SetFieldFloat(float(support.parts[std::size_t(i)]), i + 3);
        }
        ++n;
    }
}

int CPlanarResultRecords::AddEntry(CEnkKombQvRec* pEntry) const
{
    // The first missing record or refusal ends the walk with 0, and the points before it have
    // already taken the entry. Without a combination the pointers are null, so the first point or
    // node gives 0.
    for (const SMember& member : m_members)
        for (const SPoint& point : member.points)
            if (!point.pCombination || !point.pCombination->AddLoadCaseEntry(point.pLoadCase, pEntry, 0))
                return 0;
    for (const SNode& node : m_nodes) {
        if (!node.pCombinedRotation || !node.pCombinedRotation->AddLoadCaseEntry(node.pRotation, pEntry, 0))
            return 0;
        if (node.bSupport
            && (!node.pCombinedSupport || !node.pCombinedSupport->AddLoadCaseEntry(node.pSupport, pEntry, 0)))
            return 0;
    }
    return 1;
}
