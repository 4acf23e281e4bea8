#pragma once
// CQmtTreeNode: the object behind one item of the object tree. This is the
// part that change views and data sources call; the item, the binding and
// the label editing come with the tree view.

#include "platform/core/Object.h"

class CQvChangeView;
class CQvRecordRange;
class CQvRecordRow;
class CQvUpdateData;

class CQmtTreeNode : public CObject {
    DECLARE_DYNAMIC(CQmtTreeNode)
public:
    CQmtTreeNode() = default;
    // Leaves its change view's node list; its destinations leave their
    // bindings.
    ~CQmtTreeNode() override;
    CQmtTreeNode(const CQmtTreeNode&) = delete;
    CQmtTreeNode& operator=(const CQmtTreeNode&) = delete;

    // None once the node's record was removed.
    CQvChangeView* GetChangeView() const { return m_bRemoved ? nullptr : m_pChangeView; }
    // The change view calls this with none when it goes away.
    void SetChangeView(CQvChangeView* pView) { m_pChangeView = pView; }
    void MarkRemoved() { m_bRemoved = TRUE; }
    BOOL IsRemoved() const { return m_bRemoved; }

    // A bound cell changed (through a tree destination); TRUE when the cell
    // was the node's.
    virtual BOOL OnDataChanged(CQvUpdateData* pData) { return FALSE; }
    // Shows the bound value again.
    virtual BOOL Refresh() { return TRUE; }
    // The list a list node shows gained or lost records.
    virtual BOOL OnRecordInserted(CQvRecordRow* pRow) { return FALSE; }
    virtual BOOL OnRecordsRemoved(CQvRecordRange* pRange) { return FALSE; }
    // Recomputes the state image of the item (and its ancestors).
    virtual void UpdateStateImage(BOOL bUpward) {}
    // Sets the image and the selected image of the item.
    virtual void SetItemImage(int nImage, int nSelectedImage) {}

private:
    CQvChangeView* m_pChangeView = nullptr;
    BOOL m_bRemoved = FALSE;
};
