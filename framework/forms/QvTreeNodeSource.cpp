/*
 * Binds a tree node to its cell by registering the node's tree with the spread info.
 */
#include "framework/forms/QvTreeNodeSource.h"

#include "framework/binding/QvSpreadInfo.h"
#include "framework/binding/QvTreeDestination.h"
#include "framework/tree/QmtTreeNode.h"

CQvTreeNodeSource::CQvTreeNodeSource(CQvSpreadInfo* pInfo, int nColumn, int nRow, CQmtTreeNode* pNode)
    : CQvControlSource(pInfo, nColumn, nRow, pNode->GetTree(), SConnectLater{}), m_pNode(pNode)
{
    // Connects here because a virtual call in the base's constructor would not reach this
    // override, and m_pNode is set only now.
    Connect();
}

int CQvTreeNodeSource::Connect()
{
    if (!m_pInfo->GetMainSource())
        return 0;
    // A destination the column already has is kept.
    if (!m_pInfo->GetColumnDestination(m_nColumn))
        m_pInfo->SetColumnDestination(m_nColumn, new CQvTreeDestination(m_pNode, m_nColumn, m_nRow));
    m_bRegistered = TRUE;
    return AddCalcMask(m_pNode->GetTree());
}
