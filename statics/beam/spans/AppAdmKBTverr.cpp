/*
 * Decides what hangs below a cross-section point: which list ids get a child list, and which
 * record class fills each list. A point that is attached without being restored also gets one
 * statics record, so its statics list does not start empty. Both factories answer null for an id
 * they do not know.
 */
#include "statics/beam/spans/AppAdmKBTverr.h"

#include "framework/records/QvRecordList.h"
#include "statics/model/QvElemData.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StatikkTverr.h"
#include "statics/beam/results/TExtrKBSnittRec.h"
#include "statics/beam/results/TKombKBSnittRec.h"
#include "statics/beam/results/TLastKBSnittRec.h"
#include "statics/beam/results/TverrForskyKBRec.h"

IMPLEMENT_DYNCREATE(CAppAdmKBTverr, CAppAdministrator)

void CAppAdmKBTverr::OnAttach(CQvElemData* pOwner, BOOL bRestored)
{
    CAppAdministrator::OnAttach(pOwner, bRestored);
    if (bRestored)
        return;
    // A missing list is skipped, and the count test keeps the list at one record if something has
    // filled it already.
    if (CQvRecordList* pStatics = pOwner->GetChildListById(QVL_STATICS); pStatics && pStatics->GetCount() == 0)
        pStatics->AddTail();
}

CQvRecord* CAppAdmKBTverr::CreateChildRecord(int nListId, int nKindValue)
{
    switch (nListId) {
    case QVL_STATICS:
        return new CStatikkTverr;
    case QVL_SECTIONLOADRESULTS:
        return new CTLastKBSnittRec;
    case QVL_SECTIONCOMBRESULTS:
        return new CTKombKBSnittRec;
    case QVL_SECTIONEXTREMES:
        return new CTExtrKBSnittRec;
    case QVL_SECTIONDISPLACEMENTS:
        return new CTverrForskyKBRec;
    case QVL_SECTIONEXTREMEDISPL:
        return new CTverrForskyExtKBRec;
    default:
        return nullptr;
    }
}

CQvRecordList* CAppAdmKBTverr::CreateChildList(int nListId)
{
    // A new list id needs a case here, and one in CreateChildRecord too if this class is to make
    // its records.
    switch (nListId) {
    case QVL_SECTIONLOADRESULTS:
    case QVL_SECTIONCOMBRESULTS:
    case QVL_SECTIONEXTREMES:
    case QVL_SECTIONDISPLACEMENTS:
    case QVL_STATICS:
    case QVL_SECTIONEXTREMEDISPL:
    case QVL_WORKSECTIONDEFLECTIONS:
        return new CQvRecordList;
    default:
        return nullptr;
    }
}
