/*
 * Runs the object tree: a child control fills the view and hands its notifications to it, and the
 * view turns them into pane changes, label writes, clipboard work and drags. OnSelChanging refuses
 * a passive item and posts QVM_SELECTNODE for a substitute; OnQvMessage selects that one, and
 * OnSelChanged passes it to OnNodeSelected, which sets up the frame. m_nPendingKey carries the
 * direction of the last key or collapse into the next selection change. m_nLock counts open change
 * and calculation brackets; while it is above zero, refresh messages are dropped, and the last
 * closing bracket refreshes the state images of the whole tree.
 */
#include "framework/tree/TreeViewEx.h"

#include "framework/binding/QvMessages.h"
#include "framework/document/QmtDocument.h"
#include "framework/frame/3WaySplitterFrame.h"
#include "framework/records/QvRecord.h"
#include "framework/forms/QvFormView.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeViewPane.h"
#include "framework/tree/QvChangeView.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/core/ValueScope.h"
#include "platform/core/VirtualKeys.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Menu.h"
#include "resources/framework_resourcesIds.h"

#include <utility>
#include <vector>

IMPLEMENT_DYNCREATE(CTreeViewEx, CView)

BEGIN_MESSAGE_MAP(CTreeViewEx, CView)
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
END_MESSAGE_MAP()

namespace {

// Shared by the trees of all documents, so that the tree under the cursor can tell whether the
// drag began in its own document.
CDocument* s_pDragSourceDocument = nullptr;

constexpr UINT kTreeControlId = 1;
constexpr LPARAM kTreeViewsMask = 8;

// The tree's notifications go to its view.
bool IsTreeBracket(LPARAM lParam)
{
    // Zero counts as meant for the trees; otherwise the mask bit decides, so 12 (8 + 4) counts and
    // 4 does not. A begin and its end must carry values that give the same answer, or m_nLock
    // stays off balance.
    return lParam == 0 || (lParam & kTreeViewsMask) != 0;
}

} // namespace

// Holds no state but the back pointer. The view owns this control through m_pTreeWnd, so the
// pointer is not owned here.
class CTreeViewEx::CObjectTree : public CTreeCtrl {
public:
    explicit CObjectTree(CTreeViewEx* pView) : m_pView(pView) {}

    BOOL OnSelChanging(HTREEITEM hOld, HTREEITEM hNew) override { return m_pView->OnSelChanging(hOld, hNew); }
    void OnSelChanged(HTREEITEM hOld, HTREEITEM hNew) override { m_pView->OnSelChanged(hOld, hNew); }
    UINT OnSingleExpand(HTREEITEM hOld, HTREEITEM hNew) override { return m_pView->OnSingleExpand(hOld, hNew); }
    void OnItemDoubleClick(HTREEITEM hItem) override { m_pView->OnItemDoubleClick(hItem); }
    BOOL OnItemExpanding(HTREEITEM hItem, BOOL bExpand) override
    {
        m_pView->OnItemExpanding(hItem, bExpand);
        // The view only takes note of the event and does not hold the item back.
        return FALSE;
    }
    BOOL OnBeginLabelEdit(HTREEITEM hItem) override { return m_pView->OnBeginLabelEdit(hItem); }
    BOOL OnEndLabelEdit(HTREEITEM hItem, const CString* pText) override { return m_pView->OnEndLabelEdit(hItem, pText); }
    void OnBeginDrag(HTREEITEM hItem, POINT) override { m_pView->OnBeginDrag(hItem); }
    // The item owns its node, so the node goes with it.
    void OnDeleteItem(HTREEITEM, DWORD_PTR dwData) override { delete reinterpret_cast<CQmtTreeNode*>(dwData); }
    void OnTreeKeyDown(UINT nVirtKey) override { m_pView->OnTreeKeyDown(nVirtKey); }
    void OnRButtonDown(POINT pt) override { m_pView->ShowContextMenu(pt); }
    DROPEFFECT OnDragEnter(COleDataObject* pData, DWORD, POINT) override { return m_pView->AnswerDrag(pData); }
    DROPEFFECT OnDragOver(COleDataObject* pData, DWORD, POINT) override { return m_pView->AnswerDrag(pData); }
    BOOL OnDrop(COleDataObject* pData, DROPEFFECT effect, POINT) override
    {
        // Asks again at the drop itself, so that the rules of AnswerDrag hold for the paste
        // whatever effect is passed in.
        if (effect != DROPEFFECT_COPY || m_pView->AnswerDrag(pData) != DROPEFFECT_COPY)
            return FALSE;
        m_pView->PasteData(pData);
        return TRUE;
    }

private:
    CTreeViewEx* m_pView;
};

