/*
 * Feeds the section-force grid with one row for each section of a member. SetMember chooses the
 * member and what to show of it, and makes the section list the main source. GetRowSource then
 * finds, for a given section, the record that the force columns read.
 */
#include "beamviews/results/TKombKBSnittInfo.h"

#include "framework/records/QvRecordList.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/ResultLists.h"

void CTKombKBSnittInfo::SetMemberByIndex(CStatBjelkQvRec* pRun, int nIndex, CKombQvRec* pCombination, int nKind)
{
    CQvRecordList* pMembers = pRun ? pRun->List(QVL_MEMBERS) : nullptr;
    if (pMembers && nIndex >= 0 && nIndex < pMembers->GetCount())
        SetMember(pRun, pMembers->GetAt(nIndex), pCombination, nKind);
}

void CTKombKBSnittInfo::SetMember(CStatBjelkQvRec* pRun, CQvRecord* pMember, CKombQvRec* pCombination, int nKind)
{
    // Without a section list the call ends before anything is changed, so the member shown earlier
    // stays bound as a whole.
    CQvRecordList* pSections = pMember ? pMember->GetChildListById(QVL_SECTIONS) : nullptr;
    if (!pSections)
        return;
    m_pMember = pMember;
    m_pCombination = pCombination;
    // A combination overrules the kind: given a combination and kind 1, the stored kind is -1.
    m_nKind = pCombination ? -1 : nKind;
    if (!m_bMapped) {
        CQvSpreadInfo::SetRootSource(pRun);
        SetColumn(0, CQvTverrElem::fldPosition);
        // Column 0 reads the section itself; the others have no field there (-1) and read the
        // record from GetRowSource, column 3 its field 3.
        for (int nColumn = 1; nColumn < kColumns; ++nColumn)
            SetColumn(nColumn, -1, nColumn);
        m_bMapped = true;
    }
    SetMainSource(pSections);
}

CQvRecord* CTKombKBSnittInfo::GetRowSource(int, CQvRecord* pRowRecord)
{
    if (!pRowRecord)
        return nullptr;
    if (m_pCombination)
        return FindResultFor(pRowRecord->GetChildListById(QVL_SECTIONCOMBRESULTS), m_pCombination);
    CQvRecordList* pExtremes = pRowRecord->GetChildListById(QVL_SECTIONEXTREMES);
    // The kind is the index into the extremes, so -1 has to be kept out.
    return pExtremes && m_nKind >= 0 ? pExtremes->GetAt(m_nKind) : nullptr;
}
