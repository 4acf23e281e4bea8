/*
 * Opens the section stresses of a member's capacity record, both as a view and as a tree item.
 * Both paths compare the requested kind with StressViewKind, so they agree for each program.
 */
#include "programs/kelvra/model/VuraDeelkKapStavRec.h"

#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"
#include "statics/beam/common/BeamChangeViews.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/model/BeamProgram.h"

IMPLEMENT_SERIAL(CVuraDeelkKapStavRec, CStaalKapStavRec, VERSIONABLE_SCHEMA | 510)

int CVuraDeelkKapStavRec::StressViewKind(const CBeamProgram& program)
{
    return program.ShowsEnvelopes() ? 1 : 2;
}

CQvChangeView* CVuraDeelkKapStavRec::GetChangeView(int nKind, BOOL bQueryOnly)
{
    static const SBeamChangeView kStresses{"CStalTverrSpennView", "CStalKBResultGrafFrame"};
    // The same number can mean another view in another program: kind 1 is the stresses only where
    // envelopes are shown, otherwise it goes to the base class.
    if (nKind != StressViewKind(ProgramOfRun(*this)))
        return CStaalKapStavRec::GetChangeView(nKind, bQueryOnly);
    return GetBeamChangeView(this, nKind, bQueryOnly, &kStresses);
}

CQmtTreeNode* CVuraDeelkKapStavRec::CreateTreeNode(void* pArgument)
{
    return TreeNodeViewKind(this, pArgument) == StressViewKind(ProgramOfRun(*this)) ? new CQmtListItemNode : nullptr;
}
