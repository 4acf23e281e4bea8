// Dunmar's deflections of a member: the curvatures of its sections
// integrated along it, and the completion of a cantilever.
#include "programs/kelvra/model/StatikkStalStavKB.h"

#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "statics/beam/results/TverrForskyKBRec.h"
#include "statics/engine/BeamMemberStatics.h"
#include "statics/model/GenMatQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/results/GenForskyFeltRec.h"
#include "statics/model/results/GenForskyRec.h"
#include "statics/model/results/ResultLists.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TekKjoringRec.h"

#include <vector>

namespace {

using K = CTverrForskyKBRec;

// The sections of the member in order with their deflection records of the
// combination; none when a section lacks one.
struct SMemberDeflections {
    // Parallel lists: records[i] is the deflection record of sections[i].
    std::vector<CQvTverrElem*> sections;
    std::vector<K*> records;

    SMemberDeflections(CStavQvElem* pMember, CKombQvRec* pCombination)
    {
        // All or nothing: one section without a record of this class empties both lists, so that
        // no integration runs over a gap and IsEmpty is the sole test needed.
        for (CQvTverrElem* pSection : RecordsOfClass<CQvTverrElem>(pMember->GetChildListById(QVL_SECTIONS))) {
            auto* pRecord = dynamic_cast<K*>(pSection->FindForskyRec(pCombination));
            if (!pRecord) {
                sections.clear();
                records.clear();
                return;
            }
            sections.push_back(pSection);
            records.push_back(pRecord);
        }
    }
    bool IsEmpty() const { return records.empty(); }
};

// The free ends of a member from its hinge code (start kind + 256 x end
// kind; kind 0 is a free end).
bool IsStartFree(CStavQvElem* pMember)
{
    // Code 256 is start kind 0 with end kind 1: 256 % 256 = 0, so the start is free.
    return pMember->GetLeddKode() % 256 == 0;
}

bool IsEndFree(CStavQvElem* pMember)
{
    // Code 1 is start kind 1 with end kind 0: 1 / 256 = 0, so the end is free. Code 0 makes both
    // ends free.
    return pMember->GetLeddKode() / 256 == 0;
}

CStavQvElem* PreviousMember(CStavQvElem* pMember)
{
    // The first member, or one that is in no list, has no predecessor.
    CQvRecordList* pList = pMember->GetList();
    const int nIndex = pList ? pList->IndexOf(pMember) : -1;
    return nIndex > 0 ? dynamic_cast<CStavQvElem*>(pList->GetAt(nIndex - 1)) : nullptr;
}

} // namespace

// Writes each section's deflection at index j and its rotation at -j, for every kind j from 1 to
// kDunmarKinds. The values are those of a simply supported member, so a cantilever is only
// complete after AddCantileverRotation, which reads the rotations left here. Answers FALSE, before
// writing anything, without a material, for a combination type without displacements or when a
// section lacks its record.
BOOL CStatikkStalStavKB::IntegrateDeflections(CKombQvRec* pCombination)
{
    CVuraDeelkStavElem* pMember = GetMember();
    CGenMatQvRec* pMaterial = pMember ? pMember->GetMaterial() : nullptr;
    if (!pCombination || !QvHasDisplacements(pCombination->GetType()) || !pMaterial)
        return FALSE;
    const SMemberDeflections member(pMember, pCombination);
    if (member.IsEmpty())
        return FALSE;
    const std::size_t n = member.records.size();
    int nError = 0;
    // The curvatures of all sections have to be in the records before the loop over the kinds
    // reads them.
    for (K* pRecord : member.records)
        pRecord->ComputeCurvatures(pMaterial->GetStiffnessModulus(), nError);

    // The moment-area run of a simply supported element loaded by the
    // curvature: EI 1 and the curvature as its moment.
    CBeamMesh::SElement element;
    element.length = pMember->GetLength();
    for (CQvTverrElem* pSection : member.sections)
        element.sections.push_back({pSection->GetPosition(), -1});
    std::vector<SSectionValues> values(n);
    std::vector<std::array<double, 2>> secondOrder(n);
    std::vector<SDeflectionValues> deflections(n);
    const CBeamMemberStatics::SElementPoints points{&element,         1.0, 0.0, 0.0, values.data(), secondOrder.data(),
                                                   deflections.data()};
    for (int j = 1; j <= K::kDunmarKinds; ++j) {
        // The buffers are shared by the kinds: each round overwrites the curvature in slot 1 and
        // stores its results before the next round starts.
        for (std::size_t i = 0; i < n; ++i)
            values[i][1] = member.records[i]->GetValue(K::kCurvature + j, FALSE);
        CBeamMemberStatics::IterateDeflections(points, 2, false);
        for (std::size_t i = 0; i < n; ++i) {
            member.records[i]->SetValue(j, deflections[i][4]);
            member.records[i]->SetValue(-j, deflections[i][3]);
        }
    }
    return TRUE;
}

