#include "programs/kelvra/model/StaalBjelkeQvRec.h"

IMPLEMENT_SERIAL(CStaalBjelkeQvRec, CProLibKjorQvRec, VERSIONABLE_SCHEMA | 520)

CStaalBjelkeQvRec* ToStaalBjelkeQvRec(CObject* pObject)
{
    return dynamic_cast<CStaalBjelkeQvRec*>(pObject);
}