CTreeViewEx::CTreeViewEx() = default;

CTreeViewEx::~CTreeViewEx() = default;

CDocument* CTreeViewEx::GetDragSourceDocument()
{
    return s_pDragSourceDocument;
}

// Keeps the previous value, so that nested scopes restore it in reverse order.
CTreeViewEx::CDragScope::CDragScope(CDocument* pDocument) : m_pPrevious(std::exchange(s_pDragSourceDocument, pDocument)) {}

CTreeViewEx::CDragScope::~CDragScope()
{
    s_pDragSourceDocument = m_pPrevious;
}

CQmtDocument* CTreeViewEx::GetQmtDocument() const
{
    // Null for a document of another class, so callers have to check.
    return dynamic_cast<CQmtDocument*>(GetDocument());
}

int CTreeViewEx::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    // m_pTree is set only after Create has succeeded. Handlers that run earlier, such as OnSize,
    // see null and leave the control alone.
    m_pTreeWnd = std::make_unique<CObjectTree>(this);
    if (!m_pTreeWnd->Create(nullptr, WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS,
                            RECT{0, 0, lpCreateStruct->cx, lpCreateStruct->cy}, this, kTreeControlId))
        return -1;
    m_pTree = m_pTreeWnd.get();
    m_pTree->RegisterDropTarget();
    return 0;
}

void CTreeViewEx::OnDestroy()
{
    // The pointer must not outlast the document, since AnswerDrag compares addresses.
    if (s_pDragSourceDocument == GetDocument())
        s_pDragSourceDocument = nullptr;
    // Deletes the nodes through OnDeleteItem while the control and this view are still intact.
    if (m_pTree)
        m_pTree->DeleteAllItems();
    CView::OnDestroy();
}

void CTreeViewEx::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (m_pTree)
        m_pTree->MoveWindow(0, 0, cx, cy);
}

void CTreeViewEx::OnSetFocus(CWnd* pOldWnd)
{
    CView::OnSetFocus(pOldWnd);
    // Keys then reach the control directly, and ShowContextMenu requires the focus to be there.
    if (m_pTree)
        m_pTree->SetFocus();
}

void CTreeViewEx::OnKeyDown(UINT nChar, UINT, UINT)
{
    // A key the tree leaves comes back up to its view: it stops here.
    if (!m_pTree || m_bForwardingKey)
        return;
    CFlagScope forwarding(m_bForwardingKey);
    m_pTree->ProcessKey(nChar);
}

CTreeItemRef CTreeViewEx::GetSelectedItem() const
{
    return m_pTree ? Item(m_pTree->GetSelectedItem()) : CTreeItemRef();
}

CTreeItemRef CTreeViewEx::GetRootItem() const
{
    return m_pTree ? Item(m_pTree->GetRootItem()) : CTreeItemRef();
}

CTreeItemRef CTreeViewEx::InsertViewItem(const char* pszText, int nImage, int nSelectedImage, CQvChangeView* pView,
                                         HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    return CTreeItemRef::InsertViewItem(m_pTree, pszText, nImage, nSelectedImage, pView, hParent, hInsertAfter);
}

