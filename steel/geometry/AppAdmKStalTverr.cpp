/*
 * Picks the class of a new child record by list id alone for the capacity and statics lists, and
 * passes other ids with their kind value to the base.
 */
#include "steel/geometry/AppAdmKStalTverr.h"

#include "steel/geometry/StatikkStalTverrKB.h"
#include "statics/model/StatikkIds.h"
#include "steel/checks/StaalKapSnittRec.h"

IMPLEMENT_DYNCREATE(CAppAdmKStalTverr, CAppAdmKBTverr)

CQvRecord* CAppAdmKStalTverr::CreateChildRecord(int nListId, int nKindValue)
{
    if (nListId == kCapacityListId)
        return new CStaalKapSnittRec;
    if (nListId == QVL_STATICS)
        return new CStatikkStalTverrKB;
    return CAppAdmKBTverr::CreateChildRecord(nListId, nKindValue);
}
