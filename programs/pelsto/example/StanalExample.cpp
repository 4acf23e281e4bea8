/*
 * Builds one fixed run through the records a user would edit and calculates it at once. The
 * profile and material are set first, then the member's lengths and checks, the force sets and the
 * kind of calculation. Each step that can be refused ends the work with FALSE, leaving the
 * document as far as it was filled, so a caller should save only after TRUE.
 */
#include "programs/pelsto/example/StanalExample.h"

#include "framework/records/QvRecordList.h"
#include "programs/example/ExampleProfil.h"
#include "programs/pelsto/app/QvStalanaDoc.h"
#include "programs/pelsto/model/StaalMatAnalRec.h"
#include "programs/pelsto/model/StalAnalKapSnittRec.h"
#include "programs/pelsto/model/StalAnalStavElem.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "programs/pelsto/model/StalGeomQvInfo.h"
#include "programs/pelsto/model/StanalBerRec.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/tables/ProLibProfil.h"

namespace {

using M = CStalStavQvElem;
using S = CStaalKapSnittRec;

constexpr int kGradeS355 = 3;
constexpr float kLength = 6000.0f;      // mm
constexpr float kFreeLength = 3000.0f;  // mm, braced at mid-span sideways
// The order of the members is the order in which Make reads them into consecutive fields of a
// force set.
struct SForces {
    float n, mz, my, vz, vy; // kN, kNm; tension positive
};
constexpr SForces kSets[] = {
    {-200.0f, 0.0f, 60.0f, 20.0f, 0.0f},
    {-50.0f, 0.0f, 100.0f, 40.0f, 0.0f},
    {100.0f, 8.0f, 40.0f, 10.0f, 2.0f},
};

} // namespace

BOOL CStanalExample::Make(CQvStalanaDoc& rDocument)
{
    CStalAnalyseQvRec* pRun = rDocument.GetRun();
    CProLibProfil* pProfil = FindOpenProfil(kProfil);
    if (!pRun || !pProfil)
        return FALSE;
    CStalGeomQvInfo geometry;
    geometry.SetRootSource(pRun);
    // The geometry needs its run before the profile is applied, since SetRootSource tells it which
    // run to work on.
    if (!geometry.ApplyProfil(pProfil))
        return FALSE;
    if (!pRun->GetMaterial()->PutFieldInt(kGradeS355, QVP_VALIDATEAFTER, nullptr, CStaalMatQvRec::fldGrade))
        return FALSE;

    CStalAnalStavElem* pMember = pRun->GetMember();
    pMember->SetFieldFloat(kLength, CStavQvElem::fldLength);
    for (const int nFieldId : {M::fldBracedBuckling, M::fldFreeBuckling, M::fldLateralBuckling})
        pMember->SetFieldBool(TRUE, nFieldId);
    // The braced length is the full 6000 mm, while the free and lateral-torsional lengths are 3000
    // mm, half the member, because of the bracing at mid-span.
    pMember->SetFieldFloat(kLength, M::fldBracedLength);
    pMember->SetFieldFloat(kFreeLength, M::fldFreeLength);
    pMember->SetFieldFloat(kFreeLength, M::fldLtbLength);

    CQvRecordList* pSets = pRun->GetForceSets();
    for (const SForces& forces : kSets) {
        CQvRecord* pSet = pSets->GetRecordAt(pSets->AddTail());
        if (!pSet)
            return FALSE;
        // The field number starts at fldN and rises by one per value, so my, the third, goes to
        // fldN + 2. The field ids must stay consecutive and in this order: n, mz, my, vz, vy.
        int nFieldId = S::fldN;
        for (const float value : {forces.n, forces.mz, forces.my, forces.vz, forces.vy})
            pSet->SetFieldFloat(value, nFieldId++);
    }
    pRun->GetCalculationChoices()->SetFieldInt(CStanalBerRec::kindElastic, CStanalBerRec::fldKind);
    // The calculation is reached only when the input check passes, and nothing but the answer 1
    // counts as success.
    return pRun->CheckInput(0) && rDocument.CalculateResults() == 1;
}
