#pragma once
// CProfilGruppeNode: the tree node of a group of profile tables. Filled, it
// shows the group's tables (list 700), each by its name.
// CStalProfilGruppeNode: the node of a steel group; its tables show the
// view kind that the group's own node shows (1 or 0).

#include "steel/tables/ProLibLabelledListNode.h"

class CProfilGruppeNode : public CProLibLabelledListNode {
    DECLARE_DYNAMIC(CProfilGruppeNode)
public:
    using CProLibLabelledListNode::CProLibLabelledListNode;

protected:
    BOOL Describe(SShown& rShown) override;
};

class CStalProfilGruppeNode : public CProfilGruppeNode {
    DECLARE_DYNAMIC(CStalProfilGruppeNode)
public:
    CStalProfilGruppeNode() : CProfilGruppeNode(true) {}
};
