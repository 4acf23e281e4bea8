/*
 * Runs the check of the one member of a cross-section run and afterwards withdraws results that
 * are not numbers. RunCheck stores the calculation kind before it starts the inherited check,
 * because IsPlasticCalculation answers from that field. RefuseSetsOutOfRange reads the result
 * records the check has left under the sets, so it belongs after RunCheck. OnAttach and
 * CreateDefaultChild see to it that the member has a concentrated load of this program's own
 * class.
 */
#include "programs/pelsto/model/StalAnalStavElem.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordInfo.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/StringTable.h"
#include "programs/pelsto/model/StaalMatAnalRec.h"
#include "programs/pelsto/model/StalAnalKonsentrertLast.h"
#include "programs/pelsto/model/StanalFieldSettings.h"
#include "resources/pelsto_resourcesIds.h"
#include "statics/model/StatikkIds.h"
#include "steel/checks/HjorneSpenning.h"
#include "steel/checks/NotComputed.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/checks/StalKapTverrResult.h"

#include <cmath>
#include <string>

IMPLEMENT_SERIAL(CStalAnalStavElem, CStalStavQvElem, VERSIONABLE_SCHEMA | 510)

namespace {

// Each stress component of a corner and the force of the set it comes
// from, named as the table of the sets heads it.
struct SComponentForce {
    int nCornerField;
    UINT nForceName;
};
constexpr SComponentForce kComponentForces[] = {
    {CHjorneSpenning::fldSigmaN, IDS_STANAL_SET_N_SHORT},   {CHjorneSpenning::fldSigmaMy, IDS_STANAL_SET_MY_SHORT},
    {CHjorneSpenning::fldSigmaMz, IDS_STANAL_SET_MZ_SHORT}, {CHjorneSpenning::fldTauVy, IDS_STANAL_SET_VY_SHORT},
    {CHjorneSpenning::fldTauVz, IDS_STANAL_SET_VZ_SHORT},   {CHjorneSpenning::fldTauT, IDS_STANAL_SET_MX_SHORT},
};

// A record that is not there counts as holding numbers, so a set without a member result is judged
// by its point result alone. A negative answer from the search means that no unreadable field was
// found.
bool HoldsNumbersOnly(CQvRecord* pRecord)
{
    return !pRecord || pRecord->GetRecordInfo()->FindUnreadableField(pRecord, FALSE) < 0;
}

// The force whose stress is the largest at any corner of the point's
// result: the one out of range; N where no corner has a stress.
UINT ForceOutOfRange(CStalKapTverrResult& rPoint)
{
    UINT nName = IDS_STANAL_SET_N_SHORT;
    // Starting below 0 lets a stress of 0 win at the first component, and the strict comparison
    // keeps the earlier name on a tie. Stresses of 5, 5 and 7 in table order name the third, Mz.
    // An infinite stress beats the finite ones, while one that is not a number compares false and
    // is passed over.
    double largest = -1.0;
    CQvRecordList* pCorners = rPoint.GetCornerList();
    for (POSITION pos = pCorners ? pCorners->GetHeadPosition() : nullptr; pos;) {
        auto* pCorner = dynamic_cast<CHjorneSpenning*>(pCorners->GetNextRecord(pos));
        if (!pCorner)
            continue;
        for (const SComponentForce& component : kComponentForces) {
            const double stress = std::fabs(pCorner->Component(component.nCornerField));
            if (stress > largest) {
                largest = stress;
                nName = component.nForceName;
            }
        }
    }
    return nName;
}

} // namespace

int CStalAnalStavElem::RunCheck(int nCalcKind, BOOL bIncrease)
{
    m_nCalcKind = nCalcKind;
    if (CQmtDocument* pDocument = GetDocument(); pDocument && pDocument->AreWarningsOn())
        pDocument->ClearShownWarnings();
    // The scope object lives to the end of the method, so it covers either check below.
    // CombinationTypeOf reads the material's fire mode to choose the kind of combination.
    const CFireDataScope fire(GetAnalMaterial());
    BOOL bAnswer = FALSE;
    if (bIncrease)
        bAnswer = Calculate(nullptr, nullptr);
    else
        bAnswer = CheckAllCombinations(nullptr, nullptr);
    return bAnswer ? 1 : 0;
}

