/*
 * Checks one cross-section point of a steel member for its load combinations. CheckSection gathers
 * geometry, member, steel and design strength once in an SSection and walks the capacity records.
 * The matching ones go through CheckCapacity, which picks the result record, to CheckForces, which
 * writes stresses, takes the section class and works out the utilisations; class 4 needs a second
 * round of stresses. Other methods find the capacity record of a member record or a combination
 * and read classes and forces from it. Before a repeated pass, PrepareAllForRepeatedPass marks the
 * results and ResetResultsStillAwaiting finishes the job.
 */
#include "steel/member/StalTverrsnitt.h"

#include "framework/records/QvRecordCast.h"
#include "framework/records/QvRecordList.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/StatikkIds.h"
#include "steel/checks/NotComputed.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/checks/StalWarnings.h"
#include "steel/checks/SteelZero.h"
#include "steel/member/StalGeomQvRec.h"
#include "steel/member/StalStavQvElem.h"
#include "steel/profiles/StlProfil.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <utility>

IMPLEMENT_SERIAL(CStalTverrsnitt, CQvTverrElem, VERSIONABLE_SCHEMA | 510)

// One cast from the record: the checks ask at every point.
CStalGeomQvRec* CStalTverrsnitt::GetStalGeometry()
{
    return QvRecordAs<CStalGeomQvRec>(GetFieldRecord(fldGeometry));
}

CStalStavQvElem* CStalTverrsnitt::GetStalMember()
{
    // Null when the owner is missing or is another kind of member; callers test for it.
    return dynamic_cast<CStalStavQvElem*>(GetOwnerMember());
}

CStaalMatQvRec* CStalTverrsnitt::GetSteel()
{
    CStalStavQvElem* pMember = GetStalMember();
    return pMember ? pMember->GetSteel() : nullptr;
}

bool CStalTverrsnitt::IsCheckedType(int nType)
{
    // Combinations of other types are not an error: CheckCapacity answers TRUE for them and leaves
    // their results alone.
    return nType == QV_COMB_ULTIMATE || nType == QV_COMB_FIRE || nType == QV_COMB_STEEL;
}

int CStalTverrsnitt::CombinationType(CQvRecord* pCombination)
{
    auto* pKomb = dynamic_cast<CKombQvRec*>(pCombination);
    // A null reference or a record of another class ends up as a type that IsCheckedType does not
    // list, so it is passed over.
    return pKomb ? pKomb->GetType() : QV_COMB_SKIPPED;
}

CStalTverrsnitt::SSection CStalTverrsnitt::LookUpSection()
{
    CStalStavQvElem* pMember = GetStalMember();
    return SectionOf(GetStalGeometry(), pMember, pMember ? pMember->GetSteel() : nullptr);
}

// Each of the three pointers may be null. The section keeps them as plain pointers without owning
// them, so it must not outlive the records.
CStalTverrsnitt::SSection CStalTverrsnitt::SectionOf(CStalGeomQvRec* pGeometry, CStalStavQvElem* pMember,
                                                     CStaalMatQvRec* pSteel)
{
    SSection section;
    section.pGeometry = pGeometry;
    section.pMember = pMember;
    section.pSteel = pSteel;
    if (section.pGeometry && section.pSteel) {
        // The strength is looked up for the thickest part of the section. The lookup also sets
        // bBeyondTable, which CheckForces later turns into a warning.
        const double fy =
            section.pSteel->YieldStrength(section.pGeometry->GetMaxThickness(), true, &section.bBeyondTable);
        const double gammaM = section.pSteel->GammaM(true);
        // With fy 355 and gammaM 1.05, fd becomes 338.1. A gammaM of zero gives fd 0 instead of a
        // division by zero, and CheckForces then refuses to compute utilisations.
        section.fd = gammaM > kSteelZero ? fy / gammaM : 0.0;
    }
    if (section.pGeometry && section.pGeometry->GetStlProfil()) {
        // What the checks share, in one block.
        struct SShared {
            std::optional<BOOL> bRolled;
            CStlProfil::SKeptValues kept;
        };
        // Both pointers below share ownership of this one block, so it lives until the last of
        // them is gone. Copies of the section point to the same block, and values kept during one
        // check are there for the next.
        const auto pShared = std::make_shared<SShared>();
        section.pRolled = std::shared_ptr<std::optional<BOOL>>(pShared, &pShared->bRolled);
        section.pKept = std::shared_ptr<CStlProfil::SKeptValues>(pShared, &pShared->kept);
    }
    return section;
}

