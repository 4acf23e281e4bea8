#pragma once
// CTreeCtrl: a tree of items, each with a text, an image and a selected
// image from the tree's image list, a state image (0 none, 1 clear, 2
// checked), item data and children. One item is selected; the user's
// selection changes, label edits, expansions, drags and drops come to the
// virtual handlers below, which a derived tree overrides (the tree's
// notifications, reflected to the control itself).

#include "platform/core/String.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/ole/OleDataSource.h"

struct _TREEITEM;
using HTREEITEM = _TREEITEM*;

// Insert places.
inline HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(-0x10000);
inline HTREEITEM const TVI_FIRST = reinterpret_cast<HTREEITEM>(-0x0FFFF);
inline HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(-0x0FFFE);

// A full insert: the place, the text, both images and, with TVIF_PARAM in
// the mask, the item data.
constexpr UINT TVIF_PARAM = 0x0004;
struct TVINSERTSTRUCT {
    HTREEITEM hParent = TVI_ROOT;
    HTREEITEM hInsertAfter = TVI_LAST;
    UINT mask = 0;
    const char* pszText = "";
    int iImage = 0;
    int iSelectedImage = 0;
    DWORD_PTR lParam = 0;
};

// Hit-test flags.
constexpr UINT TVHT_NOWHERE = 0x0001;
constexpr UINT TVHT_ONITEMICON = 0x0002;
constexpr UINT TVHT_ONITEMLABEL = 0x0004;
constexpr UINT TVHT_ONITEMSTATEICON = 0x0040;
constexpr UINT TVHT_ONITEM = TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON;

// Tree styles.
constexpr DWORD TVS_HASBUTTONS = 0x0001;
constexpr DWORD TVS_HASLINES = 0x0002;
constexpr DWORD TVS_LINESATROOT = 0x0004;
constexpr DWORD TVS_EDITLABELS = 0x0008;
constexpr DWORD TVS_SHOWSELALWAYS = 0x0020;
// A selection change expands the new item and collapses the old branch.
constexpr DWORD TVS_SINGLEEXPAND = 0x0400;

// Answers to OnSingleExpand: bits that keep the old branch expanded and
// leave the new item as it is.
constexpr UINT TVNRET_DEFAULT = 0;
constexpr UINT TVNRET_SKIPOLD = 1;
constexpr UINT TVNRET_SKIPNEW = 2;

// Notifications to the owner (WM_NOTIFY): a double click with the left
// button; an answer other than 0 suppresses the tree's own handling
// (opening or closing the item's branch).
constexpr UINT NM_DBLCLK = UINT(0) - 3;

// Expand codes.
constexpr UINT TVE_COLLAPSE = 0x0001;
constexpr UINT TVE_EXPAND = 0x0002;
constexpr UINT TVE_TOGGLE = 0x0003;

class CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    // The image list: a strip bitmap of images cx pixels wide; the colour
    // (0, 128, 128) is transparent. FALSE when the bitmap does not exist.
    BOOL SetImageList(UINT nIDBitmap, int cx);
    // Sets (bOn) or clears tree style bits; they take effect at once
    // (TVS_LINESATROOT: the root items have expand buttons).
    void SetTreeStyle(DWORD dwBits, BOOL bOn);

    HTREEITEM InsertItem(const char* lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                         HTREEITEM hInsertAfter = TVI_LAST);
    // Deletes the item and its subtree; every deleted item (children
    // first) comes to OnDeleteItem. TVI_ROOT deletes all.
    BOOL DeleteItem(HTREEITEM hItem);
    BOOL DeleteAllItems() { return DeleteItem(TVI_ROOT); }
    int GetCount() const;

    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM hItem) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetParentItem(HTREEITEM hItem) const;
    HTREEITEM GetSelectedItem() const;
    // Selects the item (null: none); the change comes to OnSelChanging and
    // OnSelChanged as a user's does. FALSE when refused.
    BOOL SelectItem(HTREEITEM hItem);

    CString GetItemText(HTREEITEM hItem) const;
    BOOL SetItemText(HTREEITEM hItem, const char* lpszItem);
    BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
    BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
    // The state image: 0 none, 1 a clear check box, 2 a checked one.
    int GetItemState(HTREEITEM hItem) const;
    BOOL SetItemState(HTREEITEM hItem, int nStateImage);
    BOOL GetCheck(HTREEITEM hItem) const { return GetItemState(hItem) == 2; }
    BOOL SetCheck(HTREEITEM hItem, BOOL bCheck = TRUE) { return SetItemState(hItem, bCheck ? 2 : 1); }
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);

    BOOL Expand(HTREEITEM hItem, UINT nCode);
    BOOL IsExpanded(HTREEITEM hItem) const;
    BOOL EnsureVisible(HTREEITEM hItem);
    // The item under the point (client coordinates) and where on it.
    HTREEITEM HitTest(POINT pt, UINT* pFlags = nullptr) const;
    BOOL GetItemRect(HTREEITEM hItem, RECT* pRect, BOOL bTextOnly) const;

    // Label editing: opens the item's edit field (OnBeginLabelEdit may
    // refuse); the field takes cut, copy and paste while it is open.
    BOOL EditLabel(HTREEITEM hItem);
    BOOL IsEditingLabel() const;
    // Ends the open edit, keeping (else dropping) the typed text.
    void EndEditLabelNow(BOOL bCancel);
    void CutLabel();
    void CopyLabel();
    void PasteLabel();

    // Sends the notification to the owner (reflected to the tree first) and
    // answers the handler's result.
    LRESULT NotifyOwner(UINT nCode);

    // A key that reached another window (the tree's view) handled as if
    // pressed on the tree.
    void ProcessKey(UINT nVirtKey);

    // Drags and drops: the tree accepts dropped data from now on.
    void RegisterDropTarget();

    // The handlers; the tree's own processing follows when they allow it.
    // TRUE refuses the selection change (old and new items).
    virtual BOOL OnSelChanging(HTREEITEM hOld, HTREEITEM hNew) { return FALSE; }
    virtual void OnSelChanged(HTREEITEM hOld, HTREEITEM hNew) {}
    // TRUE refuses the edit.
    virtual BOOL OnBeginLabelEdit(HTREEITEM hItem) { return FALSE; }
    // pText is null when the edit was cancelled; TRUE keeps the text.
    virtual BOOL OnEndLabelEdit(HTREEITEM hItem, const CString* pText) { return pText != nullptr; }
    // TRUE refuses the expansion or collapse. A collapse that hides the
    // selected item then moves the selection to the collapsed item.
    virtual BOOL OnItemExpanding(HTREEITEM hItem, BOOL bExpand) { return FALSE; }
    // With TVS_SINGLEEXPAND, after the user's selection moved from the old
    // item to the new one: TVNRET_* bits.
    virtual UINT OnSingleExpand(HTREEITEM hOld, HTREEITEM hNew) { return TVNRET_DEFAULT; }
    virtual void OnBeginDrag(HTREEITEM hItem, POINT pt) {}
    virtual void OnDeleteItem(HTREEITEM hItem, DWORD_PTR dwData) {}
    // A key pressed on the tree, before the tree moves.
    virtual void OnTreeKeyDown(UINT nVirtKey) {}
    // The right button pressed at the point (client coordinates); the
    // selection stays where it is.
    virtual void OnRButtonDown(POINT pt) {}
    // A double click of the left button on the item, after the click has
    // selected it and the owner has had NM_DBLCLK (whether or not it
    // suppressed the branch's opening or closing).
    virtual void OnItemDoubleClick(HTREEITEM hItem) {}
    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, POINT pt) { return DROPEFFECT_NONE; }
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, POINT pt) { return DROPEFFECT_NONE; }
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, POINT pt) { return FALSE; }

protected:
    QvWindow* CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs) override;
};
