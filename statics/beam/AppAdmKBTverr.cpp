/*
 * Supplies the child lists of a cross-section point and the record that its statics list holds.
 * OnAttach gives a new owner one statics record; lists of the other kinds start out empty.
 */
#include "statics/beam/AppAdmKBTverr.h"

#include "framework/records/QvRecordList.h"
#include "statics/model/QvElemData.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StatikkTverr.h"

IMPLEMENT_DYNCREATE(CAppAdmKBTverr, CAppAdministrator)

void CAppAdmKBTverr::OnAttach(CQvElemData* pOwner, BOOL bRestored)
{
    CAppAdministrator::OnAttach(pOwner, bRestored);
    // Only a new owner is filled; a restored one is left as it came.
    if (bRestored)
        return;
    // The count test keeps a list that already has its record from getting a second.
    if (CQvRecordList* pStatics = pOwner->GetChildListById(QVL_STATICS); pStatics && pStatics->GetCount() == 0)
        pStatics->AddTail();
}

CQvRecord* CAppAdmKBTverr::CreateChildRecord(int nListId, int nKindValue)
{
    if (nListId == QVL_STATICS)
        return new CStatikkTverr;
    // The section results of the continuous beam are the point's own
    // until the beam's result classes take them.
    return nullptr;
}

CQvRecordList* CAppAdmKBTverr::CreateChildList(int nListId)
{
    switch (nListId) {
    case QVL_SECTIONLOADRESULTS:
    case QVL_SECTIONCOMBRESULTS:
    case QVL_SECTIONEXTREMES:
    case QVL_SECTIONDISPLACEMENTS:
    case QVL_STATICS:
    case QVL_SECTIONEXTREMEDISPL:
    case QVL_WORKSECTIONDEFLECTIONS:
        return new CQvRecordList;
    // Null tells the caller that this class has no list under the id.
    default:
        return nullptr;
    }
}
