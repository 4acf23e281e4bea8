#pragma once
// CStatKombItemNode: the result node of one combination in the object
// tree. A calculated combination of the ultimate, serviceability or fire
// limit state offers under it the vertical section forces (one item per
// span), the horizontal section forces, for serviceability the
// displacements, and the support forces; other combinations offer none.

#include "framework/tree/QmtTreeNode.h"

class CStatKombItemNode : public CQmtListNode {
    DECLARE_DYNCREATE(CStatKombItemNode)
public:
    // The children of the combination's limit state; with bBuild their
    // change views are made and linked under the node's own.
    BOOL Fill(BOOL bBuild) override;
};