// A null combination means that all capacity records are checked. An empty or missing list gives
// TRUE.
BOOL CStalTverrsnitt::CheckSection(CQvRecord* pCombination)
{
    BOOL bPassed = TRUE;
    CQvRecordList* pList = GetChildListById(QVL_CAPACITYRESULTS);
    const SSection section = LookUpSection();
    for (POSITION pos = pList ? pList->GetHeadPosition() : nullptr; pos;) {
        auto* pCapacity = QvRecordAs<CStaalKapSnittRec>(pList->GetNextRecord(pos));
        if (pCapacity && (!pCombination || pCapacity->GetReference() == pCombination))
            bPassed = CheckCapacity(pCapacity, section) && bPassed;
    }
    return bPassed;
}

BOOL CStalTverrsnitt::CheckCapacity(CStaalKapSnittRec* pCapacity)
{
    return CheckCapacity(pCapacity, LookUpSection());
}

BOOL CStalTverrsnitt::CheckCapacity(CStaalKapSnittRec* pCapacity, const SSection& section)
{
    if (!pCapacity)
        return TRUE;
    CQvRecord* pCombination = pCapacity->GetReference();
    // The member, where there is one, answers for the combination's type; otherwise it is read
    // from the combination itself.
    const int nType = section.pMember ? section.pMember->CombinationTypeOf(pCombination) : CombinationType(pCombination);
    if (!IsCheckedType(nType))
        return TRUE;
    return CheckCapacity(pCapacity, pCapacity->GetPointResult(), nType, section);
}

// pCapacity must not be null here; the overload above has tested it. TRUE is also the answer when
// the type calls for no check, while a missing result record gives FALSE.
BOOL CStalTverrsnitt::CheckCapacity(CStaalKapSnittRec* pCapacity, CStalKapTverrResult* pResult, int nType,
                                    const SSection& section)
{
    if (!IsCheckedType(nType))
        return TRUE;
    if (!pResult)
        return FALSE;
    CStalGeomQvRec* pGeometry = section.pGeometry;
    // The torsional moment counts with either sign. Without a torsion constant it is set to zero
    // in the capacity record itself, before CheckForces reads the record, so later readers see
    // zero too.
    if (std::fabs(pCapacity->GetFieldFloat(CStaalKapSnittRec::fldT)) > kSteelZero && pGeometry
        && !pGeometry->HasTorsionConstant()) {
        CStalWarnings::Raise(this, CStalWarnings::warnNoTorsion);
        pCapacity->SetFieldFloat(0.0f, CStaalKapSnittRec::fldT);
    }
    if (CheckForces(pCapacity, pResult, section))
        return TRUE;
    // Not checked: no utilisation of an earlier run stays behind.
    MarkNotComputed(*pResult, CStalKapTverrResult::fldN, CStalKapTverrResult::fldTorsion);
    return FALSE;
}

