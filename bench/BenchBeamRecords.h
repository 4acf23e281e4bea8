#pragma once
// The records the steel-beam benchmarks build their beams of: a load case
// of a downward uniform load on every span, a combination's entry, and the
// library profile a geometry ended on.

#include "framework/records/QvRecordList.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "steel/tables/ProLibProfil.h"

// A load case of the name with a downward uniform load q (kN/m) on every
// span of the run.
inline CLastKBRec* AddUniformLoadCase(CQvRecord* pRun, const char* pszName, float q)
{
    CQvRecordList* pCases = pRun->GetChildListById(QVL_LOADCASES);
    auto* pCase = static_cast<CLastKBRec*>(pCases->GetRecordAt(pCases->AddTail()));
    pCase->SetFieldString(pszName, CLastQvRec::fldName);
    CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
    CQvRecordList* pSpans = pRun->GetChildListById(QVL_MEMBERS);
    for (int i = 0; i < pSpans->GetCount(); ++i) {
        CQvRecord* pLoad = pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(CEnkLastQvRec::kindUniform)));
        pLoad->SetFieldRecord(pSpans->GetAt(i), CEnkLastQvRec::fldMember);
        pLoad->SetFieldFloat(q, CEnkLastQvRec::fldValue);
        pLoad->SetFieldInt(2, CEnkLastQvRec::fldDirection);
    }
    return pCase;
}

// An entry of the load case in the combination, of the kind and the factors.
inline void AddCombinationEntry(CKombQvRec* pCombination, CLastKBRec* pCase, int nKind, float maxFactor,
                                float minFactor)
{
    CQvRecordList* pEntries = pCombination->GetChildListById(QVL_ENTRIES);
    CQvRecord* pEntry = pEntries->GetRecordAt(pEntries->AddTail());
    pEntry->SetFieldRecord(pCase, CEnkKombQvRec::fldLoadCase);
    pEntry->SetFieldInt(nKind, CEnkKombQvRec::fldKind);
    pEntry->SetFieldFloat(maxFactor, CEnkKombQvRec::fldMaxFactor);
    pEntry->SetFieldFloat(minFactor, CEnkKombQvRec::fldMinFactor);
    pEntry->SetFieldFloat(1.0f, CEnkKombQvRec::fldPsi);
}

// The library profile whose run copy the geometry links.
inline CProLibProfil* ProfilOf(CStalGeomKBRec* pGeometry)
{
    auto* pCopy = dynamic_cast<CProLibProfil*>(pGeometry->GetFieldRecord(CStalGeomKBRec::fldProfil));
    return pCopy ? pCopy->FindLibraryProfil() : nullptr;
}
