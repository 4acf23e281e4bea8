/*
 * Takes a node out of its change view when it is destroyed.
 */
#include "framework/QmtTreeNode.h"

#include "framework/QvChangeView.h"

IMPLEMENT_DYNAMIC(CQmtTreeNode, CObject)

CQmtTreeNode::~CQmtTreeNode()
{
    if (m_pChangeView)
        m_pChangeView->RemoveTreeNode(this);
}