BOOL CStalTverrsnitt::CheckForces(CStaalKapSnittRec* pCapacity, CStalKapTverrResult* pResult,
                                  const SSection& section)
{
    CStalGeomQvRec* pGeometry = section.pGeometry;
    if (!pGeometry || !pGeometry->GetStlProfil() || !section.pSteel) {
        // Class 0 stands for no class, so a class from an earlier run does not remain when
        // geometry, profile or steel is missing.
        pResult->SetFieldInt(0, CStalKapTverrResult::fldClass);
        return FALSE;
    }
    if (section.bBeyondTable)
        CStalWarnings::Raise(this, CStalWarnings::warnThickness);
    CStlProfil& rProfil = *pGeometry->GetStlProfil();
    // Both scopes last until the function returns and so cover the gross and the effective round
    // alike.
    const CStlProfil::CRolledFlagScope rolled(rProfil, section.pRolled.get());
    const CStlProfil::CKeptValuesScope kept(rProfil, section.pKept.get());
    const double fd = section.fd;
    CQvRecordList* pCorners = pResult->GetCornerList();
    // A section without corners was not checked.
    const auto checked = [pCorners] { return pCorners && pCorners->GetCount() > 0; };
    // The gross section first: its stresses decide the class.
    std::span<CHjorneSpenning* const> written;
    // A failure here does not stop the work at once: the class is still found and stored. For
    // classes 1 to 3 it counts in the final answer.
    const BOOL bGross = pGeometry->WriteCornerStresses(pCapacity, pResult, pCorners, 3, &written);
    {
        // The class and the utilisations read the corners the stresses
        // were written to, indexed once; they keep their records.
        const CStlProfil::CCornerIndexScope corners(pCorners, written);
        const int nClass = SectionClassOf(pCapacity, pResult, TRUE, section);
        // Written as a negated comparison so that a NaN strength is turned away as well. The class
        // has already been stored by this point.
        if (!(fd > kSteelZero) || nClass < 1)
            return FALSE;
        if (nClass != 4) {
            // Both calls are made before their answers are combined, so the interaction is worked
            // out even when the components report failure.
            const BOOL bComponents = pGeometry->ComponentUtilisations(pCapacity, pResult, fd, nClass);
            const BOOL bInteraction = pGeometry->InteractionUtilisation(pCapacity, pResult, fd, nClass);
            return bGross && checked() && bComponents && bInteraction;
        }
    }
    // The effective section's stresses may bring other corner records.
    if (!pGeometry->UsesCornerPoints())
        return FALSE;
    // The span from the gross round may refer to corner records that the next call replaces, so it
    // is emptied first. The index over those corners ended with the block above.
    written = {};
    if (!pGeometry->WriteCornerStresses(pCapacity, pResult, pCorners, 4, &written) || !checked())
        return FALSE;
    const CStlProfil::CCornerIndexScope corners(pCorners, written);
    // Unlike for classes 1 to 3, the interaction is skipped here when the components fail.
    return pGeometry->ComponentUtilisations(pCapacity, pResult, fd, 4)
           && pGeometry->InteractionUtilisation(pCapacity, pResult, fd, 4);
}

int CStalTverrsnitt::SectionClass(CStaalKapSnittRec* pCapacity, BOOL bRecompute)
{
    return SectionClass(pCapacity, bRecompute, LookUpSection());
}

int CStalTverrsnitt::SectionClass(CStaalKapSnittRec* pCapacity, BOOL bRecompute, const SSection& section)
{
    return SectionClassOf(pCapacity, pCapacity ? pCapacity->GetPointResult() : nullptr, bRecompute, section);
}

// Stores the class the geometry reports, but returns the class to calculate with, and the two can
// differ. An elastic member with a stored class 1 gets 3 back, while a class 4 stays 4. Returns 0
// without geometry or result record.
int CStalTverrsnitt::SectionClassOf(CStaalKapSnittRec* pCapacity, CStalKapTverrResult* pResult, BOOL bRecompute,
                                    const SSection& section)
{
    CStalGeomQvRec* pGeometry = section.pGeometry;
    if (!pGeometry || !pResult)
        return 0;
    // The stored class only where it is not recomputed.
    int nClass = bRecompute ? 0 : pResult->GetSectionClass();
    // A stored class below 1 counts as not yet found, so it is worked out and stored even when no
    // recomputation was asked for.
    if (nClass < 1 || bRecompute) {
        nClass = pGeometry->GetSectionClass(pCapacity, section.pSteel);
        pResult->SetFieldInt(nClass, CStalKapTverrResult::fldClass);
    }
    // The 4 is returned unchanged, so CheckForces also stops at its own test for corner points and
    // the result is marked as not computed.
    if (nClass == 4 && !pGeometry->UsesCornerPoints()) {
        CStalWarnings::Raise(this, CStalWarnings::warnNoClass4);
        return 4;
    }
    CStalStavQvElem* pMember = section.pMember;
    if (!pMember || !pMember->IsPlasticCalculation())
        // Elastic theory: the gross section, but a slender section keeps
        // its effective one.
        return nClass == 4 ? 4 : 3;
    // Without plastic moduli for these forces, a class 1 or 2 is raised to 3, while 3 and 4 stay
    // as they are.
    if (!pGeometry->HasPlasticModuli(pCapacity)) {
        CStalWarnings::Raise(this, CStalWarnings::warnElasticTorsion);
        return std::max(nClass, 3);
    }
    if (nClass >= 3)
        CStalWarnings::Raise(this, CStalWarnings::warnClass34Elastic);
    return nClass;
}