CTreeItemRef CTreeViewEx::FindChangeViewItem(const CQvChangeView* pView) const
{
    return GetRootItem().FindChangeViewItem(pView);
}

CTreeItemRef CTreeViewEx::FindNodeItem(const CQmtTreeNode* pNode) const
{
    return GetRootItem().FindNodeItem(pNode);
}

CTreeItemRef CTreeViewEx::FindAcceptingItem(COleDataObject* pDataObject) const
{
    return GetRootItem().FindAcceptingItem(pDataObject);
}

CTreeItemRef CTreeViewEx::FindItemByText(const char* pszText) const
{
    return GetRootItem().FindByText(pszText);
}

CTreeItemRef CTreeViewEx::FindItemByStringId(UINT nStringId) const
{
    return FindItemByText(AfxLoadString(nStringId));
}

void CTreeViewEx::RefreshStateImages()
{
    GetRootItem().ForEachNode([](CQmtTreeNode& node) { node.UpdateStateImage(FALSE); });
}

CString CTreeViewEx::GetSelectedNodeText() const
{
    CQmtTreeNode* pNode = GetSelectedItem().GetNode();
    return pNode ? pNode->GetText() : CString();
}

CQvChangeView* CTreeViewEx::GetSelectedChangeView() const
{
    return GetSelectedItem().GetChangeView();
}

BOOL CTreeViewEx::SelectSourceItem(CQvDataSource* pSource, int nViewKind)
{
    // A null source gives a null view, which matches no item, so the result is FALSE. A found item
    // implies that m_pTree is set.
    CQvChangeView* pView = pSource ? pSource->GetChangeView(nViewKind, TRUE) : nullptr;
    const CTreeItemRef item = FindChangeViewItem(pView);
    return !item.IsNull() && m_pTree->SelectItem(item.GetHandle());
}

// Selection

CTreeItemRef CTreeViewEx::Resolve(const CTreeItemRef& item) const
{
    // The result can still be null, for a heading without children, or passive, when the first
    // child is a heading itself. Callers have to test for both.
    if (item.IsNull() || !item.IsPassive())
        return item;
    const CTreeItemRef child = item.GetChild();
    CQvChangeView* pView = item.GetChangeView();
    // Starting at the first child, the search covers that child, its siblings and all their
    // subtrees, which is everything below the item. Only the first match is considered: if it is
    // passive, later matches are not tried.
    const CTreeItemRef same = pView && pView->GetAlfaView() ? child.FindItemWithAlfaView(pView->GetAlfaView()) : CTreeItemRef();
    // A passive item of the same view is no place to stop either: then the
    // first child, as when no item shows the view.
    return !same.IsNull() && same.IsDescendantOf(item) && !same.IsPassive() ? same : child;
}

