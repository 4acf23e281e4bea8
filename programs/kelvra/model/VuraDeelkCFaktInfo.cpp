/*
 * Finds for each member row the capacity record of the chosen combination. SetRecord has to come
 * first, as it stores the combination and binds the rows to the run's members. After that
 * GetRowSource only looks a record up, while GiveRowSource may add a missing one to the member.
 */
#include "programs/kelvra/model/VuraDeelkCFaktInfo.h"

#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/ResultLists.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/member/StalStavQvElem.h"

void CVuraDeelkCFaktInfo::SetRecord(CQvDataSource* pRoot, CKombQvRec* pCombination, int nSelector)
{
    m_pCombination = pCombination;
    m_nSelector = nSelector;
    // Once the rows are bound, a later call renews only the combination and the selector, which
    // the row lookups read on each request. If no run was found, nothing was bound and the next
    // call tries again.
    if (GetMainSource())
        return;
    if (!GetRootSource())
        CQvSpreadInfo::SetRootSource(pRoot);
    CBeamRunLink* pRun = pRoot && pRoot->IsRecord() ? CBeamRunLink::Of(pRoot) : nullptr;
    if (!pRun)
        return;
    SetMainSource(pRun->List(QVL_MEMBERS));
    constexpr int kFields[colCount] = {CStaalKapStavRec::fldC1, CStaalKapStavRec::fldC2, CStaalKapStavRec::fldC3,
                                       CStaalKapStavRec::fldZg};
    for (int nColumn = 0; nColumn < colCount; ++nColumn)
        SetColumn(nColumn, -1, kFields[nColumn]);
}

CQvRecord* CVuraDeelkCFaktInfo::GetRowSource(int /*nColumn*/, CQvRecord* pRowRecord)
{
    if (!pRowRecord || m_nSelector != -1)
        return nullptr;
    return FindResultFor(pRowRecord->GetChildListById(CStalStavQvElem::kCapacityListId), m_pCombination);
}

CQvRecord* CVuraDeelkCFaktInfo::CreateRowSource(int /*nColumn*/)
{
    return new CStaalKapStavRec;
}

CQvRecord* CVuraDeelkCFaktInfo::GiveRowSource(int nRow)
{
    CQvDataSource* pMembers = GetMainSource();
    if (m_nSelector != -1 || !m_pCombination || !pMembers || nRow < 0 || nRow >= pMembers->GetCount())
        return nullptr;
    auto* pMember = dynamic_cast<CVuraDeelkStavElem*>(pMembers->GetAt(nRow));
    return pMember ? pMember->GiveCapacityRecord(m_pCombination) : nullptr;
}
