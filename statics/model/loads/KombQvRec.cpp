/*
 * Owns the entries of a combination and drives their combining. Attaching, detaching and a change
 * of type are reported to the run record, so that the results on members and nodes follow the
 * combination. A calculation clears the results, then hands the entries to the run in list order
 * until one is refused. The remaining Add, Resolve and Query methods forward a single step to the
 * run and answer 0 without one.
 */
#include "statics/model/loads/KombQvRec.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvRecordList.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/LastQvRec.h"
#include "statics/model/results/ResultLists.h"
#include "statics/model/TekKjoringRec.h"

IMPLEMENT_SERIAL(CKombQvRec, CQvRecord, VERSIONABLE_SCHEMA | 510)

CTekKjoringRec* CKombQvRec::GetRunRecord() const
{
    return CTekKjoringRec::FromRecord(GetRootRecord());
}

void CKombQvRec::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeInt(pDX, &CKombQvRec::m_nType, fldType, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeString(pDX, &CKombQvRec::m_strName, fldName, QVF_DEFAULT, 0, nullptr);
}

void CKombQvRec::OnInitNew()
{
    CQvRecord::OnInitNew();
    // The Contains test keeps a repeated call from adding a second entry list.
    if (CTekKjoringRec* pRun = GetRunRecord(); pRun && !m_lists.Contains(QVL_ENTRIES))
        m_lists.Add(this, QVL_ENTRIES, pRun->CreateRecordList(QVL_ENTRIES));
}

CQvRecord* CKombQvRec::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    return m_lists.IdOf(pList) == QVL_ENTRIES ? new CEnkKombQvRec : nullptr;
}

void CKombQvRec::OnAttach(BOOL bLoadingOrReplaying)
{
    // Taken before the base class runs, so the test below uses the state on entry. A record being
    // replaced kept its results on the members, because OnDetach skips their removal under the
    // same condition.
    const bool bRestored = IsBeingReplaced();
    CQvRecord::OnAttach(bLoadingOrReplaying);
    if (!bLoadingOrReplaying && !bRestored)
        if (CTekKjoringRec* pRun = GetRunRecord())
            pRun->AddCombinationToMembers(this, -1);
}

void CKombQvRec::OnDetach(BOOL bClosingOrReplaying)
{
    // Done before the base class detaches the record, while the run can still be reached through
    // the root record.
    if (!bClosingOrReplaying && !IsBeingReplaced())
        if (CTekKjoringRec* pRun = GetRunRecord())
            pRun->RemoveCombinationFromMembers(this, -1);
    CQvRecord::OnDetach(bClosingOrReplaying);
}

BOOL CKombQvRec::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    if (nFieldId == fldType && (dwFlags & (QVP_PASTEROWS | QVP_USERENTRY))) {
        // The new type is taken from the incoming value when that is an int, since the field may
        // still hold the old one.
        const int nType = (dwFlags & QVV_INT) && pValue ? *static_cast<const int*>(pValue) : GetType();
        // Validation can run both before and after the store. On a change from ultimate to
        // serviceability the first call moves the results and notes the type; the second finds it
        // equal and moves nothing.
        if (nType != m_nMovedType) {
            if (CTekKjoringRec* pRun = GetRunRecord())
                pRun->ChangeCombinationTypeOfMembers(this, nType, -1);
            m_nMovedType = nType;
        }
    }
    return CQvRecord::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}

// Combining.

int CKombQvRec::Calculate(int nPass)
{
    // Passes on only the largest factor and, for a load case, the criterion.
    return AddEntries(nPass, false);
}

int CKombQvRec::CalculateEntries(int nPass)
{
    // Passes on the entry itself, so the receivers can also use its smallest factor and psi.
    return AddEntries(nPass, true);
}

