#include "statics/beam/EnkLastKBRec.h"

#include "statics/results/QvEndKreftRec.h"
#include "statics/results/TLastSnittRec.h"

IMPLEMENT_SERIAL(CEnkLastKBRec, CEnkLastQvRec, VERSIONABLE_SCHEMA | 510)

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
    if (load.kind == kindTrapezoid && !(load.extent >= kMinTrapezoidExtent))
        return 1;
    BeamLoadSectionTerms(load, length, x, m_section);
    if (pSection)
        pSection->AddSectionVector(m_section);
    return 1;
}
