#pragma once
// CProfilTabellNode: the tree node of a profile table. Filled, it shows the
// table's profiles in table order, each by its name.
// CStalProfilTabellNode: the node of a steel table; its profiles show the
// view kind that the table's own node shows (1 or 0).

#include "steel/tables/ProLibLabelledListNode.h"

class CProfilTabellNode : public CProLibLabelledListNode {
    DECLARE_DYNAMIC(CProfilTabellNode)
public:
    using CProLibLabelledListNode::CProLibLabelledListNode;

protected:
    BOOL Describe(SShown& rShown) override;
};

class CStalProfilTabellNode : public CProfilTabellNode {
    DECLARE_DYNAMIC(CStalProfilTabellNode)
public:
    CStalProfilTabellNode() : CProfilTabellNode(true) {}
};
