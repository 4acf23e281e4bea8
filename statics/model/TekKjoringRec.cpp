/*
 * Spreads operations on load cases and combinations from the run over its members and nodes. A
 * load set or combination that is a working copy goes to the working lists, any other to the
 * ordinary ones, so results of the two sets stay apart. Members are walked before nodes. The
 * combining calls go through AllAccept and stop passing work on at the first refusal, while the
 * other walks reach every record of the wanted class.
 */
#include "statics/model/TekKjoringRec.h"

#include "framework/records/QvRecordCast.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/MessageResponder.h"
#include "statics/model/KnuteQvElem.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/loads/LastQvRec.h"
#include "statics/model/results/ResultLists.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"

IMPLEMENT_SERIAL(CTekKjoringRec, CKjoringRecord, VERSIONABLE_SCHEMA | 510)

namespace {

// Records of the list of class T, as the list holds them now.
template <class T>
void ForEachOf(CQvRecordList* pList, const std::function<void(T*)>& f)
{
    for (CQvRecord* pRecord : RecordsOf(pList))
        if (auto* pTyped = QvRecordAs<T>(pRecord))
            f(pTyped);
}

// Null counts as not working, which sends the caller to the ordinary lists.
BOOL IsWorking(CLastQvRec* pLoadSet)
{
    return pLoadSet && pLoadSet->IsWorkingCopy();
}

BOOL IsWorking(CKombQvRec* pCombination)
{
    return pCombination && pCombination->IsWorkingCopy();
}

} // namespace

CTekKjoringRec::CTekKjoringRec() = default;

CTekKjoringRec::~CTekKjoringRec() = default;

CTekKjoringRec* CTekKjoringRec::FromRecord(CQvRecord* pRecord)
{
    return dynamic_cast<CTekKjoringRec*>(pRecord);
}

CQvRecordList* CTekKjoringRec::CreateOwnedList(CQvRecord* pOwner, int nListId)
{
    // The owner must already hang under its run for the run to choose the list class. With another
    // root, or when the run has no list of its own for the id, a plain CQvRecordList is used, so
    // the result is never null.
    CTekKjoringRec* pRun = FromRecord(pOwner->GetRootRecord());
    CQvRecordList* pList = pRun ? pRun->CreateRecordList(nListId) : nullptr;
    if (!pList)
        pList = new CQvRecordList;
    // The owner takes over the list and deletes it; callers must not delete the returned pointer.
    pList->SetDeletedByOwner(TRUE);
    pOwner->AddSubList(pList);
    return pList;
}

void CTekKjoringRec::ForEachMember(BOOL bWorking, const std::function<void(CStavQvElem*)>& f)
{
    ForEachOf<CStavQvElem>(GetChildListById(bWorking ? QVL_WORKMEMBERS : QVL_MEMBERS), f);
}

void CTekKjoringRec::ForEachNode(BOOL bWorking, const std::function<void(CKnuteQvElem*)>& f)
{
    ForEachOf<CKnuteQvElem>(GetChildListById(bWorking ? QVL_WORKNODES : QVL_NODES), f);
}

void CTekKjoringRec::ForEachLoadCase(const std::function<void(CLastQvRec*)>& f)
{
    ForEachOf<CLastQvRec>(GetChildListById(QVL_LOADCASES), f);
}

void CTekKjoringRec::ForEachCombination(const std::function<void(CKombQvRec*)>& f)
{
    ForEachOf<CKombQvRec>(GetChildListById(QVL_COMBINATIONS), f);
}

// The walk itself runs to the end, but after a 0 the callbacks are no longer called. If three
// members would answer 1, 0, 1, the third is not asked, no node is asked, and the result is 0.
// What the first member has already added is not undone here. With no records at all the result is
// 1; otherwise it is the answer of the last record asked.
int CTekKjoringRec::AllAccept(BOOL bWorking, const std::function<int(CStavQvElem*)>& member,
                              const std::function<int(CKnuteQvElem*)>& node)
{
    int nAccepted = 1;
    ForEachMember(bWorking, [&](CStavQvElem* pMember) {
        if (nAccepted)
            nAccepted = member(pMember);
    });
    ForEachNode(bWorking, [&](CKnuteQvElem* pNode) {
        if (nAccepted)
            nAccepted = node(pNode);
    });
    return nAccepted;
}

