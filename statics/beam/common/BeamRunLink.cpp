#include "statics/beam/common/BeamRunLink.h"

#include "platform/core/Object.h"

CBeamRunLink* CBeamRunLink::Of(CObject* pObject)
{
    return dynamic_cast<CBeamRunLink*>(pObject);
}
