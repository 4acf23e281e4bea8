/*
 * Creates a set of section forces for the capacity results list and answers null for every other
 * list.
 */
#include "programs/pelsto/model/AppAdmStanalTverr.h"

#include "programs/pelsto/model/StalAnalKapSnittRec.h"
#include "statics/model/StatikkIds.h"

IMPLEMENT_DYNCREATE(CAppAdmStanalTverr, CAppAdministrator)

CQvRecord* CAppAdmStanalTverr::CreateChildRecord(int nListId, int nKindValue)
{
    return nListId == QVL_CAPACITYRESULTS ? new CStalAnalKapSnittRec : nullptr;
}
