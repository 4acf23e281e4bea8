#include "beamviews/properties/BeamProperties.h"

#include "beamviews/properties/FriheterDlg.h"
#include "beamviews/properties/KnuteOpplKBProp.h"
#include "beamviews/properties/StavQvProp.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/undo/QvUndoHeldAction.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/model/StavQvElem.h"

#include <vector>

namespace {

// As the editor puts what the user chose.
constexpr DWORD kEditorPut = QVP_FIGURE | QVP_USERENTRY | QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER;

} // namespace

int ShowSpanProperties(std::span<CStavQvElem* const> members, CWnd* pParentWnd)
{
    if (members.empty() || !members.front())
        return IDCANCEL;
    CStavQvElem* pEdited = members.front();
    CQvUndoHeldAction action(pEdited->GetDocument(), IDS_ACTION_PROPERTIES);
    const bool bMulti = members.size() > 1;
    CStavQvProp dialog(pEdited, bMulti ? &action : nullptr, pParentWnd);
    const int nResult = int(dialog.DoModal());
    if (nResult != IDOK || !bMulti)
        return nResult;
    const float length = pEdited->GetLength();
    CQvRecord* pStatics = CStavQvProp::GetStaticsObject(pEdited);
    CQvRecord* pSegment = CStavQvProp::GetFirstSegment(pEdited);
    CQvRecord* pGeometry = pSegment ? pSegment->GetFieldRecord(0) : nullptr;
    for (CStavQvElem* pMember : members.subspan(1)) {
        if (!pMember || pMember == pEdited)
            continue;
        pMember->PutFieldFloat(length, kEditorPut, nullptr, CStavQvElem::fldLength);
        if (CQvRecord* pOther = CStavQvProp::GetStaticsObject(pMember); pOther && pStatics)
            pOther->PutFieldFloat(pStatics->GetFieldFloat(0), kEditorPut, nullptr, 0);
        if (CQvRecord* pOther = CStavQvProp::GetFirstSegment(pMember); pOther && pGeometry)
            pOther->PutFieldRecord(pGeometry, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr, 0);
    }
    action.Commit();
    return nResult;
}

int ShowSupportProperties(std::span<CKnuteOpplKBElem* const> nodes, CWnd* pParentWnd)
{
    if (nodes.empty() || !nodes.front())
        return IDCANCEL;
    CKnuteOpplKBElem* pEdited = nodes.front();
    std::vector<int> oldKinds;
    for (CKnuteOpplKBElem* pNode : nodes)
        oldKinds.push_back(pNode ? pNode->GetSupportKind() : -1);
    CQvUndoHeldAction action(pEdited->GetDocument(), IDS_ACTION_PROPERTIES);
    const bool bMulti = nodes.size() > 1;
    CKnuteOpplKBProp dialog(pEdited, bMulti ? &action : nullptr, pParentWnd);
    const int nResult = int(dialog.DoModal());
    if (nResult != IDOK || !bMulti)
        return nResult;
    const int nKind = pEdited->GetSupportKind();
    for (CKnuteOpplKBElem* pNode : nodes.subspan(1))
        if (pNode && pNode != pEdited)
            pNode->PutFieldInt(nKind, kEditorPut, nullptr, CKnuteOpplKBElem::fldKind);
    // The boxes were hidden: a support that became user-defined is asked
    // for its degrees of freedom, inside the same action.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i] && nodes[i]->GetSupportKind() == CKnuteOpplKBElem::kindUser &&
            oldKinds[i] != CKnuteOpplKBElem::kindUser)
            if (CKBYtreFriRec* pReleases = nodes[i]->GetReleases())
                CFriheterDlg(pReleases, FALSE, pParentWnd).DoModal();
    action.Commit();
    return nResult;
}
