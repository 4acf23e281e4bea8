/*
 * Builds one worked example in a steel run that already exists: material, cross-section geometry,
 * three members, end node, load cases, combinations, then calculation settings. Each stage looks
 * up records the earlier ones made, so the order is part of the logic: members need the geometry,
 * loads need the members, and combinations need the load cases. The helpers reach everything
 * through the run's lists, which are the only state they share. Each stage that can be refused
 * stops the build at once, and the calculation comes last.
 */
#include "programs/dunmar/example/DunmarExample.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "programs/kelvra/app/QvVuradeelkDoc.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "steel/geometry/StaalGeomKBList.h"
#include "steel/geometry/StalGeomKBInfo.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/spans/StavKBList.h"
#include "statics/model/GenMatQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "steel/app/QvProLibWinApp.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/member/StalStavQvElem.h"

namespace {

// Passed with the PutField calls, whose result is tested so that a refused value ends the build.
// Values written with SetField carry no such flags and are not tested.
constexpr DWORD kUser = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY;
constexpr int kGradeS355 = 3;
constexpr float kModulus = 210000.0f;     // MPa
constexpr float kShearModulus = 80000.0f; // MPa
constexpr float kGammaM = 1.10f;
// One member is added per entry, in this order. The cantilever has to stay last, because the last
// node of the run is the one turned into its end.
constexpr float kSpans[] = {6000.0f, 6000.0f, 1500.0f}; // mm, the last a cantilever
constexpr float kPermanent = 4.0f;                     // kN/m
constexpr float kLive = 8.0f;                          // kN/m
constexpr int kDownwards = 2;

// A load case of a uniform load on every span.
CLastKBRec* AddUniformLoadCase(CStaalBjelkeQvRec& run, const char* pszName, float q)
{
    // Loads are made only for members already in the list at the time of the call, so the spans
    // have to be in place first.
    CQvRecordList* pCases = run.List(QVL_LOADCASES);
    CQvRecordList* pMembers = run.List(QVL_MEMBERS);
    auto* pCase = dynamic_cast<CLastKBRec*>(pCases->GetRecordAt(pCases->AddTail()));
    // A record of another type gives null here, which the caller must test before it puts the case
    // in a combination.
    if (!pCase)
        return nullptr;
    pCase->SetFieldString(pszName, CLastQvRec::fldName);
    CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
    for (int i = 0; i < pMembers->GetCount(); ++i) {
        CQvRecord* pLoad =
            pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(CEnkLastQvRec::kindUniform)));
        // The load refers to its span by record, so this must be the member as it stands after its
        // geometry has been assigned.
        pLoad->SetFieldRecord(pMembers->GetAt(i), CEnkLastQvRec::fldMember);
        pLoad->SetFieldFloat(q, CEnkLastQvRec::fldValue);
        pLoad->SetFieldInt(kDownwards, CEnkLastQvRec::fldDirection);
    }
    return pCase;
}

// One row of a combination. The load case is only pointed to; its record stays in the run's load
// case list.
struct SEntry {
    CLastKBRec* pCase;
    int nKind;
    float maxFactor;
    float minFactor;
};

// Appends the combination first and then fills its own list of entries, one per row, in the order
// given. The load cases must be non-null, which Make checks beforehand.
void AddCombination(CStaalBjelkeQvRec& run, int nType, const char* pszName, std::initializer_list<SEntry> entries)
{
    CQvRecordList* pCombinations = run.List(QVL_COMBINATIONS);
    CQvRecord* pCombination = pCombinations->GetRecordAt(pCombinations->AddTail());
    pCombination->SetFieldInt(nType, CKombQvRec::fldType);
    pCombination->SetFieldString(pszName, CKombQvRec::fldName);
    CQvRecordList* pEntries = pCombination->GetChildListById(QVL_ENTRIES);
    for (const SEntry& entry : entries) {
        CQvRecord* pEntry = pEntries->GetRecordAt(pEntries->AddTail());
        pEntry->SetFieldRecord(entry.pCase, CEnkKombQvRec::fldLoadCase);
        pEntry->SetFieldInt(entry.nKind, CEnkKombQvRec::fldKind);
        pEntry->SetFieldFloat(entry.maxFactor, CEnkKombQvRec::fldMaxFactor);
        pEntry->SetFieldFloat(entry.minFactor, CEnkKombQvRec::fldMinFactor);
        // With psi at 1.0 in every entry, only the maximum and minimum factors tell the entries
        // apart.
        pEntry->SetFieldFloat(1.0f, CEnkKombQvRec::fldPsi);
    }
}

} // namespace

