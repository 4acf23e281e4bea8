/*
 * Keeps tree items and record data in step. A node bound to a cell copies the cell to its item in
 * Refresh and back in Store, which both need the item and tree given by SetItem. A list node makes
 * child items for rows that have a change view, through InsertChildItem, both in the first fill
 * and when a record is inserted later. Each child holds its row number, and OnRecordInserted and
 * OnRecordsRemoved shift these numbers to follow the list. Writes carry a CQvTreeDestination that
 * names the node they came from.
 */
#include "framework/tree/QmtTreeNode.h"

#include "framework/binding/QvDataCell.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/binding/QvTreeDestination.h"
#include "framework/binding/QvUpdateData.h"
#include "framework/forms/QvTreeNodeSource.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"
#include "framework/records/QvRecordRange.h"
#include "framework/records/QvRecordRow.h"
#include "framework/tree/QvChangeView.h"
#include "framework/tree/TreeItemRef.h"
#include "platform/ui/FrameWnd.h"

#include <vector>

IMPLEMENT_DYNAMIC(CQmtTreeNode, CObject)
IMPLEMENT_DYNAMIC(CQmtListItemNode, CQmtTreeNode)
IMPLEMENT_DYNCREATE(CQmtListNode, CQmtListItemNode)

namespace {

// Put flags of a label written from the tree: validated before and after.
constexpr DWORD kLabelPutFlags = 0x13800;
// Put flags of a value stored from a bound item.
constexpr DWORD kStorePutFlags = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY | QVP_CHECKBOX;

// Replaces any earlier info, and the column bindings made on it go too; columns must be set after
// this call.
void BindRecord(std::unique_ptr<CQvSpreadInfo>& rpInfo, CQvDataSource* pRoot, CQvDataSource* pSource)
{
    rpInfo = std::make_unique<CQvSpreadInfo>();
    rpInfo->SetRootSource(pRoot);
    rpInfo->SetMainSource(pSource);
}

} // namespace

CQmtTreeNode::CQmtTreeNode() = default;

// Leaves the change view first, while the node is still whole.
CQmtTreeNode::~CQmtTreeNode()
{
    if (m_pChangeView)
        m_pChangeView->RemoveTreeNode(this);
    // The source goes before the info, since BindToCell may have built it on that info.
    m_pSource.reset();
    m_pInfo.reset();
    CQvTreeDestination::RemoveNode(this);
}

// A null pInfo unbinds the node, though the column and row are still stored.
void CQmtTreeNode::BindToCell(CQvSpreadInfo* pInfo, int nColumn, int nRow)
{
    m_pSource.reset();
    m_nColumn = nColumn;
    m_nRow = nRow;
    if (pInfo)
        m_pSource = std::make_unique<CQvTreeNodeSource>(pInfo, nColumn, nRow, this);
}

// Compares record and field instead of row and column, so a cell is recognised whatever its
// position. A match returns TRUE whatever Refresh answers.
BOOL CQmtTreeNode::OnDataChanged(CQvUpdateData* pData)
{
    if (!m_pSource || !pData || !pData->m_pCell)
        return FALSE;
    const CQvDataCell cell = m_pSource->GetCell();
    if (cell.GetRecord() != pData->m_pCell->GetRecord() || cell.GetFieldId() != pData->m_pCell->GetFieldId())
        return FALSE;
    Refresh();
    return TRUE;
}

