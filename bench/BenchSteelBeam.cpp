/*
 * Assembles a steel beam run record by record, so that a benchmark can calculate it without a user
 * interface. The constructor sets up the run, then geometries come before the members that use
 * them, and members before the load cases that load them. Combinations come last, as their entries
 * point to load cases. The returned pointers refer to records in the run's lists and serve as
 * arguments to the later calls.
 */
#include "bench/BenchSteelBeam.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "programs/steelgeom/StaalGeomKBList.h"
#include "programs/steelgeom/StalGeomKBInfo.h"
#include "programs/steelgeom/StalGeomKBRec.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/tables/ProLibProfil.h"

namespace {

// Passed with the steel grade and the member length, which go in through PutField with validation
// before and after; the other fields here are set directly.
constexpr int kUserEntry = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER;

} // namespace

// The root record is initialised before its program kind and material are set, so these choices
// are made on top of the new run's defaults.
CBenchSteelBeam::CBenchSteelBeam()
{
    SetRootRecord(run = new CStaalBjelkeQvRec);
    run->OnInitNew();
    SetWarningsOn(FALSE);
    run->SetProgramKind(CStaalBjelkeQvRec::kindSteel);
    run->GetMaterial()->PutFieldInt(3, kUserEntry, nullptr, CStaalMatQvRec::fldGrade);
}

// NewGeometry on the list is called without using a result, so the new record is fetched as the
// last in the list. The profile is then applied through CStalGeomKBInfo, the same route the design
// cycle uses to put final profiles on a beam.
CStalGeomKBRec* CBenchSteelBeam::NewGeometry(CProLibProfil* pProfil)
{
    auto* pGeometries = static_cast<CStaalGeomKBList*>(run->GetChildListById(QVL_GEOMETRIES));
    pGeometries->NewGeometry();
    auto* pGeometry = static_cast<CStalGeomKBRec*>(pGeometries->GetAt(pGeometries->GetCount() - 1));
    CStalGeomKBInfo info;
    info.SetRecord(pGeometry);
    info.ApplyProfil(pProfil);
    return pGeometry;
}

// Counts in list order, which is not tied to members: if two members share one geometry,
// Geometry(1) is not the second member's. Callers that loop to MemberCount need one geometry for
// each member.
CStalGeomKBRec* CBenchSteelBeam::Geometry(int nIndex)
{
    return static_cast<CStalGeomKBRec*>(run->GetChildListById(QVL_GEOMETRIES)->GetAt(nIndex));
}

CStavQvElem* CBenchSteelBeam::AddMember(float length, CStalGeomKBRec* pGeometry)
{
    CQvRecordList* pMembers = run->GetChildListById(QVL_MEMBERS);
    auto* pMember = static_cast<CStavQvElem*>(pMembers->GetRecordAt(pMembers->AddTail()));
    pMember->PutFieldFloat(length, kUserEntry, nullptr, CStavQvElem::fldLength);
    pMember->SetAvsnittGeometri(pGeometry, FALSE);
    return pMember;
}

int CBenchSteelBeam::MemberCount()
{
    return run->GetChildListById(QVL_MEMBERS)->GetCount();
}

// Loads are created for the members present at the time of the call; a member added later gets
// none from this case. With three members, a nonzero normal force and nNormalForces = 2, the list
// holds uniform, normal, uniform, normal, uniform.
CLastKBRec* CBenchSteelBeam::AddLoadCase(const char* pszName, float q, float normalForce, int nNormalForces)
{
    CQvRecordList* pCases = run->GetChildListById(QVL_LOADCASES);
    auto* pCase = static_cast<CLastKBRec*>(pCases->GetRecordAt(pCases->AddTail()));
    pCase->SetFieldString(pszName, CLastQvRec::fldName);
    CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
    CQvRecordList* pMembers = run->GetChildListById(QVL_MEMBERS);
    for (int i = 0; i < pMembers->GetCount(); ++i) {
        CQvRecord* pLoad =
            pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(CEnkLastQvRec::kindUniform)));
        pLoad->SetFieldRecord(pMembers->GetAt(i), CEnkLastQvRec::fldMember);
        pLoad->SetFieldFloat(q, CEnkLastQvRec::fldValue);
        pLoad->SetFieldInt(2, CEnkLastQvRec::fldDirection);
        // A zero force adds no record at all, whatever the count; a count above the number of
        // members simply loads them all.
        if (normalForce == 0.0f || i >= nNormalForces)
            continue;
        CQvRecord* pNormal =
            pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(CEnkLastQvRec::kindNormalForce)));
        pNormal->SetFieldRecord(pMembers->GetAt(i), CEnkLastQvRec::fldMember);
        pNormal->SetFieldFloat(150.0f, CEnkLastQvRec::fldPosition);
        pNormal->SetFieldFloat(normalForce, CEnkLastQvRec::fldValue);
        // Direction 1 goes with the normal force, where the uniform load above uses 2 for
        // downwards.
        pNormal->SetFieldInt(1, CEnkLastQvRec::fldDirection);
    }
    return pCase;
}

// The combination starts without entries of its own making; each load case is brought in by a call
// to AddEntry.
CKombQvRec* CBenchSteelBeam::AddCombination(int nType, const std::string& name)
{
    CQvRecordList* pList = run->GetChildListById(QVL_COMBINATIONS);
    auto* pCombination = static_cast<CKombQvRec*>(pList->GetRecordAt(pList->AddTail()));
    pCombination->SetFieldInt(nType, CKombQvRec::fldType);
    pCombination->SetFieldString(name.c_str(), CKombQvRec::fldName);
    return pCombination;
}

// The entry refers to the load case record itself, so one case can serve several combinations with
// different factors. Psi is fixed at 1, leaving the two given factors unreduced by it.
void CBenchSteelBeam::AddEntry(CKombQvRec* pCombination, CLastKBRec* pCase, int nKind, float maxFactor,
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

CVuraDeeBerRec* CBenchSteelBeam::Options()
{
    return static_cast<CVuraDeeBerRec*>(run->GetChildListById(QVL_CALCSETTINGS)->GetAt(0));
}

// The geometry holds a copy of the profile, while a lookup by index needs the table's own record,
// hence the step through FindLibraryProfil. An empty field, or a record of another type, fails the
// cast and gives null.
CProLibProfil* BenchProfilOf(CStalGeomKBRec* pGeometry)
{
    auto* pCopy = dynamic_cast<CProLibProfil*>(pGeometry->GetFieldRecord(CStalGeomKBRec::fldProfil));
    return pCopy ? pCopy->FindLibraryProfil() : nullptr;
}
