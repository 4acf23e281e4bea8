/*
 * Builds a beam by appending records to the run's lists and writing their fields, with no form or
 * window involved. Each helper except the entry and the ready-made beam returns the record it
 * appended, and the next step takes it as an argument: a load case and a combination are joined by
 * an entry that points at the case. Spans have to come first, because a load case gets its loads
 * from the spans in the list at the time of the call.
 */
#include "tests/programs/kelvra/SteelRunInput.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/loads/KombQvRec.h"

namespace {

// A load's direction: downwards.
constexpr int kDownwards = 2;

} // namespace

namespace steelinput {

CStavQvElem* AppendSpan(CStatBjelkQvRec& run, float length, CTGeomQvRec* pGeometry)
{
    CQvRecordList* pList = run.List(QVL_MEMBERS);
    auto* pSpan = dynamic_cast<CStavQvElem*>(pList->GetRecordAt(pList->AddTail()));
    pSpan->PutFieldFloat(length, kTyped, nullptr, CStavQvElem::fldLength);
    // Null leaves the span with whatever geometry the append gave it.
    if (pGeometry)
        pSpan->SetAvsnittGeometri(pGeometry, FALSE);
    return pSpan;
}

CLastKBRec* AddUniformLoadCase(CStatBjelkQvRec& run, const char* pszName, float q)
{
    CQvRecordList* pCases = run.List(QVL_LOADCASES);
    CQvRecordList* pSpans = run.List(QVL_MEMBERS);
    auto* pCase = dynamic_cast<CLastKBRec*>(pCases->GetRecordAt(pCases->AddTail()));
    pCase->PutFieldString(pszName, kTyped, nullptr, CLastQvRec::fldName);
    CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
    // One load record for each span present now: three spans give three loads, no spans a case
    // without loads. A span appended afterwards gets nothing from this case.
    for (int i = 0; i < pSpans->GetCount(); ++i) {
        CQvRecord* pLoad =
            pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(CEnkLastQvRec::kindUniform)));
        pLoad->SetFieldRecord(pSpans->GetAt(i), CEnkLastQvRec::fldMember);
        pLoad->SetFieldFloat(0.0f, CEnkLastQvRec::fldPosition);
        pLoad->SetFieldFloat(q, CEnkLastQvRec::fldValue);
        pLoad->SetFieldInt(kDownwards, CEnkLastQvRec::fldDirection);
    }
    return pCase;
}

CKombQvRec* AddCombination(CStatBjelkQvRec& run, int nType, const char* pszName)
{
    CQvRecordList* pList = run.List(QVL_COMBINATIONS);
    auto* pCombination = dynamic_cast<CKombQvRec*>(pList->GetRecordAt(pList->AddTail()));
    pCombination->SetFieldInt(nType, CKombQvRec::fldType);
    pCombination->PutFieldString(pszName, kTyped, nullptr, CKombQvRec::fldName);
    return pCombination;
}

// The entry refers to the case record itself, so the case must already exist. Psi is fixed at 1.
void AddEntry(CKombQvRec* pCombination, CLastKBRec* pCase, int nKind, float maxFactor, float minFactor)
{
    CQvRecordList* pEntries = pCombination->GetChildListById(QVL_ENTRIES);
    CQvRecord* pEntry = pEntries->GetRecordAt(pEntries->AddTail());
    pEntry->SetFieldRecord(pCase, CEnkKombQvRec::fldLoadCase);
    pEntry->SetFieldInt(nKind, CEnkKombQvRec::fldKind);
    pEntry->SetFieldFloat(maxFactor, CEnkKombQvRec::fldMaxFactor);
    pEntry->SetFieldFloat(minFactor, CEnkKombQvRec::fldMinFactor);
    pEntry->SetFieldFloat(1.0f, CEnkKombQvRec::fldPsi);
}

void AddTwoLoadedSpans(CStatBjelkQvRec& run, CTGeomQvRec* pGeometry)
{
    for (int n = 0; n < 2; ++n)
        AppendSpan(run, 6000.0f, pGeometry);
    // Comes after both spans, so both are loaded. With the factor 1.5 as maximum and minimum
    // alike, the combination carries 1.5 x 20 = 30 kN/m on each.
    CLastKBRec* pCase = AddUniformLoadCase(run, "Nyttelast", 20.0f);
    AddEntry(AddCombination(run, QV_COMB_ULTIMATE, "Brudd"), pCase, CEnkKombQvRec::kindPermanent, 1.5f, 1.5f);
}

} // namespace steelinput