// Returns TRUE to refuse the change and FALSE to let it through. For a passive item it looks for a
// substitute in the direction of the pending key. In the loop n is the item reached so far and a
// is what Resolve makes of it; nKey is the direction still to follow, and zero ends the search
// with a. A click on a heading with a selectable child has no key, skips the loop and posts that
// child.
BOOL CTreeViewEx::OnSelChanging(HTREEITEM hOld, HTREEITEM hNew)
{
    CTreeItemRef target = Item(hNew);
    if (target.IsNull() || !target.IsPassive())
        return FALSE;
    const CTreeItemRef old = Item(hOld);
    const CTreeItemRef root = GetRootItem();
    CTreeItemRef n = target;
    CTreeItemRef a = Resolve(n);
    UINT nKey = m_nPendingKey;
    // An empty heading reached without a key is searched downwards. With a key, the first root
    // item ends the search at once, as nothing lies before it.
    if (a.IsNull() && nKey == 0)
        nKey = VK_DOWN;
    else if (n == root)
        nKey = 0;
    // Bounded: each step moves to another item of the finite tree.
    for (int nSteps = 0; nKey != 0 && nSteps < 10000; ++nSteps) {
        if (nKey == VK_UP) {
            // Going up, a candidate counts only if it is neither the old item nor after it. Take G
            // followed by heading H with child X, and Up pressed on X: H resolves to X, the old
            // item, so the walk steps on to G, which is accepted. Without this test the selection
            // would stay caught at X.
            if (!a.IsNull() && !(a == old) && !old.IsBefore(a)) {
                nKey = 0;
                break;
            }
            a = n.GetPrevSibling().IsNull() ? n.GetParent() : n.GetPrevSibling();
        } else if (nKey == VK_LEFT) {
            // Left must leave the heading rather than enter it, so the resolved child is dropped
            // and the search goes on upwards from the previous sibling or the parent.
            if (n.IsPassive()) {
                a = n.GetPrevSibling().IsNull() ? n.GetParent() : n.GetPrevSibling();
                nKey = VK_UP;
            } else {
                nKey = 0;
            }
        } else if (!a.IsNull()) {
            nKey = 0;
        } else {
            // For an empty heading E followed by item F, this steps to F, which the next pass
            // accepts. At the end of a level the search turns round and goes up.
            a = !n.GetChild().IsNull() ? n.GetChild() : n.GetNextSibling();
            if (a.IsNull())
                nKey = VK_UP;
        }
        if (!a.IsNull()) {
            n = a;
            a = Resolve(n);
            if (n == root)
                nKey = 0;
        } else if (n.IsNull() || n == root) {
            nKey = 0;
        }
    }
    // Posted, not selected here, because the control is still in the middle of this change. When a
    // is null or passive nothing is posted and the old selection stays.
    if (!a.IsNull() && !a.IsPassive())
        PostMessage(QVM_SELECTNODE, reinterpret_cast<WPARAM>(a.GetNode()), 0);
    return TRUE;
}

void CTreeViewEx::OnSelChanged(HTREEITEM hOld, HTREEITEM hNew)
{
    // The direction is used up; left standing, it would steer a later selection by mouse.
    m_nPendingKey = 0;
    OnNodeSelected(hOld, hNew);
}

void CTreeViewEx::OnItemExpanding(HTREEITEM hItem, BOOL bExpand)
{
    // A closed group heading passes the selection it takes on upwards.
    const CTreeItemRef item = Item(hItem);
    const CTreeItemRef selected = GetSelectedItem();
    // Only when the selection is the heading or lies inside the group. Without a direction,
    // OnSelChanging would resolve the heading to a child in the group just being closed.
    if (!bExpand && item.IsPassive() && !selected.IsNull() && (selected == item || selected.IsDescendantOf(item)))
        m_nPendingKey = VK_LEFT;
}

UINT CTreeViewEx::OnSingleExpand(HTREEITEM hOld, HTREEITEM hNew) const
{
    // Handles: a root item's parent is no item in every reference.
    const HTREEITEM hOldParent = Item(hOld).GetParent().GetHandle();
    const HTREEITEM hNewParent = Item(hNew).GetParent().GetHandle();
    // Siblings, including two root items, whose parent handles are both null.
    if (hOldParent == hNewParent)
        return TVNRET_DEFAULT;
    const HTREEITEM hNewGrandparent = Item(hNewParent).GetParent().GetHandle();
    // Covers the short hops made through QVM_SELECTNODE: from an item in one group to an item in
    // the group's sibling, or from an item to a child of its sibling. There the old branch may
    // close as usual.
    if (m_bProgramSelection && (Item(hOldParent).GetParent().GetHandle() == hNewGrandparent || hOldParent == hNewGrandparent))
        return TVNRET_DEFAULT;
    return TVNRET_SKIPOLD;
}

void CTreeViewEx::OnTreeKeyDown(UINT nVirtKey)
{
    // Backspace counts as Left. The range spans the four arrow keys, whose codes are consecutive;
    // another key clears the direction, so that an older arrow key has no effect on the next
    // change.
    m_nPendingKey = nVirtKey == VK_BACK ? VK_LEFT : (nVirtKey >= VK_LEFT && nVirtKey <= VK_DOWN ? nVirtKey : 0);
}

