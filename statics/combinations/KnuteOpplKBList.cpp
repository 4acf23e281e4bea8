/*
 * Decides which views the node list offers and when they are available, and releases nodes from a
 * column geometry after asking the user. Availability rests either on the input check of the
 * owning run or on a status bit of the document, depending on the view kind.
 */
#include "statics/combinations/KnuteOpplKBList.h"

#include "framework/document/QmtDocument.h"
#include "framework/tree/QvChangeView.h"
#include "platform/core/MessageResponder.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/KnuteOpplKBElem.h"
#include "statics/beam/StatBjelkQvRec.h"
#include "statics/combinations/BeamChangeViews.h"
#include "statics/results/ResultLists.h"

IMPLEMENT_SERIAL(CKnuteOpplKBList, CQvRecordList, VERSIONABLE_SCHEMA | 510)

namespace {

constexpr DWORD kStaticsResults = 0x0002;

const SBeamChangeView* ChangeViewSetup(int nKind)
{
    static const SBeamChangeView kNodes{"CKnuteOpplKBAlfaView", "CKnuteOpplKBGrafFrame", CQvChangeView::alfaNoOwnView};
    static const SBeamChangeView kSupportForces{"COpplKKreftKBAlfaView", "CTKombKBSnittGrafFrame", 0,
                                                CQvChangeView::nodeTellViews};
    // Kinds 1 and 2 share one setup. The setups are static, so the returned pointer stays valid;
    // any other kind gives null, which GetChangeView passes on.
    switch (nKind) {
    case 0:
        return &kNodes;
    case 1:
    case 2:
        return &kSupportForces;
    default:
        return nullptr;
    }
}

} // namespace

CQvChangeView* CKnuteOpplKBList::GetChangeView(int nKind, BOOL bQueryOnly)
{
    return GetBeamChangeView(this, nKind, bQueryOnly, ChangeViewSetup(nKind));
}

BOOL CKnuteOpplKBList::IsViewAvailable(CQvChangeView* pView)
{
    // Kind 0 needs only valid member input. The other kinds, and a null view, wait for calculated
    // statics results.
    if (pView && pView->GetViewKind() == 0) {
        CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetOwnerRecord());
        return pRun && pRun->CheckInput(CStatBjelkQvRec::checkMembers, 0);
    }
    const CQmtDocument* pDocument = GetDocument();
    return pDocument && (pDocument->GetCalcStatus() & kStaticsResults) != 0;
}

BOOL CKnuteOpplKBList::ReleaseColumnGeometry(CQvRecord* pColumnGeometry)
{
    if (!pColumnGeometry)
        return TRUE;
    // The question is asked at the first node that uses the geometry, and the answer holds for all
    // later ones. If no node uses it, nothing is asked and the answer is TRUE.
    BOOL bAsked = FALSE, bRelease = FALSE;
    for (CKnuteOpplKBElem* pNode : RecordsOfClass<CKnuteOpplKBElem>(this)) {
        if (pNode->GetFieldRecord(CKnuteOpplKBElem::fldColumnBelow) != pColumnGeometry
            && pNode->GetFieldRecord(CKnuteOpplKBElem::fldColumnAbove) != pColumnGeometry)
            continue;
        if (!bAsked) {
            bAsked = TRUE;
            const int nAnswer = AfxMessageBox(IDS_QUESTION_RELEASE_COLUMN, MB_YESNOCANCEL | MB_ICONQUESTION,
                                              IDS_QUESTION_RELEASE_COLUMN);
            // Cancel can only be given before any node has been changed, so FALSE leaves the whole
            // list as it was.
            if (nAnswer == IDCANCEL)
                return FALSE;
            bRelease = nAnswer == IDYES;
        }
        // After a No the loop runs on without changing a node and still ends in TRUE, so TRUE does
        // not mean that nodes were released.
        if (bRelease)
            pNode->SetSupportKind(CKnuteOpplKBElem::kindSimple);
    }
    return TRUE;
}
