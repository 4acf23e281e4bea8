#pragma once
// CTreeViewEx: the object tree of a document's three-way frame. Its items
// are the document's change views, each held by a tree node; selecting one
// shows the item's form view and graphics in the frame's other panes.
// Group headings (passive items) are never selected: the selection moves
// on to an item below or beside them. The tree carries the record
// clipboard: cut, copy and paste of the selected record or list, and drags
// of records to the trees of other documents.

#include "framework/frame/QvTreePane.h"
#include "framework/tree/TreeItemRef.h"
#include "platform/ui/View.h"

#include <memory>

class CCmdUI;
class CQmtDocument;

class CTreeViewEx : public CView, public CQvTreePane {
    DECLARE_DYNCREATE(CTreeViewEx)
public:
    CTreeViewEx();
    ~CTreeViewEx() override;

    CTreeCtrl& GetTreeCtrl() { return *m_pTree; }
    CQmtDocument* GetQmtDocument() const;

    CTreeItemRef GetSelectedItem() const;
    CTreeItemRef GetRootItem() const;
    CTreeItemRef InsertViewItem(const char* pszText, int nImage, int nSelectedImage, CQvChangeView* pView,
                                HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
    CTreeItemRef InsertViewItemStruct(const TVINSERTSTRUCT& insert, CQvChangeView* pView)
    {
        return CTreeItemRef::InsertViewItemStruct(m_pTree, insert, pView);
    }
    CTreeItemRef FindChangeViewItem(const CQvChangeView* pView) const;
    CTreeItemRef FindNodeItem(const CQmtTreeNode* pNode) const;
    CTreeItemRef FindAcceptingItem(COleDataObject* pDataObject) const;
    // The first item with the text, from the first root item, depth first.
    CTreeItemRef FindItemByText(const char* pszText) const;
    // The same with the text of the string-table entry (empty without one).
    CTreeItemRef FindItemByStringId(UINT nStringId) const;
    void RefreshStateImages();
    // The program's tree styles (TVS_*), set or cleared.
    void SetTreeStyle(DWORD dwBits, BOOL bOn) { m_pTree->SetTreeStyle(dwBits, bOn); }
    // The program's item images: a strip bitmap of images cx pixels wide.
    BOOL SetImageList(UINT nIDBitmap, int cx) { return m_pTree->SetImageList(nIDBitmap, cx); }

    // The item was selected; shows its change view in the frame.
    virtual BOOL OnNodeSelected(HTREEITEM hOld, HTREEITEM hNew);
    // Fills the context menu (a menu bar whose first pop-up is shown); the
    // base has none.
    virtual BOOL GetContextMenu(CMenu* pMenu) { return FALSE; }

    // CQvTreePane
    CString GetSelectedNodeText() const override;
    CQvChangeView* GetSelectedChangeView() const override;
    BOOL SelectSourceItem(CQvDataSource* pSource, int nViewKind) override;

    // The record clipboard.
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnUpdateEditCut(CCmdUI* pCmdUI);
    void OnUpdateEditCopy(CCmdUI* pCmdUI);
    void OnUpdateEditPaste(CCmdUI* pCmdUI);
    // Pastes the data into the item that accepts it, as one undo action.
    void PasteData(COleDataObject* pDataObject);

    // The document of the tree from which the running drag started; none
    // outside a drag.
    static CDocument* GetDragSourceDocument();
    // A drag from a document's tree runs while the scope lives.
    class CDragScope {
    public:
        explicit CDragScope(CDocument* pDocument);
        ~CDragScope();
        CDragScope(const CDragScope&) = delete;
        CDragScope& operator=(const CDragScope&) = delete;

    private:
        CDocument* m_pPrevious;
    };

    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;
    void OnDestroy() override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnSetFocus(CWnd* pOldWnd) override;
    // Keys sent to the view (the frame forwards its navigation keys) go to
    // the tree.
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnPaint() override {}
    // A double click of the left button on the item (after it was
    // selected); the base does nothing.
    virtual void OnItemDoubleClick(HTREEITEM hItem) {}

    DECLARE_MESSAGE_MAP()

private:
    class CObjectTree;
    friend class CObjectTree;

    BOOL OnSelChanging(HTREEITEM hOld, HTREEITEM hNew);
    // With single expand: keeps the old branch open unless the new item is
    // its sibling, or the tree itself selects near the old item.
    UINT OnSingleExpand(HTREEITEM hOld, HTREEITEM hNew) const;
    void OnItemExpanding(HTREEITEM hItem, BOOL bExpand);
    void OnSelChanged(HTREEITEM hOld, HTREEITEM hNew);
    BOOL OnBeginLabelEdit(HTREEITEM hItem);
    BOOL OnEndLabelEdit(HTREEITEM hItem, const CString* pText);
    void OnBeginDrag(HTREEITEM hItem);
    DROPEFFECT AnswerDrag(COleDataObject* pDataObject) const;
    void OnTreeKeyDown(UINT nVirtKey);
    // The context menu at the point of the tree, its commands to the frame.
    void ShowContextMenu(POINT pt);
    // A passive item's stand-in: the first item below it that shows the
    // same form view, else its first child.
    CTreeItemRef Resolve(const CTreeItemRef& item) const;
    CTreeItemRef Item(HTREEITEM hItem) const { return CTreeItemRef(hItem, m_pTree); }

    std::unique_ptr<CTreeCtrl> m_pTreeWnd; // the child window that fills the view
    CTreeCtrl* m_pTree = nullptr;
    int m_nLock = 0;
    UINT m_nPendingKey = 0;
    BOOL m_bFirstSelection = TRUE;
    bool m_bProgramSelection = false;
    bool m_bForwardingKey = false;
};
