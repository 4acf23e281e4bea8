#pragma once
// CProLibProfilNode: the tree node of a profile of a table. Its item shows
// the profile's name as it stands, also a name given after the item was
// made; a label edited in the tree becomes the name where the table may be
// changed.

#include "framework/tree/QmtTreeNode.h"

class CProLibProfilNode : public CQmtListItemNode {
    DECLARE_DYNAMIC(CProLibProfilNode)
public:
    BOOL ValidateLabel(const char* pszText) override;
};