BOOL CStalTverrsnitt::CanComputeClass4()
{
    CStalGeomQvRec* pGeometry = GetStalGeometry();
    return pGeometry ? pGeometry->UsesCornerPoints() : FALSE;
}

// The index is only a hint. The record there is tried first, and if it does not match, the list is
// walked from the head and the first match is taken. A negative index goes straight to the walk.
CStaalKapSnittRec* CStalTverrsnitt::FindCapacity(int nIndex, const std::function<bool(CStaalKapSnittRec*)>& match)
{
    CQvRecordList* pList = GetChildListById(QVL_CAPACITYRESULTS);
    if (!pList)
        return nullptr;
    if (auto* pAt = QvRecordAs<CStaalKapSnittRec>(nIndex >= 0 ? pList->GetAt(nIndex) : nullptr); pAt && match(pAt))
        return pAt;
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        if (auto* pCapacity = QvRecordAs<CStaalKapSnittRec>(pList->GetNextRecord(pos)); pCapacity && match(pCapacity))
            return pCapacity;
    return nullptr;
}

// A negative nIndex means that the member record's own list index serves as the hint. If the order
// differs, the comparison with c still finds the right record, at the cost of a walk.
CStaalKapSnittRec* CStalTverrsnitt::PointCapacityOf(CStaalKapStavRec* c, int nIndex)
{
    if (!c)
        return nullptr;
    // The records lie in the order of the member's as a rule.
    return FindCapacity(nIndex >= 0 ? nIndex : c->GetListIndex(),
                        [c](CStaalKapSnittRec* pCapacity) { return pCapacity->GetMemberCapacity() == c; });
}

bool CStalTverrsnitt::IsCapacityOf(CQvRecord* pRecord, CQvRecord* pCombination)
{
    auto* pCapacity = QvRecordAs<CStaalKapSnittRec>(pRecord);
    return pCapacity && pCapacity->GetReference() == pCombination;
}

// Returns the record of c only if no other record here belongs to the same combination. With
// combinations A, A, B, index 1 gives null because index 0 is also A, while index 2 gives its
// record.
CStaalKapSnittRec* CStalTverrsnitt::SoleCapacityOf(CQvRecord* pCombination, CStaalKapStavRec* c, int nIndex)
{
    // The usual case, the record of c at nIndex, with its neighbours read
    // from its position: the list is walked to nIndex once.
    CQvRecordList* pList = c && nIndex >= 0 ? GetChildListById(QVL_CAPACITYRESULTS) : nullptr;
    if (const POSITION pos = pList ? pList->FindIndex(nIndex) : nullptr) {
        auto* pAt = QvRecordAs<CStaalKapSnittRec>(pList->GetRecordAt(pos));
        if (pAt && pAt->GetMemberCapacity() == c) {
            // The right record was found but it belongs to another combination, so searching
            // further could not change the answer.
            if (pAt->GetReference() != pCombination)
                return nullptr;
            // Stepping moves the position passed in, so each direction gets its own copy.
            POSITION before = pos, after = pos;
            pList->GetPrevRecord(before);
            pList->GetNextRecord(after);
            const auto recordAt = [pList](POSITION at) { return at ? pList->GetRecordAt(at) : nullptr; };
            // Looking at the neighbours is enough only while records of one combination lie side
            // by side. In a list A, B, A, the first A would be taken as the sole one.
            return IsCapacityOf(recordAt(before), pCombination) || IsCapacityOf(recordAt(after), pCombination)
                       ? nullptr
                       : pAt;
        }
    }
    return SoleCapacityFound(pCombination, c, nIndex);
}

