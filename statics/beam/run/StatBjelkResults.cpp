// The span displacements of a successful calculation, which the statics
// run puts into the records with its results.

#include "statics/beam/run/StatBjelkQvRec.h"

#include "framework/records/QvRecordList.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/ResultLists.h"

int CStatBjelkQvRec::CollectSpanDisplacements()
{
    int nServiceability = 0;
    for (CKombQvRec* pCombination : RecordsOfClass<CKombQvRec>(m_lists.Find(QVL_COMBINATIONS)))
        if (pCombination->GetType() == QV_COMB_SERVICEABILITY)
            ++nServiceability;
    // The statics run fills them: the extreme record, then one per
    // serviceability combination.
    for (CStavQvElem* pMember : RecordsOfClass<CStavQvElem>(m_lists.Find(QVL_MEMBERS))) {
        CQvRecordList* pSpanDisplacements = pMember->GetChildListById(QVL_SPANDISPLACEMENTS);
        if (!pSpanDisplacements || pSpanDisplacements->GetCount() < 1 + nServiceability)
            return 0;
    }
    return 1;
}
