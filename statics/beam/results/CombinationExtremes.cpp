/*
 * Builds the extreme results of members and nodes over the run's combinations. Old results are
 * reset, then each combination with a valid index is merged into extreme set 0 or 1, and last the
 * members' UpdateFeltKreft runs for both sets and for each combination. The merging has to be
 * complete before that last pass.
 */
#include "statics/beam/results/CombinationExtremes.h"

#include "framework/records/QvRecord.h"
#include "statics/model/KnuteQvElem.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/ResultLists.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TekKjoringRec.h"

int CCombinationExtremes::IndexOf(int nType)
{
    if (nType == QV_COMB_ULTIMATE)
        return 0;
    // These two types share one set of extremes; -1 makes Build pass over the combination.
    return nType == QV_COMB_SERVICEABILITY || nType == QV_COMB_STEELDISPL ? 1 : -1;
}

BOOL CCombinationExtremes::Build(CTekKjoringRec& run, BOOL bResult)
{
    const std::vector<CStavQvElem*> members = RecordsOfClass<CStavQvElem>(run.GetChildListById(QVL_MEMBERS));
    const std::vector<CKnuteQvElem*> nodes = RecordsOfClass<CKnuteQvElem>(run.GetChildListById(QVL_NODES));
    const std::vector<CKombQvRec*> combinations =
        RecordsOfClass<CKombQvRec>(run.GetChildListById(QVL_COMBINATIONS));
    run.ResetCombinationResults(nullptr, 0);
    run.ResetCombinationResults(nullptr, 1);
    for (CKombQvRec* pCombination : combinations) {
        const int nIndex = IndexOf(pCombination->GetType());
        if (nIndex < 0)
            continue;
        // After a failure, or with FALSE passed in, the remaining merges are skipped.
        for (CStavQvElem* pMember : members)
            bResult = bResult && pMember->MergeExtreme(nIndex, pCombination);
        for (CKnuteQvElem* pNode : nodes)
            bResult = bResult && pNode->MergeExtreme(nIndex, pCombination);
    }
    for (CStavQvElem* pMember : members) {
        // Here the call comes first, so the updates run even after a failure.
        for (const int nIndex : {0, 1})
            bResult = pMember->UpdateFeltKreft(nullptr, nIndex) && bResult;
        // Includes the combinations that the merging passed over.
        for (CKombQvRec* pCombination : combinations)
            bResult = pMember->UpdateFeltKreft(pCombination, -1) && bResult;
    }
    return bResult;
}
