#include "framework/tree/QmtTreeNode.h"

#include "framework/binding/QvTreeDestination.h"
#include "framework/tree/QvChangeView.h"

IMPLEMENT_DYNAMIC(CQmtTreeNode, CObject)

CQmtTreeNode::~CQmtTreeNode()
{
    if (m_pChangeView)
        m_pChangeView->RemoveTreeNode(this);
    CQvTreeDestination::RemoveNode(this);
}
