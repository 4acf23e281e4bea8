#pragma once
// CQvTreeNodeSource: the control source of a tree node whose item shows
// one cell as its text or check box. The control is the node's tree window;
// the cell's column tells the node (a tree destination) unless the tree
// gave the column a destination when it built the node.

#include "framework/forms/QvControlSource.h"

class CQmtTreeNode;

class CQvTreeNodeSource : public CQvControlSource {
public:
    // Connects at once.
    CQvTreeNodeSource(CQvSpreadInfo* pInfo, int nColumn, int nRow, CQmtTreeNode* pNode);

    int Connect() override;
    CQmtTreeNode* GetNode() const { return m_pNode; }

private:
    CQmtTreeNode* m_pNode; // not owned: the node owns the source
};
