#pragma once
// CQvTreeDestination: a destination that tells a node of the object tree:
// a changed cell goes to the node's OnDataChanged, inserted and removed
// rows to OnRecordInserted and OnRecordsRemoved. Selections and linked
// values do not concern a tree node.

#include "framework/binding/QvDataDestination.h"

class CQmtTreeNode;

class CQvTreeDestination : public CQvDataDestination {
    DECLARE_DYNAMIC(CQvTreeDestination)
public:
    CQvTreeDestination(CQmtTreeNode* pNode, int nColumn, int nRow = -1)
        : CQvDataDestination(nColumn), m_pNode(pNode), m_nRow(nRow)
    {
    }

    CQmtTreeNode* GetNode() const { return m_pNode; }
    int GetRow() const { return m_nRow; }

    void* GetTarget() const override { return m_pNode; }
    LRESULT OnCellChanged(CQvDataCell* pCell) override;
    LRESULT OnRowInserted(CQvRecordRow* pRow) override;
    LRESULT OnRowsRemoved(CQvRecordRange* pRange) override;
    LRESULT OnSelection(CQvSelectRange* pRange) override { return 0; }
    LRESULT OnLinkedInfo(LPARAM value) override { return 0; }

    // The node's destructor calls this.
    static void RemoveNode(CQmtTreeNode* pNode) { RemoveTargetDestinations(pNode); }

private:
    CQmtTreeNode* m_pNode; // not owned
    int m_nRow;
};
