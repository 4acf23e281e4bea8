#pragma once
// CProLibLabelledListNode: the tree node of a record that also lists the
// records of one of its lists (a group its tables, a table its profiles).
// The list node's binding shows the list; a binding of its own keeps the
// item's text on the record's name, so a group or table named after it was
// made (a table pasted, a new group) shows its name.

#include "framework/tree/QmtTreeNode.h"

#include <memory>

class CQvDataDestination;
class CQvDataSource;
class CQvRecord;

class CProLibLabelledListNode : public CQmtListNode {
    DECLARE_DYNAMIC(CProLibLabelledListNode)
public:
    CProLibLabelledListNode();
    ~CProLibLabelledListNode() override;

    // A change of the name is the item's text; others are the list's.
    BOOL OnDataChanged(CQvUpdateData* pData) override;

protected:
    // The item's text follows the record's field.
    void BindLabel(CQvDataSource* pRoot, CQvRecord* pRecord, int nFieldId);

private:
    std::unique_ptr<CQvSpreadInfo> m_pLabelInfo;
    CQvDataDestination* m_pLabelDestination = nullptr; // owned by the label binding
};