CStavQvElem* CTekKjoringRec::GetNextMember(CStavQvElem* pMember)
{
    CQvRecordList* pList = pMember ? pMember->GetList() : nullptr;
    // Only the ordinary member list counts: a working member, or one without a list, has no next
    // member here.
    if (!pList || pList != GetChildListById(QVL_MEMBERS))
        return nullptr;
    // A following record of another class also gives null, since the cast fails; it is not skipped
    // to find a later member.
    return dynamic_cast<CStavQvElem*>(pList->GetAt(pList->IndexOf(pMember) + 1));
}

// Keeping the result records in step.

void CTekKjoringRec::AddLoadCaseToMembers(CLastQvRec* pLoadCase, int nIndex)
{
    // Read once, so that members and nodes are sure to be taken from the same set.
    const BOOL bWorking = IsWorking(pLoadCase);
    ForEachMember(bWorking, [&](CStavQvElem* pMember) { pMember->AddLoadCase(pLoadCase, nIndex); });
    ForEachNode(bWorking, [&](CKnuteQvElem* pNode) { pNode->AddLoadCase(pLoadCase, nIndex); });
}

void CTekKjoringRec::RemoveLoadCaseFromMembers(CLastQvRec* pLoadCase, int nIndex)
{
    const BOOL bWorking = IsWorking(pLoadCase);
    ForEachMember(bWorking, [&](CStavQvElem* pMember) { pMember->RemoveLoadCase(pLoadCase, nIndex); });
    ForEachNode(bWorking, [&](CKnuteQvElem* pNode) { pNode->RemoveLoadCase(pLoadCase, nIndex); });
}

void CTekKjoringRec::ClearLoadCasesOfMembers()
{
    // Clears the ordinary lists only; there is no load case to ask for a working copy, and the
    // working members and nodes keep their records.
    ForEachMember(FALSE, [](CStavQvElem* pMember) { pMember->ClearLoadCases(); });
    ForEachNode(FALSE, [](CKnuteQvElem* pNode) { pNode->ClearLoadCases(); });
}

void CTekKjoringRec::AddCombinationToMembers(CKombQvRec* pCombination, int nIndex)
{
    const BOOL bWorking = IsWorking(pCombination);
    ForEachMember(bWorking, [&](CStavQvElem* pMember) { pMember->AddCombination(pCombination, nIndex); });
    ForEachNode(bWorking, [&](CKnuteQvElem* pNode) { pNode->AddCombination(pCombination, nIndex); });
    // The choice is added after every member and node has been told of the combination, and for
    // working copies too.
    AddCombinationChoice(pCombination);
}

void CTekKjoringRec::ChangeCombinationTypeOfMembers(CKombQvRec* pCombination, int nNewType, int nIndex)
{
    // Only members are told of a new type; nodes get no call.
    ForEachMember(IsWorking(pCombination), [&](CStavQvElem* pMember) {
        pMember->ChangeCombinationType(pCombination, nNewType, nIndex);
    });
}

void CTekKjoringRec::RemoveCombinationFromMembers(CKombQvRec* pCombination, int nIndex)
{
    const BOOL bWorking = IsWorking(pCombination);
    ForEachMember(bWorking, [&](CStavQvElem* pMember) { pMember->RemoveCombination(pCombination, nIndex); });
    ForEachNode(bWorking, [&](CKnuteQvElem* pNode) { pNode->RemoveCombination(pCombination, nIndex); });
    RemoveCombinationChoice(pCombination);
}

void CTekKjoringRec::ClearCombinationsOfMembers()
{
    // As with the load cases, the working lists are left alone, but the combination choices are
    // cleared as well.
    ForEachMember(FALSE, [](CStavQvElem* pMember) { pMember->ClearCombinations(); });
    ForEachNode(FALSE, [](CKnuteQvElem* pNode) { pNode->ClearCombinations(); });
    ClearCombinationChoices();
}

void CTekKjoringRec::CalcLoadCaseSections(CLastQvRec* pLoadSet)
{
    ForEachMember(IsWorking(pLoadSet), [&](CStavQvElem* pMember) { pMember->CalcLoadCaseSections(pLoadSet); });
}

