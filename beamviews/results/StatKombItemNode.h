#pragma once
// CStatKombItemNode: the result node of one combination in the object
// tree. A calculated combination of the ultimate, serviceability or fire
// limit state offers under it the vertical section forces (one item per
// span), the horizontal section forces, for serviceability the
// displacements, and the support forces; other combinations offer none.
// In the steel beam program (one plane) the section forces, for the
// serviceability kinds 1 and 8 the displacements, and the support forces,
// for the limit states 0, 1, 6, 7 and 8.

#include "framework/tree/QmtTreeNode.h"

class CStatKombItemNode : public CQmtListNode {
    DECLARE_DYNCREATE(CStatKombItemNode)
public:
    // The children of the combination's limit state; with bBuild their
    // change views are made and linked under the node's own.
    BOOL Fill(BOOL bBuild) override;
};
