// What a solver's run reads of its run record, and the model in the
// engine's units made of it.

#include "statics/beam/run/BeamRunInput.h"

#include "framework/records/QvRecordList.h"
#include "statics/beam/loads/EnkLastKBRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/engine/BeamEngineInput.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/loads/LastQvRec.h"
#include "statics/model/GenMatQvRec.h"
#include "statics/model/QvOwnedLists.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/StavAvsPrismRec.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/results/ResultLists.h"

namespace {

// Area and second moments of a segment's geometry (none leaves them 0: the
// input checks refuse such a member before a calculation).
void SetSectionValues(SBeamSegment& segment, CTGeomQvRec* pGeometry)
{
    if (!pGeometry)
        return;
    segment.area = pGeometry->GetFieldFloat(CTGeomQvRec::fldArea);
    segment.inertiaV = pGeometry->GetFieldFloat(CTGeomQvRec::fldInertia);
    segment.inertiaH = pGeometry->GetFieldFloat(CTGeomQvRec::fldInertiaZ);
}

// Segments and section points are taken in the order of the member's own lists; nothing is sorted
// or checked for gaps here.
SBeamSpan MakeSpan(CStavQvElem* pMember)
{
    SBeamSpan span;
    span.length = pMember->GetLength();
    span.singlePrismatic = pMember->IsSinglePrismatic();
    for (CQvRecord* pRecord : RecordsOf(pMember->GetChildListById(QVL_SEGMENTS))) {
        SBeamSegment segment;
        // A variable segment brings its own start and end, but its area and second moments come
        // from the start geometry alone.
        if (auto* pVariable = dynamic_cast<CStavAvsVariabRec*>(pRecord)) {
            segment.x1 = pVariable->GetStart();
            segment.x2 = pVariable->GetEnd();
            SetSectionValues(segment, pVariable->GetStartGeometry());
            // Hinge number 2 goes with the vertical plane and 3 with the horizontal one.
            segment.hingeV = pVariable->HasHinge(2);
            segment.hingeH = pVariable->HasHinge(3);
        } else if (auto* pPrismatic = dynamic_cast<CStavAvsPrismRec*>(pRecord)) {
            // A prismatic segment holds no positions of its own: on a span of length 6 its x2
            // becomes 6, and x1 keeps its initial value.
            segment.x2 = span.length;
            SetSectionValues(segment, pPrismatic->GetGeometri(0.0f));
        } else {
            // A record of neither class must not reach the push_back below, which would add a
            // segment without values.
            continue;
        }
        span.segments.push_back(segment);
    }
    for (CQvRecord* pRecord : RecordsOf(pMember->GetChildListById(QVL_SECTIONS)))
        if (auto* pPoint = dynamic_cast<CQvTverrElem*>(pRecord))
            span.sections.push_back(pPoint->GetPosition());
    return span;
}

SBeamNode MakeNode(CKnuteOpplKBElem* pNode)
{
    SBeamNode node;
    // The flags are numbered from 1, and the same numbers index locked, so its element 0 is not
    // set here.
    for (int i = 1; i <= 6; ++i)
        node.locked[std::size_t(i)] = pNode->GetReleaseFlag(i) != FALSE;
    node.spring = pNode->GetSpringStiffness();
    pNode->GetStiffnessShares(node.shares[0], node.shares[1], node.shares[2]);
    return node;
}

} // namespace

CQvRecordList* CBeamRunInput::List(int nListId) const
{
    // The result can be null, so callers test it before they use it directly.
    return m_lists.Find(nListId);
}

std::vector<CKombQvRec*> CBeamRunInput::Combinations() const
{
    return RecordsOfClass<CKombQvRec>(List(QVL_COMBINATIONS));
}

// Turns the links between records into positions: a load names its span, and an entry its load
// case, by zero-based index. The order of the lists must therefore carry over into the vectors
// unchanged.
SBeamEngineInput CBeamRunInput::MakeEngineInput() const
{
    SBeamEngineInput input;
    input.secondOrder = m_options.bSecondOrder;
    input.imperfection = m_options.bImperfection;
    input.horizontal = m_options.bHorizontal;
    if (m_pMaterial)
        input.modulus = m_pMaterial->GetStiffnessModulus();

    CQvRecordList* pMembers = List(QVL_MEMBERS);
    // A load's span number is a position in pMembers, so it fits input.spans only while each
    // record of that list is a member; one skipped here would shift the spans after it.
    for (CQvRecord* pRecord : RecordsOf(pMembers))
        if (auto* pMember = dynamic_cast<CStavQvElem*>(pRecord))
            input.spans.push_back(MakeSpan(pMember));
    for (CQvRecord* pRecord : RecordsOf(List(QVL_NODES)))
        if (auto* pNode = dynamic_cast<CKnuteOpplKBElem*>(pRecord))
            input.nodes.push_back(MakeNode(pNode));

    CQvRecordList* pLoadCases = List(QVL_LOADCASES);
    for (CQvRecord* pCase : RecordsOf(pLoadCases)) {
        // A load case is added even when it has no loads, since entries find it by its place in
        // the list.
        SBeamLoadCase& loadCase = input.loadCases.emplace_back();
        for (CQvRecord* pRecord : RecordsOf(pCase->GetChildListById(QVL_SINGLELOADS))) {
            auto* pLoad = dynamic_cast<CEnkLastKBRec*>(pRecord);
            // A load on the third member gets 2. One whose member is not in the list gets -1 and
            // is left out.
            const int nSpan = pLoad && pMembers ? pMembers->IndexOf(pLoad->GetMember()) : -1;
            if (nSpan >= 0)
                loadCase.loads.push_back({nSpan, pLoad->GetBeamLoad()});
        }
    }
    for (CQvRecord* pRecord : RecordsOf(List(QVL_COMBINATIONS))) {
        auto* pCombination = dynamic_cast<CKombQvRec*>(pRecord);
        if (!pCombination)
            continue;
        SBeamCombination& combination = input.combinations.emplace_back();
        combination.type = pCombination->GetType();
        combination.name = static_cast<const char*>(pCombination->GetFieldString(CKombQvRec::fldName));
        for (CQvRecord* pEntryRecord : RecordsOf(pCombination->GetChildListById(QVL_ENTRIES))) {
            auto* pEntry = dynamic_cast<CEnkKombQvRec*>(pEntryRecord);
            // An entry whose load case is not in the run's list is dropped, while its combination
            // stays, if need be without entries. So entry.loadCase is a valid index into
            // input.loadCases.
            const int nCase = pEntry && pLoadCases ? pLoadCases->IndexOf(pEntry->GetLoadCase()) : -1;
            if (nCase < 0)
                continue;
            SBeamEntry& entry = combination.entries.emplace_back();
            entry.loadCase = nCase;
            entry.kind = pEntry->GetFieldInt(CEnkKombQvRec::fldKind);
            // Factors and psi are handed over as entered; nothing is multiplied together here.
            entry.factorMax = pEntry->GetFieldFloat(CEnkKombQvRec::fldMaxFactor);
            entry.factorMin = pEntry->GetFieldFloat(CEnkKombQvRec::fldMinFactor);
            entry.psi = pEntry->GetFieldFloat(CEnkKombQvRec::fldPsi);
        }
    }
    return input;
}
