/*
 * Finds an object's run link by a dynamic cast, null giving null, and ties the run's two flags to
 * scopes; without a run the suspension holds none.
 */
#include "statics/beam/common/BeamRunLink.h"

#include "platform/core/Object.h"

CBeamRunLink* CBeamRunLink::Of(CObject* pObject)
{
    return dynamic_cast<CBeamRunLink*>(pObject);
}

CBeamRunLink::CSelfWeightSuspension::CSelfWeightSuspension(CBeamRunLink* pRun)
{
    if (pRun)
        m_scope.emplace(pRun->m_bSelfWeightSuspended);
}

CBeamRunLink::CRepeatedPass::CRepeatedPass(CBeamRunLink& run, bool bRepeated)
    : m_scope(run.m_bRepeatedPass, bRepeated)
{
}
