/*
 * Turns a load record into the plain load that the beam formulas take, and adds the resulting end
 * forces and section terms to the result records. GetLoadKind, which derived classes override,
 * decides the kind; OnAttach brings a new record's stored kind into line with it, and CopyFrom
 * adapts the fields taken from a load of another kind. Both calculations start from GetBeamLoad
 * and so work with the same scaled values.
 */
#include "statics/beam/EnkLastKBRec.h"

#include "framework/records/QvFieldFlags.h"
#include "statics/results/QvEndKreftRec.h"
#include "statics/results/TLastSnittRec.h"

IMPLEMENT_SERIAL(CEnkLastKBRec, CEnkLastQvRec, VERSIONABLE_SCHEMA | 510)

namespace {

// The direction a load of newKind takes over from a load of oldKind: a
// moment about an axis acts in the plane of the force along the other one.
int ConvertedDirection(int newKind, int oldKind, int oldDirection)
{
    // Exchanges directions 2 and 3 and leaves any other value alone.
    const auto swapped = [](int direction) { return direction == 2 ? 3 : (direction == 3 ? 2 : direction); };
    if (newKind == CEnkLastQvRec::kindNormalForce)
        return 1;
    if (newKind == CEnkLastQvRec::kindMoment) {
        if (oldKind == CEnkLastQvRec::kindMoment)
            return oldDirection;
        // A former normal force has no transverse direction to hand over, so the moment gets 3,
        // the same as a force in direction 2 would give.
        return oldDirection == 1 ? 3 : swapped(oldDirection);
    }
    // Direction 1 is reserved for normal forces, so a load that was one falls back to 2. A moment
    // with direction 3 becomes a force in direction 2.
    if (oldDirection == 1)
        return 2;
    return oldKind == CEnkLastQvRec::kindMoment ? swapped(oldDirection) : oldDirection;
}

} // namespace

void CEnkLastKBRec::OnAttach(BOOL bLoadingOrReplaying)
{
    CEnkLastQvRec::OnAttach(bLoadingOrReplaying);
    if (bLoadingOrReplaying)
        return;
    const int nKind = GetLoadKind(), nStored = GetKind();
    // The uniform class also carries the unused kinds 4 and 5.
    if (nStored == nKind || (nKind == kindUniform && (nStored == 4 || nStored == 5)))
        return;
    SetFieldInt(nKind, fldKind);
    // A created direction of 0 means that the kind asks for none, and the field keeps its value.
    if (const int nDirection = GetCreatedDirection())
        SetFieldInt(nDirection, fldDirection);
}

BOOL CEnkLastKBRec::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    // Refuses direction 1 for all but normal forces, before the value is stored. The flag for an
    // int value is tested before the pointer is read as one.
    if (nFieldId == fldDirection && (dwFlags & QVP_VALIDATEBEFORE) && (dwFlags & QVV_INT) && pValue
        && *static_cast<const int*>(pValue) == 1 && GetLoadKind() != kindNormalForce)
        return FALSE;
    return CEnkLastQvRec::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}

void CEnkLastKBRec::CopyFrom(CQvRecord* pRecord)
{
    auto* pOld = dynamic_cast<CEnkLastQvRec*>(pRecord);
    if (!pOld)
        return;
    CopyFieldsFrom(pRecord, -1, TRUE);
    const int nKind = GetLoadKind();
    // The copy brings over all fields, so those without meaning for this kind are zeroed
    // afterwards. A uniform load loses position, extent and second value; a point load keeps its
    // position.
    if (nKind == kindUniform)
        PutFieldFloat(0, 0, nullptr, fldPosition);
    if (nKind != kindTrapezoid) {
        PutFieldFloat(0, 0, nullptr, fldExtent);
        PutFieldFloat(0, 0, nullptr, fldValue2);
    }
    // Kind and direction are read from the source, as the conversion depends on what the load was
    // before.
    PutFieldInt(ConvertedDirection(nKind, pOld->GetKind(), pOld->GetFieldInt(fldDirection)), 0, nullptr, fldDirection);
}

SBeamLoad CEnkLastKBRec::GetBeamLoad()
{
    SBeamLoad load;
    load.kind = GetLoadKind();
    load.direction = GetFieldInt(fldDirection);
    load.position = GetFieldFloat(fldPosition);
    load.extent = GetFieldFloat(fldExtent);
    load.value = GetValueScale() * GetFieldFloat(fldValue);
    load.value2 = GetValueScale() * GetFieldFloat(fldValue2);
    return load;
}

int CEnkLastKBRec::AddFixedEndForces(int /*nHingeCode*/, float length, CQvEndKreftRec* pEndForces)
{
    const SBeamLoad load = GetBeamLoad();
    // Written as a negated comparison so that an extent that is not a number is turned away too.
    // Such a load adds nothing, and the call still returns 1.
    if (load.kind == kindTrapezoid && !(load.extent >= kMinTrapezoidExtent))
        return 1;
    // The member array is filled even without a result record to add to.
    BeamLoadEndForces(load, length, m_endForces);
    if (pEndForces)
        pEndForces->AddEndForces(beamEndForceColumns, m_endForces);
    return 1;
}

int CEnkLastKBRec::AddSectionTerms(int /*nHingeCode*/, float length, float x, CTLastSnittRec* pSection)
{
    const SBeamLoad load = GetBeamLoad();
    // The same limit as in AddFixedEndForces, so that a too short trapezoid is left out of both
    // results and not just one.
    if (load.kind == kindTrapezoid && !(load.extent >= kMinTrapezoidExtent))
        return 1;
    BeamLoadSectionTerms(load, length, x, m_section);
    if (pSection)
        pSection->AddSectionVector(m_section);
    return 1;
}
