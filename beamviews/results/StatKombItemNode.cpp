#include "beamviews/results/StatKombItemNode.h"

#include "framework/tree/QvChangeView.h"
#include "framework/tree/TreeItemRef.h"
#include "platform/core/StringTable.h"
#include "resources/beamresults_resourcesIds.h"
#include "statics/beam/combinations/KombKBRec.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/KombQvRec.h"

IMPLEMENT_DYNCREATE(CStatKombItemNode, CQmtListNode)

namespace {

struct SResultChild {
    UINT nText;
    int nImage; // the selected image follows it
    int nViewKind;
    bool bServiceabilityOnly;
    bool bSpans;      // a list node with one item per span
    bool bHorizontal; // none in the steel beam program (one plane)
};

// The view kinds are the results'; the running program's kinds follow
// from them.
constexpr SResultChild kChildren[] = {
    {IDS_TREE_FORCES_VERTICAL, 43, CKombKBRec::viewForces, false, true, false},
    {IDS_TREE_FORCES_HORIZONTAL, 43, CKombKBRec::viewHorizontal, false, false, true},
    {IDS_TREE_DISPLACEMENT, 46, CKombKBRec::viewDisplacements, true, false, false},
    {IDS_PRINT_SUPPORT_FORCES, 49, CKombKBRec::viewSupports, false, false, false},
};

// The limit states with results.
bool HasResults(int nState, const CBeamProgram& program)
{
    // The steel beam program has serviceability kinds of its own.
    return nState == QV_COMB_ULTIMATE || nState == QV_COMB_FIRE || program.IsServiceability(nState);
}

// The items of the spans: their image, the span forces of the
// combination (a negative kind to the span node) and the flags that tell
// the views.
constexpr int kSpanImage = 44;
constexpr int kSpanForcesKind = -1;
constexpr int kSpanFlags = CQvChangeView::nodeTellViews;
// The member's field that labels its item.
constexpr int kMemberNameField = 4;

} // namespace

BOOL CStatKombItemNode::Fill(BOOL bBuild)
{
    CQvChangeView* pOwn = GetChangeView();
    auto* pCombination = dynamic_cast<CKombQvRec*>(pOwn ? pOwn->GetDataSource() : nullptr);
    if (!pCombination || !GetTree())
        return TRUE;
    const int nState = pCombination->GetFieldInt(CKombQvRec::fldType);
    const CBeamProgram& program = ProgramOfRun(*pCombination);
    if (!HasResults(nState, program))
        return TRUE;
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(pCombination->GetRootRecord());
    const bool bOnePlane = program.GetPlaneCount() == 1;
    const bool bDisplacements = QvHasDisplacements(nState);
    for (const SResultChild& child : kChildren) {
        if ((child.bServiceabilityOnly && !bDisplacements) || (child.bHorizontal && bOnePlane))
            continue;
        const int nViewKind = CKombKBRec::ResultViewKind(program, child.nViewKind);
        CQvChangeView* pView = nViewKind >= 0 ? pCombination->GetChangeView(nViewKind, !bBuild) : nullptr;
        if (!pView)
            continue;
        const CTreeItemRef item = CTreeItemRef::InsertViewItem(GetTree(), AfxLoadString(child.nText), child.nImage,
                                                               child.nImage + 1, pView, GetItem(), TVI_LAST);
        if (item.IsNull())
            continue;
        if (auto* pSpans = child.bSpans ? dynamic_cast<CQmtListNode*>(item.GetNode()) : nullptr) {
            pSpans->SetListSource(pRun, pRun ? pRun->List(QVL_MEMBERS) : nullptr);
            pSpans->SetListColumn(kMemberNameField, 0);
            pSpans->FillChildren(kSpanImage, bBuild, kSpanForcesKind, kSpanFlags);
        }
        if (bBuild)
            pOwn->InsertChild(pView);
    }
    return TRUE;
}
