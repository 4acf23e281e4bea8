#pragma once
// CVuraDeelkKapStavRec: what the check of a member of a steel run needs for
// one combination (one record per combination in the member's list 781):
// the moment factors BetaMy and BetaMz that the check computes, and the
// constants C1 to C3 and the load height zg that the user gives. It opens
// the section stresses of the member for its combination.

#include "steel/checks/StaalKapStavRec.h"

class CBeamProgram;

class CVuraDeelkKapStavRec : public CStaalKapStavRec {
    DECLARE_SERIAL(CVuraDeelkKapStavRec)
public:
    // The view kind of the section stresses: 2, in Dunmar 1.
    static int StressViewKind(const CBeamProgram& program);
    // That kind: the section stresses over the result graphic.
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    // A list item for that kind; none for other kinds.
    CQmtTreeNode* CreateTreeNode(void* pArgument) override;
};
