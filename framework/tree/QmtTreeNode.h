#pragma once
// CQmtTreeNode: the object behind one item of the object tree. It knows the
// change view its item shows, the item and its tree, and its own binding to
// the record it stands for, whose label cell gives the item's text.

#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/ui/tree/TreeCtrl.h"

#include <memory>

class CQvChangeView;
class CQvDataSource;
class CQvRecord;
class CQvRecordRange;
class CQvRecordRow;
class CQvSpreadInfo;
class CQvTreeNodeSource;
class CQvUpdateData;

class CQmtTreeNode : public CObject {
    DECLARE_DYNAMIC(CQmtTreeNode)
public:
    CQmtTreeNode();
    // Leaves its change view's node list; its destinations leave their
    // bindings; its control source goes.
    ~CQmtTreeNode() override;
    CQmtTreeNode(const CQmtTreeNode&) = delete;
    CQmtTreeNode& operator=(const CQmtTreeNode&) = delete;

    // None once the node's record was removed.
    CQvChangeView* GetChangeView() const { return m_bRemoved ? nullptr : m_pChangeView; }
    // The change view calls this with none when it goes away.
    void SetChangeView(CQvChangeView* pView) { m_pChangeView = pView; }
    void MarkRemoved() { m_bRemoved = TRUE; }
    BOOL IsRemoved() const { return m_bRemoved; }

    // The node's own binding (a list node's list binding): the record as
    // its single row.
    void SetSpreadInfo(CQvDataSource* pRoot, CQvRecord* pRecord);
    // The binding column shows the row field; it becomes the node's column.
    void SetListColumn(int nFieldId, int nColumn);
    CQvSpreadInfo* GetNodeSpreadInfo() const { return m_pInfo.get(); }
    int GetRow() const { return m_nRow; }
    void SetRow(int nRow) { m_nRow = nRow; }
    int GetColumn() const { return m_nColumn; }

    // The item's text (a string cell) or check box (a bool cell) shows the
    // binding's cell from now on; the node's column and row become those
    // given. The node's item and tree must be set first.
    void BindToCell(CQvSpreadInfo* pInfo, int nColumn, int nRow);
    CQvTreeNodeSource* GetControlSource() const { return m_pSource.get(); }

    void SetItem(HTREEITEM hItem, CTreeCtrl* pTree);
    HTREEITEM GetItem() const { return m_hItem; }
    CTreeCtrl* GetTree() const { return m_pTree; }

    // The item's text.
    virtual CString GetText();
    // A bound cell changed (through a tree destination); TRUE when the cell
    // was the node's: the item shows it.
    virtual BOOL OnDataChanged(CQvUpdateData* pData);
    // Shows the bound value again; TRUE without a bound cell, FALSE for a
    // cell that is neither bool nor string.
    virtual BOOL Refresh();
    // Writes the item's text or check into the bound cell; TRUE without a
    // bound cell, FALSE for a cell that is neither bool nor string.
    virtual BOOL Store();
    // Writes the edited label into the record; a plain node has none.
    virtual void SetLabelText(const char* pszText) {}
    // Whether the edited label may be written.
    virtual BOOL ValidateLabel(const char* pszText) { return FALSE; }
    // The list a list node shows gained or lost records.
    virtual BOOL OnRecordInserted(CQvRecordRow* pRow) { return FALSE; }
    virtual BOOL OnRecordsRemoved(CQvRecordRange* pRange) { return FALSE; }
    // Builds the node's children (list nodes).
    virtual BOOL Fill(BOOL bBuild) { return FALSE; }
    // Called on each child before its parent list node removes any.
    virtual int OnBeforeRemoval() { return 0; }
    // Recomputes the state image of the item (and its ancestors): the
    // selected image less 2 when the change view's data is there, else
    // less 1.
    virtual void UpdateStateImage(BOOL bUpward);
    // Sets the image and the selected image of the item.
    virtual void SetItemImage(int nImage, int nSelectedImage);

protected:
    // The binding that SetSpreadInfo and SetListColumn set up.
    virtual std::unique_ptr<CQvSpreadInfo>& OwnBinding() { return m_pInfo; }

    std::unique_ptr<CQvSpreadInfo> m_pInfo;
    int m_nRow = 0;
    int m_nColumn = 0;

private:
    CQvChangeView* m_pChangeView = nullptr;
    BOOL m_bRemoved = FALSE;
    HTREEITEM m_hItem = nullptr;
    CTreeCtrl* m_pTree = nullptr;
    std::unique_ptr<CQvTreeNodeSource> m_pSource;
};

// The node of a record that stands in a list: its label is the record's
// field that the node's column shows, and the user may edit it.
class CQmtListItemNode : public CQmtTreeNode {
    DECLARE_DYNAMIC(CQmtListItemNode)
public:
    // The parent item's text, ": " and the item's own.
    CString GetText() override;
    // A changed string cell becomes the item's text.
    BOOL OnDataChanged(CQvUpdateData* pData) override;
    // Only a node that shows a text field takes a typed label: one that
    // shows a number (a span's "Feltnummer: 1") keeps its own.
    void SetLabelText(const char* pszText) override;
    BOOL ValidateLabel(const char* pszText) override { return ShowsTextField(); }

private:
    BOOL ShowsTextField();
};

// The node of a record list: one child item per record, kept in step as
// the list gains and loses records.
class CQmtListNode : public CQmtListItemNode {
    DECLARE_DYNCREATE(CQmtListNode)
public:
    CQmtListNode();
    ~CQmtListNode() override;

    // The list binding's main source is the list itself.
    void SetListSource(CQvDataSource* pRoot, CQvDataSource* pList);
    CQvSpreadInfo* GetSpreadInfo() const { return m_pListInfo.get(); }

    // One child item per record of the list, each with its own node and
    // subtree; nFlags of 0 or more become the children's node flags.
    void FillChildren(int nDefaultImage, BOOL bBuild, int nViewKind, int nFlags);
    virtual int GetChildFlags() { return m_nChildFlags; }
    virtual void FormatChildText(CString& rText, int nColumn, int nRow);
    virtual CQvChangeView* GetChildChangeView(CQvRecord* pRecord, int nViewKind, BOOL bOnlyExisting);

    BOOL OnDataChanged(CQvUpdateData* pData) override { return TRUE; }
    BOOL OnRecordInserted(CQvRecordRow* pRow) override;
    BOOL OnRecordsRemoved(CQvRecordRange* pRange) override;

protected:
    std::unique_ptr<CQvSpreadInfo>& OwnBinding() override { return m_pListInfo; }

private:
    // Inserts the item of the record at nRow after hAfter and sets its node
    // up with its subtree.
    HTREEITEM InsertChildItem(CQvRecord* pRecord, CQvChangeView* pView, int nRow, HTREEITEM hAfter, BOOL bBuild);

    std::unique_ptr<CQvSpreadInfo> m_pListInfo;
    int m_nDefaultImage = 0;
    int m_nChildViewKind = -1;
    int m_nChildFlags = 3;
};
