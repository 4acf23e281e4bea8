#pragma once
// CProLibLabelledListNode: the tree node of a record that also lists the
// records of one of its lists (a group its tables, a table its profiles).
// The list node's binding shows the list; a binding of its own keeps the
// item's text on the record's name, so a group or table named after it was
// made (a table pasted, a new group) shows its name.
//
// A node filled shows the list that Describe names, each child by its
// field; the children show view kind 0, or with bFollowKind the view kind
// the node itself shows (1 or 0).

#include "framework/tree/QmtTreeNode.h"

#include <memory>

class CQvDataDestination;
class CQvDataSource;
class CQvRecord;
class CQvRecordList;

class CProLibLabelledListNode : public CQmtListNode {
    DECLARE_DYNAMIC(CProLibLabelledListNode)
public:
    struct SShown {
        CQvRecord* pRecord = nullptr;
        int nLabelField = 0;
        CQvRecordList* pList = nullptr;
        int nChildField = 0;
    };

    explicit CProLibLabelledListNode(bool bFollowKind = false);
    ~CProLibLabelledListNode() override;

    BOOL Fill(BOOL bBuild) override;
    // A change of the name is the item's text; others are the list's.
    BOOL OnDataChanged(CQvUpdateData* pData) override;
    // A group or table is renamed in the tree only while editing of its
    // table document is allowed.
    BOOL ValidateLabel(const char* pszText) override;
    // The edited label goes into the record's name.
    void SetLabelText(const char* pszText) override;

protected:
    // The record of the node's change view and the list it shows; FALSE
    // when the node's source is not its kind of record.
    virtual BOOL Describe(SShown& rShown) = 0;

private:
    // The item's text follows the record's field.
    void BindLabel(CQvDataSource* pRoot, CQvRecord* pRecord, int nFieldId);

    bool m_bFollowKind;
    std::unique_ptr<CQvSpreadInfo> m_pLabelInfo;
    CQvDataDestination* m_pLabelDestination = nullptr; // owned by the label binding
};