// Nothing is undone when a later step fails: records added so far stay in the document. The
// example tool saves only after TRUE, so a half-filled run is not written out.
BOOL CDunmarExample::Make(CQvVuradeelkDoc& rDocument)
{
    CStaalBjelkeQvRec* pRun = rDocument.GetSteelRun();
    CQvProLibWinApp* pApp = CQvProLibWinApp::GetProLibApp();
    CProLibProfil* pProfil = pApp ? pApp->FindOpenProfilByName(kProfil) : nullptr;
    // These tests come before the first change, so a missing profile or a run of another kind
    // leaves the document as it was.
    if (!pRun || !pProfil || pRun->GetProgramKind() != EProgramKind::steel)
        return FALSE;
    CGenMatQvRec* pSteel = pRun->GetMaterial();
    if (!pSteel || !pSteel->PutFieldInt(kGradeS355, kUser, nullptr, CStaalMatQvRec::fldGrade))
        return FALSE;
    // Written after the grade, so these constants are the values that stand whatever the grade
    // entry may have set.
    pSteel->SetFieldFloat(kModulus, CGenMatQvRec::fldModulus);
    pSteel->SetFieldFloat(kShearModulus, CStaalMatQvRec::fldShearModulus);
    pSteel->SetFieldFloat(kGammaM, CStaalMatQvRec::fldGammaM);

    auto* pGeometries = dynamic_cast<CStaalGeomKBList*>(pRun->List(QVL_GEOMETRIES));
    auto* pMembers = dynamic_cast<CStavKBList*>(pRun->List(QVL_MEMBERS));
    if (!pGeometries || !pMembers)
        return FALSE;
    pGeometries->NewGeometry();
    // The position is kept rather than a pointer, since it still finds the geometry after its
    // record has been replaced.
    const int nGeometry = pGeometries->GetCount() - 1;
    CStalGeomKBInfo geometry;
    geometry.SetRecord(dynamic_cast<CStalGeomKBRec*>(pGeometries->GetAt(nGeometry)));
    // The profile's shape may replace the record: it is taken afterwards.
    if (!geometry.ApplyProfil(pProfil))
        return FALSE;
    auto* pGeometry = dynamic_cast<CStalGeomKBRec*>(pGeometries->GetAt(nGeometry));
    if (!pGeometry)
        return FALSE;
    for (const float length : kSpans) {
        auto* pAdded = dynamic_cast<CStavQvElem*>(pMembers->GetRecordAt(pMembers->AddTail()));
        // Kept for the same reason as the geometry's position: pAdded must not be used once the
        // geometry has been assigned.
        const int nSpan = pMembers->GetCount() - 1;
        if (!pAdded || !pAdded->PutFieldFloat(length, kUser, nullptr, CStavQvElem::fldLength))
            return FALSE;
        // The geometry's kind may replace the member: it is taken afterwards.
        pMembers->AssignMember(pAdded, pGeometry);
        // The length for lateral torsional buckling is a field of the steel member type, so a
        // member that is not of that type by now ends the build.
        auto* pSpan = dynamic_cast<CStalStavQvElem*>(pMembers->GetAt(nSpan));
        if (!pSpan)
            return FALSE;
        // The floor holds the beam sideways.
        pSpan->SetFieldFloat(0.0f, CStalStavQvElem::fldLtbLength);
    }
    // The last node is the far end of the 1500 mm span, and it can be found this way only after
    // all spans have been added.
    CQvRecordList* pNodes = pRun->List(QVL_NODES);
    CQvRecord* pEnd = pNodes->GetAt(pNodes->GetCount() - 1);
    if (!pEnd || !pEnd->PutFieldInt(CKnuteOpplKBElem::kindCantilever, kUser, nullptr, CKnuteOpplKBElem::fldKind))
        return FALSE;

    CLastKBRec* pPermanent = AddUniformLoadCase(*pRun, "Egenlast", kPermanent);
    CLastKBRec* pLive = AddUniformLoadCase(*pRun, "Nyttelast", kLive);
    if (!pPermanent || !pLive)
        return FALSE;
    // The live load may act on some spans and be absent on others. A loaded span gets 1.2 · 4 +
    // 1.5 · 8 = 16.8 kN/m, while the minimum factors leave 1.0 · 4 + 0 · 8 = 4 kN/m.
    AddCombination(*pRun, QV_COMB_ULTIMATE, "Brudd",
                   {{pPermanent, CEnkKombQvRec::kindPermanent, 1.2f, 1.0f},
                    {pLive, CEnkKombQvRec::kindVariableSpanwise, 1.5f, 0.0f}});
    // The same two cases without load increase: at most 4 + 8 = 12 kN/m on a span, at least 4
    // kN/m.
    AddCombination(*pRun, QV_COMB_SERVICEABILITY, "Bruks",
                   {{pPermanent, CEnkKombQvRec::kindPermanent, 1.0f, 1.0f},
                    {pLive, CEnkKombQvRec::kindVariableSpanwise, 1.0f, 0.0f}});

    auto* pOptions = dynamic_cast<CVuraDeeBerRec*>(pRun->List(QVL_CALCSETTINGS)->GetAt(0));
    if (!pOptions)
        return FALSE;
    pOptions->SetSteelCheck(TRUE, FALSE);
    pOptions->SetDisplacements(TRUE);
    return rDocument.CalculateResults() != 0;
}
