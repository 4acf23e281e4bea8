/*
 * Fills a new steel run and calculates it. The order follows the references between the records:
 * the spans need the geometry, the loads point at the span records, and the combination entries
 * point at the load cases. The steps that build records report failure by FALSE or null, and Make
 * stops at the first one, leaving in the document what was entered until then. The print choices
 * and the calculation settings come last, just before the calculation.
 */
#include "programs/kelvra/example/VuraDeelkExample.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "programs/kelvra/app/QvVuradeelkDoc.h"
#include "programs/kelvra/model/FeltValgDimensRec.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/KombValgVuraDeRec.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "programs/kelvra/model/VuraDeUtsRec.h"
#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "steel/geometry/StaalGeomKBList.h"
#include "steel/geometry/StalGeomKBInfo.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "statics/beam/combinations/KombinasjonerKBList.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/loads/LasterKBList.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "steel/app/QvProLibWinApp.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/member/StalStavQvElem.h"

namespace {

// With these flags a value is put as a user's entry, with validation before and after. Make and
// AddSpans test the result for the grade and the span length, so a refused value ends the example.
constexpr DWORD kUserEntry = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY;
constexpr int kGradeS355 = 3;
constexpr int kSpans = 2;
constexpr float kSpanLength = 6000.0f; // mm
constexpr float kLtbLength = 3000.0f;  // mm: braced sideways at mid-span
constexpr float kLiveLoad = 25.0f;     // kN/m
constexpr float kFireTemperature = 450.0f;
constexpr float kFireLiveFactor = 0.5f;
// A load's direction: downwards.
constexpr int kDownwards = 2;
// An entry's kind: permanent, variable.
constexpr int kPermanent = 0;
constexpr int kVariable = 1;

BOOL AddSpans(CStaalBjelkeQvRec& run, CProLibProfil* pProfil)
{
    auto* pGeometries = dynamic_cast<CStaalGeomKBList*>(run.List(QVL_GEOMETRIES));
    if (!pGeometries)
        return FALSE;
    pGeometries->NewGeometry();
    CStalGeomKBInfo geometry;
    // The geometry just added is taken to be the last in the list, at GetCount() - 1.
    geometry.SetRecord(dynamic_cast<CStalGeomKBRec*>(pGeometries->GetAt(pGeometries->GetCount() - 1)));
    if (!geometry.ApplyProfil(pProfil))
        return FALSE;
    // Looked up again after ApplyProfil, so that the spans get the record the list holds at that
    // place now.
    auto* pGeometry = dynamic_cast<CStalGeomKBRec*>(pGeometries->GetAt(pGeometries->GetCount() - 1));
    CQvRecordList* pMembers = run.List(QVL_MEMBERS);
    for (int i = 0; i < kSpans; ++i) {
        // AddTail returns a position, which GetRecordAt turns into the record. A failure in the
        // second span leaves the first one in the list.
        auto* pSpan = dynamic_cast<CStavQvElem*>(pMembers->GetRecordAt(pMembers->AddTail()));
        if (!pSpan || !pSpan->PutFieldFloat(kSpanLength, kUserEntry, nullptr, CStavQvElem::fldLength))
            return FALSE;
        // Both spans refer to the same geometry record, so a later change of its section applies
        // to both.
        pSpan->SetAvsnittGeometri(pGeometry, FALSE);
        pSpan->PutFieldFloat(kLtbLength, kUserEntry, nullptr, CStalStavQvElem::fldLtbLength);
    }
    return TRUE;
}

// The self-weight and the live load on every span, the live load dominant.
CLastKBRec* AddLoadCases(CStaalBjelkeQvRec& run)
{
    auto* pCases = dynamic_cast<CLasterKBList*>(run.List(QVL_LOADCASES));
    if (!pCases || !pCases->AddSelfWeight())
        return nullptr;
    // The self-weight is expected at index 0; AddCombinations fetches it from the same place, so
    // no case may be put before it.
    pCases->GetAt(0)->SetFieldInt(CLastKBRec::categorySelfWeight, CLastKBRec::fldCategory);
    auto* pLive = dynamic_cast<CLastKBRec*>(pCases->GetRecordAt(pCases->AddTail()));
    if (!pLive)
        return nullptr;
    pLive->SetFieldString("Nyttelast", CLastQvRec::fldName);
    pLive->SetFieldInt(CLastKBRec::categoryB, CLastKBRec::fldCategory);
    pLive->SetFieldBool(TRUE, CLastKBRec::fldDominant);
    CQvRecordList* pLoads = pLive->GetChildListById(QVL_SINGLELOADS);
    CQvRecordList* pMembers = run.List(QVL_MEMBERS);
    // One uniform load for each member already in the run. Before AddSpans the list of a run
    // without members would give a live load case with no loads. At 25 kN/m, a 6 m span carries
    // 150 kN.
    for (int i = 0; i < pMembers->GetCount(); ++i) {
        CQvRecord* pLoad =
            pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(CEnkLastQvRec::kindUniform)));
        pLoad->SetFieldRecord(pMembers->GetAt(i), CEnkLastQvRec::fldMember);
        pLoad->SetFieldFloat(0.0f, CEnkLastQvRec::fldPosition);
        pLoad->SetFieldFloat(kLiveLoad, CEnkLastQvRec::fldValue);
        pLoad->SetFieldInt(kDownwards, CEnkLastQvRec::fldDirection);
    }
    return pLive;
}

