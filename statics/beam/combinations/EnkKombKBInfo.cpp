/*
 * Maps the entries of one load combination onto grid columns and decides which cells may be
 * edited. SetCombination sets the root first, because the load cases behind column 0 are looked up
 * in the run that the root stands for; SetCombinationByIndex finds a combination in that run and
 * hands it on. The lock test reads the bound entries and combination back, and a change in the
 * run's load cases is passed to the form around the grid.
 */
#include "statics/beam/combinations/EnkKombKBInfo.h"

#include "framework/binding/QvWndDestination.h"
#include "framework/forms/QvFormView.h"
#include "framework/records/QvRecordList.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/loads/LastQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TekKjoringRec.h"

namespace {

CTekKjoringRec* RunOf(CQvDataSource* pRoot)
{
    return pRoot && pRoot->IsRecord() ? CTekKjoringRec::FromRecord(static_cast<CQvRecord*>(pRoot)) : nullptr;
}

// The entry columns in their order on the grid; column n shows field n.
constexpr int kEntryFields[] = {
    CEnkKombQvRec::fldMaxFactor, CEnkKombQvRec::fldKind,          CEnkKombQvRec::fldMinFactor,
    CEnkKombQvRec::fldPsi,       CEnkKombQvRec::fldLongTermShare, CEnkKombQvRec::fldCrackCoefficient,
};

} // namespace

void CEnkKombKBInfo::SetCombination(CQvDataSource* pRoot, CKombQvRec* pCombination, BOOL bClipboard)
{
    if (!pCombination)
        return;
    CQvSpreadInfo::SetRootSource(pRoot ? pRoot : pCombination->GetRootRecord());
    m_pCombination = pCombination;
    SetMainSource(pCombination->GetChildListById(QVL_ENTRIES));
    CTekKjoringRec* pRun = RunOf(GetRootSource());
    CQvRecordList* pLoadCases = pRun ? pRun->GetChildListById(QVL_LOADCASES) : nullptr;
    // A root that is no run gives a null load-case list; the column is mapped all the same.
    SetColumn(0, CEnkKombQvRec::fldLoadCase, bClipboard ? -2 : CLastQvRec::fldName, pLoadCases);
    for (const int nField : kEntryFields)
        SetColumn(nField, nField);
}

void CEnkKombKBInfo::SetCombinationByIndex(CQvDataSource* pRoot, int nIndex, BOOL bClipboard)
{
    CTekKjoringRec* pRun = RunOf(pRoot);
    CQvRecordList* pList = pRun ? pRun->GetChildListById(QVL_COMBINATIONS) : nullptr;
    // An index outside the list, or a record of another class, leaves the present binding as it
    // was.
    if (pList && nIndex >= 0 && nIndex < pList->GetCount())
        SetCombination(pRoot, dynamic_cast<CKombQvRec*>(pList->GetAt(nIndex)), bClipboard);
}

BOOL CEnkKombKBInfo::IsCellLocked(int nColumn, int nRow)
{
    CQvDataSource* pEntries = GetMainSource();
    CQvRecord* pEntry = pEntries ? pEntries->GetAt(nRow) : nullptr;
    if (nColumn == 0)
        return FALSE;
    // A row without a record has only column 0 open, so its load case must be chosen before any
    // factor.
    if (!pEntry)
        return TRUE;
    if (nColumn <= CEnkKombQvRec::fldMinFactor)
        return FALSE;
    if (pEntry->GetFieldInt(CEnkKombQvRec::fldKind) == CEnkKombQvRec::kindPermanent)
        return TRUE;
    if (nColumn == CEnkKombQvRec::fldPsi)
        return FALSE;
    // Only the long-term share and crack columns get this far; with no combination bound they stay
    // locked.
    return !m_pCombination || m_pCombination->GetType() != QV_COMB_SERVICEABILITY;
}

void CEnkKombKBInfo::OnColumnsChanged(CQvRecordList* pList, BOOL)
{
    CTekKjoringRec* pRun = RunOf(GetRootSource());
    if (!pList || !pRun || pList != pRun->GetChildListById(QVL_LOADCASES) || !GetWindow())
        return;
    // The grid is this binding's window destination; its form rebuilds.
    auto* pDestination = dynamic_cast<CQvWndDestination*>(GetDestination());
    CWnd* pGrid = pDestination ? pDestination->GetWindow() : nullptr;
    if (auto* pForm = pGrid ? dynamic_cast<CQvFormView*>(pGrid->GetParent()) : nullptr)
        pForm->OnRecordNotify(pGrid, pList);
}
