/*
 * Turns the loads of a load case into end forces, section results and support forces, all kept in
 * result records on the members and nodes. The calculation steps walk the single loads through
 * ForEachLoadPart and look up this case's record on the member they are given. CalcLoadCase has to
 * come first: the section results start from the end forces, and ApplyEndForcesToSupports passes
 * them on to the nodes. The walks share list 151 as scratch space, so one must not run inside
 * another.
 */
#include "statics/model/loads/LastQvRec.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoList.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/loads/KnutLastQvRec.h"
#include "statics/model/KnuteQvElem.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/OpplLKreftRec.h"
#include "statics/matrix/QvMatrise.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/results/ResultLists.h"
#include "statics/model/StatikkObject.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TekKjoringRec.h"

#include <optional>
#include <vector>

IMPLEMENT_SERIAL(CLastQvRec, CQvRecord, VERSIONABLE_SCHEMA | 510)

CTekKjoringRec* CLastQvRec::GetRunRecord() const
{
    return CTekKjoringRec::FromRecord(GetRootRecord());
}

void CLastQvRec::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeRecord(pDX, &CLastQvRec::m_combination, fldCombination, 0);
    ExchangeRecord(pDX, &CLastQvRec::m_source, fldSource, 0);
    ExchangeString(pDX, &CLastQvRec::m_strName, fldName, QVF_DEFAULT, 0, nullptr);
}

void CLastQvRec::OnInitNew()
{
    CQvRecord::OnInitNew();
    // Without a run record no list is made, which is why the other methods test what Find returns.
    // A list that is already there is kept with its records.
    if (CTekKjoringRec* pRun = GetRunRecord())
        for (const int nListId : {QVL_SINGLELOADS, QVL_SUBLOADS, QVL_NODELOADS})
            if (!m_lists.Contains(nListId))
                m_lists.Add(this, nListId, pRun->CreateRecordList(nListId));
}

CQvRecord* CLastQvRec::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    // The list alone decides the class, not nKindValue. The parts in list 151 are of the same
    // class as the loads in list 118, so a calculation step treats both alike.
    switch (m_lists.IdOf(pList)) {
    case QVL_SINGLELOADS:
    case QVL_SUBLOADS:
        return new CEnkLastQvRec;
    case QVL_NODELOADS:
        return new CKnutLastQvRec;
    default:
        return nullptr;
    }
}

CQvRecord* CLastQvRec::ResolvePointer(int nFieldId, int nStoredIndex)
{
    // Both references are stored as indexes, but into different lists of the run record: the
    // combinations for field 0, the load cases for field 1.
    switch (nFieldId) {
    case fldCombination:
        return ResolveInRunList(this, QVL_COMBINATIONS, nStoredIndex);
    case fldSource:
        return ResolveInRunList(this, QVL_LOADCASES, nStoredIndex);
    default:
        return CQvRecord::ResolvePointer(nFieldId, nStoredIndex);
    }
}

void CLastQvRec::OnAttach(BOOL bLoadingOrReplaying)
{
    const bool bRestored = IsBeingReplaced();
    CQvRecord::OnAttach(bLoadingOrReplaying);
    // On loading, replaying or replacement the members' results and both references stay as they
    // are; the rest is for a case that is new to the model.
    if (bLoadingOrReplaying || bRestored)
        return;
    if (CTekKjoringRec* pRun = GetRunRecord())
        pRun->AddLoadCaseToMembers(this, -1);
    // A pasted case refers to nothing of the model it came from.
    std::optional<CQvUndoList::CItemLock> noUndo;
    // The lock lives until the function returns, so it covers both clearings below; without an
    // undo list there is nothing to lock.
    if (CQmtDocument* pDocument = GetDocument(); pDocument && pDocument->GetUndoList())
        noUndo.emplace(*pDocument->GetUndoList());
    SetFieldRecord(nullptr, fldCombination);
    SetFieldRecord(nullptr, fldSource);
}

void CLastQvRec::OnDetach(BOOL bClosingOrReplaying)
{
    // Mirrors OnAttach: the results go only on a real removal, and before the base call, where
    // OnAttach adds them after it.
    if (!bClosingOrReplaying && !IsBeingReplaced())
        if (CTekKjoringRec* pRun = GetRunRecord())
            pRun->RemoveLoadCaseFromMembers(this, -1);
    CQvRecord::OnDetach(bClosingOrReplaying);
}

