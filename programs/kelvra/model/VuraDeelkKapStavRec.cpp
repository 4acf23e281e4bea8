#include "programs/kelvra/model/VuraDeelkKapStavRec.h"

#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"
#include "statics/beam/run/BeamChangeViews.h"

IMPLEMENT_SERIAL(CVuraDeelkKapStavRec, CStaalKapStavRec, VERSIONABLE_SCHEMA | 510)

namespace {

constexpr int kStressKind = 2;

} // namespace

CQvChangeView* CVuraDeelkKapStavRec::GetChangeView(int nKind, BOOL bQueryOnly)
{
    static const SBeamChangeView kStresses{"CStalTverrSpennView", "CStalKBResultGrafFrame"};
    if (nKind != kStressKind)
        return CStaalKapStavRec::GetChangeView(nKind, bQueryOnly);
    return GetBeamChangeView(this, nKind, bQueryOnly, &kStresses);
}

CQmtTreeNode* CVuraDeelkKapStavRec::CreateTreeNode(void* pArgument)
{
    return TreeNodeViewKind(this, pArgument) == kStressKind ? new CQmtListItemNode : nullptr;
}
