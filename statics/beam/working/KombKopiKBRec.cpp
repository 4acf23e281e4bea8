/*
 * Sets up a combination that stands in for one of the model with a single entry. Attaching and
 * detaching go straight to CQvRecord, past what CKombQvRec does of its own.
 */
#include "statics/beam/working/KombKopiKBRec.h"

#include "framework/records/QvRecordList.h"
#include "statics/model/loads/EnkKombQvRec.h"

IMPLEMENT_SERIAL(CKombKopiKBRec, CKombQvRec, VERSIONABLE_SCHEMA | 510)

void CKombKopiKBRec::OnAttach(BOOL bLoadingOrReplaying)
{
    CQvRecord::OnAttach(bLoadingOrReplaying);
}

void CKombKopiKBRec::OnDetach(BOOL bClosingOrReplaying)
{
    CQvRecord::OnDetach(bClosingOrReplaying);
}

BOOL CKombKopiKBRec::InitFrom(CKombQvRec* pCombination, CQvRecord* pWorkingLoadCase)
{
    // Set before the checks, so GetKombinasjon answers the given combination even when FALSE is
    // returned.
    m_pCombination = pCombination;
    CQvRecordList* pEntries = GetChildListById(QVL_ENTRIES);
    if (!pCombination || !pEntries)
        return FALSE;
    SetFieldInt(pCombination->GetType(), fldType);
    SetFieldString(pCombination->GetFieldString(fldName), fldName);
    CQvRecord* pEntry = pEntries->GetRecordAt(pEntries->AddTail());
    if (!pEntry)
        return FALSE;
    pEntry->SetFieldRecord(pWorkingLoadCase, CEnkKombQvRec::fldLoadCase);
    pEntry->SetFieldInt(CEnkKombQvRec::kindPermanent, CEnkKombQvRec::fldKind);
    // The loads of the working load case are factored already; any other factor here would scale
    // them a second time.
    for (const int nFactor : {CEnkKombQvRec::fldMaxFactor, CEnkKombQvRec::fldMinFactor, CEnkKombQvRec::fldPsi})
        pEntry->SetFieldFloat(1.0f, nFactor);
    return TRUE;
}
