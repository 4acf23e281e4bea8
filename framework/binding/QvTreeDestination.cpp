/*
 * Passes each change notice straight to one tree node and returns the node's own result.
 */
#include "framework/binding/QvTreeDestination.h"

#include "framework/binding/QvUpdateData.h"
#include "framework/tree/QmtTreeNode.h"

IMPLEMENT_DYNAMIC(CQvTreeDestination, CQvDataDestination)

LRESULT CQvTreeDestination::OnCellChanged(CQvDataCell* pCell)
{
    // Built on the stack, so the node must not keep its address.
    CQvUpdateData data(pCell, this);
    return m_pNode->OnDataChanged(&data);
}

LRESULT CQvTreeDestination::OnRowInserted(CQvRecordRow* pRow)
{
    return m_pNode->OnRecordInserted(pRow);
}

LRESULT CQvTreeDestination::OnRowsRemoved(CQvRecordRange* pRange)
{
    return m_pNode->OnRecordsRemoved(pRange);
}