int CKombQvRec::AddEntries(int nPass, bool bWholeEntries)
{
    // Must come before the loop, or the entries would add to the results of the previous
    // calculation.
    ResetResults();
    CTekKjoringRec* pRun = GetRunRecord();
    // Without a run there is nothing to combine, which counts as success here, while the
    // forwarding methods below answer 0.
    if (!pRun)
        return 1;
    for (CQvRecord* pRecord : RecordsOf(m_lists.Find(QVL_ENTRIES))) {
        auto* pEntry = dynamic_cast<CEnkKombQvRec*>(pRecord);
        if (!pEntry)
            continue;
        float factor = 0;
        int nKind = 0;
        CLastQvRec* pLoadCase = pEntry->GetEntry(factor, nKind);
        // A load case can stand for another combination; that combination is then added in its
        // place.
        CKombQvRec* pNested = pLoadCase ? pLoadCase->GetRefKombinasjon(nKind) : nullptr;
        int nAccepted = 0;
        if (bWholeEntries)
            nAccepted = pNested ? pRun->AddCombinationEntryToCombination(this, pNested, pEntry, nPass)
                                : pRun->AddLoadCaseEntryToCombination(this, pLoadCase, pEntry, nPass);
        else
            nAccepted = pNested ? pRun->AddCombinationToCombination(this, pNested, factor, nPass)
                                : pRun->AddLoadCaseToCombination(this, pLoadCase, nKind, factor, nPass);
        // Entries already added are not taken back, so after a 0 the results cover only part of
        // the combination.
        if (!nAccepted)
            return 0;
    }
    return 1;
}

void CKombQvRec::ResetResults()
{
    if (CTekKjoringRec* pRun = GetRunRecord())
        pRun->ResetCombinationResults(this, -1);
}

int CKombQvRec::AddCombinationToCombination(CKombQvRec* pNested, float factor, int nPass)
{
    CTekKjoringRec* pRun = GetRunRecord();
    // The 0 without a run reads as a refusal to the caller.
    return pRun ? pRun->AddCombinationToCombination(this, pNested, factor, nPass) : 0;
}

int CKombQvRec::AddLoadCaseToCombination(CLastQvRec* pLoadCase, int nEntryKind, float factor, int nPass)
{
    CTekKjoringRec* pRun = GetRunRecord();
    return pRun ? pRun->AddLoadCaseToCombination(this, pLoadCase, nEntryKind, factor, nPass) : 0;
}

int CKombQvRec::AddCombinationEntryToCombination(CKombQvRec* pNested, CEnkKombQvRec* pEntry, int nPass)
{
    CTekKjoringRec* pRun = GetRunRecord();
    return pRun ? pRun->AddCombinationEntryToCombination(this, pNested, pEntry, nPass) : 0;
}

int CKombQvRec::AddLoadCaseEntryToCombination(CLastQvRec* pLoadCase, CEnkKombQvRec* pEntry, int nPass)
{
    CTekKjoringRec* pRun = GetRunRecord();
    return pRun ? pRun->AddLoadCaseEntryToCombination(this, pLoadCase, pEntry, nPass) : 0;
}

int CKombQvRec::ResolveEntry(int nValue)
{
    CTekKjoringRec* pRun = GetRunRecord();
    return pRun ? pRun->ResolveCombinationPointer(this, nValue) : 0;
}

int CKombQvRec::QueryA(int a, int b, int c)
{
    CTekKjoringRec* pRun = GetRunRecord();
    return pRun ? pRun->CombinationQueryA(this, a, b, c) : 0;
}

int CKombQvRec::QueryB()
{
    CTekKjoringRec* pRun = GetRunRecord();
    return pRun ? pRun->CombinationQueryB(this) : 0;
}

int CKombQvRec::CheckEntries()
{
    // The first fault in list order is the answer: if entry 2 has crossed factors and entry 3 no
    // load case, the result is -2. An empty list gives 0.
    for (CQvRecord* pRecord : RecordsOf(m_lists.Find(QVL_ENTRIES)))
        if (auto* pEntry = dynamic_cast<CEnkKombQvRec*>(pRecord))
            if (const int nFault = pEntry->CheckEntry())
                return nFault;
    return 0;
}
