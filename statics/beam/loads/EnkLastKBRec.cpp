/*
 * Gives the beam's single loads their shared behaviour, with the derived classes supplying kind,
 * default direction and value scale through virtual methods. GetBeamLoad gathers the fields into
 * one load in formula units, and the end-force and section methods pass it to the closed-form
 * formulas and add the result to the given record. The formulas go by GetLoadKind, not by the
 * stored kind. CheckLoad tests the entered values against the member and the beam, and CopyFrom
 * adapts another load's fields when the kind changes.
 */
#include "statics/beam/loads/EnkLastKBRec.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/Archive.h"
#include "resources/statics_resourcesIds.h"
#include "statics/model/KnuteQvElem.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TekKjoringRec.h"
#include "statics/model/results/QvEndKreftRec.h"
#include "statics/model/results/TLastSnittRec.h"

#include <cmath>

IMPLEMENT_SERIAL(CEnkLastKBRec, CEnkLastQvRec, VERSIONABLE_SCHEMA | 510)

namespace {

// The direction a load of newKind takes over from a load of oldKind: a
// moment about an axis acts in the plane of the force along the other one.
int ConvertedDirection(int newKind, int oldKind, int oldDirection)
{
    // Exchanges 2 and 3 and leaves other directions alone. A point load in direction 2 becomes a
    // moment in direction 3, and converting it back gives 2 again.
    const auto swapped = [](int direction) { return direction == 2 ? 3 : (direction == 3 ? 2 : direction); };
    if (newKind == CEnkLastQvRec::kindNormalForce)
        return 1;
    if (newKind == CEnkLastQvRec::kindMoment) {
        if (oldKind == CEnkLastQvRec::kindMoment)
            return oldDirection;
        // A normal force acts along the member, which says nothing about a plane, so its moment
        // gets direction 3.
        return oldDirection == 1 ? 3 : swapped(oldDirection);
    }
    // Direction 1 is left to the normal force, so a transverse load coming from one falls back to
    // 2.
    if (oldDirection == 1)
        return 2;
    return oldKind == CEnkLastQvRec::kindMoment ? swapped(oldDirection) : oldDirection;
}

} // namespace

void CEnkLastKBRec::OnAttach(BOOL bLoadingOrReplaying)
{
    CEnkLastQvRec::OnAttach(bLoadingOrReplaying);
    // A load read from file or replayed by undo carries its own fields, which must not be
    // overwritten here.
    if (bLoadingOrReplaying)
        return;
    const int nKind = GetLoadKind(), nStored = GetKind();
    // The uniform class also carries the unused kinds 4 and 5.
    if (nStored == nKind || (nKind == kindUniform && (nStored == 4 || nStored == 5)))
        return;
    // Reached when the stored kind does not belong to this class, as for a load just created. The
    // direction follows only where the class names one.
    SetFieldInt(nKind, fldKind);
    if (const int nDirection = GetCreatedDirection())
        SetFieldInt(nDirection, fldDirection);
}

BOOL CEnkLastKBRec::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    // Only the test before the change is caught, and only for an integer value, since pValue is
    // read as an int.
    if (nFieldId == fldDirection && (dwFlags & QVP_VALIDATEBEFORE) && (dwFlags & QVV_INT) && pValue
        && *static_cast<const int*>(pValue) == 1 && GetLoadKind() != kindNormalForce) {
        if (CTekKjoringRec* pRun = CTekKjoringRec::FromRecord(GetRootRecord()))
            pRun->MessageBox(IDS_LOAD_NOT_ALONG_MEMBER, MB_OK | MB_ICONERROR);
        return FALSE;
    }
    return CEnkLastQvRec::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}

void CEnkLastKBRec::CopyFrom(CQvRecord* pRecord)
{
    auto* pOld = dynamic_cast<CEnkLastQvRec*>(pRecord);
    if (!pOld)
        return;
    CopyFieldsFrom(pRecord, -1, TRUE);
    const int nKind = GetLoadKind();
    if (nKind == kindUniform)
        PutFieldFloat(0, 0, nullptr, fldPosition);
    if (nKind != kindTrapezoid) {
        PutFieldFloat(0, 0, nullptr, fldExtent);
        PutFieldFloat(0, 0, nullptr, fldValue2);
    }
    // The direction is taken from the old load, together with the old kind that gives it its
    // meaning. It comes last, over the value that the field copy brought in.
    PutFieldInt(ConvertedDirection(nKind, pOld->GetKind(), pOld->GetFieldInt(fldDirection)), 0, nullptr, fldDirection);
}