void AddEntry(CKombQvRec& combination, CQvRecord* pCase, int nKind, float factor)
{
    CQvRecordList* pEntries = combination.GetChildListById(QVL_ENTRIES);
    CQvRecord* pEntry = pEntries->GetRecordAt(pEntries->AddTail());
    pEntry->SetFieldRecord(pCase, CEnkKombQvRec::fldLoadCase);
    pEntry->SetFieldInt(nKind, CEnkKombQvRec::fldKind);
    // Equal largest and smallest factors fix the load's share, and a psi of 1.0 leaves it
    // unreduced. In the fire combination the live load enters as 25 x 0.5 = 12.5 kN/m.
    pEntry->SetFieldFloat(factor, CEnkKombQvRec::fldMaxFactor);
    pEntry->SetFieldFloat(factor, CEnkKombQvRec::fldMinFactor);
    pEntry->SetFieldFloat(1.0f, CEnkKombQvRec::fldPsi);
}

// The generated combinations of both limit states, then the fire.
BOOL AddCombinations(CStaalBjelkeQvRec& run, CLastKBRec& live)
{
    // Each generator has to give at least one combination. The tests run from left to right, so
    // the serviceability combinations are not generated when the ultimate ones fail.
    auto* pCombinations = dynamic_cast<CKombinasjonerKBList*>(run.List(QVL_COMBINATIONS));
    if (!pCombinations || pCombinations->GenerateBruddKombinasjoner(FALSE) < 1
        || pCombinations->GenerateBrukKombinasjoner(FALSE) < 1)
        return FALSE;
    // The cast is needed for the temperature, a field of the steel program's own combination
    // class.
    auto* pFire = dynamic_cast<CKombStlBjRec*>(pCombinations->GetRecordAt(pCombinations->AddTail()));
    if (!pFire)
        return FALSE;
    pFire->SetFieldInt(QV_COMB_FIRE, CKombQvRec::fldType);
    pFire->SetFieldString("Brann", CKombQvRec::fldName);
    pFire->SetFieldFloat(kFireTemperature, CKombStlBjRec::fldTemperature);
    AddEntry(*pFire, run.List(QVL_LOADCASES)->GetAt(0), kPermanent, 1.0f);
    AddEntry(*pFire, &live, kVariable, kFireLiveFactor);
    return TRUE;
}

// Every part of the printout, every check of every combination and the
// stresses of every span.
void ChooseEverything(CStaalBjelkeQvRec& run)
{
    CStaBjeUtsRec* pContents = run.GetPrintSettings();
    if (!pContents)
        return;
    // The field numbers from 0 up to kChoiceCount are switched on, except the three that are not
    // choices to set here.
    for (int nField = 0; nField < CStaBjeUtsRec::kChoiceCount; ++nField)
        if (nField != CStaBjeUtsRec::fldCombination && nField != CStaBjeUtsRec::fldUnused11
            && nField != CStaBjeUtsRec::fldUnused13)
            pContents->SetFieldBool(TRUE, nField);
    pContents->SetFieldBool(TRUE, CVuraDeUtsRec::fldMaxUtilisations);
    CQvRecordList* pChoices = pContents->GetChildListById(QVL_COMBCHOICES);
    for (int i = 0; pChoices && i < pChoices->GetCount(); ++i) {
        CQvRecord* pChoice = pChoices->GetAt(i);
        // Runs from the first choice of the base record to the last one of the steel record, which
        // relies on their field numbers following on from each other.
        for (int nField = CKombValgRec::fldFirstChoice; nField <= CKombValgVuraDeRec::fldPlakne; ++nField)
            pChoice->SetFieldBool(TRUE, nField);
        CQvRecordList* pSpans = pChoice->GetChildListById(QVL_SPANCHOICES);
        for (int n = 0; pSpans && n < pSpans->GetCount(); ++n)
            pSpans->GetAt(n)->SetFieldBool(TRUE, CFeltValgDimensRec::fldStresses);
    }
}

} // namespace

BOOL CVuraDeelkExample::Make(CQvVuradeelkDoc& rDocument)
{
    CStaalBjelkeQvRec* pRun = rDocument.GetSteelRun();
    CQvProLibWinApp* pApp = CQvProLibWinApp::GetProLibApp();
    // Only open tables are searched, so the profile table has to be opened before Make is called;
    // otherwise Make returns FALSE with the run untouched.
    CProLibProfil* pProfil = pApp ? pApp->FindOpenProfilByName(kProfil) : nullptr;
    if (!pRun || !pProfil || pRun->GetProgramKind() != EProgramKind::steel)
        return FALSE;
    if (!pRun->GetMaterial()->PutFieldInt(kGradeS355, kUserEntry, nullptr, CStaalMatQvRec::fldGrade))
        return FALSE;
    if (!AddSpans(*pRun, pProfil))
        return FALSE;
    CLastKBRec* pLive = AddLoadCases(*pRun);
    if (!pLive || !AddCombinations(*pRun, *pLive))
        return FALSE;
    ChooseEverything(*pRun);
    auto* pOptions = dynamic_cast<CVuraDeeBerRec*>(rDocument.GetCalcSettings());
    if (!pOptions)
        return FALSE;
    // Must precede the calculation, because the test below also demands steel results.
    pOptions->SetSteelCheck(TRUE, TRUE);
    // A nonzero result is not enough: a calculation that ends without the kDesignResults bit
    // counts as failed too.
    return rDocument.CalculateResults() != 0
           && (rDocument.GetCalcStatus() & CQmtDocument::kDesignResults) != 0;
}