BOOL CTreeViewEx::OnNodeSelected(HTREEITEM hOld, HTREEITEM hNew)
{
    CQvChangeView* pView = Item(hNew).GetChangeView();
    auto* pFrame = dynamic_cast<C3WaySplitterFrame*>(GetParentFrame());
    if (pView && pFrame) {
        // Cleared by the first selection that has both a change view and a frame; earlier calls
        // leave it set.
        const BOOL bFirst = std::exchange(m_bFirstSelection, FALSE);
        // A view that names no form class leaves the present form in place; the graphics pane
        // below follows the same rule.
        if (pView->GetAlfaView())
            pFrame->ReplaceAlfaView(pView->GetAlfaView(), bFirst);
        // The form shows the node's kind of view (its navigation opens
        // other records in the same kind).
        if (auto* pForm = dynamic_cast<CQvFormView*>(pFrame->GetAlfaView()))
            pForm->GetFormData().m_nViewKind = pView->GetViewKind();
        if (pView->GetGraphicFrame())
            pFrame->ReplaceGraphicView(pView->GetGraphicFrame(), int(pView->GetGraphicFlags()), bFirst);
        // The panes may be the same windows as before the selection, so they are told about the
        // new view explicitly. The form gets it before QVM_REFRESH, so that the refresh already
        // works with the new view.
        if ((pView->GetFlags() & CQvChangeView::nodeTellViews) != 0) {
            if (CWnd* pAlfa = pFrame->GetAlfaView()) {
                if (auto* pForm = dynamic_cast<CQvFormView*>(pAlfa))
                    pForm->OnChangeView(pView);
                pAlfa->SendMessage(QVM_REFRESH);
                pAlfa->SendMessage(QVM_GEOMETRYSHOWN);
                pAlfa->SendMessage(QVM_NODESHOWN);
            }
            CWnd* pLower = pFrame->GetGraphicView();
            if (auto* pPane = dynamic_cast<CQvChangeViewPane*>(pLower)) {
                pPane->OnChangeView(pView);
                pLower->Invalidate();
            }
        }
        pFrame->OnUpdateFrameTitle(TRUE);
    }
    // Trees of the document that show the item just left bring its state image up to date; one
    // with an open bracket drops the message.
    if (CQvChangeView* pOld = Item(hOld).GetChangeView())
        if (CQmtDocument* pDocument = GetQmtDocument())
            pDocument->SendMessageToViews(QVM_REFRESHTREE, 1, reinterpret_cast<LPARAM>(pOld));
    return TRUE;
}

LRESULT CTreeViewEx::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // Sent by OnSelChanging. Selecting here runs through OnSelChanging again, which lets a
    // non-passive item pass.
    case QVM_SELECTNODE: {
        // The node is only compared, never used: a node gone meanwhile
        // matches no item and the message is dropped.
        const CTreeItemRef item = FindNodeItem(reinterpret_cast<const CQmtTreeNode*>(wParam));
        if (!item.IsNull()) {
            // Tells OnSingleExpand that the program, not the user, makes this selection.
            CFlagScope program(m_bProgramSelection);
            m_pTree->SelectItem(item.GetHandle());
        }
        return 0;
    }
    case QVM_BEGINCHANGE:
        if (IsTreeBracket(lParam))
            ++m_nLock;
        return 0;
    case QVM_CALCBEGIN:
        // Calculation brackets count whatever their lParam and share the counter with the change
        // brackets.
        ++m_nLock;
        return 0;
    case QVM_ENDCHANGE:
        if (!IsTreeBracket(lParam))
            return 0;
        [[fallthrough]];
    case QVM_CALCEND:
        // Two nested brackets count 1, 2, 1, 0 and refresh once, at 0. An end without a begin
        // leaves the counter at 0 and refreshes nothing.
        if (m_nLock > 0 && --m_nLock == 0)
            RefreshStateImages();
        return 0;
    case QVM_REFRESHTREE:
        // Nothing is lost while locked: the last closing bracket refreshes all items.
        if (wParam == 0 || m_nLock > 0)
            return 0;
        if (lParam == 0) {
            RefreshStateImages();
        } else {
            // The change view of an item of some tree, only compared with
            // those of this tree's items.
            if (CQmtTreeNode* pNode = FindChangeViewItem(reinterpret_cast<const CQvChangeView*>(lParam)).GetNode())
                pNode->UpdateStateImage(FALSE);
        }
        return 0;
    default:
        return CView::OnQvMessage(message, wParam, lParam);
    }
}

