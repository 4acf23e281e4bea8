/*
 * Fills a calculation node in one of two ways: as a copy of a beam node, or as a free node at a
 * distance from one. Both ways write to the node's release record, which attaching adds, so the
 * node has to be attached first; without that record they answer FALSE.
 */
#include "statics/beam/working/KnuteKopiKBElem.h"

#include "framework/records/QvRecordList.h"
#include "statics/beam/spans/KBYtreFriRec.h"
#include "statics/model/KnuteQvElem.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/YtreFriRec.h"

IMPLEMENT_SERIAL(CKnuteKopiKBElem, CKnuteOpplKBElem, VERSIONABLE_SCHEMA | 510)

void CKnuteKopiKBElem::OnAttach(BOOL bLoadingOrReplaying)
{
    // Not the node's own attachment: a calculation node takes no part in
    // the chain of the beam nor in the model's results.
    CQvElemData::OnAttach(bLoadingOrReplaying);
    // A release record that is already there is kept, so attaching again adds no second one.
    if (CQvRecordList* pReleases = GetChildListById(QVL_RELEASES); pReleases && pReleases->GetCount() == 0)
        pReleases->AddTail();
}

// Passes over the direct base as OnAttach does, so that the two stay a matching pair.
void CKnuteKopiKBElem::OnDetach(BOOL bClosingOrReplaying)
{
    CQvElemData::OnDetach(bClosingOrReplaying);
}

BOOL CKnuteKopiKBElem::InitFromNode(CKnuteOpplKBElem* pModelNode)
{
    m_pModelNode = pModelNode;
    if (!pModelNode)
        return FALSE;
    CopyFieldsFrom(pModelNode);
    // Has to follow the copying of the fields, or the node could go on referring to the model's
    // span.
    SetFieldRecord(nullptr, fldRightMember);
    CKBYtreFriRec* pReleases = GetReleases();
    CKBYtreFriRec* pModelReleases = pModelNode->GetReleases();
    if (!pReleases || !pModelReleases)
        return FALSE;
    pReleases->CopyFieldsFrom(pModelReleases);
    return TRUE;
}

BOOL CKnuteKopiKBElem::InitAtPosition(CKnuteOpplKBElem* pModelNode, float distance, int nKind)
{
    m_pModelNode = nullptr;
    if (!pModelNode)
        return FALSE;
    // With the model node at 4000 and a distance of 1500 the node lies at 5500.
    SetFieldFloat(pModelNode->GetFieldFloat(CKnuteQvElem::fldX) + distance, CKnuteQvElem::fldX);
    SetFieldInt(nKind, fldKind);
    CKBYtreFriRec* pReleases = GetReleases();
    if (!pReleases)
        return FALSE;
    // Relies on the flags from fldAlong to fldRotVertical having consecutive field numbers.
    for (int nFlag = CYtreFriRec::fldAlong; nFlag <= CYtreFriRec::fldRotVertical; ++nFlag)
        pReleases->SetFieldInt(0, nFlag);
    return TRUE;
}