// Turns a cantilever rigidly about the node it shares with its neighbour, so that its tangent
// there follows the neighbour's. Side 0 is a member free at its end, side 1 one free at its start.
// The deflections are added to, so a second call without a new integration would add the rotation
// twice. TRUE means that the side is free, not that a combination had records to complete.
BOOL CStatikkStalStavKB::AddCantileverRotation(CStavQvElem* pMember, int nSide, CKombQvRec* pCombination, BOOL bAll)
{
    const bool bRight = nSide == 0;
    if (!pMember || (nSide != 0 && nSide != 1) || !(bRight ? IsEndFree(pMember) : IsStartFree(pMember)))
        return FALSE;
    CTekKjoringRec* pRun = CTekKjoringRec::FromRecord(pMember->GetRootRecord());
    std::vector<CKombQvRec*> combinations;
    if (bAll && pRun)
        combinations = RecordsOfClass<CKombQvRec>(pRun->GetChildListById(QVL_COMBINATIONS));
    else if (pCombination)
        combinations.push_back(pCombination);
    // A cantilever free at its end hangs on the member before it, one free at its start on the
    // member after it.
    CStavQvElem* pNeighbour = bRight ? PreviousMember(pMember) : (pRun ? pRun->GetNextMember(pMember) : nullptr);
    const double length = pMember->GetLength();
    for (CKombQvRec* pEach : combinations) {
        if (!QvHasDisplacements(pEach->GetType()))
            continue;
        const SMemberDeflections own(pMember, pEach);
        if (own.IsEmpty())
            continue;
        // The shared node: the cantilever's section there and the
        // neighbour's.
        K* o = bRight ? own.records.front() : own.records.back();
        K* g = nullptr;
        if (pNeighbour) {
            const SMemberDeflections next(pNeighbour, pEach);
            if (!next.IsEmpty())
                g = bRight ? next.records.back() : next.records.front();
        }
        for (int j = 1; j <= K::kDunmarKinds; ++j) {
            // The angle cancels the member's own rotation at the node and takes on the neighbour's
            // with opposite sign. With -0.003 read from the neighbour and 0.002 from the member,
            // phi is 0.003 - 0.002 = 0.001. Without a neighbour the node counts as clamped, and
            // phi is -0.002.
            const double phi = -(g ? g->GetValue(-j, TRUE) : 0.0) - o->GetValue(-j, FALSE);
            for (std::size_t i = 0; i < own.records.size(); ++i) {
                const double x = own.sections[i]->GetPosition();
                // The lever arm runs from the shared node, so that node keeps its deflection. With
                // phi 0.001 and length 2, the free tip gets 0.002 at x = 2 on the right side or at
                // x = 0 on the left.
                own.records[i]->AddToValue(j, phi * (bRight ? x : length - x));
            }
        }
    }
    return TRUE;
}