CStaalKapSnittRec* CStalTverrsnitt::SoleCapacityFound(CQvRecord* pCombination, CStaalKapStavRec* c, int nIndex)
{
    CStaalKapSnittRec* pCapacity = PointCapacityOf(c, nIndex);
    CQvRecordList* pList = GetChildListById(QVL_CAPACITYRESULTS);
    if (!pCapacity || !pList || pCapacity->GetReference() != pCombination)
        return nullptr;
    // The records lie in the order of their combinations: at the member's
    // index as a rule, where another record of the combination could only
    // lie next to it.
    if (nIndex >= 0 && pList->GetAt(nIndex) == pCapacity)
        return IsCapacityOf(pList->GetAt(nIndex - 1), pCombination) || IsCapacityOf(pList->GetAt(nIndex + 1), pCombination)
                   ? nullptr
                   : pCapacity;
    // Away from the expected index the neighbours prove nothing, so the whole list is counted, and
    // exactly one hit is required.
    int nFound = 0;
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        nFound += IsCapacityOf(pList->GetNextRecord(pos), pCombination) ? 1 : 0;
    return nFound == 1 ? pCapacity : nullptr;
}

CStalKapTverrResult* CStalTverrsnitt::PointResultOf(CStaalKapStavRec* c)
{
    CStaalKapSnittRec* pCapacity = PointCapacityOf(c);
    return pCapacity ? pCapacity->GetPointResult() : nullptr;
}

CStaalKapSnittRec* CStalTverrsnitt::PointCapacityOfCombination(CQvRecord* pCombination)
{
    if (!pCombination)
        return nullptr;
    // The list's index answers at once while every record holds its
    // combination as stored: a record's reference then needs no resolving,
    // and the first that refers to the combination is the one the walk
    // would find, if it is a capacity record.
    CQvRecordList* pList = GetChildListById(QVL_CAPACITYRESULTS);
    if (pList && !pList->FindFirstReferringToNone()) {
        CQvRecord* pFirst = pList->FindFirstReferring(pCombination);
        // With every reference in the index, a miss is final and the walk can be spared.
        if (!pFirst)
            return nullptr;
        if (auto* pCapacity = QvRecordAs<CStaalKapSnittRec>(pFirst))
            return pCapacity;
    }
    // Reached when some record refers to no combination, or when the first one that refers to it
    // is not a capacity record. The index -1 makes the walk begin at the head.
    return FindCapacity(-1, [pCombination](CStaalKapSnittRec* pCapacity) {
        return pCapacity->GetReference() == pCombination;
    });
}

CStalKapTverrResult* CStalTverrsnitt::PointResultOfCombination(CQvRecord* pCombination)
{
    CStaalKapSnittRec* pCapacity = PointCapacityOfCombination(pCombination);
    return pCapacity ? pCapacity->GetPointResult() : nullptr;
}

// Gives the class to calculate with, after the adjustments in SectionClassOf. It can write the
// class to the result and raise warnings, which StoredClassOf does not do.
int CStalTverrsnitt::DesignClassOf(CStaalKapStavRec* c, BOOL bRecompute)
{
    return SectionClass(PointCapacityOf(c), bRecompute);
}

// Gives the class as stored, without the adjustment for elastic calculation, and 0 when there is
// no result or no geometry.
int CStalTverrsnitt::StoredClassOf(CStaalKapStavRec* c)
{
    CStalKapTverrResult* pResult = PointResultOf(c);
    return pResult && GetStalGeometry() ? pResult->GetSectionClass() : 0;
}

// The strength for the thickest part before division by gammaM; DesignStrength gives the divided
// value.
double CStalTverrsnitt::ReducedYield()
{
    CStalGeomQvRec* pGeometry = GetStalGeometry();
    CStaalMatQvRec* pSteel = GetSteel();
    return pGeometry && pSteel ? pSteel->YieldStrength(pGeometry->GetMaxThickness(), true) : 0.0;
}

double CStalTverrsnitt::DesignStrength()
{
    return LookUpSection().fd;
}