BOOL CStalAnalStavElem::RefuseSetsOutOfRange()
{
    using P = CStalKapTverrResult;
    using R = CStalKapStavResult;
    CQvRecordList* pSections = GetChildListById(QVL_SECTIONS);
    CQvRecord* pSection = pSections && pSections->GetCount() > 0 ? pSections->GetAt(0) : nullptr;
    CQvRecordList* pSets = pSection ? pSection->GetChildListById(QVL_CAPACITYRESULTS) : nullptr;
    BOOL bAllNumbers = TRUE;
    int nSet = 0;
    for (POSITION pos = pSets ? pSets->GetHeadPosition() : nullptr; pos;) {
        // Counted before the cast, so the number shown is the place in the list, from 1, even when
        // an earlier record is no set.
        ++nSet;
        auto* pSet = dynamic_cast<CStaalKapSnittRec*>(pSets->GetNextRecord(pos));
        CStalKapTverrResult* pPoint = pSet ? pSet->GetPointResult() : nullptr;
        CStaalKapStavRec* pCapacity = pSet ? pSet->GetMemberCapacity() : nullptr;
        CStalKapStavResult* pMember = pCapacity ? pCapacity->GetMemberResult() : nullptr;
        if (HoldsNumbersOnly(pPoint) && HoldsNumbersOnly(pMember))
            continue;
        bAllNumbers = FALSE;
        CString text = AfxLoadString(IDS_STANAL_SET_OUT_OF_RANGE);
        text.Replace("%1", std::to_string(nSet).c_str());
        // The force is found before the marking below, while the point's fields are as the check
        // left them. Without a point result N is named.
        text.Replace("%2", pPoint ? AfxLoadString(ForceOutOfRange(*pPoint)) : AfxLoadString(IDS_STANAL_SET_N_SHORT));
        // The section's values stay: they are the profile's.
        if (pPoint)
            MarkNotComputed(*pPoint, P::fldN, P::fldTorsion,
                            {P::fldArea, P::fldIy, P::fldIz, P::fldShiftY, P::fldShiftZ});
        if (pMember)
            MarkNotComputed(*pMember, R::fldCurveY, R::fldThetaCr, {R::fldClass, R::fldMethod});
        AfxMessageBox(text, MB_OK | MB_ICONSTOP, IDS_STANAL_SET_OUT_OF_RANGE);
    }
    return bAllNumbers;
}

int CStalAnalStavElem::CombinationTypeOf(CQvRecord* /*pCombination*/)
{
    CStaalMatQvRec* pSteel = GetSteel();
    return pSteel && pSteel->IsFireMode() ? QV_COMB_FIRE : QV_COMB_ULTIMATE;
}

CStaalMatAnalRec* CStalAnalStavElem::GetAnalMaterial()
{
    return dynamic_cast<CStaalMatAnalRec*>(GetSteel());
}

void CStalAnalStavElem::DoFieldExchange(CQvDataExchange* pDX)
{
    CStalStavQvElem::DoFieldExchange(pDX);
    CStanalFieldSettings::Apply(pDX, CStanalFieldSettings::typeMember);
}

void CStalAnalStavElem::OnAttach(BOOL bLoadingOrReplaying)
{
    CStalStavQvElem::OnAttach(bLoadingOrReplaying);
    // Files from this version on carry their own loads; an older file falls through and gets one
    // below, as a new member does.
    if (bLoadingOrReplaying && GetFileVersion() >= kFirstVersionWithLoads)
        return;
    CQvRecordList* pLoads = GetChildListById(kLoadListId);
    if (pLoads && pLoads->GetCount() == 0)
        pLoads->AddTail();
}

CQvRecord* CStalAnalStavElem::CreateDefaultChild(int nListId, int nKindValue)
{
    // GetKonsLast of the run casts to this class, so a load of the base class would not be found
    // there.
    if (nListId == kLoadListId)
        return new CStalAnalKonsentrertLast;
    return CStalStavQvElem::CreateDefaultChild(nListId, nKindValue);
}
