// CStatBjelkQvRec: the questions before a record that others refer to is
// deleted. Each is asked once for all the records concerned; the answer
// holds for all, and Cancel stops the deletion. What is kept loses its
// reference when the record goes, and the input check then reports it.
#include "statics/beam/StatBjelkQvRec.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/KnuteOpplKBElem.h"
#include "statics/beam/OnceQuestion.h"
#include "statics/beam/StavAvsVariabRec.h"
#include "statics/loads/EnkKombQvRec.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/results/ResultLists.h"

namespace {

bool UsesGeometry(CQvRecord* pSegment, CTGeomQvRec* pGeometry)
{
    return pSegment->GetFieldRecord(CStavAvsVariabRec::fldGeometry) == pGeometry
           || pSegment->GetFieldRecord(CStavAvsVariabRec::fldEndGeometry) == pGeometry;
}

} // namespace

BOOL CStatBjelkQvRec::ConfirmDeleteGeometri(CTGeomQvRec* pGeometry)
{
    COnceQuestion question(this, IDS_QUESTION_GEOMETRY_IN_USE);
    CQvRecordList* pMembers = m_lists.Find(QVL_MEMBERS);
    for (CQvRecord* pMember : RecordsOf(pMembers)) {
        CQvRecordList* pSegments = pMember->GetChildListById(QVL_SEGMENTS);
        std::vector<int> used;
        for (int i = 0; pSegments && i < pSegments->GetCount(); ++i)
            if (UsesGeometry(pSegments->GetAt(i), pGeometry))
                used.push_back(i);
        if (used.empty())
            continue;
        if (!question.Ask())
            return FALSE;
        if (!question.IsYes())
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
    COnceQuestion question(this, IDS_QUESTION_REMOVE_FROM_COMBINATIONS);
    for (CQvRecord* pCombination : RecordsOf(m_lists.Find(QVL_COMBINATIONS))) {
        CQvRecordList* pEntries = pCombination->GetChildListById(QVL_ENTRIES);
        for (int i = pEntries ? pEntries->GetCount() - 1 : -1; i >= 0; --i) {
            if (pEntries->GetAt(i)->GetFieldRecord(CEnkKombQvRec::fldLoadCase) != pRecord)
                continue;
            if (!question.Ask())
                return FALSE;
            if (question.IsYes())
                pEntries->RemoveAtIndex(i);
        }
    }
    return TRUE;
}

BOOL CStatBjelkQvRec::ConfirmDeleteSoyleGeometri(CQvRecord* pColumn)
{
    COnceQuestion question(this, IDS_QUESTION_RELEASE_COLUMN);
    for (CQvRecord* pNode : RecordsOf(m_lists.Find(QVL_NODES))) {
        if (pNode->GetFieldRecord(CKnuteOpplKBElem::fldColumnAbove) != pColumn
            && pNode->GetFieldRecord(CKnuteOpplKBElem::fldColumnBelow) != pColumn)
            continue;
        if (!question.Ask())
            return FALSE;
        // A simple support holds no columns: the support rule clears them.
        if (question.IsYes())
            pNode->PutFieldInt(CKnuteOpplKBElem::kindSimple, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY,
                               nullptr, CKnuteOpplKBElem::fldKind);
    }
    return TRUE;
}
