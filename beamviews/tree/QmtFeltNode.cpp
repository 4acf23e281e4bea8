/*
 * Labels the child items of a span node by their rows and finds what a child shows. Insertions and
 * removals go through the base node first and then renumber the children that remain. A request
 * with a negative view kind is answered from the span-force record that belongs to this node's
 * combination.
 */
#include "beamviews/tree/QmtFeltNode.h"

#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "platform/core/StringTable.h"
#include "resources/beamviews_resourcesIds.h"
#include "statics/model/StatikkIds.h"

IMPLEMENT_DYNCREATE(CQmtFeltNode, CQmtListNode)

namespace {

// The combination that a span-force record belongs to.
constexpr int kCombinationField = 0;
constexpr int kSpanForceViewKind = 1;

} // namespace

void CQmtFeltNode::FormatChildText(CString& rText, int, int nRow)
{
    rText.Format(AfxLoadString(IDS_BEAM_SPAN_NUMBER), nRow + 1);
}

void CQmtFeltNode::RenumberItems()
{
    CTreeCtrl* pTree = GetTree();
    // A record can come or go while the node has no item in a tree; there is nothing to number
    // then.
    if (!pTree || !GetItem())
        return;
    for (HTREEITEM h = pTree->GetChildItem(GetItem()); h; h = pTree->GetNextSiblingItem(h))
        if (auto* pChild = reinterpret_cast<CQmtTreeNode*>(pTree->GetItemData(h))) {
            // The text is built from the child's row, not its place in this loop, so it agrees
            // with FormatChildText elsewhere.
            CString text;
            FormatChildText(text, GetColumn(), pChild->GetRow());
            pTree->SetItemText(h, text);
        }
}

BOOL CQmtFeltNode::OnRecordInserted(CQvRecordRow* pRow)
{
    // The base goes first because the numbering reads the child items and rows it leaves behind.
    const BOOL bInserted = CQmtListNode::OnRecordInserted(pRow);
    RenumberItems();
    return bInserted;
}

BOOL CQmtFeltNode::OnRecordsRemoved(CQvRecordRange* pRange)
{
    const BOOL bRemoved = CQmtListNode::OnRecordsRemoved(pRange);
    RenumberItems();
    return bRemoved;
}

CQvChangeView* CQmtFeltNode::GetChildChangeView(CQvRecord* pRecord, int nViewKind, BOOL bOnlyExisting)
{
    if (nViewKind >= 0)
        return CQmtListNode::GetChildChangeView(pRecord, nViewKind, bOnlyExisting);
    CQvChangeView* pOwn = GetChangeView();
    CQvDataSource* pCombination = pOwn ? pOwn->GetDataSource() : nullptr;
    CQvRecordList* pForces = pRecord ? pRecord->GetChildListById(QVL_SPANFORCES) : nullptr;
    if (!pCombination || !pForces)
        return nullptr;
    POSITION position = nullptr;
    // Looks in the member's force list for the entry whose combination field refers to this node's
    // own data source. No entry means no view.
    CQvRecord* pEntry =
        pForces->FindRecordByRecordField(kCombinationField, dynamic_cast<CQvRecord*>(pCombination), position);
    return pEntry ? pEntry->GetChangeView(kSpanForceViewKind, bOnlyExisting) : nullptr;
}