void CTekKjoringRec::ResetLoadCaseEndForces(CLastQvRec* pLoadSet)
{
    ForEachMember(IsWorking(pLoadSet), [&](CStavQvElem* pMember) { pMember->ResetEndKreft(pLoadSet); });
}

void CTekKjoringRec::ResetLoadCaseSections(CLastQvRec* pLoadSet)
{
    ForEachMember(IsWorking(pLoadSet), [&](CStavQvElem* pMember) { pMember->ResetLastSnitt(pLoadSet); });
}

void CTekKjoringRec::ResetCombinationResults(CKombQvRec* pCombination, int nIndex)
{
    const BOOL bWorking = IsWorking(pCombination);
    // The index goes on unchanged to both walks; for a member's sections, -1 means the combination
    // itself rather than an extreme.
    ForEachMember(bWorking, [&](CStavQvElem* pMember) { pMember->ResetKombSnitt(pCombination, nIndex); });
    // Nodes are not reset but asked to calculate the combination, so this call does more than
    // empty results.
    ForEachNode(bWorking, [&](CKnuteQvElem* pNode) { pNode->CalcCombination(pCombination, nIndex); });
}

// Combining.

int CTekKjoringRec::AddCombinationToCombination(CKombQvRec* pCombination, CKombQvRec* pNested, float factor,
                                                int nPass)
{
    // The receiving combination picks the lists; whether the nested one is a working copy plays no
    // part.
    return AllAccept(
        IsWorking(pCombination),
        [&](CStavQvElem* pMember) {
            return pMember->AddCombinationToCombination(pCombination, pNested, factor, nPass);
        },
        [&](CKnuteQvElem* pNode) { return pNode->AddCombinationToCombination(pCombination, pNested, factor, nPass); });
}

int CTekKjoringRec::AddLoadCaseToCombination(CKombQvRec* pCombination, CLastQvRec* pLoadCase, int nEntryKind,
                                             float factor, int nPass)
{
    // Here too the combination decides, not the load case, so an ordinary load case can be added
    // to a working combination on the working members and nodes.
    return AllAccept(
        IsWorking(pCombination),
        [&](CStavQvElem* pMember) {
            return pMember->AddLoadCaseToCombination(pCombination, pLoadCase, nEntryKind, factor, nPass);
        },
        [&](CKnuteQvElem* pNode) {
            return pNode->AddLoadCaseToCombination(pCombination, pLoadCase, nEntryKind, factor, nPass);
        });
}

int CTekKjoringRec::AddCombinationEntryToCombination(CKombQvRec* pCombination, CKombQvRec* pNested,
                                                     CEnkKombQvRec* pEntry, int nPass)
{
    // The entry is handed on as it is, in place of a separate factor, and each member passes it to
    // its points in order.
    return AllAccept(
        IsWorking(pCombination),
        [&](CStavQvElem* pMember) {
            return pMember->AddCombinationEntryToCombination(pCombination, pNested, pEntry, nPass);
        },
        [&](CKnuteQvElem* pNode) {
            return pNode->AddCombinationEntryToCombination(pCombination, pNested, pEntry, nPass);
        });
}

int CTekKjoringRec::AddLoadCaseEntryToCombination(CKombQvRec* pCombination, CLastQvRec* pLoadCase,
                                                  CEnkKombQvRec* pEntry, int nPass)
{
    // A 0 from any point of a member becomes that member's answer and so ends the combining for
    // the remaining members and all nodes.
    return AllAccept(
        IsWorking(pCombination),
        [&](CStavQvElem* pMember) {
            return pMember->AddLoadCaseEntryToCombination(pCombination, pLoadCase, pEntry, nPass);
        },
        [&](CKnuteQvElem* pNode) {
            return pNode->AddLoadCaseEntryToCombination(pCombination, pLoadCase, pEntry, nPass);
        });
}

int CTekKjoringRec::MessageBox(UINT nStringId, UINT nStyle)
{
    // The last argument is the help context; 0 means that none is given.
    return AfxMessageBox(nStringId, nStyle, 0);
}
