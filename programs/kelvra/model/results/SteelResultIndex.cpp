/*
 * Finds a combination's place in the section-result list by looking up its own result record at
 * the first cross-section point that the run offers.
 */
#include "programs/kelvra/model/results/SteelResultIndex.h"

#include "framework/records/QvRecordList.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/KombQvRec.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/member/StalTverrsnitt.h"

int SteelResultIndex(CStatBjelkQvRec* pRun, CKombQvRec* pCombination)
{
    CQvRecordList* pMembers = pRun && pCombination ? pRun->List(QVL_MEMBERS) : nullptr;
    for (int m = 0; pMembers && m < pMembers->GetCount(); ++m) {
        CQvRecordList* pPoints = pMembers->GetAt(m)->GetChildListById(QVL_SECTIONS);
        auto* pPoint = dynamic_cast<CStalTverrsnitt*>(pPoints && pPoints->GetCount() > 0 ? pPoints->GetAt(0) : nullptr);
        if (!pPoint)
            continue;
        CStalKapTverrResult* pResult = pPoint->PointResultOfCombination(pCombination);
        CQvRecordList* pResults = pPoint->GetChildListById(CStalTverrsnitt::kResultListId);
        // The first member with a point decides, even when its answer is -1; later members are
        // tried only while those before them had no point.
        return pResult && pResults ? pResults->IndexOf(pResult) : -1;
    }
    return -1;
}