// Three rounds in a fixed order: every member is integrated, then the cantilevers are turned by
// rotations their neighbours must already have, and last the extremes are gathered from the
// finished deflections.
BOOL CStatikkStalStavKB::CalculateDeflections(CTekKjoringRec& run)
{
    const std::vector<CStavQvElem*> members = RecordsOfClass<CStavQvElem>(run.GetChildListById(QVL_MEMBERS));
    std::vector<CKombQvRec*> serviceability;
    for (CKombQvRec* pCombination : RecordsOfClass<CKombQvRec>(run.GetChildListById(QVL_COMBINATIONS)))
        if (QvHasDisplacements(pCombination->GetType()))
            serviceability.push_back(pCombination);
    BOOL bResult = TRUE;
    for (CKombQvRec* pCombination : serviceability)
        for (CStavQvElem* pMember : members) {
            auto* pStatics = dynamic_cast<CStatikkStalStavKB*>(pMember->GetStatikkObject());
            // bResult stands last, so that a member is still integrated after an earlier one
            // failed.
            bResult = pStatics && pStatics->IntegrateDeflections(pCombination) && bResult;
        }
    for (CStavQvElem* pMember : members)
        if (auto* pStatics = dynamic_cast<CStatikkStalStavKB*>(pMember->GetStatikkObject()))
            for (const int nSide : {0, 1})
                pStatics->AddCantileverRotation(pMember, nSide, nullptr, TRUE);
    for (CStavQvElem* pMember : members) {
        for (CQvTverrElem* pSection : RecordsOfClass<CQvTverrElem>(pMember->GetChildListById(QVL_SECTIONS))) {
            CQvRecordList* pList = pSection->GetChildListById(QVL_SECTIONEXTREMEDISPL);
            auto* pExtreme = dynamic_cast<CTverrForskyExtKBRec*>(pList ? pList->GetAt(0) : nullptr);
            if (!pExtreme)
                continue;
            // Emptied first, since UpdatePairs merges the combinations one by one and extremes of
            // an earlier run would survive.
            pExtreme->ResetExtremes();
            for (CKombQvRec* pCombination : serviceability)
                pExtreme->UpdatePairs(dynamic_cast<CTverrForskyExtKBRec*>(pSection->FindForskyRec(pCombination)));
        }
        bResult = CollectSpanDeflections(pMember, serviceability) && bResult;
    }
    return bResult;
}

BOOL CStatikkStalStavKB::CollectSpanDeflections(CStavQvElem* pMember, const std::vector<CKombQvRec*>& serviceability)
{
    CQvRecordList* pSpans = pMember->GetChildListById(QVL_SPANDISPLACEMENTS);
    if (!pSpans)
        return FALSE;
    // The list is rebuilt from nothing: record 0 holds the extremes over all combinations, and one
    // record per serviceability combination follows it.
    pSpans->RemoveAll();
    FillResultList(pSpans, 1);
    auto* pExtremes = dynamic_cast<CGenForskyFeltRec*>(pSpans->GetAt(0));
    if (!pExtremes)
        return FALSE;
    pExtremes->Reset();
    const auto sections = RecordsOfClass<CQvTverrElem>(pMember->GetChildListById(QVL_SECTIONS));
    for (CKombQvRec* pCombination : serviceability) {
        auto* pSpan = dynamic_cast<CGenForskyFeltRec*>(AddResultFor(pSpans, pCombination));
        if (!pSpan)
            return FALSE;
        pSpan->Reset();
        for (CQvTverrElem* pSection : sections) {
            auto* pDeflections = dynamic_cast<CGenForskyRec*>(pSection->FindForskyRec(pCombination));
            // A section without a record ends the collection with FALSE and leaves the list filled
            // only so far.
            if (!pDeflections)
                return FALSE;
            pSpan->Merge(pDeflections);
            pExtremes->Merge(pDeflections);
        }
    }
    return TRUE;
}