// An unbound node has nothing to show and counts as done. A bound one fails without an item, or
// when its field is neither boolean nor string.
BOOL CQmtTreeNode::Refresh()
{
    if (!m_pSource)
        return TRUE;
    if (!m_pTree || !m_hItem)
        return FALSE;
    switch (m_pSource->GetFieldType()) {
    case QVT_BOOL: {
        BOOL bValue = FALSE;
        m_pSource->GetBool(bValue);
        m_pTree->SetCheck(m_hItem, bValue);
        return TRUE;
    }
    case QVT_STRING: {
        CString text;
        m_pSource->GetString(text);
        m_pTree->SetItemText(m_hItem, text);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

// The reverse of Refresh, with the same answers: a check mark goes to a boolean field, the item
// text to a string field.
BOOL CQmtTreeNode::Store()
{
    if (!m_pSource)
        return TRUE;
    if (!m_pTree || !m_hItem)
        return FALSE;
    // Names this node as the origin of the put; it lives only until Store returns.
    CQvTreeDestination sender(this, m_pSource->GetColumn(), m_pSource->GetRow());
    switch (m_pSource->GetFieldType()) {
    case QVT_BOOL:
        m_pSource->PutBool(m_pTree->GetCheck(m_hItem), kStorePutFlags, &sender);
        return TRUE;
    case QVT_STRING:
        m_pSource->PutString(m_pTree->GetItemText(m_hItem), kStorePutFlags, &sender);
        return TRUE;
    default:
        return FALSE;
    }
}

void CQmtTreeNode::SetSpreadInfo(CQvDataSource* pRoot, CQvRecord* pRecord)
{
    BindRecord(OwnBinding(), pRoot, pRecord);
}

// Call SetSpreadInfo first: without a binding only the column number is kept here.
void CQmtTreeNode::SetListColumn(int nFieldId, int nColumn)
{
    if (std::unique_ptr<CQvSpreadInfo>& pInfo = OwnBinding())
        pInfo->SetColumn(nColumn, nFieldId);
    m_nColumn = nColumn;
}

void CQmtTreeNode::SetItem(HTREEITEM hItem, CTreeCtrl* pTree)
{
    m_hItem = hItem;
    m_pTree = pTree;
}

CString CQmtTreeNode::GetText()
{
    return m_pTree && m_hItem ? m_pTree->GetItemText(m_hItem) : CString();
}

// Recomputes the unselected image of this item and, with bUpward, of each ancestor up to the root.
void CQmtTreeNode::UpdateStateImage(BOOL bUpward)
{
    for (CTreeItemRef item(m_hItem, m_pTree); !item.IsNull(); item = bUpward ? item.GetParent() : CTreeItemRef()) {
        CQmtTreeNode* pNode = item.GetNode();
        // continue still runs the loop's step, so a skipped node does not stop the climb.
        if (!pNode || pNode->IsRemoved())
            continue;
        int nImage = 0;
        int nSelected = 0;
        m_pTree->GetItemImage(item.GetHandle(), nImage, nSelected);
        CQvChangeView* pView = pNode->GetChangeView();
        // The unselected images sit just below the selected one: with nSelected 12 the item gets
        // 10 when its view is available, else 11. nSelected itself is unchanged, so repeated calls
        // do not drift.
        m_pTree->SetItemImage(item.GetHandle(), pView && pView->IsViewAvailable() ? nSelected - 2 : nSelected - 1, nSelected);
    }
}

void CQmtTreeNode::SetItemImage(int nImage, int nSelectedImage)
{
    if (m_pTree && m_hItem)
        m_pTree->SetItemImage(m_hItem, nImage, nSelectedImage);
}

// CQmtListItemNode

CString CQmtListItemNode::GetText()
{
    // Below a parent "Orders" an item "12" reads "Orders: 12"; a root item gives its own text
    // alone.
    CTreeItemRef parent = CTreeItemRef(GetItem(), GetTree()).GetParent();
    return parent.IsNull() ? CQmtTreeNode::GetText() : parent.GetText() + ": " + CQmtTreeNode::GetText();
}

BOOL CQmtListItemNode::OnDataChanged(CQvUpdateData* pData)
{
    if (!pData || !pData->m_pCell || pData->m_pCell->GetFieldType() != QVT_STRING)
        return FALSE;
    // The destination tells which node shows the cell. Without a tree destination the change is
    // taken as this node's own.
    auto* pDestination = dynamic_cast<CQvTreeDestination*>(pData->m_pDestination);
    CQmtTreeNode* pNode = pDestination ? pDestination->GetNode() : this;
    CTreeCtrl* pTree = pNode->GetTree();
    if (!pTree || !pNode->GetItem())
        return TRUE;
    pTree->SetItemText(pNode->GetItem(), pData->m_pCell->GetString());
    // The frame title is refreshed only when the changed item is the selected one.
    if (pTree->GetSelectedItem() == pNode->GetItem())
        if (CFrameWnd* pFrame = pTree->GetParentFrame())
            pFrame->OnUpdateFrameTitle(TRUE);
    return TRUE;
}

BOOL CQmtListItemNode::ShowsTextField()
{
    int nFieldId = -1;
    // Row 0, because SetSpreadInfo binds a node to a single record.
    CQvRecord* pRecord = m_pInfo ? m_pInfo->GetRecordAndField(m_nColumn, 0, nFieldId) : nullptr;
    return pRecord && nFieldId >= 0 && pRecord->GetFieldType(nFieldId) == QVT_STRING;
}

// Writes the label into the record. A field that is not text is left alone, and this test also
// ensures that m_pInfo is set.
void CQmtListItemNode::SetLabelText(const char* pszText)
{
    if (!ShowsTextField())
        return;
    CQvTreeDestination sender(this, m_nColumn, 0);
    m_pInfo->PutCellString(pszText, kLabelPutFlags, &sender, m_nColumn, 0);
}

// CQmtListNode

CQmtListNode::CQmtListNode() = default;

CQmtListNode::~CQmtListNode()
{
    // Released while this is still a CQmtListNode, as FillChildren gave the info a destination
    // naming this node.
    m_pListInfo.reset();
}

void CQmtListNode::SetListSource(CQvDataSource* pRoot, CQvDataSource* pList)
{
    BindRecord(m_pListInfo, pRoot, pList);
}

void CQmtListNode::FormatChildText(CString& rText, int nColumn, int nRow)
{
    rText.Empty();
    if (m_pListInfo)
        m_pListInfo->GetCellString(rText, nColumn, nRow);
}

// With bOnlyExisting a null result means that the record has no such view yet; OnRecordInserted
// relies on this to detect new ones.
CQvChangeView* CQmtListNode::GetChildChangeView(CQvRecord* pRecord, int nViewKind, BOOL bOnlyExisting)
{
    return pRecord ? pRecord->GetChangeView(nViewKind, bOnlyExisting) : nullptr;
}

// Needs a non-null pView and m_pListInfo; both callers check these first. Returns null when no
// node came with the item.
HTREEITEM CQmtListNode::InsertChildItem(CQvRecord* pRecord, CQvChangeView* pView, int nRow, HTREEITEM hAfter, BOOL bBuild)
{
    CString text;
    FormatChildText(text, m_nColumn, nRow);
    // The view's own image wins, and a negative one means the default. Image 5 gives 4 unselected
    // and 5 selected, the layout UpdateStateImage works from.
    const int nImage = pView->GetImage() >= 0 ? pView->GetImage() : m_nDefaultImage;
    const CTreeItemRef item = CTreeItemRef::InsertViewItem(GetTree(), text, nImage - 1, nImage, pView, GetItem(), hAfter);
    CQmtTreeNode* pChild = item.GetNode();
    if (!pChild)
        return nullptr;
    // The order matters: SetSpreadInfo replaces the binding, so the column and its destination
    // must follow it.
    pChild->SetSpreadInfo(m_pListInfo->GetRootSource(), pRecord);
    pChild->SetListColumn(m_pListInfo->GetColumnFieldId(m_nColumn), m_nColumn);
    pChild->SetRow(nRow);
    if (CQvSpreadInfo* pChildInfo = pChild->GetNodeSpreadInfo())
        pChildInfo->SetColumnDestination(m_nColumn, new CQvTreeDestination(pChild, m_nColumn, nRow));
    // Filled last, when the child's binding, column and row are in place.
    pChild->Fill(bBuild);
    return item.GetHandle();
}

void CQmtListNode::FillChildren(int nDefaultImage, BOOL bBuild, int nViewKind, int nFlags)
{
    // A negative value keeps the earlier flags. Flags, image and view kind are remembered, even if
    // nothing can be filled yet, because OnRecordInserted uses them for later children.
    if (nFlags >= 0)
        m_nChildFlags = nFlags;
    m_nDefaultImage = nDefaultImage;
    m_nChildViewKind = nViewKind;
    if (!m_pListInfo || !GetTree())
        return;
    m_pListInfo->SetDestination(new CQvTreeDestination(this, m_nColumn, -1));
    CQvDataSource* pList = m_pListInfo->GetMainSource();
    const int nCount = pList ? pList->GetCount() : 0;
    for (int nRow = 0; nRow < nCount; ++nRow) {
        CQvRecord* pRecord = m_pListInfo->GetRecordAt(m_nColumn, nRow);
        // Without bBuild only existing views are asked for, so rows lacking one get no item.
        CQvChangeView* pView = GetChildChangeView(pRecord, nViewKind, !bBuild);
        if (!pView)
            continue;
        if (bBuild) {
            // Clears every flag first, so an existing view keeps none from before.
            pView->SetFlags(0xFFFFFFFF, FALSE);
            pView->SetFlags(DWORD(m_nChildFlags), TRUE);
        }
        if (!InsertChildItem(pRecord, pView, nRow, TVI_LAST, bBuild))
            continue;
        // Linked only after the item exists, so a row whose insertion failed adds no child view.
        if (bBuild && GetChangeView())
            GetChangeView()->InsertChild(pView);
    }
}

BOOL CQmtListNode::OnRecordInserted(CQvRecordRow* pRow)
{
    if (!pRow || !pRow->m_pRecord || !m_pListInfo || !GetTree())
        return FALSE;
    CQvRecord* pRecord = pRow->m_pRecord;
    // Asks for an existing view first. Only a newly made one gets the child flags and has its node
    // filled with bBuild set.
    CQvChangeView* pView = pRecord->GetChangeView(m_nChildViewKind, TRUE);
    const BOOL bNew = pView == nullptr;
    if (bNew) {
        pView = pRecord->GetChangeView(m_nChildViewKind, FALSE);
        if (!pView)
            return FALSE;
        pView->SetFlags(DWORD(m_nChildFlags), TRUE);
    }
    CTreeCtrl* pTree = GetTree();
    CQvDataSource* pList = m_pListInfo->GetMainSource();
    // A source that is no record list, or a record not found in it, counts as row 0 and so goes
    // first.
    int nRow = pList && pList->IsRecordList() ? static_cast<CQvRecordList*>(pList)->IndexOf(pRecord) : 0;
    if (nRow < 0)
        nRow = 0;
    // The item goes first, last, or after the children of the rows before.
    HTREEITEM hAfter = TVI_LAST;
    CQvChangeView* pAnchor = nullptr; // the change view goes after it (this one's: first)
    if (pRow->m_nHow == CQvRecordRow::atHead || nRow == 0) {
        hAfter = TVI_FIRST;
        pAnchor = GetChangeView();
    } else if (pRow->m_nHow != CQvRecordRow::atTail) {
        hAfter = TVI_FIRST;
        pAnchor = GetChangeView();
        // The walk has no early exit: the last child with a smaller row wins. With children at
        // rows 0, 1 and 2 and a new row 2, the item goes after row 1. Rows without items make
        // counting siblings unreliable.
        for (HTREEITEM h = pTree->GetChildItem(GetItem()); h; h = pTree->GetNextSiblingItem(h)) {
            auto* pChild = reinterpret_cast<CQmtTreeNode*>(pTree->GetItemData(h));
            if (pChild && pChild->GetRow() < nRow) {
                hAfter = h;
                pAnchor = pChild->GetChangeView();
            }
        }
    }
    const HTREEITEM hItem = InsertChildItem(pRecord, pView, nRow, hAfter, bNew);
    if (!hItem)
        return FALSE;
    // No anchor means the end of the child views. A view that is its own anchor, or this node's
    // own view, is not linked again.
    if (GetChangeView() && pView != GetChangeView()) {
        if (pAnchor && pAnchor != pView)
            GetChangeView()->InsertChild(pView, pAnchor);
        else if (!pAnchor)
            GetChangeView()->InsertChild(pView);
    }
    // The new item already has its final row, so only those after it move up: the old row 2
    // becomes 3.
    for (HTREEITEM h = pTree->GetNextSiblingItem(hItem); h; h = pTree->GetNextSiblingItem(h))
        if (auto* pChild = reinterpret_cast<CQmtTreeNode*>(pTree->GetItemData(h)))
            pChild->SetRow(pChild->GetRow() + 1);
    return TRUE;
}

// The range is inclusive: first 2 and count 3 take out rows 2 to 4, and row 5 becomes row 2.
BOOL CQmtListNode::OnRecordsRemoved(CQvRecordRange* pRange)
{
    CTreeCtrl* pTree = GetTree();
    if (!pRange || !pTree || pRange->m_nCount <= 0)
        return TRUE;
    const int nFirst = pRange->m_nFirst;
    const int nLast = nFirst + pRange->m_nCount - 1;
    // Handles are collected and deleted after the walk, because a deleted item cannot lead to its
    // next sibling.
    std::vector<HTREEITEM> gone;
    for (HTREEITEM h = pTree->GetChildItem(GetItem()); h; h = pTree->GetNextSiblingItem(h)) {
        auto* pChild = reinterpret_cast<CQmtTreeNode*>(pTree->GetItemData(h));
        if (!pChild)
            continue;
        // Called for each child, including those that stay.
        pChild->OnBeforeRemoval();
        if (pChild->GetRow() > nLast) {
            pChild->SetRow(pChild->GetRow() - pRange->m_nCount);
        } else if (pChild->GetRow() >= nFirst) {
            // Marked before deletion, so UpdateStateImage passes over the node from now on.
            pChild->MarkRemoved();
            gone.push_back(h);
        }
    }
    for (HTREEITEM h : gone) {
        // Moves the selection to this list's item first; otherwise the tree would choose a new one
        // itself during the deletion.
        if (pTree->GetSelectedItem() == h)
            pTree->SelectItem(GetItem());
        pTree->DeleteItem(h);
    }
    return TRUE;
}
