/*
 * Gives the capacity list its steel record as child; children of other lists come from the base
 * class.
 */
#include "programs/steelgeom/AppAdmKStalTverr.h"

#include "steel/checks/StaalKapSnittRec.h"

IMPLEMENT_DYNCREATE(CAppAdmKStalTverr, CAppAdmKBTverr)

CQvRecord* CAppAdmKStalTverr::CreateChildRecord(int nListId, int nKindValue)
{
    if (nListId == kCapacityListId)
        return new CStaalKapSnittRec;
    return CAppAdmKBTverr::CreateChildRecord(nListId, nKindValue);
}
