// CStatBjelkQvRec: the questions before a record that others refer to is
// deleted. Each is asked once for all the records concerned; the answer
// holds for all, and Cancel stops the deletion. What is kept loses its
// reference when the record goes, and the input check then reports it.
#include "statics/beam/run/StatBjelkQvRec.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/beam/spans/KnuteOpplKBList.h"
#include "statics/beam/combinations/KombinasjonerKBList.h"
#include "statics/model/loads/LastQvRec.h"
#include "statics/model/AskOnceForAll.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/results/ResultLists.h"

namespace {

bool UsesGeometry(CQvRecord* pSegment, CTGeomQvRec* pGeometry)
{
    return pSegment->GetFieldRecord(CStavAvsVariabRec::fldGeometry) == pGeometry
           || pSegment->GetFieldRecord(CStavAvsVariabRec::fldEndGeometry) == pGeometry;
}

} // namespace

BOOL CStatBjelkQvRec::ConfirmDeleteGeometri(CTGeomQvRec* pGeometry)
{
    BOOL bAsked = FALSE, bRemove = FALSE;
    CQvRecordList* pMembers = m_lists.Find(QVL_MEMBERS);
    for (CQvRecord* pMember : RecordsOf(pMembers)) {
        CQvRecordList* pSegments = pMember->GetChildListById(QVL_SEGMENTS);
        std::vector<int> used;
        for (int i = 0; pSegments && i < pSegments->GetCount(); ++i)
            if (UsesGeometry(pSegments->GetAt(i), pGeometry))
                used.push_back(i);
        if (used.empty())
            continue;
        if (!AskOnceForAll(IDS_QUESTION_GEOMETRY_IN_USE, bAsked, bRemove))
            return FALSE;
        if (!bRemove)
            continue;
        if (pSegments->GetCount() < 2) {
            pMembers->RemoveAtIndex(pMembers->IndexOf(pMember));
            continue;
        }
        // A span keeps one segment; without its geometry the check reports it.
        for (auto it = used.rbegin(); it != used.rend() && pSegments->GetCount() > 1; ++it)
            pSegments->RemoveAtIndex(*it);
    }
    return TRUE;
}

BOOL CStatBjelkQvRec::ConfirmDeleteFromCombinations(CQvRecord* pRecord)
{
    auto* pCombinations = dynamic_cast<CKombinasjonerKBList*>(m_lists.Find(QVL_COMBINATIONS));
    auto* pLoadCase = dynamic_cast<CLastQvRec*>(pRecord);
    return !pCombinations || !pLoadCase || pCombinations->RemoveLoadCaseFromCombinations(pLoadCase);
}

BOOL CStatBjelkQvRec::ConfirmDeleteSoyleGeometri(CQvRecord* pColumn)
{
    auto* pNodes = dynamic_cast<CKnuteOpplKBList*>(m_lists.Find(QVL_NODES));
    return !pNodes || pNodes->ReleaseColumnGeometry(pColumn);
}