SBeamLoad CEnkLastKBRec::GetBeamLoad()
{
    SBeamLoad load;
    load.kind = GetLoadKind();
    load.direction = GetFieldInt(fldDirection);
    load.position = GetFieldFloat(fldPosition);
    load.extent = GetFieldFloat(fldExtent);
    // An intensity of 5 kN/m is 5 N/mm, so the base scale of 1 fits; forces and moments need a
    // scale of their own.
    load.value = GetValueScale() * GetFieldFloat(fldValue);
    load.value2 = GetValueScale() * GetFieldFloat(fldValue2);
    return load;
}

int CEnkLastKBRec::AddFixedEndForces(int /*nHingeCode*/, float length, CQvEndKreftRec* pEndForces)
{
    const SBeamLoad load = GetBeamLoad();
    // The negated comparison also catches an extent that is not a number. Such a trapezoid adds
    // nothing, and the return value is the same as for a load that was added.
    if (load.kind == kindTrapezoid && !(load.extent >= kMinTrapezoidExtent))
        return 1;
    BeamLoadEndForces(load, length, m_endForces);
    if (pEndForces)
        pEndForces->AddEndForces(beamEndForceColumns, m_endForces);
    return 1;
}

int CEnkLastKBRec::AddSectionTerms(int /*nHingeCode*/, float length, float x, CTLastSnittRec* pSection)
{
    const SBeamLoad load = GetBeamLoad();
    // The same limit as in AddFixedEndForces, so that a trapezoid left out of the end forces is
    // left out of the section forces as well.
    if (load.kind == kindTrapezoid && !(load.extent >= kMinTrapezoidExtent))
        return 1;
    BeamLoadSectionTerms(load, length, x, m_section);
    if (pSection)
        pSection->AddSectionVector(m_section);
    return 1;
}

UINT CEnkLastKBRec::CheckLoad()
{
    CStavQvElem* pMember = GetMember();
    if (!pMember)
        return IDS_CHECK_LOAD_NO_SPAN;
    const int nKind = GetLoadKind();
    const float a = GetPosition();
    const float c = GetFieldFloat(fldExtent);
    // Values that are not numbers would carry into every result.
    if (!std::isfinite(GetFieldFloat(fldValue)) || !std::isfinite(GetFieldFloat(fldValue2)))
        return IDS_CHECK_LOAD_OUTSIDE;
    // A uniform load covers the whole span, so its position and extent are not tested.
    if (nKind == kindUniform)
        return 0;
    // Written so that a position that is not a number fails too. A load exactly at the member's
    // end passes.
    if (!(a >= 0.0f) || pMember->GetLength() < a)
        return IDS_CHECK_LOAD_OUTSIDE;
    if (nKind != kindTrapezoid)
        return 0;
    if (!std::isfinite(c))
        return IDS_CHECK_LOAD_OUTSIDE;
    CKnuteQvElem* pStart = pMember->GetStartNode();
    if (!pStart)
        return IDS_CHECK_LOAD_NO_SPAN;
    CTekKjoringRec* pRun = CTekKjoringRec::FromRecord(GetRootRecord());
    CQvRecordList* pNodes = pRun ? pRun->GetChildListById(QVL_NODES) : nullptr;
    CQvRecord* pLast = pNodes && pNodes->GetCount() > 0 ? pNodes->GetAt(pNodes->GetCount() - 1) : nullptr;
    // A trapezoid may run past its own span but not past the last node of the list. With the start
    // node at 6000, a = 1000 and c = 4000 it ends at 11000, which is refused when the last node
    // lies at 10000.
    if (pLast && pLast->GetFieldFloat(CKnuteQvElem::fldX) < pStart->GetFieldFloat(CKnuteQvElem::fldX) + a + c)
        return IDS_CHECK_TRAPEZOID_BEYOND;
    return 0;
}

void CEnkLastKBRec::Serialize(CArchive& ar)
{
    CEnkLastQvRec::Serialize(ar);
    // The base class has read the stored direction by now; it is replaced only when reading a
    // sibling program's document.
    if (ar.IsStoring() || !IsSiblingDocument())
        return;
    if (GetLoadKind() == kindTrapezoid)
        m_nDirection = 2;
    else if (GetLoadKind() == kindMoment)
        m_nDirection = 3;
}