void CTreeViewEx::ShowContextMenu(POINT pt)
{
    if (!m_pTree || CWnd::GetFocus() != m_pTree)
        return;
    CMenu menu;
    // The base GetContextMenu returns FALSE, so a menu appears only in a derived class that fills
    // one.
    if (!GetContextMenu(&menu))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    CFrameWnd* pFrame = GetParentFrame();
    if (pPopup && pFrame) {
        m_pTree->ClientToScreen(&pt);
        pPopup->TrackPopupMenu(TPM_LEFTBUTTON, pt.x, pt.y, pFrame);
    }
    // The pop-up is part of this menu, which therefore has to last until tracking is over.
    menu.DestroyMenu();
}

// Label editing

BOOL CTreeViewEx::OnBeginLabelEdit(HTREEITEM hItem)
{
    CQvChangeView* pView = Item(hItem).GetChangeView();
    // TRUE refuses the edit, also for an item without a change view.
    return !pView || (pView->GetFlags() & CQvChangeView::nodeLabelEditable) == 0;
}

// Returns FALSE on every path, so the control does not take over the typed text itself. A
// cancelled edit arrives as a null pText.
BOOL CTreeViewEx::OnEndLabelEdit(HTREEITEM hItem, const CString* pText)
{
    CQmtTreeNode* pNode = Item(hItem).GetNode();
    CQvChangeView* pView = Item(hItem).GetChangeView();
    if (!pText || pText->IsEmpty() || !pNode || !pView || !pNode->ValidateLabel(*pText))
        return FALSE;
    // Only a label backed by a record is written; the check comes before the undo action is
    // opened.
    if (!dynamic_cast<CQvRecord*>(pView->GetDataSource()))
        return FALSE;
    // One write inside one action; the item shows the text when the
    // record's change notice comes back.
    CQvUndoActionScope action(GetQmtDocument(), IDS_ACTION_WRITE_DATA);
    pNode->SetLabelText(*pText);
    action.Commit();
    return FALSE;
}

// The record clipboard

void CTreeViewEx::OnEditCopy()
{
    // While a label is being edited, the clipboard commands work on its text and not on the
    // record.
    if (m_pTree->IsEditingLabel()) {
        m_pTree->CopyLabel();
        return;
    }
    CQvChangeView* pView = GetSelectedChangeView();
    // Without a selected view or data to copy, the clipboard keeps its content.
    std::unique_ptr<COleDataSource> pData(pView ? pView->CopyToClipboard() : nullptr);
    if (pData)
        pData->SetClipboard();
}

void CTreeViewEx::OnEditCut()
{
    if (m_pTree->IsEditingLabel()) {
        m_pTree->CutLabel();
        return;
    }
    CQvChangeView* pView = GetSelectedChangeView();
    if (!pView)
        return;
    // The copy is made before the removal, while the record is still in its place.
    std::unique_ptr<COleDataSource> pData(pView->CopyToClipboard());
    if (pData)
        pData->SetClipboard();
    // A view without a parent is only copied. The same holds when the parent refuses the removal,
    // though the action is still committed and the views updated.
    if (CQvChangeView* pParent = pView->GetParent()) {
        CQvUndoActionScope action(GetQmtDocument(), IDS_ACTION_CUT);
        if (pParent->CanRemoveChild(pView))
            pParent->RemoveChildSource(pView);
        action.Commit();
        // No sender is named, so this view gets the update as well.
        if (CDocument* pDocument = GetDocument())
            pDocument->UpdateAllViews(nullptr, QVM_PASTEHINT, this);
    }
}