BOOL CStalTverrsnitt::IsCompressed(CStaalKapStavRec* c)
{
    CStaalKapSnittRec* pCapacity = PointCapacityOf(c);
    // Compression is negative: an axial force of -12 counts, +12 does not. A missing capacity
    // record counts as not compressed.
    return pCapacity && pCapacity->GetFieldFloat(CStaalKapSnittRec::fldN) < -kSteelZero;
}

BOOL CStalTverrsnitt::HasMomentY(CStaalKapStavRec* c)
{
    CStaalKapSnittRec* pCapacity = PointCapacityOf(c);
    return pCapacity && std::fabs(pCapacity->GetFieldFloat(CStaalKapSnittRec::fldMy)) > kSteelZero;
}

BOOL CStalTverrsnitt::HasMomentZ(CStaalKapStavRec* c)
{
    CStaalKapSnittRec* pCapacity = PointCapacityOf(c);
    return pCapacity && std::fabs(pCapacity->GetFieldFloat(CStaalKapSnittRec::fldMz)) > kSteelZero;
}

void CStalTverrsnitt::OnInitNew()
{
    CQvTverrElem::OnInitNew();
    AddOwnedList(kResultListId, TRUE);
}

CQvRecord* CStalTverrsnitt::CreateDefaultChild(int nListId, int nKindValue)
{
    if (nListId == kResultListId)
        return new CStalKapTverrResult;
    return CQvTverrElem::CreateDefaultChild(nListId, nKindValue);
}

void CStalTverrsnitt::PrepareForRepeatedPass()
{
    PrepareAllForRepeatedPass({this});
}

// Takes one record from each list per round instead of finishing one list first. With lists of 3
// and 1 records, the first round takes two and the next two rounds take one each; a further round
// finds nothing and ends the loop.
void CStalTverrsnitt::PrepareAllForRepeatedPass(const std::vector<CStalTverrsnitt*>& points)
{
    struct SWalk {
        CQvRecordList* pList;
        POSITION pos;
    };
    std::vector<SWalk> walks;
    // Two lists per point at most, so the vector does not grow while it is filled.
    walks.reserve(2 * points.size());
    for (CStalTverrsnitt* pPoint : points) {
        // The base version must be named here. The override calls this function, so an ordinary
        // virtual call would recurse without end.
        pPoint->CQvTverrElem::PrepareForRepeatedPass();
        for (const int nListId : {int(QVL_CAPACITYRESULTS), int(kResultListId)})
            if (CQvRecordList* pList = pPoint->GetChildListById(nListId))
                walks.push_back({pList, pList->GetHeadPosition()});
        pPoint->m_bResultsAwaitReset = true;
    }
    for (bool bAny = true; bAny;) {
        bAny = false;
        for (SWalk& walk : walks)
            if (walk.pos) {
                // This moves the position stored in the walk itself, so the next round goes on
                // from there. The loop variable must therefore stay a reference.
                CQvRecord* pRecord = walk.pList->GetNextRecord(walk.pos);
                // Results are only marked here and get their reset later, whereas other records go
                // back to their defaults at once.
                if (auto* pResult = QvRecordAs<CStalKapTverrResult>(pRecord))
                    pResult->AwaitReset();
                else
                    pRecord->ApplyFieldDefaults();
                bAny = true;
            }
    }
}

void CStalTverrsnitt::ResetResultsStillAwaiting()
{
    // The flag is cleared as it is read, so a second call does nothing until
    // PrepareAllForRepeatedPass sets it again.
    if (!std::exchange(m_bResultsAwaitReset, false))
        return;
    CQvRecordList* pResults = GetChildListById(kResultListId);
    for (POSITION pos = pResults ? pResults->GetHeadPosition() : nullptr; pos;)
        if (auto* pResult = QvRecordAs<CStalKapTverrResult>(pResults->GetNextRecord(pos)))
            pResult->ForThisPass();
}

void CStalTverrsnitt::CopyFrom(CQvRecord* pRecord)
{
    CopyChildListsFrom(pRecord, {kResultListId});
    CQvTverrElem::CopyFrom(pRecord);
}
