/*
 * Keeps a set of section forces together with the records its check needs. Attaching a set climbs
 * from the section to the member, adds a member result, a capacity record and a section result,
 * and links the capacity record to the set. Detaching follows that link back to remove the
 * capacity record. While loading, closing or replaying, both leave the lists alone.
 */
#include "programs/pelsto/model/StalAnalKapSnittRec.h"

#include "framework/records/QvRecordList.h"
#include "programs/pelsto/model/StanalFieldSettings.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/member/StalStavQvElem.h"
#include "steel/member/StalTverrsnitt.h"

#include <utility>

IMPLEMENT_SERIAL(CStalAnalKapSnittRec, CStaalKapSnittRec, VERSIONABLE_SCHEMA | 510)

namespace {

// The moment factors of a new set: BetaMy, BetaMz, C1, C2, C3, zg.
constexpr std::pair<int, float> kCapacityDefaults[] = {
    {CStaalKapStavRec::fldBetaMy, 1.1f}, {CStaalKapStavRec::fldBetaMz, 1.1f}, {CStaalKapStavRec::fldC1, 1.0f},
    {CStaalKapStavRec::fldC2, 1.0f},     {CStaalKapStavRec::fldC3, 1.0f},     {CStaalKapStavRec::fldZg, 0.0f}};

} // namespace

void CStalAnalKapSnittRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CStaalKapSnittRec::DoFieldExchange(pDX);
    CStanalFieldSettings::Apply(pDX, CStanalFieldSettings::typeForceSet);
}

void CStalAnalKapSnittRec::OnAttach(BOOL bLoadingOrReplaying)
{
    CQvRecord* pSection = GetOwnerRecord();
    CQvRecord* pMember = pSection ? pSection->GetOwnerRecord() : nullptr;
    CQvRecordList* pCapacities = pMember ? pMember->GetChildListById(CStalStavQvElem::kCapacityListId) : nullptr;
    CQvRecordList* pMemberResults = pMember ? pMember->GetChildListById(CStalStavQvElem::kResultListId) : nullptr;
    CQvRecordList* pSectionResults = pSection ? pSection->GetChildListById(CStalTverrsnitt::kResultListId) : nullptr;
    // All three lists must be there before anything is added, so a set never gets only some of its
    // records. On loading or replaying nothing is made, as the records would otherwise appear
    // twice.
    if (!bLoadingOrReplaying && pCapacities && pMemberResults && pSectionResults) {
        // The results first: a capacity record links the first free one.
        pMemberResults->AddTail();
        auto* pCapacity = new CStaalKapStavRec;
        // The capacity record takes the set's own index. A set inserted at 1 while two capacity
        // records exist goes before the second one; a set appended at 2 finds no record there, so
        // its capacity record is added at the tail.
        const int nIndex = GetListIndex();
        if (nIndex >= 0 && nIndex < pCapacities->GetCount())
            pCapacities->InsertBeforeIndex(nIndex, pCapacity);
        else
            pCapacities->AddTail(pCapacity);
        // After the insertion, which gives a new record its class defaults.
        for (const auto& [nFieldId, value] : kCapacityDefaults)
            pCapacity->SetFieldFloat(value, nFieldId);
        SetFieldRecord(pCapacity, fldMemberCapacity);
        pSectionResults->AddTail();
    }
    CStaalKapSnittRec::OnAttach(bLoadingOrReplaying);
}

void CStalAnalKapSnittRec::OnDetach(BOOL bClosingOrReplaying)
{
    if (!bClosingOrReplaying) {
        // The link is read before the base class detaches the set. The record is removed at its
        // own index, not the set's, so the right one goes even if the two lists were out of step.
        CStaalKapStavRec* pCapacity = GetMemberCapacity();
        CQvRecordList* pList = pCapacity ? pCapacity->GetList() : nullptr;
        const int nIndex = pList ? pCapacity->GetListIndex() : -1;
        if (nIndex >= 0)
            pList->RemoveAtPos(pList->FindIndex(nIndex));
    }
    CStaalKapSnittRec::OnDetach(bClosingOrReplaying);
}