// Empties the lists but keeps the list objects, the name and both references, so that the case can
// be filled again.
void CLastQvRec::ClearLoadLists()
{
    for (const int nListId : {QVL_SINGLELOADS, QVL_SUBLOADS, QVL_NODELOADS})
        if (CQvRecordList* pList = m_lists.Find(nListId))
            pList->RemoveAll();
}

CKombQvRec* CLastQvRec::GetRefKombinasjon(int nKind)
{
    // Reads through GetFieldRecord rather than m_combination, so that a link still held as an
    // index is resolved first.
    return nKind == 2 ? dynamic_cast<CKombQvRec*>(GetFieldRecord(fldCombination)) : nullptr;
}

// RecordsOf returns a copy of the list's pointers, so the walk does not depend on the list staying
// unchanged. Example: a load that splits into parts on members A and B gives f(part 1, A) and
// f(part 2, B), and no call with the load itself.
void CLastQvRec::ForEachLoadPart(const std::function<void(CEnkLastQvRec*, CStavQvElem*)>& f)
{
    CQvRecordList* pParts = m_lists.Find(QVL_SUBLOADS);
    for (CQvRecord* pRecord : RecordsOf(m_lists.Find(QVL_SINGLELOADS))) {
        auto* pLoad = dynamic_cast<CEnkLastQvRec*>(pRecord);
        CStavQvElem* pMember = pLoad ? pLoad->GetMember() : nullptr;
        // A load without a member has no length to split at and no records to add to.
        if (!pMember)
            continue;
        CEnkLastQvRec* pFirst = nullptr;
        // A result of 0 or less means that the load was not split and applies as a whole.
        if (pLoad->SplitAtSpanEnd(pMember->GetLength(), pFirst, TRUE) <= 0) {
            f(pLoad, pMember);
            continue;
        }
        for (CQvRecord* pPartRecord : RecordsOf(pParts))
            if (auto* pPart = dynamic_cast<CEnkLastQvRec*>(pPartRecord))
                if (CStavQvElem* pPartMember = pPart->GetMember())
                    f(pPart, pPartMember);
        // Parts left here would be met again after the next load that splits, and count twice. For
        // the same reason f must not keep a pointer to a part.
        if (pParts)
            pParts->RemoveAll();
    }
}

void CLastQvRec::AddLoadSections(CStavQvElem* pMember, float tolerance)
{
    for (CQvRecord* pRecord : RecordsOf(m_lists.Find(QVL_SINGLELOADS))) {
        auto* pLoad = dynamic_cast<CEnkLastQvRec*>(pRecord);
        // Looks at the loads as entered, not at their parts, so the position is the one on the
        // load's own member.
        if (pLoad && pLoad->GetMember() == pMember && pLoad->IsConcentrated())
            pMember->InsertLoadSections(pLoad->GetPosition(), tolerance, nullptr);
    }
}

int CLastQvRec::CalcLoadCase()
{
    // The loads below add to the end forces, so without this reset a second calculation would
    // double them.
    if (CTekKjoringRec* pRun = GetRunRecord())
        pRun->ResetLoadCaseEndForces(this);
    ForEachLoadPart([this](CEnkLastQvRec* pLoad, CStavQvElem* pMember) {
        pLoad->AddFixedEndForces(pMember->GetLeddKode(), pMember->GetLength(), pMember->FindEndKreftRec(this));
    });
    return 1;
}

int CLastQvRec::CalcLoadCaseResults()
{
    // The order matters: the reset clears the old values, the end forces give the start values,
    // and the load terms are added on top. The end forces must therefore be complete before this
    // call.
    if (CTekKjoringRec* pRun = GetRunRecord()) {
        pRun->ResetLoadCaseSections(this);
        pRun->CalcLoadCaseSections(this);
    }
    ForEachLoadPart([this](CEnkLastQvRec* pLoad, CStavQvElem* pMember) {
        const int nHingeCode = pMember->GetLeddKode();
        const float length = pMember->GetLength();
        for (CQvRecord* pRecord : RecordsOf(pMember->GetChildListById(QVL_SECTIONS)))
            if (auto* pPoint = dynamic_cast<CQvTverrElem*>(pRecord))
                pLoad->AddSectionTerms(nHingeCode, length, pPoint->GetPosition(), pPoint->FindLastSnittRec(this));
    });
    return 1;
}