void CTreeViewEx::OnEditPaste()
{
    if (m_pTree->IsEditingLabel()) {
        m_pTree->PasteLabel();
        return;
    }
    COleDataObject data;
    if (data.AttachClipboard())
        PasteData(&data);
}

// Shared by the paste command and by drops. The target is the first accepting item from the root,
// whatever is selected.
void CTreeViewEx::PasteData(COleDataObject* pDataObject)
{
    CQmtDocument* pDocument = GetQmtDocument();
    if (!pDocument)
        return;
    // The bracket holds back state images until the paste is complete. Each way out after this
    // point has to reach QVM_ENDCHANGE, or the trees stay locked.
    pDocument->SendMessageToViews(QVM_BEGINCHANGE, 0, 0);
    const CTreeItemRef target = FindAcceptingItem(pDataObject);
    // When no item accepts the data, no undo action is opened, but the views are still updated and
    // the bracket is closed.
    if (CQvChangeView* pView = target.GetChangeView()) {
        CQvUndoActionScope action(pDocument, IDS_ACTION_PASTE);
        pView->PasteFromClipboard(pDataObject);
        action.Commit();
        pDocument->SendMessageToViews(QVM_REFRESHTREE, 1, reinterpret_cast<LPARAM>(pView));
    }
    pDocument->UpdateAllViews(nullptr, QVM_PASTEHINT, this);
    pDocument->SendMessageToViews(QVM_ENDCHANGE, 0, 0);
}

void CTreeViewEx::OnUpdateEditCut(CCmdUI* pCmdUI)
{
    CQvChangeView* pView = GetSelectedChangeView();
    // Label editing comes first, as in OnEditCut.
    pCmdUI->Enable(m_pTree->IsEditingLabel() || (pView && pView->CanCut()));
}

void CTreeViewEx::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    CQvChangeView* pView = GetSelectedChangeView();
    pCmdUI->Enable(m_pTree->IsEditingLabel() || (pView && pView->CanCopy()));
}

void CTreeViewEx::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    if (m_pTree->IsEditingLabel()) {
        pCmdUI->Enable(TRUE);
        return;
    }
    COleDataObject data;
    // The same search as in PasteData, so the command reflects the item that would receive the
    // paste, not the selected one.
    CQvChangeView* pView = data.AttachClipboard() ? FindAcceptingItem(&data).GetChangeView() : nullptr;
    pCmdUI->Enable(pView && pView->CanPaste());
}

// Drag and drop

void CTreeViewEx::OnBeginDrag(HTREEITEM hItem)
{
    CQvChangeView* pView = Item(hItem).GetChangeView();
    std::unique_ptr<COleDataSource> pData(pView ? pView->CopyToClipboard() : nullptr);
    if (!pData)
        return;
    // Set for the drag only: a document made later at the same address
    // must not refuse drops.
    CDragScope dragging(GetDocument());
    // Returns only when the drag has ended, so both the data and the drag mark last for its whole
    // length.
    pData->DoDragDrop(m_pTree, DROPEFFECT_COPY);
}

DROPEFFECT CTreeViewEx::AnswerDrag(COleDataObject* pDataObject) const
{
    // Refuses drops on any tree of the source document. A drag that began outside these trees
    // leaves the pointer null and is judged by its formats alone.
    if (s_pDragSourceDocument && s_pDragSourceDocument == GetDocument())
        return DROPEFFECT_NONE;
    CQvChangeView* pView = FindAcceptingItem(pDataObject).GetChangeView();
    return pView && pView->CanPaste() ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}
