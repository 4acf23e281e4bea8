/*
 * Enters a normal force in an element's end-force record.
 */
#include "statics/beam/loads/NormalLastKBRec.h"

#include "statics/model/results/QvEndKreftRec.h"

IMPLEMENT_SERIAL(CNormalLastKBRec, CEnkLastKBRec, VERSIONABLE_SCHEMA | 510)

void CNormalLastKBRec::AddNormalEndForces(float length, CQvEndKreftRec* pEndForces)
{
    if (!pEndForces)
        return;
    const SBeamLoad load = GetBeamLoad();
    CQvMatrise forces;
    // TRUE stands for a force on the element start; the end forces are added in either case.
    if (NormalEndForces(load, length, forces))
        pEndForces->AddStartAxialForce(load.value);
    pEndForces->AddEndForces(beamEndForceColumns, forces);
}
