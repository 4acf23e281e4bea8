#pragma once
// CProLibProfilNode: the tree node of a profile. Its item's text follows the
// profile's name wherever the name is changed (a grid cell, a form, the
// tree); the label is edited only in a table that may be changed.

#include "framework/tree/QmtTreeNode.h"

class CProLibProfilNode : public CQmtListItemNode {
    DECLARE_DYNAMIC(CProLibProfilNode)
public:
    BOOL ValidateLabel(const char* pszText) override;
};
