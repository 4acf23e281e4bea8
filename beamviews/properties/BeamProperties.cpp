/*
 * Opens the span and support dialogs for a selection and hands the edited object's values to the
 * others in a callback to ShowForSelection. The span callback writes to three places: the member,
 * its statics object and its first segment. The support callback compares the types with those
 * noted before the dialog opened, to find the supports that need their releases asked for.
 */
#include "beamviews/properties/BeamProperties.h"

#include "beamviews/properties/FriheterDlg.h"
#include "beamviews/properties/KnuteOpplKBProp.h"
#include "beamviews/properties/PropertiesForSelection.h"
#include "beamviews/properties/StavQvProp.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/model/StavQvElem.h"

#include <vector>

namespace {

using P = CStavQvProp;

} // namespace

int ShowSpanProperties(std::span<CStavQvElem* const> members, CWnd* pParentWnd)
{
    return ShowForSelection<CStavQvProp>(members, pParentWnd, [](CStavQvElem* pEdited, auto others) {
        CQvRecord* pStatics = P::GetStaticsObject(pEdited);
        // The geometry hangs on the first segment, so a member without segments leaves pGeometry
        // null and the others keep theirs.
        CQvRecord* pSegment = P::GetFirstSegment(pEdited);
        CQvRecord* pGeometry = pSegment ? pSegment->GetFieldRecord(P::fldSegmentGeometry) : nullptr;
        for (CStavQvElem* pMember : others) {
            if (!pMember || pMember == pEdited)
                continue;
            pMember->PutFieldFloat(pEdited->GetLength(), kEditorPut, nullptr, CStavQvElem::fldLength);
            if (CQvRecord* pOther = P::GetStaticsObject(pMember); pOther && pStatics)
                pOther->PutFieldFloat(pStatics->GetFieldFloat(P::fldAxisDistance), kEditorPut, nullptr,
                                      P::fldAxisDistance);
            // A missing geometry is not copied.
            if (CQvRecord* pOther = P::GetFirstSegment(pMember); pOther && pGeometry)
                pOther->PutFieldRecord(pGeometry, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr,
                                       P::fldSegmentGeometry);
        }
    });
}

int ShowSupportProperties(std::span<CKnuteOpplKBElem* const> nodes, CWnd* pParentWnd)
{
    // The types are noted before the dialog can change them. A null node takes -1 so that the
    // indices match those of nodes. With old types simple and user-defined and both now
    // user-defined, only the first is asked for its releases. The loop below runs over nodes, not
    // others, so the edited support is asked too.
    std::vector<int> oldKinds;
    for (CKnuteOpplKBElem* pNode : nodes)
        oldKinds.push_back(pNode ? pNode->GetSupportKind() : -1);
    return ShowForSelection<CKnuteOpplKBProp>(nodes, pParentWnd, [&](CKnuteOpplKBElem* pEdited, auto others) {
        for (CKnuteOpplKBElem* pNode : others)
            if (pNode && pNode != pEdited)
                pNode->PutFieldInt(pEdited->GetSupportKind(), kEditorPut, nullptr, CKnuteOpplKBElem::fldKind);
        // The boxes were hidden: a support that became user-defined is
        // asked for its degrees of freedom, inside the same action.
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i] && nodes[i]->GetSupportKind() == CKnuteOpplKBElem::kindUser &&
                oldKinds[i] != CKnuteOpplKBElem::kindUser)
                if (CKBYtreFriRec* pReleases = nodes[i]->GetReleases())
                    CFriheterDlg(pReleases, FALSE, pParentWnd).DoModal();
    });
}