// Takes the same walk over loads and section points as CalcLoadCaseResults, but resets nothing and
// leaves the end forces out.
int CLastQvRec::CollectResults()
{
    ForEachLoadPart([this](CEnkLastQvRec* pLoad, CStavQvElem* pMember) {
        const int nHingeCode = pMember->GetLeddKode();
        const float length = pMember->GetLength();
        for (CQvRecord* pRecord : RecordsOf(pMember->GetChildListById(QVL_SECTIONS)))
            if (auto* pPoint = dynamic_cast<CQvTverrElem*>(pRecord))
                pLoad->CollectSectionTerms(nHingeCode, length, pPoint->GetPosition(),
                                           pPoint->FindLastSnittRec(this));
    });
    return 1;
}

// Row 0 of a member's end forces goes to its start node and row 1 to its end node: a 2 x 7 matrix
// gives two 1 x 7 rows. A node where several members meet takes a row from each. Nothing is reset
// here, so the support forces must be at their start state before the call.
int CLastQvRec::ApplyEndForcesToSupports()
{
    CTekKjoringRec* pRun = GetRunRecord();
    CQvRecordList* pMembers = pRun ? pRun->GetChildListById(QVL_MEMBERS) : nullptr;
    for (CQvRecord* pRecord : RecordsOf(pMembers)) {
        auto* pMember = dynamic_cast<CStavQvElem*>(pRecord);
        CStatikkObject* pStatics = pMember ? pMember->GetStatikkObject() : nullptr;
        const CQvMatrise* pTransfer = pStatics ? pStatics->GetTransferMatrix() : nullptr;
        float length = 0;
        int nHingeCode = 0;
        // A null member has no transfer matrix either, so this one test also guards the call on
        // pMember.
        const CQvMatrise* pEndForces = pTransfer ? pMember->GetEndKreftMatrix(this, length, nHingeCode) : nullptr;
        if (!pEndForces || pEndForces->GetRows() < 2)
            continue;
        const CQvMatrise transfer(*pTransfer);
        const int nColumns = pEndForces->GetColumns();
        CKnuteQvElem* const nodes[2] = {pMember->GetStartNode(), pMember->GetEndNode()};
        for (int nRow = 0; nRow < 2; ++nRow) {
            COpplLKreftRec* pSupport = nodes[nRow] ? nodes[nRow]->FindSupportForceRec(this) : nullptr;
            // A node without a support force record for this case takes no part.
            if (!pSupport)
                continue;
            CQvMatrise row(1, nColumns);
            for (int c = 0; c < nColumns; ++c)
                row.Element(0, c) = pEndForces->Element(nRow, c);
            pSupport->AddEndForceRow(nColumns, row, transfer);
        }
    }
    return 1;
}

int CLastQvRec::ApplyToMember(CStavQvElem* pMember, CLastQvRec* pTarget)
{
    CQvRecordList* pTargetLoads = pTarget ? pTarget->GetChildListById(QVL_SINGLELOADS) : nullptr;
    // 0 means that there is no target or that it has no load list; a member without loads still
    // gives 1, with an empty list.
    if (!pTargetLoads)
        return 0;
    // The target must be another case than this one, as its loads are dropped before the walk
    // reads this case's loads.
    pTargetLoads->RemoveAll();
    ForEachLoadPart([&](CEnkLastQvRec* pLoad, CStavQvElem* pLoadMember) {
        if (pLoadMember != pMember)
            return;
        const int nKind = pLoad->GetKind();
        CQvRecord* pCopy = pTarget->CreateChildRecord(pTargetLoads, nKind, CEnkLastQvRec::fldKind);
        if (!pCopy || !pTargetLoads->AddTail(pCopy))
            return;
        pCopy->SetFieldInt(nKind, CEnkLastQvRec::fldKind);
        // The target gets copies because a part leaves list 151 as soon as its load is done.
        pCopy->CopyFieldsFrom(pLoad, -1, TRUE);
    });
    pTarget->SetFieldRecord(this, fldSource);
    return 1;
}

// Member loads are checked before node loads, and the first error ends the search, so later errors
// show only once it is corrected.
UINT CLastQvRec::CheckLoads()
{
    for (CQvRecord* pRecord : RecordsOf(m_lists.Find(QVL_SINGLELOADS)))
        if (auto* pLoad = dynamic_cast<CEnkLastQvRec*>(pRecord))
            if (const UINT nId = pLoad->CheckLoad())
                return nId;
    for (CQvRecord* pRecord : RecordsOf(m_lists.Find(QVL_NODELOADS)))
        if (auto* pLoad = dynamic_cast<CKnutLastQvRec*>(pRecord))
            if (const UINT nId = pLoad->CheckLoad())
                return nId;
    return 0;
}
